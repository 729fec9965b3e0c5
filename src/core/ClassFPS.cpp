/*
 * Averages frame times into a steady rate and writes it to the screen on each update, beside the
 * bus's entry count. awake decides whether the counter lives at all and publishes it in Fps; start
 * writes the size and rating once, so that text does not follow a later resize.
 */
#include "core/ClassFPS.h"

#include <cmath>
#include <string>

#include "core/ClassDeviceRating.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "platform/render/PlayArea.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"

ClassFPS* ClassFPS::Fps = nullptr;

PX_REGISTER(ClassFPS) {
    PX_FIELD(textFPS);
    PX_FIELD(textCount);
    PX_FIELD(textScreenSize);
}

namespace {
constexpr int kMaxTextureSize = 16384;  // GL 3.3 drivers of the desktop give at least this
}

ClassFPS* ClassFPS::GetI() {
    // The clone is not stored here: Fps is set by its awake. With the switch at 0 awake leaves Fps
    // null, so callers must expect null.
    if (!Fps)
        if (px::World* world = px::World::current())
            world->cloneTemplate("templates/ui/fps");
    return Fps;
}

void ClassFPS::awake() {
    if (ClassSharePrefs::IsShowFps() == 0) {
        world().destroy(object());
        return;
    }
    Fps = this;
    world().keepAcrossLoads(object()->root());
}

void ClassFPS::start() {
    if (px::Text* t = textScreenSize.get()) {
        const glm::ivec2 size = px::PlayArea::current().drawableSize();
        t->setText(std::to_string(size.x) + "x" + std::to_string(size.y) + " (" +
                   std::to_string(kMaxTextureSize) + ") - Rating=" + ClassDeviceRating::Rating);
    }
}

int ClassFPS::smooth(float unscaledFrameTime) {
    // Moves a tenth of the way to the new frame time. It starts at 0, so the first rates read
    // high: a first frame of 0.02 s gives 0.002, shown as about 500, and later frames settle
    // towards 50.
    deltaTime += (unscaledFrameTime - deltaTime) * kSmoothing;
    return deltaTime > 0.0f ? int(std::ceil(1.0f / deltaTime)) : 0;
}

void ClassFPS::update() {
    const int fps = smooth(world().unscaledDeltaTime());
    if (px::Text* t = textFPS.get())
        t->setText(std::to_string(fps));
    if (px::Text* t = textCount.get())
        if (NotificationCenter* bus = NotificationCenter::GetI())
            t->setText(std::to_string(bus->entryCount()));
}

void ClassFPS::onDestroy() {
    // A newer counter may have taken over Fps in its awake; an older one must not clear that
    // pointer.
    if (Fps == this)
        Fps = nullptr;
}
