/*
 * Smooths the frame time, turns it into a rate on each update, and folds every 30 rates into one
 * average. That average goes to the labels and into arrMiddleFps, from which getResult takes the
 * mean over the whole run. The rates of a finished block are cleared, while the block averages
 * pile up for the life of the object.
 */
#include "core/ClassMiddleFPS.h"

#include <cmath>
#include <string>

#include "core/ClassSharePrefs.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"

PX_REGISTER(ClassMiddleFPS) {
    PX_FIELD(textFPS);
    PX_FIELD(textCount);
    PX_FIELD(textMiddleFPS);
    PX_FIELD(texts);
}

namespace {
// Each value truncated to a whole number before it is summed.
float truncatedMean(const std::vector<float>& values) {
    // An empty list gives -1, which also keeps the division below away from zero.
    if (values.empty())
        return -1.0f;
    long sum = 0;
    for (float v : values)
        sum += long(v);
    return float(sum) / float(values.size());
}

void show(const px::Handle<px::Text>& text, const std::string& value) {
    if (px::Text* t = text.get())
        t->setText(value);
}
}  // namespace

void ClassMiddleFPS::start() {
    showing = ClassSharePrefs::IsShowDebugButtons();
    if (px::Object* shown = texts.get())
        shown->setActive(showing);
}

void ClassMiddleFPS::update() {
    addFrame(world().unscaledDeltaTime());
}

void ClassMiddleFPS::addFrame(float unscaledFrameTime) {
    // Moves a tenth of the way to the new time: from 0.020, a frame of 0.030 gives 0.021.
    deltaTime += (unscaledFrameTime - deltaTime) * 0.1f;
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(deltaTime > 0.0f))
        return;
    arrFpsInSecond.push_back(std::ceil(1.0f / deltaTime));
    if (arrFpsInSecond.size() < kBlock)
        return;
    const float average = truncatedMean(arrFpsInSecond);
    if (showing)  // twice a second: a developer's reading, not every player's log
        px::logInfo("ClassMiddleFPS", "addFrame", "average", average);
    show(textFPS, std::to_string(int(std::ceil(average))));
    ++countTime;
    show(textCount, std::to_string(countTime));
    arrMiddleFps.push_back(average);
    arrFpsInSecond.clear();
    show(textMiddleFPS, std::to_string(int(std::ceil(getResult()))));
}

float ClassMiddleFPS::getResult() const {
    return truncatedMean(arrMiddleFps);
}
