// The menu music that runs until the hero's first jump, and the stored sound switches it applies.
#include "core/ClassControllerIntroMusic.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/ClassEventsName.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/World.h"
#include "platform/store/PrefsStore.h"
#include "support/TempDir.h"

namespace {

class IntroMusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine is one for the whole process, so it is restarted without sound output and its
        // record cleared; plays left by an earlier test would otherwise be counted.
        engine().restart(px::AudioOutput::None);
        engine().recorder().setEnabled(true);
        engine().recorder().clear();
        store = std::make_unique<px::PrefsStore>(dir.path());
        // The switches are read and written through the current store, so it is set before a test
        // touches them. TearDown unsets it while the store still exists.
        px::PrefsStore::setCurrent(store.get());
    }
    void TearDown() override {
        engine().recorder().setEnabled(false);
        px::PrefsStore::setCurrent(nullptr);
    }
    static px::AudioEngine& engine() { return px::AudioEngine::get(); }
    void jump() {
        NotificationCenter::GetI()->postNotification(ClassEventsName::HERO_FIRST_JUMP);
        // The frame lets a removal begun by the event finish before the test looks.
        world.frame(1.0f / 60);
    }

    px::test::TempDir dir;
    std::unique_ptr<px::PrefsStore> store;
    px::World world;
};

TEST_F(IntroMusicTest, PlaysTheMenuMusicUnderTheStoredSwitchesUntilTheFirstJump) {
    // The switches are stored before Init, because Init applies them to the mixer: sounds off
    // gives -80, music on gives 0.
    ClassSharePrefs::SoundOff(true);
    ClassSharePrefs::MusicOff(false);
    ClassControllerIntroMusic* controller = ClassControllerIntroMusic::Init();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(ClassControllerIntroMusic::Init(), controller);  // one instance

    EXPECT_EQ(engine().mixer().getFloat("soundsValume"), -80.0f);
    EXPECT_EQ(engine().mixer().getFloat("musicValume"), 0.0f);
    auto plays = engine().recorder().eventsOfClip("music/musMenuStart");
    ASSERT_FALSE(plays.empty());
    EXPECT_EQ(plays.front().kind, px::AudioEventKind::Play);
    EXPECT_FLOAT_EQ(plays.front().volume, 0.4f);
    EXPECT_TRUE(plays.front().loop);

    jump();
    EXPECT_EQ(ClassControllerIntroMusic::ControllerIntroMusic, nullptr);
    jump();  // no subscription is left behind to call a destroyed controller
}

TEST_F(IntroMusicTest, AControllerThatIgnoresTheJumpStaysAndMusicMuteIsApplied) {
    ClassSharePrefs::SoundOff(false);
    ClassSharePrefs::MusicOff(true);
    ClassControllerIntroMusic* controller = ClassControllerIntroMusic::Init();
    ASSERT_NE(controller, nullptr);
    // Sounds that are on stand at 1, while music that is on stands at 0.
    EXPECT_EQ(engine().mixer().getFloat("soundsValume"), 1.0f);
    EXPECT_EQ(engine().mixer().getFloat("musicValume"), -80.0f);
    // Setting the flag after Init is early enough, as it is heeded when the jump arrives.
    controller->isIgnorHERO_FIRST_JUMP = true;
    jump();
    EXPECT_EQ(ClassControllerIntroMusic::ControllerIntroMusic, controller);
    // Destroying the object directly must clear the static pointer as well, or the next user would
    // find a dead controller.
    world.destroy(controller->object());
    world.frame(1.0f / 60);
    EXPECT_EQ(ClassControllerIntroMusic::ControllerIntroMusic, nullptr);
}

}  // namespace
