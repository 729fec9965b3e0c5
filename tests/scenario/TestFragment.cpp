/*
 * Each override runs the base version first, then adds a line such as "activate Name" to one list
 * shared by all fragments, so a test can compare the order of calls across them.
 */
#include "TestFragment.h"

#include "platform/scene/Object.h"

std::vector<std::string> TestFragment::Calls;

PX_REGISTER(TestFragment) {}

void TestFragment::activate(ClassHeroGameAnimations* newHero) {
    Super::activate(newHero);
    Calls.push_back("activate " + object()->name());
    // Recorded before ending, so "activate" precedes whatever the end sets off.
    if (isEndOnActivate)
        overplay();
}

void TestFragment::replay(ClassHeroGameAnimations* newHero) {
    Super::replay(newHero);
    Calls.push_back("replay " + object()->name());
}

void TestFragment::continuePlay(ClassHeroGameAnimations* newHero, glm::vec3 atLocalPosition) {
    Super::continuePlay(newHero, atLocalPosition);
    Calls.push_back("continue " + object()->name());
}

void TestFragment::stop() {
    Super::stop();
    Calls.push_back("stop " + object()->name());
}
