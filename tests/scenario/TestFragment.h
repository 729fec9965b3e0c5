#pragma once
#include <string>
#include <vector>

#include "scenario/ClassBaseLevelFragment.h"

// A fragment that only writes down what the player asks of it; a test ends it by hand, or it
// ends as soon as it is activated.
class TestFragment : public ClassBaseLevelFragment {
    PX_BEHAVIOUR(TestFragment, ClassBaseLevelFragment)
public:
    static std::vector<std::string> Calls;

    bool isEndOnActivate = false;

    void activate(ClassHeroGameAnimations* newHero) override;
    void replay(ClassHeroGameAnimations* newHero) override;
    void continuePlay(ClassHeroGameAnimations* newHero, glm::vec3 atLocalPosition) override;
    void stop() override;
};
