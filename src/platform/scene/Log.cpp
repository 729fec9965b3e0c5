/*
 * Writes a line to stderr and then to one optional sink, with the mute flag and sink shared by the
 * whole process.
 */
#include "platform/scene/Log.h"

#include <cstdio>

namespace px {
namespace {
bool gMuted = false;
std::function<void(Log::Level, std::string_view)>& sink() {
    static std::function<void(Log::Level, std::string_view)> s;
    return s;
}
const char* prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Warning:
            return "warning: ";
        case Log::Level::Error:
            return "error: ";
        default:
            return "";
    }
}
}  // namespace

void Log::write(Level level, std::string_view text) {
    // A string_view need not end in a null character, so its length is passed as the precision.
    if (!gMuted)
        std::fprintf(stderr, "%s%.*s\n", prefix(level), int(text.size()), text.data());
    if (sink())
        sink()(level, text);
}

void Log::setMuted(bool muted) {
    gMuted = muted;
}

void Log::setSink(std::function<void(Level, std::string_view)> s) {
    sink() = std::move(s);
}

}  // namespace px
