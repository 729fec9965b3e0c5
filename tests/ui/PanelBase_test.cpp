// The panel and button base: a panel opens once and goes after hiding, a button's press is undone
// by its release, a locked button does nothing, the veil answers one tap, the countdown bar runs
// faster under a finger.
#include <gtest/gtest.h>

#include "core/BusRecorder.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTestScene.h"
#include "ui/ClassBaseButton.h"
#include "ui/ClassBaseButtonOnOff.h"
#include "ui/ClassBaseMovePanel.h"
#include "ui/ClassPelenaPanel.h"
#include "ui/ClassProgressBar.h"

namespace {

// Seconds per simulated frame: 30 frames cover 0.6 s, 60 cover 1.2 s.
constexpr float kStep = 0.02f;

// One button with two images: the border sits on the button's own object, the face on a child.
// Both images exist in every scene; the flags only decide which of them the button is told about,
// so a test can also check that an unwired image keeps its colour.
struct ButtonScene {
    ButtonScene(bool withFace, bool withBorder) {
        object = scene.box("Button", {100, 100}, {400, 200});
        ui = object->addBehaviour<px::Button>();
        // White tints keep px::Button's own pressed and disabled colouring out of the colours the
        // tests compare.
        ui->pressedTint = ui->disabledTint = glm::vec4(1.0f);
        ui->addClickListener([this] { ++clicks; });
        button = object->addBehaviour<ClassBaseButton>();
        border = object->getBehaviour<px::UIImage>();
        border->color = {0.2f, 0.4f, 0.8f, 1.0f};
        px::Object* faceObject = scene.box("Face", {10, 10}, {100, 100}, object, false);
        face = faceObject->getBehaviour<px::UIImage>();
        face->color = {1.0f, 0.8f, 0.3f, 0.9f};
        if (withFace)
            button->image = face;
        if (withBorder)
            button->bolder = border;
        // The images are wired before this first frame, and a frame passes before a test touches
        // the button.
        scene.frame();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i)
            scene.world.frame(kStep);
    }
    UiTestScene scene;
    px::Object* object = nullptr;
    px::Button* ui = nullptr;
    ClassBaseButton* button = nullptr;
    px::UIImage* face = nullptr;
    px::UIImage* border = nullptr;
    int clicks = 0;
};

TEST(BaseButton, APressAndReleaseReturnsExactlyToTheScaleAndColoursOfBefore) {
    struct Case {
        bool face, border, darkens;
    };
    // The face darkens only when both images are wired. With one of them missing a press still
    // grows the button, but the face keeps its colour.
    for (const Case c :
         {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        ButtonScene s(c.face, c.border);
        // Copies taken before the press, since the images themselves change under it.
        const glm::vec4 faceBefore = s.face->color, borderBefore = s.border->color;
        // The middle of the button: 100 + 400 / 2 and 100 + 200 / 2.
        s.scene.press({300, 200});
        s.scene.frame();
        EXPECT_FLOAT_EQ(s.object->localScale().x, 1.1f);
        // Red starts at 1.0, so any darkening shows as a smaller value; the next check holds the
        // alpha at its 0.9.
        EXPECT_EQ(s.face->color.r < faceBefore.r, c.darkens) << c.face << c.border;
        EXPECT_FLOAT_EQ(s.face->color.a, faceBefore.a);
        s.scene.release({300, 200});
        s.scene.frame();
        EXPECT_FLOAT_EQ(s.object->localScale().x, 1.0f);
        for (int i = 0; i < 4; ++i) {
            // A small tolerance, so rounding on the way back to the old colour does not count as a
            // change.
            EXPECT_NEAR(s.face->color[i], faceBefore[i], 1e-6f);
            EXPECT_NEAR(s.border->color[i], borderBefore[i], 1e-6f);
        }
        EXPECT_EQ(s.clicks, 1);
    }
}

TEST(BaseButton, ALockedButtonNeitherGrowsNorClicksAndWearsItsLockedColours) {
    ButtonScene s(true, true);
    s.button->setInteractable(false);
    // No frame runs between the lock and this check: setInteractable has to repaint the images
    // itself.
    EXPECT_EQ(s.face->color, s.button->colorImageInactive);
    EXPECT_EQ(s.border->color, s.button->colorBolderInactive);
    s.scene.tap({300, 200});
    EXPECT_FLOAT_EQ(s.object->localScale().x, 1.0f);
    EXPECT_EQ(s.clicks, 0);
    s.button->setInteractable(true);
    EXPECT_EQ(s.face->color, s.button->colorImageActive);
}

TEST(BaseButton, AButtonLockedWhileHeldStillSpringsBackOnRelease) {
    ButtonScene s(true, true);
    const glm::vec4 faceBefore = s.face->color;
    s.scene.press({300, 200});
    s.scene.frame();
    s.button->setInteractable(false);
    s.button->setInteractable(true);  // the lock repaints: the press's darkening is gone
    s.button->setInteractable(false);
    // The release must undo the growth although the button is locked by now. It must not also undo
    // a darkening that the repaint has already removed, or the face would end up lighter than it
    // began.
    s.scene.release({300, 200});
    s.scene.frame();
    EXPECT_FLOAT_EQ(s.object->localScale().x, 1.0f);
    s.button->setInteractable(true);
    // Unlocking paints the active colour, which has to be the face's colour from before the press.
    EXPECT_EQ(s.face->color, faceBefore);
}

TEST(BaseButton, ThePulseRunsOnlyOnAShownUnlockedButton) {
    struct Case {
        bool active, unlocked, pulses;
    };
    for (const Case c :
         {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        ButtonScene s(true, true);
        s.button->setInteractable(c.unlocked);
        s.object->setActive(c.active);
        s.button->setFlashByScale();
        // Every case is shown before sampling. In the third one this proves that a pulse asked for
        // while the object was hidden is dropped, not kept until it appears.
        s.object->setActive(true);
        float largest = 1.0f;
        // The scale swings up and down, so one sample could fall near 1; the largest of 60 frames
        // catches the peak.
        for (int i = 0; i < 60; ++i) {
            s.steps(1);
            largest = std::max(largest, s.object->localScale().x);
        }
        EXPECT_EQ(largest > 1.1f, c.pulses) << c.active << c.unlocked;
        // The pulse peaks somewhere above 1.1 and at most at 1.15, with 1e-4 left for rounding.
        EXPECT_LE(largest, 1.15f + 1e-4f);
    }
}

TEST(OnOffButton, EachClickFlipsWhichObjectShows) {
    UiTestScene scene;
    px::Object* o = scene.box("Switch", {0, 0}, {100, 100});
    auto* sw = o->addBehaviour<ClassBaseButtonOnOff>();
    px::Object* on = scene.world.createObject("On", o);
    px::Object* off = scene.world.createObject("Off", o);
    sw->objOn = on;
    sw->objOff = off;
    // Applies the starting state to both objects; without any click the switch counts as on.
    sw->setStatus();
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    // Called directly, so the flip is tested without pointer routing.
    sw->onClick();
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
}

TEST(PelenaPanel, OneRegistrationAnswersExactlyOneTap) {
    UiTestScene scene;
    px::Object* o = scene.fullScreen("Pelena");
    auto* veil = o->addBehaviour<ClassPelenaPanel>();
    int taps = 0;
    veil->callOnPress([&taps] { ++taps; });
    scene.tap({500, 500});
    // The first tap used up the callback, so this one finds nothing to call and the count stays at
    // 1.
    scene.tap({500, 500});
    EXPECT_EQ(taps, 1);
    // Answering again takes a new registration, which brings the count to 2.
    veil->callOnPress([&taps] { ++taps; });
    scene.tap({500, 500});
    EXPECT_EQ(taps, 2);
}

// A panel with the continue offer's show and hide clips, which end by the panel's events.
struct PanelScene {
    PanelScene() {
        object = scene.world.createObject("Panel", scene.canvasObject);
        auto* animator = object->addBehaviour<px::Animator>();
        // The state names must match the two names given to the panel below, since the panel asks
        // for its animations by name.
        animator->states = {{"show", {"anims/ui/continueShow"}},
                            {"hide", {"anims/ui/continueHide"}}};
        panel = object->addBehaviour<ClassBaseMovePanel>();
        panel->nameAnimShow = "show";
        panel->nameAnimHide = "hide";
        scene.world.frame(kStep);
    }
    UiTestScene scene;
    px::Object* object = nullptr;
    ClassBaseMovePanel* panel = nullptr;
};

TEST(BaseMovePanel, ShowTwiceOpensOnceKeepsTheFirstCallbackAndHidingEndsThePanel) {
    PanelScene s;
    // The handle reads null once the panel is destroyed, while the plain pointer in the scene
    // would dangle.
    px::Handle<ClassBaseMovePanel> handle = s.panel;
    std::vector<int> calls;
    // This callback belongs to the end of hiding, not of opening: the list is still empty when the
    // panel has opened.
    s.panel->show([&calls] { calls.push_back(1); });
    // Comes while the panel is opening, so it neither restarts the show nor replaces the first
    // callback.
    s.panel->show([&calls] { calls.push_back(2); });
    EXPECT_TRUE(s.panel->isProcess);
    s.panel->hide();  // ignored while opening
    for (int i = 0; i < 30; ++i)
        s.scene.world.frame(kStep);
    EXPECT_FALSE(s.panel->isProcess);
    EXPECT_TRUE(calls.empty());
    // The same call as before, but now the opening is over and it takes effect.
    s.panel->hide();
    for (int i = 0; i < 30; ++i)
        s.scene.world.frame(kStep);
    EXPECT_EQ(calls, std::vector<int>{1});
    EXPECT_EQ(handle.get(), nullptr);
}

TEST(ProgressBar, FillsOnePercentAStepCallsOnceAndRunsFourTimesFasterUnderAFinger) {
    UiTestScene scene;
    px::Object* o = scene.box("Bar", {100, 100}, {800, 60});
    auto* bar = o->addBehaviour<ClassProgressBar>();
    bar->progressLine = o->getBehaviour<px::UIImage>();
    int ends = 0;
    scene.world.frame(kStep);
    bar->startScroll_0_100([&ends] { ++ends; });
    for (int i = 0; i < 10; ++i)
        scene.world.frame(kStep);
    // Ten frames at one percent each end at 11, one above the number of frames. The fill is the
    // same value over 100, so 0.11.
    EXPECT_NEAR(bar->currentValue, 11.0f, 1e-4f);
    EXPECT_NEAR(o->getBehaviour<px::UIImage>()->fillAmount, 0.11f, 1e-5f);
    // The middle of the bar: 100 + 800 / 2 and 100 + 60 / 2.
    scene.press({500, 130});
    scene.world.frame(kStep);
    EXPECT_FLOAT_EQ(bar->speedScroll, 4.0f);
    scene.release({500, 130});
    scene.world.frame(kStep);
    EXPECT_FLOAT_EQ(bar->speedScroll, 1.0f);
    // Less than 90 percent is left, so 200 frames run well past the end: the callback must not
    // repeat and the value must stop at exactly 100.
    for (int i = 0; i < 200; ++i)
        scene.world.frame(kStep);
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(bar->currentValue, 100.0f);
}

}  // namespace
