/*
 * Holds one process-wide factory that make calls for each display; with none set, make returns
 * null.
 */
#include "platform/scene/Display.h"

namespace px {
namespace {
Display::Factory& factory() {
    static Display::Factory f;
    return f;
}
}  // namespace

void Display::setFactory(Factory f) {
    factory() = std::move(f);
}

std::unique_ptr<Display> Display::make() {
    return factory() ? factory()() : nullptr;
}

}  // namespace px
