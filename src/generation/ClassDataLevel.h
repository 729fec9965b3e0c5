#pragma once
#include <string>

// The read-only summary of one level's progress that the level panel shows.
class ClassDataLevel {
public:
    int globalNum = 0;  // counted over all quarters
    int localNum = 0;   // within its quarter
    int kvartalNum = 0;
    int statusInd = 0;     // HOUSE_CLOSE .. HOUSE_WIN_FULL
    std::string typeName;  // the user-visible type; empty for an ordinary level

    // Reads the level's number, status and type from the progress store.
    ClassDataLevel(int numKvartal, int numLevelLocal);

    // The user-visible name of a level type (1 training, 2 challenge, 3 and 4 the generator
    // tasks); empty for any other type.
    static std::string typeNameOf(int type);
};
