/*
 * Keeps a stack of wall sections in arrCubes, lowest first, and shows only those that reach into a
 * window around the camera's height. Each lateUpdate turns the camera position into the wall's own
 * space and passes its height to showHideFor, which picks rise or sink by the direction of travel.
 * Both move the ends of the shown run, indDown and indUp, and rise clones the highest section when
 * the stack runs out. The indices are positions in arrCubes, so whatever takes sections from the
 * front must shift them too.
 */
#include "camera/ClassCubFonController.h"

#include <algorithm>
#include <cmath>

#include "camera/ClassBaseCubFon.h"
#include "camera/ClassCamera.h"
#include "camera/ClassCubFon.h"
#include "core/ClassDeviceRating.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"

ClassCubFonController* ClassCubFonController::instance_ = nullptr;

PX_REGISTER(ClassCubFonController) {
    PX_FIELD(cam);
    PX_FIELD(higestCub);
    PX_FIELD(downestCub);
    PX_FIELD(arrCubeMaterials);
    PX_FIELD(isEnabledShowUpDown);
    PX_OP(removeAll);
    PX_OP(removeAllHidedDownest);
    PX_OP(stopMoveCubes);
}

// The rating must be known before it is compared, so it is worked out here if nothing has done so
// yet. On a LOW device removeAll also empties higestCub, and start then leaves the stack empty.
void ClassCubFonController::awake() {
    instance_ = this;
    if (!ClassDeviceRating::IsDone)
        ClassDeviceRating::SetRating();
    if (ClassDeviceRating::Rating == ClassDeviceRating::STANDART)
        for (ClassBaseCubFon* cube : object()->getBehavioursInChildren<ClassBaseCubFon>(true))
            cube->setHighMaterials();
    else if (ClassDeviceRating::Rating == ClassDeviceRating::LOW)
        removeAll();
}

void ClassCubFonController::start() {
    if (!cam)
        cam = ClassCamera::Camera;
    // The scene supplies one section, which becomes the whole stack; later ones are copies of the
    // top one. It is measured before anything can be stacked, as addSectionOnTop refuses a section
    // without a positive heightLocal.
    if (ClassCubCollection* highest = higestCub.get()) {
        highest->measure();
        arrCubes.assign(1, higestCub);
        if (!downestCub)
            downestCub = higestCub;
        indUp = 0;
    }
}

void ClassCubFonController::onDestroy() {
    // A newer controller may have taken the place already, and its pointer must stay.
    if (instance_ == this)
        instance_ = nullptr;
}

// Gives null both for an index outside the stack and for a handle whose section is gone. bottomOf
// and topOf answer 0 in that case, so callers check the index before they trust a height.
ClassCubCollection* ClassCubFonController::section(int index) const {
    if (index < 0 || index >= int(arrCubes.size()))
        return nullptr;
    return arrCubes[size_t(index)].get();
}

float ClassCubFonController::bottomOf(int index) const {
    const ClassCubCollection* s = section(index);
    return s ? s->object()->localPosition().y - kSectionBelow : 0.0f;
}

float ClassCubFonController::topOf(int index) const {
    const ClassCubCollection* s = section(index);
    return s ? s->object()->localPosition().y + kSectionAbove : 0.0f;
}

void ClassCubFonController::setShown(int index, bool shown) {
    if (ClassCubCollection* s = section(index))
        s->object()->setActive(shown);
}

bool ClassCubFonController::addSectionOnTop() {
    ClassCubCollection* highest = higestCub.get();
    if (!highest)
        return false;
    // Written as a negation so that a NaN height is refused along with zero and negative ones.
    if (!(highest->heightLocal > 0.0f)) {
        px::logWarning("ClassCubFonController", "addSectionOnTop", "heightLocal",
                       highest->heightLocal);
        return false;
    }
    const float height = highest->heightLocal;
    px::Object* copy = world().clone(highest->object(), object());
    if (!copy)
        return false;
    copy->setLocalPosition(highest->object()->localPosition() + glm::vec3(0, height, 0));
    copy->setName("q");
    // It waits hidden: the show/hide shows it once it reaches into the window.
    copy->setActive(false);
    auto* added = copy->getBehaviour<ClassCubCollection>();
    if (!added)
        return false;
    // The height is carried over from the section below, so the copy can serve as the next
    // original without being measured.
    added->heightLocal = height;
    arrCubes.emplace_back(added);
    higestCub = added;
    ++countCubeCreated;
    return true;
}

void ClassCubFonController::lateUpdate() {
    if (!isEnabledShowUpDown || arrCubes.empty())
        return;
    const ClassCamera* camera = cam.get();
    if (!camera)
        return;
    // Sections are placed by localPosition, so the camera's height has to be in the wall's space
    // to be compared with them.
    showHideFor(object()->inverseTransformPoint(camera->object()->position()).y);
}

void ClassCubFonController::showHideFor(float localCamY) {
    if (arrCubes.empty())
        return;
    curLocalCamY = localCamY;
    // A camera that has not moved counts as rising, so sections held back by the limit in rise are
    // still added on the following frames.
    directionCam = curLocalCamY < lastLocalCamY ? -1 : 1;
    // With the camera at 100 the window runs from 26 to 174. A section at height 200 spans 137 to
    // 268 and is shown; one at 240 starts at 177 and is not.
    upScreenY = curLocalCamY + kWindow;
    downScreenY = curLocalCamY - kWindow;
    // indDown is clamped first because it is the lower bound for indUp; this keeps 0 <= indDown <=
    // indUp inside the stack.
    indDown = std::clamp(indDown, 0, int(arrCubes.size()) - 1);
    indUp = std::clamp(indUp, indDown, int(arrCubes.size()) - 1);
    if (directionCam > 0)
        rise();
    else
        sink();
    // The two ends are the only sections that can lie outside the window (after a leap both
    // are the same one).
    setShown(indDown, inWindow(indDown));
    setShown(indUp, inWindow(indUp));
    lastLocalCamY = curLocalCamY;
}

bool ClassCubFonController::inWindow(int index) const {
    // The bounds match the loops in rise and sink: a bottom exactly at the upper edge is outside,
    // a top exactly at the lower edge is inside.
    return bottomOf(index) < upScreenY && topOf(index) >= downScreenY;
}

// The shown sections run from indDown to indUp. Each loop moves an index one section at a time
// and stops at the ends of the stack, and a frame stacks at most as many new sections as cover
// the window (a camera that leapt far up gets the rest in the frames after), so the show/hide
// of a frame always ends within a bounded number of steps, whichever way the camera went.
void ClassCubFonController::rise() {
    const float height = higestCub ? higestCub->heightLocal : 0.0f;
    // The window is 148 high, so sections of height 50 allow 2 + 2 = 4 new ones a frame. The floor
    // of 1 keeps a zero or tiny height out of the division.
    const int maxAdded = 2 + int(2.0f * kWindow / std::max(1.0f, height));
    int added = 0;
    for (;;) {
        // The next section must exist before its bottom is read, since bottomOf gives 0 for a
        // missing one and that could pass for a place inside the window.
        if (indUp + 1 >= int(arrCubes.size())) {
            // One section always waits above the highest shown.
            if (added >= maxAdded || !addSectionOnTop())
                break;
            ++added;
        }
        if (bottomOf(indUp + 1) >= upScreenY)
            break;
        ++indUp;
        downYCub = bottomOf(indUp);
        setShown(indUp, true);
    }
    // Stops at indUp, so the run never becomes empty even when every section lies below the
    // window.
    while (indDown < indUp && topOf(indDown) < downScreenY) {
        upYCub = topOf(indDown);
        setShown(indDown, false);
        ++indDown;
    }
}

void ClassCubFonController::sink() {
    // The lower end goes first, showing each section it passes; after a long drop the second loop
    // hides those now above the window. They stay in the stack, and a later climb shows them again
    // without cloning.
    while (indDown > 0 && topOf(indDown - 1) >= downScreenY) {
        --indDown;
        setShown(indDown, true);
    }
    while (indUp > indDown && bottomOf(indUp) >= upScreenY) {
        setShown(indUp, false);
        --indUp;
    }
}

void ClassCubFonController::removeAll() {
    lastLocalCamY = 0.0f;
    isEnabledShowUpDown = false;
    // Sections go first, then the cubes found under the wall, which also takes in cubes that
    // belong to no section.
    for (ClassCubCollection* s : object()->getBehavioursInChildren<ClassCubCollection>(true))
        world().destroy(s->object());
    for (ClassBaseCubFon* cube : object()->getBehavioursInChildren<ClassBaseCubFon>(true))
        world().destroy(cube->object());
    arrCubes.clear();
    higestCub = nullptr;
    downestCub = nullptr;
    indUp = 0;
    indDown = 0;
}

void ClassCubFonController::removeAllHidedDownest() {
    while (!arrCubes.empty()) {
        ClassCubCollection* lowest = arrCubes.front().get();
        // The first section still switched on ends the clearing, so nothing shown is removed.
        // Entries whose section is already gone are dropped as well.
        if (lowest && lowest->object()->activeSelf())
            break;
        if (lowest)
            world().destroy(lowest->object());
        arrCubes.erase(arrCubes.begin());
        downestCub = arrCubes.empty() ? nullptr : arrCubes.front();
        higestCub = arrCubes.empty() ? nullptr : arrCubes.back();
        // Erasing the front moves every remaining section down by one. With indDown 3 and indUp 5,
        // dropping three sections leaves 0 and 2, which point to the same sections as before.
        indDown = std::max(0, indDown - 1);
        indUp = std::max(0, indUp - 1);
    }
}

void ClassCubFonController::setEnabledShowUpDown(bool enabled) {
    isEnabledShowUpDown = enabled;
}

float ClassCubFonController::wallAngleFor(float angel) {
    // The comparison is exact: 90 and -90 both give 72, while 0, 180 and -180 give 0.
    return (angel == 0.0f || std::abs(angel) == 180.0f) ? 0.0f : kTurnedAngle;
}

void ClassCubFonController::startSinhronizedRotYWithCam(float angel, float dur) {
    angelTrack = angel;
    isHorizontalCours = std::abs(angel) == 90.0f;
    const glm::vec3 e = object()->localEulerAngles();
    px::TweenOptions options;
    options.ease = px::Ease::InOutCubic;
    // The tween can outlive the controller, so its callback holds a handle and does nothing once
    // the controller is gone.
    const px::Handle<ClassCubFonController> self(this);
    options.onComplete = [self] {
        if (ClassCubFonController* c = self.get())
            c->isEnabledShowUpDown = true;
    };
    px::Tweens::rotateLocal(object(), {e.x, wallAngleFor(angel), e.z}, dur, std::move(options));
}

void ClassCubFonController::stopMoveCubes() {
    // Each cube's own flag is flipped, so a second call sets the same cubes moving again.
    for (ClassCubFon* cube : object()->getBehavioursInChildren<ClassCubFon>(true))
        cube->isMoveAlow = !cube->isMoveAlow;
}
