// The fading loader: one load per request, its frames (darken, load, hold, clear), the time scale
// given back, and the back key and loss of focus of the play scenes going where they should.
#include "core/ClassFade.h"

#include <gtest/gtest.h>

#include "core/ClassGameController.h"
#include "core/NotificationCenter.h"
#include "platform/input/Input.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/UIImage.h"
#include "services/ClassLinksAndNavigation.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class FadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        NotificationCenter::GetI()->clearCallbacks();
        px::Log::setMuted(true);
        px::PrefsStore::current().deleteAll();
        // A small scene to leave: any scene will do, the loader only needs one running.
        world.loadSceneNow("UIDemo");
    }
    void TearDown() override {
        px::Log::setMuted(false);
        NotificationCenter::GetI()->clearCallbacks();
        ClassLinksAndNavigation::IsGoToLevelFromMenu = false;
        ClassLinksAndNavigation::IsGoToSelectorFromLevels = false;
    }
    void frame() { world.frame(kFrame); }
    // Frames until the active scene is another one (at most limit).
    int framesUntilScene(const std::string& name, int limit = 100) {
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (world.sceneName() == name)
                return i;
        }
        return -1;
    }
    px::World world;
};

TEST_F(FadeTest, ARequestLoadsOnceInItsFramesAndGivesTheTimeBack) {
    struct Case {
        bool isNeedStartFading;
        int framesToLoad;  // the darkening (15 frames) and the one that shows the clock
    };
    for (const Case c : {Case{true, 16}, Case{false, 1}}) {
        SCOPED_TRACE(c.isNeedStartFading);
        world.loadSceneNow("UIDemo");
        const size_t loadedBefore = world.scenesLoaded().size();
        world.setTimeScale(0.0f);  // asked for from a pause
        ClassFade::LoadScene("Selector", c.isNeedStartFading);
        ClassFade::LoadScene("Selector", c.isNeedStartFading);  // the same frame: dropped
        ClassFade::LoadScene("Menu", c.isNeedStartFading);      // so is another scene
        EXPECT_TRUE(ClassFade::Fading());
        EXPECT_EQ(framesUntilScene("Selector"), c.framesToLoad);
        EXPECT_FLOAT_EQ(world.timeScale(), 1.0f);
        ClassFade* fade = ClassFade::GetI();
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->alpha(), 1.0f);
        // Black for the frame after the load and seven more, then clear over fifteen.
        int framesToClear = 0;
        while (ClassFade::Fading() && framesToClear < 100) {
            frame();
            ++framesToClear;
        }
        EXPECT_EQ(framesToClear, 1 + ClassFade::kHoldFrames + 15);
        EXPECT_FLOAT_EQ(fade->alpha(), 0.0f);
        EXPECT_FALSE(fade->picBlack.get()->object()->activeSelf());
        EXPECT_FALSE(fade->picClock.get()->activeSelf());
        ASSERT_EQ(world.scenesLoaded().size(), loadedBefore + 1);
        EXPECT_EQ(world.scenesLoaded().back(), "Selector");
        EXPECT_EQ(ClassFade::NameLastLevel, "UIDemo");
    }
}

TEST_F(FadeTest, ReloadingASceneOutsideTheBuildOrderReloadsItByName) {
    ClassFade::ReloadScene();
    for (int i = 0; i < 50; ++i)
        frame();
    ASSERT_EQ(world.scenesLoaded().size(), 2u);
    EXPECT_EQ(world.scenesLoaded().back(), "UIDemo");
}

TEST_F(FadeTest, AnIndexOutsideTheBuildOrderLoadsNothing) {
    ClassFade::LoadLevelByInd(99, true);
    ClassFade::LoadLevelByInd(-1, true);
    EXPECT_FALSE(ClassFade::Fading());
    ClassFade::LoadLevelByInd(ClassFade::BuildIndex("Menu"), false);
    EXPECT_EQ(framesUntilScene("Menu"), 1);
}

// The back key in a play scene, as the level was entered.
TEST_F(FadeTest, TheBackKeyLeavesTheLevelToTheMenuOrToTheHousesOnce) {
    struct Case {
        bool isFromMenu;
        const char* target;
        bool isSelectorFromLevel;
    };
    for (const Case c : {Case{true, "Menu", false}, Case{false, "Selector", true}}) {
        SCOPED_TRACE(c.target);
        world.loadSceneNow("UIDemo");
        ClassLinksAndNavigation::IsGoToLevelFromMenu = c.isFromMenu;
        ClassLinksAndNavigation::IsGoToSelectorFromLevels = false;
        auto* controller =
            world.createObject("GameController")->addBehaviour<ClassGameController>();
        frame();
        px::InputEvent back{px::InputEvent::Kind::Key, 0, 0, "back", true};
        world.system<px::Input>()->queue(back);
        frame();
        back.pressed = false;
        world.system<px::Input>()->queue(back);
        world.system<px::Input>()->queue(back = {px::InputEvent::Kind::Key, 0, 0, "back", true});
        frame();  // a second press in the same scene does nothing more
        EXPECT_TRUE(controller->isBackHandled());
        EXPECT_EQ(ClassFade::GetI()->nameCurLevel, c.target);
        EXPECT_EQ(ClassLinksAndNavigation::IsGoToSelectorFromLevels, c.isSelectorFromLevel);
        EXPECT_GT(framesUntilScene(c.target), 0);
        EXPECT_EQ(world.scenesLoaded().back(), c.target);
        while (ClassFade::Fading())
            frame();
    }
}

// Stands where the level's pause button will be: it opens its panel and hides, as that button
// does while its panel shows.
class PauseButtonProbe : public px::Behaviour {
    PX_BEHAVIOUR(PauseButtonProbe, px::Behaviour)
public:
    int opened = 0;
    void showPanelLevelPause() {
        ++opened;
        object()->setActive(false);
    }
};
PX_REGISTER(PauseButtonProbe) {
    PX_OP(showPanelLevelPause);
}

TEST_F(FadeTest, LosingFocusAsksAShownPauseButtonForItsPanelOnce) {
    struct Case {
        bool isButtonShown;
        int opened;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        px::Object* button = world.createObject("ButtonPause");
        auto* probe = button->addBehaviour<PauseButtonProbe>();
        button->setActive(c.isButtonShown);
        auto* controller =
            world.createObject("GameController")->addBehaviour<ClassGameController>();
        controller->buttonPause = button;
        frame();
        world.applicationFocus(false);
        world.applicationPause(true);  // the window says both; the panel opens once
        world.applicationFocus(true);
        world.applicationPause(false);
        EXPECT_EQ(probe->opened, c.opened) << c.isButtonShown;
        world.destroy(controller->object());
        world.destroy(button);
        frame();
    }
    // No pause button at all (a scene without one): nothing to ask.
    world.createObject("GameController")->addBehaviour<ClassGameController>();
    frame();
    world.applicationFocus(false);
}

}  // namespace
