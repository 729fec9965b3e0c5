#pragma once
#include <string>
#include <vector>

#include "modes/devtools/ClassBalanceRun.h"

// The picture of a balance run: a bar for each level, as high as the tester's deaths on it, in
// its house's colour; a dot on the bar's foot for a level the solver won, a cross for one it did
// not; a white line over each house at its mean; gridlines every 10, 50 or 100 deaths and the
// largest count written at the top left.
class ClassBalancePlot {
public:
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 420;

    static bool write(const std::vector<ClassBalanceRun::Row>& rows, const std::string& path,
                      std::string& error);
};
