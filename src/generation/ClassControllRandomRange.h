#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

// A shuffled bag of whole numbers over a range: every number of the range is drawn once per
// cycle, in random order, and a new cycle starts as soon as the last one is drawn.
class ClassControllRandomRange {
public:
    // The most numbers a bag holds; a wider range is cut (and logged) rather than filling memory.
    static constexpr int kMaxCount = 10000;

    int startNum = 0;
    int endNum = -1;
    std::vector<int> arrNumRange;  // the numbers not yet drawn in this cycle

    ClassControllRandomRange() = default;
    // limit.x is the lowest number and limit.y the highest, both rounded half to even; nameObj
    // names the owner in diagnostics.
    ClassControllRandomRange(glm::vec2 limit, std::string nameObj);

    // Draws one number. An empty bag (highest below lowest) has nothing to draw: it logs, draws
    // nothing and gives 0; callers ask hasNumbers() first.
    int getRndNum();
    bool hasNumbers() const { return !arrNumRange.empty(); }

private:
    void fill();
    std::string nameObj_;
};
