#include "generation/ClassLookOnTrubs.h"

#include <algorithm>

#include "camera/ClassCamera.h"
#include "generation/PipeKind.h"
#include "platform/scene/Object.h"
#include "track/ClassTruba.h"

PX_REGISTER(ClassLookOnTrubs) {
    PX_FIELD(needHeight);
    PX_FIELD(limitLookIntroMode);
    PX_FIELD(limitsLookUpMode);
    PX_FIELD(limitsLookDownMode);
    PX_FIELD(limitLookIntroDMode);
}

namespace {
void setShown(ClassTruba& truba, bool shown) {
    if (truba.object()->activeSelf() != shown)
        truba.object()->setActive(shown);
}
}  // namespace

void ClassLookOnTrubs::activate(bool /*isNeedTrubaRotate*/) {
    object()->setActive(true);
    ClassCamera* camera = ClassCamera::Camera;
    cam = camera && camera->isAlive() ? camera->object() : nullptr;
}

void ClassLookOnTrubs::setGlobalAngel(int angle) {
    globalAngel = angle;
    switch (angle) {
        case 0:
            limitsByAngle = {25, 25};
            break;
        case 180:
        case -180:
            limitsByAngle = {25, 20};
            break;
        case 135:
        case -135:
            limitsByAngle = {20, 25};
            break;
        case 45:
            limitsByAngle = {20, 25};
            break;
        case -45:
            limitsByAngle = {25, 20};
            break;
        case 90:
        case -90:
            limitsByAngle = {15, 15};
            break;
        default:
            break;
    }
}

void ClassLookOnTrubs::setLimitsLook(Limits /*limits*/, int /*coursMove*/) {
    indDownForHide = 0;
    indUpForShow = 0;
    limitsLook = {20, 20};
    isWindowFromBottom_ = true;
    readCameraHeight();
    runShowAndHidePasses();
}

void ClassLookOnTrubs::startLookOnTrubs() {
    indDownForHide = 0;
    indUpForShow = 0;
    limitsLook = limitsByAngle;
    isWindowFromBottom_ = true;
    isLookOnTrubs = true;
}

void ClassLookOnTrubs::stopLookOnTrubs() {
    isLookOnTrubs = false;
}

bool ClassLookOnTrubs::needCreateNewTrubaOnUp(ClassTruba* /*nextTruba*/) {
    return false;
}

void ClassLookOnTrubs::lateUpdate() {
    if (!cam.get())
        return;
    readCameraHeight();
    directionCam = curLocalCamY < lastLocalCamY ? -1 : 1;
    if (isLookOnTrubs)
        runShowAndHidePasses();
    lastLocalCamY = curLocalCamY;
}

void ClassLookOnTrubs::onDestroy() {
    Super::onDestroy();
    arrCreatedTrubs.clear();
}

ClassTruba* ClassLookOnTrubs::trubaAt(int index) const {
    if (index < 0 || size_t(index) >= arrCreatedTrubs.size())
        return nullptr;
    return arrCreatedTrubs[size_t(index)].get();
}

void ClassLookOnTrubs::readCameraHeight() {
    if (px::Object* camera = cam.get())
        curLocalCamY = object()->inverseTransformPoint(camera->position()).y;
}

void ClassLookOnTrubs::clampIndices() {
    const int last = int(arrCreatedTrubs.size()) - 1;
    indUpForShow = std::clamp(indUpForShow, 0, last);
    indDownForHide = std::clamp(indDownForHide, 0, last);
}

// Both passes walk the list from their kept index; a pipe that is gone (replaced or destroyed)
// is stepped over as if it were inside the window.
void ClassLookOnTrubs::runShowAndHidePasses() {
    if (arrCreatedTrubs.empty())
        return;
    clampIndices();
    // From indices put back at the bottom only the upward passes reach the window: the
    // downward ones would stop at the first pipe and leave every pipe hidden while the camera
    // sinks (an intro's camera flying down the tower).
    const bool isUp = directionCam > 0 || isWindowFromBottom_;
    isWindowFromBottom_ = false;
    if (isUp) {
        showUpTo(curLocalCamY + limitsLook.max);
        hideUpTo(curLocalCamY - limitsLook.min);
    } else {
        hideDownTo(curLocalCamY + limitsLook.max);
        showDownTo(curLocalCamY - limitsLook.min);
    }
}

void ClassLookOnTrubs::showUpTo(float edge) {
    int added = 0;
    while (true) {
        ClassTruba* truba = trubaAt(indUpForShow);
        if (truba && !(pipeBottomOf(*truba) < edge))
            return;
        if (truba)
            setShown(*truba, true);
        if (size_t(indUpForShow) + 1 < arrCreatedTrubs.size()) {
            ++indUpForShow;
            continue;
        }
        // Past the last pipe: a fixed-height track stops; one without a fixed height grows.
        if (needHeight > 0 || added == kMaxNewTrubsPerPass || !addTrubaOnTop())
            return;
        ++added;
        ++indUpForShow;
    }
}

void ClassLookOnTrubs::hideDownTo(float edge) {
    while (true) {
        ClassTruba* truba = trubaAt(indUpForShow);
        if (truba && !(pipeBottomOf(*truba) > edge))
            return;
        if (truba)
            setShown(*truba, false);
        if (indUpForShow == 0)
            return;
        --indUpForShow;
    }
}

void ClassLookOnTrubs::hideUpTo(float edge) {
    while (true) {
        ClassTruba* truba = trubaAt(indDownForHide);
        if (truba && !(pipeTopOf(*truba) < edge))
            return;
        if (truba)
            setShown(*truba, false);
        if (size_t(indDownForHide) + 1 >= arrCreatedTrubs.size())
            return;
        ++indDownForHide;
    }
}

void ClassLookOnTrubs::showDownTo(float edge) {
    while (true) {
        ClassTruba* truba = trubaAt(indDownForHide);
        if (truba && !(pipeTopOf(*truba) > edge))
            return;
        if (truba)
            setShown(*truba, true);
        if (indDownForHide == 0)
            return;
        --indDownForHide;
    }
}

// A new pipe counts only if the list really grew: a kind that adds nothing ends the pass.
bool ClassLookOnTrubs::addTrubaOnTop() {
    const size_t before = arrCreatedTrubs.size();
    return !needCreateNewTrubaOnUp(nullptr) && arrCreatedTrubs.size() > before;
}
