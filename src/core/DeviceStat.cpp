/*
 * Builds the statistics text once, at start. The processor count, the graphics API and the rating
 * are looked up; the other figures are fixed text.
 */
#include "core/DeviceStat.h"

#include <string>
#include <thread>

#include "core/ClassDeviceRating.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"

PX_REGISTER(DeviceStat) {
    PX_FIELD(textStat);
}

// What the desktop does not tell (graphics memory, processor frequency) reads 0.
std::string DeviceStat::statText() {
    // Without a current renderer the API reads "none".
    const px::Renderer* renderer = px::Renderer::current();
    const std::string api = renderer ? renderer->description() : std::string("none");
    // hardware_concurrency may return 0 when the count cannot be determined, and the text then
    // shows 0.
    return "Graph Memory Size: 0\nGraph Shader Level: 33\nMax Texture Size: 16384"
           "\nProcessor Count: " +
           std::to_string(std::thread::hardware_concurrency()) +
           "\nProcessor Freq: 0\nSupport instancing: True\nSystem Memory: 0\nGraph API Memory: " +
           api + "\nRATING: " + ClassDeviceRating::Rating;
}

void DeviceStat::start() {
    if (px::Text* t = textStat.get())
        t->setText(statText());
}
