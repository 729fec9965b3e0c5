// The menu scene as the player meets it: the switches keep their state across a restart, the
// progress reset asks first and then deletes everything, the keys of a desktop player, the Play
// and selector locks and the developers' hidden switch.
#include <gtest/gtest.h>

#include <memory>

#include "../support/TempDir.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "modes/ClassStarsManager.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/AudioMixer.h"
#include "platform/input/Input.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTestScene.h"
#include "ui/ClassButtonMusic.h"
#include "ui/ClassButtonSelector.h"
#include "ui/ClassButtonSound.h"
#include "ui/ClassMenu.h"
#include "ui/ClassMenuModeEntries.h"
#include "ui/ClassPanelResetProgress.h"
#include "ui/ClassPanelSettingInMainMenu.h"
#include "ui/ClassPlayButton.h"

namespace {
// Waiting in these tests is counted in frames of this length, so steps(30) is 0.6 s and steps(60)
// is 1.2 s. A test usually seeds a temporary folder, opens a MenuGame on it, acts through keys or
// the menu's own methods, and opens a second store or game on the folder to see what was kept.
constexpr float kStep = 0.02f;

// A run of the game on a data folder: the store opened on it and the menu scene loaded.
struct MenuGame {
    explicit MenuGame(const std::filesystem::path& dataDir)
        : store(std::make_unique<px::PrefsStore>(dataDir)) {
        // The order matters. Old callbacks go before the menu loads, so the menu's own
        // subscriptions survive, and the store becomes current before the load, so the menu starts
        // from this folder's values. The two steps then let the loaded scene start, which means a
        // test begins two frames into the menu.
        NotificationCenter::GetI()->clearCallbacks();
        px::PrefsStore::setCurrent(store.get());
        scene.world.loadSceneNow("Menu");
        steps(2);
    }
    ~MenuGame() {
        // This runs while both members are still alive, so the global store pointer is dropped
        // before the store it points to is freed.
        NotificationCenter::GetI()->clearCallbacks();
        px::PrefsStore::setCurrent(nullptr);
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            scene.world.frame(kStep);
    }
    void key(const std::string& name) {
        // The press and the release each get a frame of their own, so the scene sees the key held
        // for one frame. A call therefore costs two steps.
        for (bool down : {true, false}) {
            px::InputEvent e;
            e.kind = px::InputEvent::Kind::Key;
            e.key = name;
            e.pressed = down;
            scene.input().queue(e);
            steps(1);
        }
    }
    template <class T>
    T* find() const {
        return scene.world.findFirst<T>(true);
    }
    // Declared before the scene, so it is built first and destroyed last: members go in reverse
    // order, and the scene's objects never outlive their store.
    std::unique_ptr<px::PrefsStore> store;
    UiTestScene scene;
};

float mixerValue(const char* parameter) {
    // A parameter the mixer does not know reads as 0, which cannot be mistaken for the muted value
    // of -80.
    return px::AudioEngine::get().mixer().getFloat(parameter).value_or(0.0f);
}
}  // namespace

TEST(MenuScreens, TheSoundAndMusicSwitchesKeepTheirStateAcrossARestart) {
    struct Case {
        const char* what;
        // The getter is overloaded with a setter that takes the new value; this pointer type, with
        // no parameters, selects the getter.
        bool (*stored)();
        const char* parameter;
    };
    for (const Case& c : {Case{"sound", &ClassSharePrefs::SoundOff, "soundsValume"},
                          Case{"music", &ClassSharePrefs::MusicOff, "musicValume"}}) {
        SCOPED_TRACE(c.what);
        px::test::TempDir dir;
        {
            // The inner block ends the first run before the second one opens the same folder.
            MenuGame game(dir.path());
            // The parameter's first letter picks the switch: "soundsValume" finds the sound
            // button, "musicValume" the music button. The cast to the base class gives the two
            // branches a common type.
            ClassBaseButtonOnOff* toggle =
                c.parameter[0] == 's'
                    ? static_cast<ClassBaseButtonOnOff*>(game.find<ClassButtonSound>())
                    : game.find<ClassButtonMusic>();
            ASSERT_TRUE(toggle);
            EXPECT_FALSE(toggle->isOff);
            toggle->onClick();
            EXPECT_TRUE(c.stored());
            EXPECT_FLOAT_EQ(mixerValue(c.parameter), -80.0f);
        }
        // The mixer outlives the game and still holds -80 from the first run. Putting it back to 0
        // means the -80 checked below can only come from the second start-up.
        px::AudioEngine::get().mixer().setFloat(c.parameter, 0.0f);
        MenuGame again(dir.path());
        ClassBaseButtonOnOff* toggle =
            c.parameter[0] == 's'
                ? static_cast<ClassBaseButtonOnOff*>(again.find<ClassButtonSound>())
                : again.find<ClassButtonMusic>();
        EXPECT_TRUE(toggle->isOff);
        EXPECT_TRUE(toggle->objOff->activeSelf());
        EXPECT_FALSE(toggle->objOn->activeSelf());
        EXPECT_FLOAT_EQ(mixerValue(c.parameter), -80.0f) << "muted from start-up";
        // The restored switch also works the other way: its first press clears the stored flag.
        toggle->onClick();
        EXPECT_FALSE(c.stored());
    }
}

TEST(MenuScreens, AResetAsksFirstThenDeletesAllProgressAndTheWallet) {
    px::test::TempDir dir;
    {
        MenuGame game(dir.path());
        // Different kinds of data are filled in (progress, selection, a setting, the prize flag
        // and the wallet), so a reset that covers only the levels would fail below.
        ClassSharePrefs::MaxLevelBeWin(12);
        ClassSharePrefs::LevelSelected(12);
        ClassSharePrefs::SoundOff(true);
        ClassSharePrefs::IsPrizeWas(1);
        ClassStarsManager::GetI().addStar(40);
        // Each call clones a new panel under the UI root and gives it 0.6 s before it is answered.
        // It is used twice because the first answer closes its panel.
        auto open = [&] {
            px::Object* o = game.scene.world.cloneTemplate("templates/ui/panelResetProgress",
                                                           game.scene.world.findRoot("UI"));
            game.steps(30);
            return o;
        };
        // Keeping the progress is the focused answer: Enter keeps it.
        px::Handle<px::Object> first(open());
        game.key("enter");
        game.steps(30);
        // The handle reads as null once the panel has been destroyed, which a raw pointer could
        // not show.
        EXPECT_FALSE(first.get()) << "the question is still open";
        EXPECT_EQ(ClassSharePrefs::MaxLevelBeWin(), 12);
        EXPECT_EQ(ClassStarsManager::GetI().allCount(), 40);

        px::Object* second = open();
        // The reset button is clicked directly, since Enter would press the focused answer and
        // keep the progress.
        second->findChild("Panel/ButReset")->getBehaviour<px::Button>()->click();
        game.steps(30);
        // The key itself must be gone; a stored 0 would not be enough, because 0 is also what a
        // win of the first level leaves.
        EXPECT_FALSE(game.store->hasKey(ClassSharePrefs::PREF_LEVEL_WIN_MAX));
        // Read through the manager, so the count the running game works with must drop as well as
        // the stored one.
        EXPECT_EQ(ClassStarsManager::GetI().allCount(), 0);
        EXPECT_EQ(ClassSharePrefs::LevelSelected(), 0);
    }
    // The delete reached the file.
    px::PrefsStore reopened(dir.path());
    // This store was opened after the game had ended, so it answers from the folder and not from
    // the game's memory. The sound and prize keys show that settings and flags go together with
    // the progress.
    for (const std::string& key :
         {ClassSharePrefs::PREF_LEVEL_WIN_MAX, ClassSharePrefs::ALL_STARS_COUNT,
          ClassSharePrefs::PREF_SOUND_OFF, ClassSharePrefs::IS_PRIZE_30STARS_WAS})
        EXPECT_FALSE(reopened.hasKey(key)) << key;
}

TEST(MenuScreens, PlayIsLockedUntilTheMenuHasSettledAndTheSelectorUntilALevelIsWon) {
    struct Case {
        int maxWon;
        int selected;  // a win of level L selects L + 1
        bool housesOpen;
    };
    // A fresh store, only the first level won (its highest won level is 0 as well), four won.
    for (const auto [maxWon, selected, housesOpen] :
         {Case{0, 0, false}, Case{0, 1, true}, Case{3, 4, true}}) {
        px::test::TempDir dir;
        {
            // The seeding store is closed at the end of this block, before the game opens its own
            // store on the folder.
            px::PrefsStore seed(dir.path());
            seed.setInt(ClassSharePrefs::PREF_LEVEL_WIN_MAX, maxWon);
            seed.setInt(ClassSharePrefs::PREF_LEVEL_SELECTED, selected);
        }
        MenuGame game(dir.path());
        auto* play = game.find<ClassPlayButton>();
        EXPECT_FALSE(play->isInteractable());
        // The constructor has already run two steps, so this lands two steps past the lock and not
        // exactly on its edge.
        game.steps(ClassPlayButton::kStepsLocked);
        EXPECT_TRUE(play->isInteractable());
        // The first two cases differ only in the selected level, 0 against 1, so the highest won
        // level alone cannot decide this lock.
        EXPECT_EQ(game.find<ClassButtonSelector>()->isInteractable(), housesOpen)
            << maxWon << " " << selected;
    }
}

TEST(MenuScreens, EscClosesTheOpenDrawerFirstAndQuitsFromTheBareMenu) {
    px::test::TempDir dir;
    MenuGame game(dir.path());
    auto* drawer = game.find<ClassPanelSettingInMainMenu>();
    drawer->show();
    drawer->show();  // ignored while it opens
    game.steps(30);
    // If the drawer were not open here, the first "back" would meet the bare menu and the rest
    // would prove nothing.
    ASSERT_TRUE(drawer->isOpen());
    game.key("back");
    game.steps(30);
    EXPECT_FALSE(drawer->isOpen());
    // One press does one thing: it was used up by the drawer and must not also count as a request
    // to quit.
    EXPECT_FALSE(game.scene.world.quitRequested());
    game.key("back");
    EXPECT_TRUE(game.scene.world.quitRequested());
}

TEST(MenuScreens, EnterOrAFingerKeyPressesPlayOnceItHasUnlocked) {
    // The player chose the up arrow; the space bar stays a finger key too.
    for (const char* key : {"enter", "space", "up", "shift"}) {
        SCOPED_TRACE(key);
        px::test::TempDir dir;
        {
            px::PrefsStore seed(dir.path());
            // With the prize given and the training already offered, neither can hold the menu
            // back, so a working key leads straight to AllLevels.
            seed.setInt(ClassSharePrefs::IS_PRIZE_30STARS_WAS, 1);
            seed.setInt(ClassSharePrefs::IS_TRENNING_OFFERED, 1);
            seed.setString(ClassSharePrefs::PREF_FINGER_KEY, "up");
        }
        MenuGame game(dir.path());
        // This press comes right after the constructor's two steps, while Play is locked. With the
        // key's own two frames and the 40 that follow, the scene is checked at step 44.
        game.key(key);
        game.steps(40);
        EXPECT_EQ(game.scene.world.sceneName(), "Menu") << "pressed while locked";
        game.steps(ClassPlayButton::kStepsLocked);
        game.key(key);
        game.steps(40);
        // Shift is the control case: it is neither Enter, nor the space bar, nor the chosen key,
        // so the menu must stay even after the unlock.
        EXPECT_EQ(game.scene.world.sceneName(), std::string(key) == "shift" ? "Menu" : "AllLevels");
    }
}

TEST(MenuScreens, TheTwentiethPressOnTheHiddenSwitchShowsTheDevelopersButtons) {
    px::test::TempDir dir;
    MenuGame game(dir.path());
    auto* menu = game.find<ClassMenu>();
    px::Object* button = menu->arrButtonsDebug.front().get();
    for (int press = 1; press <= 40; ++press) {
        menu->pressVisibleDebugButtons();
        // The switch turns at every twentieth press: hidden at 19, shown from 20 to 39, hidden
        // again at 40.
        EXPECT_EQ(button->activeSelf(), press >= 20 && press < 40) << press;
    }
    // A developer toggle bound to a place the list does not have is refused, not a crash.
    menu->pressRemoveStars(-1);
    // The size is the first index past the end, so with -1 above both edges of the range are
    // tried.
    menu->pressRemoveStars(int(menu->arrObjectsToTestHide.size()));
}

TEST(MenuScreens, CalmMotionKeepsTheMenuCameraAndTheTitleStill) {
    for (bool calm : {false, true}) {
        SCOPED_TRACE(calm ? "calm" : "moving");
        px::test::TempDir dir;
        {
            px::PrefsStore seed(dir.path());
            seed.setInt(ClassSharePrefs::PREF_CALM_MOTION, calm ? 1 : 0);
        }
        MenuGame game(dir.path());
        px::Object* rig = game.scene.world.findRoot("CameraRig");
        px::Object* title = game.find<ClassMenu>()->object()->findChild("Drawer/Title");
        // Taken by value after the constructor's two steps, so later motion cannot change what is
        // compared.
        const glm::quat rigAtStart = rig->localRotation(), titleAtStart = title->localRotation();
        game.steps(60);
        // The comparison works in both directions: the calm run needs the very same rotation after
        // 1.2 s, and the moving run needs a different one, which shows that the calm case is not
        // passing on a dead animation.
        EXPECT_EQ(rig->localRotation() == rigAtStart, calm);
        EXPECT_EQ(title->localRotation() == titleAtStart, calm);
    }
}

// The first play asks once whether to take the training first; either answer leaves the menu,
// and the next play goes straight to the levels. The menu's own buttons lead to the training
// and to the quarters.
TEST(MenuScreens, TheFirstPlayOffersTheTrainingOnce) {
    struct Case {
        const char* name;
        // The answer is a pointer to a member function, so both cases share one body and differ
        // only in the method called and the scene expected.
        void (ClassMenuModeEntries::*answer)();
        const char* scene;
    };
    for (const Case& c : {Case{"yes", &ClassMenuModeEntries::pressOfferYes, "Training"},
                          Case{"skip", &ClassMenuModeEntries::pressOfferSkip, "AllLevels"}}) {
        SCOPED_TRACE(c.name);
        px::test::TempDir dir;
        {
            px::PrefsStore seed(dir.path());
            // The prize is marked as given so that it does not get in the way, while the training
            // flag stays unset so that the offer appears.
            seed.setInt(ClassSharePrefs::IS_PRIZE_30STARS_WAS, 1);
        }
        {
            MenuGame game(dir.path());
            auto* entries = game.find<ClassMenuModeEntries>();
            ASSERT_NE(entries, nullptr);
            game.steps(ClassPlayButton::kStepsLocked);
            game.key("space");
            game.steps(60);
            // The play has been pressed, but the menu waits for the answer instead of leaving.
            EXPECT_EQ(game.scene.world.sceneName(), "Menu");
            ASSERT_TRUE(entries->offerTraining->activeSelf());
            (entries->*c.answer)();
            game.steps(60);  // the fade darkens, loads and clears
            EXPECT_EQ(game.scene.world.sceneName(), c.scene);
        }
        // A second run on the same folder: whichever answer was given, the offer must have been
        // remembered in the store.
        MenuGame again(dir.path());
        again.steps(ClassPlayButton::kStepsLocked);
        again.key("space");
        again.steps(60);
        EXPECT_EQ(again.scene.world.sceneName(), "AllLevels");
    }
    struct Entry {
        const char* button;
        const char* scene;
    };
    for (const Entry& e : {Entry{"ButTraining", "Training"}, Entry{"ButQuarters", "Quarters"}}) {
        SCOPED_TRACE(e.button);
        // A fresh folder with nothing seeded, so these two buttons must work without any level
        // won.
        px::test::TempDir dir;
        MenuGame game(dir.path());
        px::Object* button =
            game.scene.world.findRoot("UI")->findChild(std::string("Drawer/") + e.button);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->getBehaviour<px::Button>(), nullptr);
        button->getBehaviour<px::Button>()->click();
        game.steps(60);
        EXPECT_EQ(game.scene.world.sceneName(), e.scene);
    }
}
