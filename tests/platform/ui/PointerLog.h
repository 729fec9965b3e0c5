/*
 * Turns pointer callbacks into a list that tests can compare. Six overrides pass their event to
 * note(), which appends the object's name, the callback, the position and the delta to one static
 * list. All instances share that list, so the order across objects is kept, but it also outlives a
 * test and must be cleared before the next.
 */
#pragma once
// A behaviour that writes down every pointer callback it gets, for the routing tests.
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Object.h"

class PointerLog : public px::Behaviour {
    PX_BEHAVIOUR(PointerLog, px::Behaviour)
public:
    struct Call {
        std::string what;  // "Name:down", "Name:drag", ...
        glm::vec2 position;
        glm::vec2 delta;
    };
    // Returned by reference so that tests can clear the list as well as read it.
    static std::vector<Call>& calls() {
        static std::vector<Call> all;
        return all;
    }
    static std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const Call& c : calls())
            out.push_back(c.what);
        return out;
    }

    void onPointerDown(const px::PointerEvent& e) override { note("down", e); }
    void onPointerUp(const px::PointerEvent& e) override { note("up", e); }
    void onPointerClick(const px::PointerEvent& e) override { note("click", e); }
    void onBeginDrag(const px::PointerEvent& e) override { note("beginDrag", e); }
    void onDrag(const px::PointerEvent& e) override { note("drag", e); }
    void onEndDrag(const px::PointerEvent& e) override { note("endDrag", e); }

private:
    void note(const char* what, const px::PointerEvent& e) {
        calls().push_back({object()->name() + ":" + what, e.position, e.delta});
    }
};
