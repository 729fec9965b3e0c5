#include "core/ClassDeviceRating.h"

#include <algorithm>
#include <cctype>
#include <thread>

#include "platform/render/Renderer.h"
#include "platform/scene/AppConfig.h"
#include "platform/scene/Log.h"

const std::string ClassDeviceRating::STANDART = "STANDART";
const std::string ClassDeviceRating::MEDIUM = "MEDIUM";
const std::string ClassDeviceRating::LOW = "LOW";
std::string ClassDeviceRating::Rating = ClassDeviceRating::STANDART;
bool ClassDeviceRating::IsDone = false;

PX_REGISTER(ClassDeviceRating) {}

std::string ClassDeviceRating::RatingFor(int graphicsMemoryMb, int processorCount) {
    std::string rating = STANDART;
    if (graphicsMemoryMb < 128)
        rating = LOW;
    else if (graphicsMemoryMb < 512)
        rating = MEDIUM;
    if (graphicsMemoryMb == 128 && processorCount <= 3)
        rating = LOW;
    return rating;
}

bool ClassDeviceRating::IsSoftwareRenderer(const std::string& glRenderer) {
    std::string name = glRenderer;
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software", "swiftshader"})
        if (name.find(software) != std::string::npos)
            return true;
    return false;
}

std::string ClassDeviceRating::RatingForDesktop(const std::string& glRenderer, int processorCount) {
    if (IsSoftwareRenderer(glRenderer) || processorCount <= 3)
        return LOW;
    return STANDART;
}

int ClassDeviceRating::QualityLevelFor(int systemMemoryMb) {
    return systemMemoryMb >= 1024 ? 1 : 0;
}

void ClassDeviceRating::SetRating() {
    const std::string& quality = px::AppConfig::current().quality;
    if (quality == "low") {
        Rating = LOW;
    } else if (quality == "standard") {
        Rating = STANDART;
    } else {
        // Without a window (a headless run that draws nothing) the renderer is unknown: the
        // processors alone decide.
        const px::Renderer* renderer = px::Renderer::current();
        const int processors = int(std::max(1u, std::thread::hardware_concurrency()));
        Rating = RatingForDesktop(renderer ? renderer->description() : std::string(), processors);
    }
    IsDone = true;
    // Smooth edges where the device can afford them: multisampling fills four samples a pixel.
    if (px::Renderer* renderer = px::Renderer::current()) {
        renderer->setMultisamples(Rating == STANDART ? kStandartSamples : 1);
        // The main light's shadow map costs a depth pass and four lookups a pixel: the standard
        // look has it, the lighter looks keep the blob shadow alone.
        renderer->setShadows(Rating == STANDART);
        // The tone curve is a fifth of a lighter-look frame on a software GL: that look keeps
        // its colours as lit (and its highlights, worked out at the vertices).
        renderer->setToneCurve(Rating != LOW);
        // And it fogs its meshes at the vertices: its pixels are filled with their colour alone
        // (the fog per pixel was about a quarter of a 1080 x 1920 frame on a software GL).
        renderer->setVertexFog(Rating == LOW);
    }
    px::logInfo("ClassDeviceRating", "SetRating", "Rating", Rating);
}

void ClassDeviceRating::awake() {
    SetRating();
}
