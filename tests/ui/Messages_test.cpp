// Messages and hints: the pause before a message opens, a hint that closes on a tap, on its event
// or after its time, a dialog that closes on its button, the challenge text's number, and the two
// level hints that come and go with the hero's first jump and the first rocket.
#include <gtest/gtest.h>

#include "camera/ClassShowOnCamComesHideOnPress.h"
#include "camera/ClassShowOnCamHideOnRocketLaunch.h"
#include "core/BusRecorder.h"
#include "core/ClassEventsName.h"
#include "core/ClassSensorTouch.h"
#include "core/NotificationCenter.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"
#include "ui/ClassMessageChellenge.h"
#include "ui/ClassMessageDialogClose.h"

namespace {
// A message test builds a message with an animator, shows it and follows it from outside: by the
// animation state that is running and by the HINT_SHOWED and HINT_CLOSED posts that the recorder
// keeps. The hint tests clone ready templates and drive them with posted events. Times are counted
// in these frames, so steps(40) is 0.8 s.
constexpr float kStep = 0.02f;  // one fixed step a frame
const std::string kShow = "messageDialog";
const std::string kClose = "close";

struct MessageScene {
    MessageScene() {
        // Cleared before listen(), because clearing afterwards could remove the recorder's own
        // subscriptions.
        NotificationCenter::GetI()->clearCallbacks();
        BusRecorder::posts().clear();
        BusRecorder::listen(scene.world,
                            {ClassEventsName::HINT_SHOWED, ClassEventsName::HINT_CLOSED});
    }
    ~MessageScene() { NotificationCenter::GetI()->clearCallbacks(); }

    // A message object with the hint card's clips under the show and close names it uses.
    template <class T>
    T* message() {
        px::Object* o = scene.box("Message", {0, 0}, {400, 200});
        scene.box("Card", {0, 0}, {400, 200}, o);
        auto* animator = o->addBehaviour<px::Animator>();
        // The state names must equal the names given to the message below, since the tests
        // recognise opening and closing by them.
        animator->states = {{kShow, px::AssetRef{"anims/ui/messageDialog"}},
                            {kClose, px::AssetRef{"anims/ui/messageClose"}}};
        T* m = o->addBehaviour<T>();
        m->nameFuncShow = kShow;
        m->nameFuncClose = kClose;
        // The object stays after closing, so a test can still read it or show it again.
        m->isDestroyOnClose = false;
        // Gives the new behaviour a frame to start before a test calls show().
        steps(1);
        return m;
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            scene.world.frame(kStep);
    }
    static std::string playing(const px::Behaviour* m) {
        const px::Animator* a = m->getBehaviour<px::Animator>();
        // A state counts only while the animator's speed is above 0, so a clip it has stopped on
        // is not taken for one that is playing.
        return a && a->getSpeed() > 0 ? a->currentState() : "";
    }
    // Fixed steps until the message plays a state (at most a limit).
    int stepsUntilPlaying(const px::Behaviour* m, const std::string& state, int limit = 400) {
        // It steps first and looks afterwards, so the smallest answer is 1, even for a state that
        // was already playing. If the limit runs out the result is -1, which no expected wait
        // equals.
        for (int n = 1; n <= limit; ++n) {
            steps(1);
            if (playing(m) == state)
                return n;
        }
        return -1;
    }
    int count(const std::string& name) const {
        int n = 0;
        for (const auto& p : BusRecorder::posts())
            n += p.name == name;
        return n;
    }
    UiTestScene scene;
};
}  // namespace

TEST(Messages, TheOpeningWaitsThePauseOnceThenOneStep) {
    // Each pair is a pause and the steps until the show clip plays. A pause of 0 still costs one
    // step, the same as 1, while 5 takes five.
    for (const auto& [pause, wait] : {std::pair{0, 1}, {1, 1}, {5, 5}}) {
        MessageScene s;
        auto* m = s.message<ClassMessageDialogClose>();
        m->pauseForStartOpen = pause;
        m->show({});
        EXPECT_EQ(s.stepsUntilPlaying(m, kShow), wait) << "pause " << pause;
        s.steps(60);
        m->close();
        s.steps(60);
        m->show({});
        // The pause is spent on the first opening only: with a pause of 5 the first show waits
        // five steps and this one waits a single step.
        EXPECT_EQ(s.stepsUntilPlaying(m, kShow), 1) << "shown again after a pause of " << pause;
    }
}

TEST(Messages, ADialogClosesOnItsButtonAndSaysSo) {
    MessageScene s;
    auto* m = s.message<ClassMessageDialogClose>();
    px::Object* buttonObject = s.scene.box("Close", {0, 0}, {100, 100}, m->object());
    auto* button = buttonObject->addBehaviour<px::Button>();
    button->clickTarget = m->object();
    // This names an operation on the target object. It is the same word as kClose, but that one is
    // an animation state, so changing one does not change the other.
    button->clickOperation = "close";
    int closed = 0;
    // The callback belongs to closing, not opening: the count is still 0 while the dialog is up
    // and becomes 1 after the button.
    m->show([&] { ++closed; });
    s.steps(40);
    EXPECT_EQ(s.count(ClassEventsName::HINT_SHOWED), 1);
    EXPECT_EQ(closed, 0);
    button->click();
    s.steps(40);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(s.count(ClassEventsName::HINT_CLOSED), 1);
    EXPECT_FALSE(m->object()->activeSelf());
}

TEST(Messages, AHintClosesAfterItsTimeOrOnATapOrOnItsEvent) {
    struct Case {
        const char* what;
        // With 0 there is no time limit, as both cases that use it stay open through 200 steps.
        int timeToClose;
        bool isCloseOnEvent;
        int stepsToClose;  // after it has shown, with nothing posted; -1: stays open
    };
    // The step that reports the hint as shown counts as the first of its time. With 1 the close
    // clip is therefore already playing at that moment, and with 5 four more steps are needed.
    for (const Case& c : {Case{"one step", 1, false, 0}, Case{"five steps", 5, false, 4},
                          Case{"a tap", 0, false, -1}, Case{"its event", 0, true, -1}}) {
        SCOPED_TRACE(c.what);
        MessageScene s;
        auto* m = s.message<ClassMessageTapClose>();
        m->timeToClose = c.timeToClose;
        m->isCloseOnEvent = c.isCloseOnEvent;
        m->EVENT_FOR_CLOSE = "TEST_CLOSE_HINT";
        m->show({});
        ASSERT_GT(s.stepsUntilPlaying(m, kShow), 0);
        // The time is measured from HINT_SHOWED and not from the start of the opening clip, so the
        // test first runs up to that post.
        while (s.count(ClassEventsName::HINT_SHOWED) == 0)
            s.steps(1);
        if (c.stepsToClose == 0) {
            EXPECT_EQ(MessageScene::playing(m), kClose);
            continue;
        }
        if (c.stepsToClose > 0) {
            EXPECT_EQ(s.stepsUntilPlaying(m, kClose), c.stepsToClose);
            continue;
        }
        s.steps(200);
        EXPECT_NE(MessageScene::playing(m), kClose) << "closed by itself";
        NotificationCenter::GetI()->postNotification(ClassSensorTouch::EVENT_TAP_DOWN, nullptr);
        s.steps(1);
        // A hint set to close on its event ignores the tap; the other one starts closing within a
        // step.
        EXPECT_EQ(MessageScene::playing(m) == kClose, !c.isCloseOnEvent) << "after a tap";
        // Posted in both cases. It closes the event hint, while the tapped one is closing already
        // and must still report HINT_CLOSED only once.
        NotificationCenter::GetI()->postNotification("TEST_CLOSE_HINT", nullptr);
        s.steps(20);
        EXPECT_EQ(s.count(ClassEventsName::HINT_CLOSED), 1);
    }
}

TEST(Messages, TheChallengeTextShowsItsNumberAndGetsItsPlaceholderBack) {
    MessageScene s;
    auto* m = s.message<ClassMessageChellenge>();
    auto* text = m->object()->addBehaviour<px::Text>();
    // The placeholder stands twice, so replacing just the first one would fail.
    text->text = "Collect <N> stars, <N> at most";
    m->textMessage = text;
    m->timeToClose = 3;
    m->show({}, 7);
    EXPECT_EQ(text->text, "Collect 7 stars, 7 at most");
    s.steps(60);
    EXPECT_EQ(s.count(ClassEventsName::HINT_CLOSED), 1);
    // The placeholder has to come back, or a later show with another number would find nothing to
    // replace.
    EXPECT_EQ(text->text, "Collect <N> stars, <N> at most");
}

namespace {
struct HintScene : MessageScene {
    template <class T>
    T* hint(const std::string& name) {
        px::Object* o = scene.world.cloneTemplate(name, scene.canvasObject);
        // The clone gets two frames to start before the first event is posted.
        steps(2);
        return o->getBehaviour<T>();
    }
    void post(const std::string& event) {
        NotificationCenter::GetI()->postNotification(event, nullptr);
        // After each event 0.6 s pass, so a show or hide animation has time to finish before the
        // test looks.
        steps(30);
    }
};
}  // namespace

TEST(Hints, TheFirstJumpHintComesBackOnEachReplayBeforeTheFirstJumpAndNeverAfter) {
    HintScene s;
    auto* hint = s.hint<ClassShowOnCamComesHideOnPress>("templates/ui/hintFirstJump");
    // A raw pointer is enough because this hint is only switched off between uses, not destroyed.
    px::Object* o = hint->object();
    EXPECT_FALSE(o->activeSelf());
    s.post(ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE);
    EXPECT_TRUE(o->activeSelf());
    // The hero dies before jumping: the replay brings the hint back when the camera nears him.
    for (int replay = 0; replay < 2; ++replay) {
        s.post(ClassEventsName::HERO_FIRST_JUMP);
        EXPECT_FALSE(o->activeSelf());
        s.post(ClassEventsName::REPLAY_LEVEL);
        s.post(ClassEventsName::CAM_COME_TO_HERO_NEAST);
        EXPECT_TRUE(o->activeSelf()) << "replay " << replay;
    }
    s.post(ClassEventsName::HERO_FIRST_JUMP);
    // After the jump only a replay brings it back; a new start of the camera does not.
    s.post(ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE);
    // In the loop this event brought the hint back, but only after REPLAY_LEVEL. No replay has
    // been posted since the last jump, so now it must stay hidden.
    s.post(ClassEventsName::CAM_COME_TO_HERO_NEAST);
    EXPECT_FALSE(o->activeSelf());
}

TEST(Hints, TheRocketHintGoesWithTheFirstRocket) {
    HintScene s;
    auto* hint = s.hint<ClassShowOnCamHideOnRocketLaunch>("templates/ui/hintRocket");
    // A handle, because this hint is destroyed after the launch and the last check asks whether
    // the object still exists.
    px::Handle<px::Object> o(hint->object());
    s.post(ClassEventsName::CAMERA_COMES_TO_HERO_TO_START_MOVE);
    ASSERT_TRUE(o.get() && o->activeSelf());
    s.post(ClassEventsName::ROCKET_LAUNCH);
    // Together with the 30 steps inside post(), the hint gets 1.2 s to close and be removed.
    s.steps(30);
    EXPECT_FALSE(o.get()) << "the hint is still there after the rocket";
}
