// Which element a press reaches, who blocks whom, and where release, click and drag go.
#include <gtest/gtest.h>

#include "PointerLog.h"
#include "UiTestScene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

using Names = std::vector<std::string>;

class PointerRouting : public ::testing::Test {
protected:
    void SetUp() override { PointerLog::calls().clear(); }

    px::Object* logged(px::Object* o) {
        o->addBehaviour<PointerLog>();
        return o;
    }
    const char* hitName(glm::vec2 canvasPoint) {
        px::Graphic* g = scene.ui().hitTest(canvasPoint * 0.5f);
        return g ? g->object()->name().c_str() : "nothing";
    }
    UiTestScene scene;
};

TEST_F(PointerRouting, TopmostElementThatTakesHitsIsFound) {
    px::Object* back = scene.fullScreen("Back");
    px::Object* a = scene.box("A", {100, 100}, {400, 400});
    scene.box("B", {300, 300}, {400, 400});                      // a later sibling, over A
    scene.box("C", {50, 50}, {100, 100}, a);                     // A's child, over A
    scene.box("Glass", {800, 800}, {200, 200}, nullptr, false);  // draws, takes no hits
    px::Object* loose = scene.box("Loose", {0, 1200}, {300, 300});
    loose->addBehaviour<px::CanvasGroup>()->blocksPointer = false;
    scene.box("InLoose", {0, 0}, {100, 100}, loose);
    px::Object* hidden = scene.box("Hidden", {600, 1200}, {300, 300});
    hidden->setActive(false);
    px::Object* off = scene.box("Off", {600, 1600}, {300, 300});
    off->getBehaviour<px::UIImage>()->setEnabled(false);
    px::Object* overlay = scene.world.createObject("Overlay");
    overlay->addBehaviour<px::Canvas>()->sortOrder = 1;
    scene.box("Top", {900, 100}, {100, 100}, overlay);
    // A canvas enabled later but sorted lower stays below.
    px::Object* under = scene.world.createObject("Under");
    under->addBehaviour<px::Canvas>()->sortOrder = -1;
    scene.box("Low", {110, 110}, {50, 50}, under);
    (void)back;

    const struct {
        glm::vec2 at;
        const char* expected;
    } cases[] = {
        {{120, 120}, "A"},      // A alone (Low is on a canvas below)
        {{350, 350}, "B"},      // B and A overlap: the later sibling
        {{200, 200}, "C"},      // the child over its parent
        {{499, 499}, "B"},      // the very edge of A is inside B
        {{850, 850}, "Back"},   // an element that takes no hits lets the press through
        {{50, 1250}, "Back"},   // a group that does not block passes on its whole subtree
        {{700, 1300}, "Back"},  // an inactive element is not there
        {{700, 1700}, "Back"},  // nor is a disabled image
        {{950, 150}, "Top"},    // the higher canvas is on top
        {{1079, 1919}, "Back"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(hitName(c.at), c.expected) << c.at.x << "," << c.at.y;
}

TEST_F(PointerRouting, PressReachesOnlyTheTopElementAndClicksOnRelease) {
    px::Object* back = logged(scene.fullScreen("Back"));
    logged(scene.box("A", {100, 100}, {400, 400}));
    logged(scene.box("B", {300, 300}, {400, 400}));
    (void)back;
    scene.tap({350, 350});
    EXPECT_EQ(PointerLog::names(), (Names{"B:down", "B:up", "B:click"}));
    // The callbacks carry play-area pixels (origin bottom left).
    EXPECT_EQ(PointerLog::calls()[0].position, glm::vec2(175, 175));
}

TEST_F(PointerRouting, ReleaseGoesToThePressedElementWhereverThePointerIs) {
    logged(scene.fullScreen("Back"));
    logged(scene.box("A", {100, 100}, {400, 400}));
    logged(scene.box("B", {1000, 1000}, {80, 80}));
    scene.press({200, 200});
    scene.frame();
    scene.release({1040, 1040});  // over B, without a move in between
    scene.frame();
    EXPECT_EQ(PointerLog::names(), (Names{"A:down", "A:up"}));  // no click, B hears nothing
    EXPECT_EQ(PointerLog::calls()[1].position, glm::vec2(520, 520));

    PointerLog::calls().clear();
    scene.press({200, 200});  // small moves stay a tap: the click comes
    scene.moveTo({210, 206});
    scene.release({210, 206});
    scene.frame();
    EXPECT_EQ(PointerLog::names(), (Names{"A:down", "A:up", "A:click"}));
}

TEST_F(PointerRouting, DragBeginsPastTheThresholdAndStepsAddUpToTheMovement) {
    logged(scene.fullScreen("Back"));
    scene.press({400, 400});   // play pixel (200, 200)
    scene.moveTo({400, 412});  // 6 pixels: still a press
    scene.frame();
    EXPECT_EQ(PointerLog::names(), (Names{"Back:down"}));
    scene.moveTo({400, 424});  // 12 pixels from the press: the drag begins
    scene.moveTo({430, 464});  // then a step of (15, 20)
    scene.frame();
    scene.release({430, 464});
    scene.frame();
    EXPECT_EQ(PointerLog::names(), (Names{"Back:down", "Back:beginDrag", "Back:drag", "Back:drag",
                                          "Back:up", "Back:endDrag"}));
    const auto& calls = PointerLog::calls();
    EXPECT_EQ(calls[2].delta, glm::vec2(0, 12));  // the first step counts from the press
    EXPECT_EQ(calls[3].delta, glm::vec2(15, 20));
    EXPECT_EQ(calls[3].position, glm::vec2(215, 232));
}

TEST_F(PointerRouting, SceneObjectUnderThePointerGetsThePressWhenNoElementIsHit) {
    px::Object* eye = scene.world.createObject("Eye");
    eye->setTag(px::Camera::kMainTag);
    eye->addBehaviour<px::Camera>();
    // A crate ahead of the camera, on the right half of the view; a trigger volume on the left.
    px::Object* crate = logged(scene.world.createObject("Crate"));
    crate->setPosition({3, 0, 10});
    crate->addBehaviour<px::BoxCollider>()->setSize({4, 8, 1});
    px::Object* zone = logged(scene.world.createObject("Zone"));
    zone->setPosition({-3, 0, 10});
    auto* volume = zone->addBehaviour<px::BoxCollider>();
    volume->setSize({4, 8, 1});
    volume->setTrigger(true);
    logged(scene.box("Button", {880, 860}, {200, 200}));  // over the crate
    scene.frame();

    scene.tap({800, 1000});  // on the crate
    scene.tap({950, 960});   // the button covers the crate there
    scene.tap({200, 1000});  // the trigger volume takes no presses
    scene.tap({800, 1900});  // above the crate: nothing
    EXPECT_EQ(PointerLog::names(), (Names{"Crate:down", "Crate:up", "Crate:click", "Button:down",
                                          "Button:up", "Button:click"}));
    // A release off the crate still reaches it, without a click.
    PointerLog::calls().clear();
    scene.press({800, 1000});
    scene.frame();
    scene.release({800, 1900});
    scene.frame();
    EXPECT_EQ(PointerLog::names(), (Names{"Crate:down", "Crate:up"}));
}

TEST_F(PointerRouting, PressedElementDestroyedMidPressGetsNothingMore) {
    px::Object* a = logged(scene.box("A", {100, 100}, {400, 400}));
    scene.press({200, 200});
    scene.frame();
    scene.world.destroy(a);
    scene.moveTo({300, 300});
    scene.release({300, 300});
    scene.frames(2);
    EXPECT_EQ(PointerLog::names(), (Names{"A:down"}));
    logged(scene.box("B", {100, 100}, {400, 400}));
    scene.tap({200, 200});  // the router is free for the next press
    EXPECT_EQ(PointerLog::names(), (Names{"A:down", "B:down", "B:up", "B:click"}));
}

TEST_F(PointerRouting, ASecondPressEndsAPressWhoseReleaseWasLost) {
    logged(scene.box("A", {100, 100}, {400, 400}));
    logged(scene.box("B", {600, 600}, {400, 400}));
    scene.press({200, 200});
    scene.frame();
    scene.press({700, 700});
    scene.release({700, 700});
    scene.frame();
    EXPECT_EQ(PointerLog::names(), (Names{"A:down", "A:up", "B:down", "B:up", "B:click"}));
}

TEST_F(PointerRouting, DisabledBehavioursAndHiddenObjectsHearNothing) {
    px::Object* a = scene.box("A", {100, 100}, {400, 400});
    auto* log = a->addBehaviour<PointerLog>();
    log->setEnabled(false);
    scene.tap({200, 200});
    EXPECT_TRUE(PointerLog::calls().empty());
    log->setEnabled(true);
    scene.press({200, 200});
    scene.frame();
    a->setActive(false);  // hidden while pressed: the release finds nobody to tell
    scene.release({200, 200});
    scene.frame();
    EXPECT_EQ(PointerLog::names(), (Names{"A:down"}));
}

TEST_F(PointerRouting, WindowPixelsMapIntoTheLetterboxedPlayArea) {
    px::PlayArea::setCurrent(px::PlayArea({1000, 960}, {1000, 960}));  // 540 x 960 from x = 230
    logged(scene.fullScreen("Back"));
    scene.input().queue({px::InputEvent::Kind::Down, 100, 500});  // in the bar: ignored
    scene.input().queue({px::InputEvent::Kind::Up, 100, 500});
    scene.frame();
    EXPECT_TRUE(PointerLog::calls().empty());
    scene.input().queue({px::InputEvent::Kind::Down, 240, 950});
    scene.input().queue({px::InputEvent::Kind::Up, 240, 950});
    scene.frame();
    ASSERT_EQ(PointerLog::names(), (Names{"Back:down", "Back:up", "Back:click"}));
    EXPECT_EQ(PointerLog::calls()[0].position, glm::vec2(10, 10));
}
