#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <utility>
#include <vector>

#include "generation/GenerationRandom.h"

// A random source that answers from a script, in order, and notes every range it was asked
// for, so a test fixes the exact draws of a build and checks their order. Installed while it
// lives. A scripted answer outside the asked range fails the test; an empty script answers the
// lowest number.
class ScriptedRandom : public GenerationRandom {
public:
    explicit ScriptedRandom(std::vector<int> script) : script_(script.begin(), script.end()) {
        GenerationRandom::install(this);
    }
    ~ScriptedRandom() override { GenerationRandom::install(nullptr); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    int range(int a, int b) override {
        asked_.emplace_back(a, b);
        if (script_.empty())
            return a;
        int value = script_.front();
        script_.pop_front();
        const bool inRange = a == b ? value == a : (value >= a && value < b);
        EXPECT_TRUE(inRange) << "draw " << asked_.size() << " answers " << value
                             << " to the range [" << a << ", " << b << ")";
        return value;
    }

    const std::vector<std::pair<int, int>>& asked() const { return asked_; }
    size_t unused() const { return script_.size(); }

private:
    std::deque<int> script_;
    std::vector<std::pair<int, int>> asked_;
};
