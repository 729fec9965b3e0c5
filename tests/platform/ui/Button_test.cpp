// Buttons: the click calls the operation named in data; switched off, they still take presses.
#include <gtest/gtest.h>

#include "LogLines.h"
#include "PointerLog.h"
#include "UiTestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

class ClickTarget : public px::Behaviour {
    PX_BEHAVIOUR(ClickTarget, px::Behaviour)
public:
    int presses = 0;
    // Makes the operation destroy the button in the middle of that button's own click.
    bool destroyButton = false;
    px::Handle<px::Object> button;
    void onPressed() {
        ++presses;
        if (destroyButton)
            world().destroy(button.get());
    }
};
PX_REGISTER(ClickTarget) {
    PX_OP(onPressed);
}

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log is shared by all tests in the process, so calls left by an earlier one would
        // spoil the counts.
        PointerLog::calls().clear();
        // A full-screen element below the button that records whatever the button lets through.
        scene.fullScreen("Back")->addBehaviour<PointerLog>();
        buttonObject = scene.box("Button", {100, 100}, {300, 150});
        button = buttonObject->addBehaviour<px::Button>();
        target = scene.world.createObject("Game")->addBehaviour<ClickTarget>();
        button->clickTarget = target->object();
        button->clickOperation = "onPressed";
        button->addClickListener([this] { ++listened; });
    }
    // One tap on the button must reach neither the operation, the listener nor the element below,
    // and must leave the disabled tint showing.
    void expectSwitchedOff() {
        scene.tap({200, 150});
        EXPECT_EQ(target->presses, 0);
        EXPECT_EQ(listened, 0);
        EXPECT_TRUE(PointerLog::calls().empty()) << "the element below heard the press";
        EXPECT_EQ(buttonObject->getBehaviour<px::UIImage>()->tint(), button->disabledTint);
    }

    UiTestScene scene;
    px::Object* buttonObject = nullptr;
    px::Button* button = nullptr;
    ClickTarget* target = nullptr;
    int listened = 0;
};

TEST_F(ButtonTest, ClickCallsTheNamedOperationAndTheListeners) {
    scene.tap({200, 150});
    EXPECT_EQ(target->presses, 1);
    EXPECT_EQ(listened, 1);
    scene.tap({900, 900});  // elsewhere: nothing
    EXPECT_EQ(target->presses, 1);
    // One tap makes three entries. The log was not cleared in between, so this also shows that the
    // first tap, on the button, left none.
    EXPECT_EQ(PointerLog::calls().size(), 3u);  // the back got that tap
}

TEST_F(ButtonTest, NotInteractableItStillTakesThePressButDoesNotClick) {
    button->interactable = false;
    expectSwitchedOff();
}

TEST_F(ButtonTest, AGroupAboveThatIsNotInteractableSwitchesItOff) {
    scene.canvasObject->addBehaviour<px::CanvasGroup>()->interactable = false;
    expectSwitchedOff();
}

TEST_F(ButtonTest, PressedLookLastsUntilTheRelease) {
    scene.press({200, 150});
    // The look is read only after a frame, here and again after the release, so the button has had
    // its update.
    scene.frame();
    EXPECT_EQ(buttonObject->getBehaviour<px::UIImage>()->tint(), button->pressedTint);
    scene.release({200, 150});
    scene.frame();
    EXPECT_EQ(buttonObject->getBehaviour<px::UIImage>()->tint(), button->normalTint);
}

TEST_F(ButtonTest, MissingTargetOrOperationIsReportedNotFatal) {
    LogLines log;
    scene.world.destroy(target->object());
    scene.frame();
    scene.tap({200, 150});
    EXPECT_TRUE(log.contains("Button click object=Button target=missing operation=onPressed"));
    EXPECT_EQ(listened, 1);  // the listeners still hear the click

    target = scene.world.createObject("Other")->addBehaviour<ClickTarget>();
    button->clickTarget = target->object();
    // The target exists this time but has registered no operation of this name, which is a
    // different report from a missing target.
    button->clickOperation = "noSuchOperation";
    scene.tap({200, 150});
    EXPECT_TRUE(log.contains("unknownOperation=noSuchOperation"));
}

TEST_F(ButtonTest, AnOperationThatDestroysTheButtonEndsTheClick) {
    target->destroyButton = true;
    // The operation runs before the listeners, so the click has to notice that the button has gone
    // before it turns to them; going on would read a destroyed object.
    target->button = buttonObject;
    scene.tap({200, 150});
    EXPECT_EQ(target->presses, 1);
    EXPECT_EQ(listened, 0);  // the button was gone before its listeners' turn
    scene.tap({200, 150});   // now the back is hit there
    EXPECT_EQ(target->presses, 1);
}
