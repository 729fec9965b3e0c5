// A hero whose hands are closed shows closed claws, whatever pose plays.
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include "HeroRig.h"

namespace {

const char* const kClaws[] = {
    "Model/ArmL/ForearmL/HandL/FingerTopL", "Model/ArmL/ForearmL/HandL/FingerBottomL",
    "Model/ArmR/ForearmR/HandR/FingerTopR", "Model/ArmR/ForearmR/HandR/FingerBottomR"};
// Closed claws stand 18 degrees past the hand's axis, the top one up and the bottom one down.
constexpr float kClosed[] = {18.0f, -18.0f, 18.0f, -18.0f};

class StartPose : public HeroRig, public ::testing::WithParamInterface<const char*> {
protected:
    // How far, in degrees, the furthest claw is from closed.
    float clawsFromClosed() {
        float worst = 0.0f;
        for (int i = 0; i < 4; ++i) {
            px::Object* claw = hero->object()->findChild(kClaws[i]);
            EXPECT_NE(claw, nullptr) << kClaws[i];
            if (!claw)
                return 180.0f;
            glm::quat closed(glm::radians(glm::vec3(kClosed[i], 0.0f, 0.0f)));
            float off = glm::degrees(glm::angle(claw->localRotation() * glm::inverse(closed)));
            worst = std::max(worst, std::min(off, 360.0f - off));
        }
        return worst;
    }
};

TEST_P(StartPose, ClawsStayClosedWhileTheHandsAre) {
    spawnHero();
    tap()->setHeroOnStartLevel();
    tap()->startCloseHands(true, nullptr, false);
    ASSERT_TRUE(tap()->isHandsClose);
    step(2);
    EXPECT_LT(clawsFromClosed(), 1.0f) << "at the start";
    if (*GetParam())
        hero->playAnimate(std::string(GetParam()));
    for (int i = 0; i < 80; ++i) {
        step(1);
        ASSERT_LT(clawsFromClosed(), 1.0f) << GetParam() << ", step " << i;
    }
}

// The start alone, each start pose, and idle clips that leave the hands as they are.
INSTANTIATE_TEST_SUITE_P(Poses, StartPose,
                         ::testing::Values("", "HeadWarmUpCloseHands1", "HeadWarmUpCloseHands2",
                                           "HeadWarmUpCloseHands3", "HeadUpHandClose",
                                           "HeadUpHandClose2", "HeadUp", "HandsWarmUp1"));

}  // namespace
