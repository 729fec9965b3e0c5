// The in-level panels on a plain canvas: the pause panel's hidden switch, the score panel's
// count, the level card in its two uses and a star of the cockroach meter.
#include <gtest/gtest.h>

#include "core/BusRecorder.h"
#include "core/ClassEventsName.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "modes/ClassStarsManager.h"
#include "platform/scene/Object.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UiTestScene.h"
#include "ui/ClassImageFilled.h"
#include "ui/ClassPanelDataLevel.h"
#include "ui/ClassPanelLevelPause2.h"
#include "ui/ClassPanelWin.h"

namespace {
constexpr float kStep = 0.02f;

struct Panels {
    Panels() {
        NotificationCenter::GetI()->clearCallbacks();
        BusRecorder::posts().clear();
        ClassSharePrefs::ClearAll();
    }
    ~Panels() {
        NotificationCenter::GetI()->clearCallbacks();
        ClassSharePrefs::ClearAll();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            scene.world.frame(kStep);
    }
    px::Text* text(const std::string& name) {
        px::Object* o = scene.world.createObject(name, scene.canvasObject);
        return o->addBehaviour<px::Text>();
    }
    UiTestScene scene;
};
}  // namespace

// The 39th press on the hidden switch does nothing; the 40th shows the developers' group and
// keeps the choice; the count then starts again, and the next 40 hide it.
TEST(PauseSwitch, FortyPressesShowTheDevelopersButtonsAndKeepTheChoice) {
    Panels p;
    px::Object* o =
        p.scene.world.cloneTemplate("templates/ui/panelLevelPause", p.scene.canvasObject);
    auto* panel = o->getBehaviour<ClassPanelLevelPause2>();
    p.steps(1);
    ASSERT_NE(panel->debugButtion.get(), nullptr);
    EXPECT_FALSE(panel->debugButtion->activeSelf());
    for (bool expected : {true, false}) {
        for (int i = 0; i < 39; ++i)
            panel->pressVisibleDebugButtons();
        EXPECT_EQ(panel->debugButtion->activeSelf(), !expected);
        panel->pressVisibleDebugButtons();
        EXPECT_EQ(panel->debugButtion->activeSelf(), expected);
        EXPECT_EQ(ClassSharePrefs::IsShowDebugButtons(), expected);
        EXPECT_EQ(panel->n, 0);
    }
    // A panel opened later starts with the stored choice.
    ClassSharePrefs::IsShowDebugButtons(true);
    px::Object* again =
        p.scene.world.cloneTemplate("templates/ui/panelLevelPause", p.scene.canvasObject);
    p.steps(1);
    EXPECT_TRUE(again->getBehaviour<ClassPanelLevelPause2>()->debugButtion->activeSelf());
}

// The score counts up a step every fixed step and stops at its end; a step of nothing still
// arrives at the end instead of counting for ever.
TEST(ScorePanel, CountsUpToTheEndAndStops) {
    struct Case {
        int start, add, step;
        std::vector<int> shown;  // after each fixed step
    };
    const Case cases[] = {{10, 9, 4, {14, 18, 19, 19}}, {5, 3, 0, {8, 8}}, {7, -4, 2, {7, 7}}};
    for (const Case& c : cases) {
        Panels p;
        px::Object* o = p.scene.world.createObject("Score", p.scene.canvasObject);
        auto* panel = o->addBehaviour<ClassPanelWin>();
        panel->textScore = p.text("Text");
        panel->show(c.start, c.add, c.step);
        EXPECT_EQ(panel->textScore->text, ClassPanelWin::ScoreText(c.start));
        EXPECT_EQ(px::Time::timeScale(), 1.0f);  // the game goes on behind the count
        for (int expected : c.shown) {
            p.steps(1);
            EXPECT_EQ(panel->shownScore(), expected) << c.start << " " << c.add << " " << c.step;
        }
        EXPECT_EQ(panel->textScore->text, "--- " + std::to_string(c.shown.back()) + " ---");
    }
}

// The card of a level: its height line and type; in a selector the profi play is open only for a
// level won in full, and the card says when it opens and closes.
TEST(LevelCard, ShowsTheLevelAndOpensProfiOnlyForALevelWonInFull) {
    for (bool isWonInFull : {false, true}) {
        Panels p;
        BusRecorder::listen(p.scene.world, {ClassEventsName::LEVEL_PANEL_SHOWED,
                                            ClassEventsName::LEVEL_PANEL_HIDED});
        px::Object* hidden = p.scene.world.createObject("Hidden", p.scene.canvasObject);
        px::Object* o = p.scene.world.createObject("Card", p.scene.canvasObject);
        auto* card = o->addBehaviour<ClassPanelDataLevel>();
        card->textNumLevel = p.text("Num");
        card->textTypeLevel = p.text("Type");
        card->textPlayProfi = p.text("Profi");
        card->butPlayProfiSelector =
            p.scene.world.createObject("ProfiButton", o)->addBehaviour<px::Button>();
        card->arrHidesOnShow = {hidden, px::Handle<px::Object>()};  // a missing one is skipped
        card->isInSelector = true;
        if (isWonInFull)
            ClassSharePrefs::SetStatusLevel(2, 7, ClassSharePrefs::HOUSE_WIN_FULL);
        card->show(2, 7);
        EXPECT_EQ(card->textNumLevel->text, "HEIGHT 7");
        EXPECT_FALSE(hidden->activeSelf());
        EXPECT_EQ(card->butPlayProfiSelector->interactable, isWonInFull);
        EXPECT_FLOAT_EQ(card->textPlayProfi->color.a, isWonInFull ? 1.0f : 0.1f);
        card->onPointerDown({});
        EXPECT_FALSE(o->activeSelf());
        EXPECT_TRUE(hidden->activeSelf());
        ASSERT_EQ(BusRecorder::posts().size(), 2u);
        EXPECT_EQ(BusRecorder::posts()[0].name, ClassEventsName::LEVEL_PANEL_SHOWED);
        EXPECT_EQ(BusRecorder::posts()[1].name, ClassEventsName::LEVEL_PANEL_HIDED);
    }
    const std::pair<int, const char*> types[] = {
        {0, ""}, {1, "(Training)"}, {2, "(Challenge)"}, {5, ""}};
    for (const auto& [type, words] : types)
        EXPECT_EQ(ClassPanelDataLevel::TypeText(type), words) << type;
}

// A star of the meter completes at a fill of 1 or more, pays one star, and then takes no more.
TEST(StarMeter, AFullStarPaysOnceAndTakesNoMore) {
    Panels p;
    px::Object* o = p.scene.world.createObject("Star", p.scene.canvasObject);
    auto* star = o->addBehaviour<ClassImageFilled>();
    star->imageFilled = p.scene.world.createObject("Fill", o)->addBehaviour<px::UIImage>();
    star->kontur = p.scene.world.createObject("Kontur", o)->addBehaviour<px::UIImage>();
    p.steps(1);
    star->clearFill(nullptr);
    EXPECT_FALSE(star->kontur->object()->activeSelf());
    const int before = ClassStarsManager::GetI().allCount();
    EXPECT_EQ(star->addFillValue(0.0f), 0);
    EXPECT_FALSE(star->imageFilled->object()->activeSelf());
    EXPECT_EQ(star->addFillValue(0.4f), 0);
    EXPECT_TRUE(star->kontur->object()->activeSelf());
    EXPECT_FLOAT_EQ(star->imageFilled->fillAmount, 0.4f);
    EXPECT_EQ(star->addFillValue(1.2f), 1);
    EXPECT_TRUE(star->isFull);
    EXPECT_FALSE(star->kontur->object()->activeSelf());
    EXPECT_EQ(ClassStarsManager::GetI().allCount(), before + 1);
    EXPECT_EQ(star->addFillValue(0.5f), 0);
    EXPECT_EQ(ClassStarsManager::GetI().allCount(), before + 1);
    EXPECT_FLOAT_EQ(star->imageFilled->fillAmount, 1.0f);
}
