#pragma once
// A world with one canvas, built in code, and input injected the way the window gives it. The
// play area is the default 540 x 960 window, so one canvas unit is half a pixel.
#include <glm/vec2.hpp>
#include <string>

#include "platform/input/Input.h"
#include "platform/render/PlayArea.h"
#include "platform/scene/AppConfig.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UISystem.h"

struct UiTestScene {
    static constexpr float kFrame = 1.0f / 60.0f;

    UiTestScene() {
        px::AppConfig::current() = px::AppConfig{};
        px::PlayArea::setCurrent(px::PlayArea());  // the default window, no bars
        canvasObject = world.createObject("Canvas");
        canvas = canvasObject->addBehaviour<px::Canvas>();
    }

    // An element at a lower-left corner with a size, in canvas units of its parent, with an
    // image that takes pointer hits unless told otherwise.
    px::Object* box(const std::string& name, glm::vec2 lowerLeft, glm::vec2 size,
                    px::Object* parent = nullptr, bool takesPointer = true) {
        px::Object* o = world.createObject(name, parent ? parent : canvasObject);
        auto* rect = o->addBehaviour<px::RectTransform>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->pivot = {0, 0};
        rect->anchoredPosition = lowerLeft;
        rect->sizeDelta = size;
        o->addBehaviour<px::UIImage>()->raycastTarget = takesPointer;
        return o;
    }
    // An element covering the whole canvas.
    px::Object* fullScreen(const std::string& name) {
        px::Object* o = box(name, {0, 0}, {0, 0});
        o->getBehaviour<px::RectTransform>()->stretchToParent();
        return o;
    }

    px::UISystem& ui() { return *world.system<px::UISystem>(); }
    px::Input& input() { return *world.system<px::Input>(); }
    void frame() { world.frame(kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }

    // Canvas units to window pixels (origin top left).
    static glm::vec2 window(glm::vec2 canvasPoint) {
        return {canvasPoint.x * 0.5f, 960.0f - canvasPoint.y * 0.5f};
    }
    void queue(px::InputEvent::Kind kind, glm::vec2 canvasPoint) {
        glm::vec2 w = window(canvasPoint);
        input().queue({kind, w.x, w.y});
    }
    void press(glm::vec2 canvasPoint) { queue(px::InputEvent::Kind::Down, canvasPoint); }
    void moveTo(glm::vec2 canvasPoint) { queue(px::InputEvent::Kind::Move, canvasPoint); }
    void release(glm::vec2 canvasPoint) { queue(px::InputEvent::Kind::Up, canvasPoint); }
    void key(bool down) {
        px::InputEvent e;
        e.kind = px::InputEvent::Kind::Key;
        e.key = "space";
        e.pressed = down;
        input().queue(e);
    }
    // A press and a release at one point, each in its own frame.
    void tap(glm::vec2 canvasPoint) {
        press(canvasPoint);
        frame();
        release(canvasPoint);
        frame();
    }

    ~UiTestScene() { px::PlayArea::setCurrent(px::PlayArea()); }

    px::World world;
    px::Object* canvasObject = nullptr;
    px::Canvas* canvas = nullptr;
};
