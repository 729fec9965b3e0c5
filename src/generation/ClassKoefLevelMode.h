#pragma once

// The play-mode coefficients (static values; never instantiated). The mode does not change how
// towers are generated.
class ClassKoefLevelMode {
public:
    ClassKoefLevelMode() = delete;

    // Factor on the number of stars a training level asks for: 2 in the profi mode, else 1.
    static float KoefCountTreningNeed;

    static void Activate(bool isProfi);
};
