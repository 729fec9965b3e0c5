// The intros: each ends on its own cue (a tap, its hint, a timer, the camera's arrival), once,
// and an intro with a camera of its own gives the view back to the game camera first.
#include <functional>
#include <memory>

#include "ScenarioRig.h"
#include "generation/ClassComplexManager.h"
#include "hero/ClassTapController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "scenario/ClassBaseLevelIntro.h"
#include "scenario/ClassCameraIntro.h"
#include "scenario/ClassCameraIntroLightOn.h"
#include "scenario/ClassFragmentCamMoveToHero.h"
#include "scenario/ClassIntermediateOnDown.h"
#include "scenario/ClassIntroHeroStayDown.h"
#include "scenario/ClassIntroHeroStayDownCamUp.h"
#include "scenario/ClassIntroHeroStayUp.h"
#include "scenario/ClassIntroRotateAround.h"
#include "scenario/ClassIntroRotateAroundHalf.h"
#include "scenario/ClassIntroTrackViwe.h"

namespace {
const std::string kTap = "EVENT_TAP_DOWN";
}

class Intros : public ScenarioRig {
protected:
    void SetUp() override {
        ScenarioRig::SetUp();
        // ends() relies on the first of these events; the other two let the flight-to-hero and
        // on-down tests check what else is posted, and in what order.
        events->listen({ClassEventsName::FRAGMENT_OVERPLAY, ClassEventsName::NEED_SHOW_WIN,
                        ClassEventsName::INTERMEDIATE_ACTIONS_OVER});
        // The track-view and camera-intro tests put their GamePlace at these same coordinates, so
        // an intro camera that finishes its flight is where the game camera was set up.
        cam = gameCamera({-11.0f, 2.0f, 6.0f});
        // The height matters to the stay-up test, which expects the hero at 40 + 2 = 42.
        owner = track(40.0f);
        h = spawnHero(3.0f);
    }
    template <class T>
    T* intro() {
        // Each call makes a new object below the track, so a test that builds intros in a loop
        // destroys the last one before building the next.
        return world.createObject("Intro", owner->object())->addBehaviour<T>();
    }
    // An intro camera below a parent, off like an authored one.
    px::Object* introCamera(px::Object* parent, const glm::vec3& position) {
        px::Object* o = world.createObject("IntroCamera", parent);
        o->setPosition(position);
        // Starting disabled lets a later cameraOn() prove that the intro itself switched this
        // camera on.
        o->addBehaviour<px::Camera>()->setEnabled(false);
        return o;
    }
    // Counts from the last time events->seen was cleared, which is why the looping tests clear it
    // at the top of each pass.
    int ends() const { return events->count(ClassEventsName::FRAGMENT_OVERPLAY); }
    bool gameCameraOn() const { return cam->getBehaviour<px::Camera>()->enabled(); }
    static bool cameraOn(px::Object* o) { return o->getBehaviour<px::Camera>()->enabled(); }
    // Activated after one step, so that the intro has started like one in a scene.
    void activate(ClassBaseLevelFragment* f) {
        step(1);
        f->activate(h);
    }

    ClassCamera* cam = nullptr;
    ClassCreatorTrubsRnd* owner = nullptr;
    ClassHeroGameAnimations* h = nullptr;
};

TEST_F(Intros, WaitingIntrosEndOnTheFirstTapAndOnlyOnce) {
    // Factories rather than ready intros: if all three were active together, one tap would end
    // them all and the count would be 3 instead of 1.
    const std::vector<std::function<ClassBaseLevelIntro*()>> kinds = {
        [this] { return intro<ClassIntroHeroStayDown>(); },
        [this] { return intro<ClassIntroHeroStayDownCamUp>(); },
        [this] { return intro<ClassIntroHeroStayUp>(); },
    };
    for (size_t i = 0; i < kinds.size(); ++i) {
        events->seen.clear();
        ClassBaseLevelIntro* f = kinds[i]();
        activate(f);
        // Fifty steps without a tap show that no timer ends the intro in that time.
        step(50);
        EXPECT_EQ(ends(), 0) << i;
        post(kTap);
        EXPECT_EQ(ends(), 1) << i;
        // The ended intro still exists here, so it has to ignore this tap itself; the steps that
        // follow would bring out a late second end.
        post(kTap);
        step(5);
        EXPECT_EQ(ends(), 1) << i;
        world.destroy(f->object());
        step(1);
    }
}

TEST_F(Intros, StayUpHangsTheHeroTwoAboveTheTrackByHisHands) {
    auto* f = intro<ClassIntroHeroStayUp>();
    // The track stands on its own here; its top is measured as the column's current track's.
    ClassComplexManager* column = world.createObject("Column")->addBehaviour<ClassComplexManager>();
    // Has to be set before the activation, which reads the track's top through the column: 40 plus
    // the hang of 2 gives the 42 below.
    column->currentTrack = owner;
    activate(f);
    EXPECT_FLOAT_EQ(h->object()->position().y, 42.0f);
    EXPECT_TRUE(h->tapController->isHandsClose);
}

TEST_F(Intros, ADestroyedIntroNoLongerHearsTaps) {
    auto* f = intro<ClassIntroHeroStayDown>();
    activate(f);
    world.destroy(f->object());
    step(1);
    post(kTap);
    EXPECT_EQ(ends(), 0);
}

// Closing the hint ends an intro once, even with both of its end flags set (they would move the
// level player on twice and skip the next fragment).
TEST_F(Intros, AHintThatClosesEndsTheIntroOnce) {
    // endsAtStart is the count right after activation. The total after the tap is 1 in each row:
    // in the first three the hint has already ended the intro and the tap adds nothing, in the
    // last the tap itself ends it.
    struct Case {
        bool onlyOnClose;
        bool ifClosed;
        int endsAtStart;
    };
    for (const Case& c : std::vector<Case>{
             {true, false, 1}, {false, true, 1}, {true, true, 1}, {false, false, 0}}) {
        events->seen.clear();
        auto* f = intro<ClassIntroHeroStayDown>();
        // Both flags go in before activate(), because the hint closes during that call.
        f->isOverplayOnlyOnCloseHint = c.onlyOnClose;
        f->isOverplayIfHintClosed = c.ifClosed;
        activate(f);  // without a message the hint closes at once
        EXPECT_EQ(ends(), c.endsAtStart) << c.onlyOnClose << c.ifClosed;
        post(kTap);
        EXPECT_EQ(ends(), 1) << c.onlyOnClose << c.ifClosed;
        world.destroy(f->object());
        step(1);
    }
}

TEST_F(Intros, RotateAroundEndsOnTheThirdFixedStepWhateverThePlayerDoes) {
    auto* f = intro<ClassIntroRotateAround>();
    activate(f);
    // activate() runs a step before it activates, so the object may already have turned; measuring
    // from here leaves just the three steps below, 3 * 0.4 = 1.2 degrees.
    const float turnedBefore = f->object()->localEulerAngles().y;  // it turns while it exists
    post(kTap);
    step(2);
    EXPECT_EQ(ends(), 0);
    step(1);
    EXPECT_EQ(ends(), 1);
    EXPECT_NEAR(f->object()->localEulerAngles().y - turnedBefore, 3 * 0.4f, 1e-3f);
    step(10);
    EXPECT_EQ(ends(), 1);
}

TEST_F(Intros, TrackViewGoesBackAndForthOverItsWaypoints) {
    auto* f = intro<ClassIntroTrackViwe>();
    for (int i = 0; i < 5; ++i)
        world.createObject("Child" + std::to_string(i), f->object());
    // With children 0 to 4 the route starts at 2, turns round at the last child and turns again at
    // 1, so child 0 is never a target.
    std::vector<int> visited{f->curTargetInd};
    for (int i = 0; i < 8; ++i) {
        f->nextTarget();
        visited.push_back(f->curTargetInd);
    }
    EXPECT_EQ(visited, (std::vector<int>{2, 3, 4, 3, 2, 1, 2, 3, 4}));
}

TEST_F(Intros, TrackViewFliesToTheGamePlaceOnATapAndHandsTheCameraBack) {
    auto* f = intro<ClassIntroTrackViwe>();
    // Created before the waypoints so that it is child 0, the index the route leaves out; the
    // waypoints then take 1 to 3.
    px::Object* camObject = introCamera(f->object(), {-14.0f, 50.0f, 0.0f});
    for (float y : {50.0f, 35.0f, 20.0f})
        world.createObject("Waypoint", f->object())->setPosition({-14.0f, y, 0.0f});
    px::Object* place = world.createObject("GamePlace");
    place->setPosition({-11.0f, 2.0f, 6.0f});
    f->cameraGamePlace = place;
    f->cameraMove = camObject;
    f->speedMove = 1.0f;
    activate(f);
    EXPECT_FALSE(gameCameraOn());
    EXPECT_TRUE(cameraOn(camObject));
    step(75);  // at the second waypoint and on to the third
    EXPECT_EQ(ends(), 0);
    // Two taps in a row must still give one flight and one end.
    post(kTap);
    post(kTap);
    // Despite its name, speedMoveToGamePlace is a duration in seconds. If it makes N steps, the
    // end must be missing at N - 2 and present at N + 1, which leaves a little room for rounding.
    step(int(f->speedMoveToGamePlace / kStep) - 2);
    EXPECT_EQ(ends(), 0);
    step(3);
    EXPECT_EQ(ends(), 1);
    EXPECT_TRUE(gameCameraOn());
    EXPECT_FALSE(cameraOn(camObject));
    EXPECT_NEAR(glm::distance(camObject->position(), place->position()), 0.0f, 1e-3f);
}

TEST_F(Intros, CameraIntroStartsItsFlightOnTheFirstTapAndIgnoresTheSecond) {
    auto* f = intro<ClassCameraIntro>();
    f->object()->setPosition({-30.0f, 20.0f, 0.0f});
    px::Object* camObject = introCamera(f->object(), {-30.0f, 20.0f, 0.0f});
    f->myCam = camObject;
    // Ten higher than the start, so a y above 20 after a hundred steps shows that the intro's
    // object is moving towards it.
    f->endStepPosition = {-30.0f, 30.0f, 10.0f};
    px::Object* place = world.createObject("GamePlace");
    place->setPosition({-11.0f, 2.0f, 6.0f});
    f->cameraGamePlace = place;
    activate(f);
    EXPECT_FALSE(gameCameraOn());
    EXPECT_TRUE(cameraOn(camObject));
    step(100);
    // Kept to show that the first tap stops the swing: from then on the camera flies while the
    // intro's own object stays exactly here.
    const glm::vec3 swung = f->object()->position();
    EXPECT_GT(swung.y, 20.0f);
    post(kTap);
    step(10);
    post(kTap);  // the flight goes on as it was
    EXPECT_EQ(f->object()->position(), swung);
    // Ten steps of the flight are already used, so this reaches one step past its end counted from
    // the first tap. Had the second tap restarted the flight, it would still be nine steps short
    // and no end would be counted.
    step(int(f->speedMoveToGamePlace / kStep) - 10 + 1);
    EXPECT_EQ(ends(), 1);
    EXPECT_TRUE(gameCameraOn());
    EXPECT_FALSE(cameraOn(camObject));
}

TEST_F(Intros, HalfTurnSwingsUntilATapThenGivesTheGameCameraItsPlace) {
    auto* f = intro<ClassIntroRotateAroundHalf>();
    px::Object* introPlace = introCamera(f->object(), {-20.0f, 20.0f, 0.0f});
    px::Object* gamePlace = world.createObject("GamePlace", f->object());
    // Set locally, like the intro camera's place is compared below: both hang under the object
    // that turns, so the turn does not affect the distance between them.
    gamePlace->setLocalPosition({-11.0f, 3.0f, 6.0f});
    f->transformIntroPlace = introPlace;
    f->transformGamePlace = gamePlace;
    f->endRotate = {0.0f, 60.0f, 0.0f};
    f->speedRotate = 2.0f;
    activate(f);
    step(50);
    EXPECT_GT(f->object()->localEulerAngles().y, 1.0f);
    EXPECT_FALSE(gameCameraOn());
    post(kTap);
    step(int(f->speedMoveToGamePos / kStep) + 1);
    EXPECT_EQ(ends(), 1);
    // The tap also has to undo the swing: the object returns to angle 0 while the camera flies, so
    // the game place is back in its unturned position when the game camera takes it over.
    EXPECT_NEAR(f->object()->localEulerAngles().y, 0.0f, 1e-3f);
    EXPECT_NEAR(glm::distance(introPlace->localPosition(), gamePlace->localPosition()), 0.0f,
                1e-3f);
    EXPECT_TRUE(gameCameraOn());
    EXPECT_FALSE(cameraOn(introPlace));
    EXPECT_NEAR(glm::distance(cam->object()->position(), gamePlace->position()), 0.0f, 1e-3f);
    // Left set, this flag would carry the intro's hold on the camera over into the game.
    EXPECT_FALSE(cam->isStopLookOnTarget);
}

TEST_F(Intros, LightsOnWithoutALookEndsWithinItsActivation) {
    auto* f = intro<ClassCameraIntroLightOn>();
    activate(f);
    // Checked with no step after activate(), so the end has to be posted from inside that call.
    EXPECT_EQ(ends(), 1);
}

TEST_F(Intros, LightsOnWithALookFliesOutAndBackThenEnds) {
    auto* f = intro<ClassCameraIntroLightOn>();
    px::Object* camObject = introCamera(f->object(), {-25.0f, 30.0f, -10.0f});
    f->myCam = camObject;
    f->isNoCamLook = false;
    f->viewPosition = camObject->position();
    // Read before the activation because the intro camera has to finish where the game camera
    // stood, so that the switch between them shows no jump.
    const glm::vec3 gamePose = cam->object()->position();
    activate(f);
    EXPECT_FALSE(gameCameraOn());
    EXPECT_TRUE(h->body->isKinematic());
    // The look lasts 4 seconds in all; the checks fall five steps before and five steps after
    // that. The hero is kinematic throughout and released by the end.
    step(int(4.0f / kStep) - 5);
    EXPECT_EQ(ends(), 0);
    step(10);
    EXPECT_EQ(ends(), 1);
    EXPECT_TRUE(gameCameraOn());
    EXPECT_FALSE(cameraOn(camObject));
    EXPECT_FALSE(h->body->isKinematic());
    EXPECT_NEAR(glm::distance(camObject->position(), gamePose), 0.0f, 1e-3f);
}

TEST_F(Intros, FlightToTheHeroEndsOnArrivalAndMayWinTheLevelFirst) {
    struct Case {
        bool showWin;
        std::vector<std::string> seen;
    };
    // The whole list is compared, so the order counts too: the win request has to come before the
    // end of the fragment.
    for (const Case& c : std::vector<Case>{
             {false, {ClassEventsName::FRAGMENT_OVERPLAY}},
             {true, {ClassEventsName::NEED_SHOW_WIN, ClassEventsName::FRAGMENT_OVERPLAY}}}) {
        events->seen.clear();
        auto* f = intro<ClassFragmentCamMoveToHero>();
        f->isNeedShowWin = c.showWin;
        activate(f);
        EXPECT_FALSE(h->tapController->isAllowMouseMode);
        step(int(f->durationCam / kStep) - 2);
        // Two steps before arrival nothing may have been posted, not even the win request.
        EXPECT_TRUE(events->seen.empty());
        step(3);
        EXPECT_EQ(events->seen, c.seen);
        world.destroy(f->object());
        step(1);
    }
}

TEST_F(Intros, IntermediateOnDownSaysItIsOverTwiceButNeverEnds) {
    auto* f = intro<ClassIntermediateOnDown>();
    activate(f);
    EXPECT_EQ(events->count(ClassEventsName::INTERMEDIATE_ACTIONS_OVER), 1);
    // The first notice comes with the activation, the second once the flight time has passed; the
    // long wait afterwards shows that no end follows.
    step(int(ClassIntermediateOnDown::kFlight / kStep) + 2);
    EXPECT_EQ(events->count(ClassEventsName::INTERMEDIATE_ACTIONS_OVER), 2);
    step(100);
    EXPECT_EQ(ends(), 0);
}
