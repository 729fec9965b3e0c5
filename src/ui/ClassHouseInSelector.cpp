/*
 * Puts one house into the state its stored status calls for and passes touches on to the
 * controller. activate() has to come first: it sets the number and the manager that the state
 * methods and pointer handlers rely on. A ready house closes, waits one frame, rises, and in
 * onRiseEnd() reports to the controller before it counts as open. While the player is inside,
 * showLevelIcons() swaps the range text for the icons, and hideLevelIcons() swaps them back.
 */
#include "ui/ClassHouseInSelector.h"

#include <algorithm>
#include <string>

#include "core/ClassDelay.h"
#include "core/ClassSensorDragTarget.h"
#include "core/ClassSensorMouse.h"
#include "core/ClassSharePrefs.h"
#include "core/ClassSoundManager.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/WorldText.h"
#include "scenario/ClassStenaAndEtazhi.h"
#include "ui/ClassHousesController.h"
#include "ui/ClassLevelInSelector.h"
#include "ui/ClassWayIcon.h"

PX_REGISTER(ClassHouseInSelector) {
    PX_FIELD(isOpen);
    PX_FIELD(levelMarker);
    PX_FIELD(posForCamNear);
    PX_FIELD(textRangeLevels);
    PX_FIELD(numHouse);
    PX_FIELD(housesManager);
    PX_FIELD(house);
    PX_FIELD(way);
    PX_FIELD(sensorMouse);
    PX_FIELD(rangeVisibility);
    PX_FIELD(handHint);
    PX_FIELD(depthBeforeRise);
    PX_OP(closeHouse);
    PX_OP(readyHouse);
    PX_OP(openHouse);
    PX_OP(winHouse);
}

void ClassHouseInSelector::activate(int n, ClassHousesController* manager) {
    numHouse = n;
    housesManager = manager;
    // These labels count from 1: house 3 gets 10 * 3 - 9 = 21 up to 30, while firstLevel() gives
    // 20 for the same house.
    startLevel = kLevelsInHouse * n - (kLevelsInHouse - 1);
    endLevel = kLevelsInHouse * n;
    if (px::WorldText* text = textRangeLevels.get())
        text->text = std::to_string(startLevel) + "-" + std::to_string(endLevel);
    if (ClassWayIcon* w = way.get())
        w->object()->setActive(false);
    if (ClassSensorMouse* sensor = sensorMouse.get())
        sensor->object()->setActive(false);
    if (ClassStenaAndEtazhi* model = house.get())
        model->init(n);
    // A stored status out of range reads as the nearest one; the first house is always open.
    int status = std::clamp(ClassSharePrefs::GetStatusHouse(n), ClassSharePrefs::HOUSE_CLOSE,
                            ClassSharePrefs::HOUSE_WIN_FULL);
    if (n == 1)
        status = std::max(status, ClassSharePrefs::HOUSE_OPEN);
    switch (status) {
        case ClassSharePrefs::HOUSE_CLOSE:
            closeHouse();
            break;
        case ClassSharePrefs::HOUSE_READY:
            readyHouse();
            break;
        case ClassSharePrefs::HOUSE_OPEN:
            openHouse();
            break;
        default:
            winHouse();
            break;
    }
}

bool ClassHouseInSelector::hasWonLevel() const {
    return ClassLevelInSelector::IsLevelWon(firstLevel());
}

void ClassHouseInSelector::closeHouse() {
    isOpen = false;
    isWinFull = false;
    showRangeText(false);
    if (ClassStenaAndEtazhi* model = house.get())
        model->setCloseMode();
}

void ClassHouseInSelector::openHouse() {
    if (ClassWayIcon* w = way.get())
        w->init(numHouse, false);
    isOpen = true;
    isWinFull = false;
    showRangeText(true);
    if (ClassStenaAndEtazhi* model = house.get())
        model->setOpenMode(numHouse);
}

// openHouse() runs first because it resets isWinFull; were the flag set before it, the win would
// be lost and showLevelIcons() would pass false to the model.
void ClassHouseInSelector::winHouse() {
    openHouse();
    if (ClassStenaAndEtazhi* model = house.get())
        model->setWinMode(numHouse);
    isWinFull = true;
}

void ClassHouseInSelector::readyHouse() {
    closeHouse();
    // Set while the controller is still in its start(), so flyInsideAfterStep() finds it later and
    // keeps the camera out of the selected house.
    if (ClassHousesController* manager = housesManager.get())
        manager->isOpenNextHouse = true;
    // The model waits below its place until the show lifts it.
    if (ClassStenaAndEtazhi* model = house.get())
        model->object()->setLocalPosition({0.0f, -depthBeforeRise, 0.0f});
    // The show is delayed because activate() runs before layOutHouse() has placed this house;
    // started at once, a house without a model would send the camera to its old position.
    ClassDelay::delayFramesCallBack(this, 1, {this, &ClassHouseInSelector::openWithShow});
}

void ClassHouseInSelector::openWithShow() {
    ++revealsPlayed_;
    if (ClassSoundManager::GetI)
        ClassSoundManager::PlayExclusive(ClassSoundManager::GetI->iconGrow, kIconGrowVolume);
    if (ClassWayIcon* w = way.get())
        w->init(numHouse, true);
    // Stored at once: the show is played once, whether or not the player watches it to its end.
    ClassSharePrefs::SetStatusHouse(numHouse, ClassSharePrefs::HOUSE_OPEN);
    ClassStenaAndEtazhi* model = house.get();
    // With no model there is nothing to lift, but the ending must still run: it opens the house
    // and tells the controller.
    if (!model) {
        onRiseEnd();
        return;
    }
    px::Tweens::moveLocal(model->object(), {0.0f, 0.0f, 0.0f}, kRiseDuration,
                          {.onComplete = {this, &ClassHouseInSelector::onRiseEnd}});
}

void ClassHouseInSelector::onRiseEnd() {
    if (ClassHousesController* manager = housesManager.get())
        manager->houseOpened(this);
    // closeHouse() cleared this flag, so taps are refused during the rise and accepted from here
    // on.
    isOpen = true;
    isClickEnabled = true;
    showRangeText(true);
    if (ClassStenaAndEtazhi* model = house.get())
        model->setOpenMode(numHouse);
    if (numHouse == 2)
        if (px::Object* hand = handHint.get())
            hand->setActive(true);
}

void ClassHouseInSelector::showLevelIcons() {
    if (ClassStenaAndEtazhi* model = house.get())
        model->showLevelIcons(numHouse, isWinFull);
    showRangeText(false);
    if (ClassSensorMouse* sensor = sensorMouse.get())
        sensor->object()->setActive(true);
}

void ClassHouseInSelector::hideLevelIcons() {
    if (ClassStenaAndEtazhi* model = house.get())
        model->hideLevelIcons();
    // A house that is not open keeps its range text hidden after its icons go.
    showRangeText(isOpen);
    if (ClassSensorMouse* sensor = sensorMouse.get())
        sensor->object()->setActive(false);
}

// The distance behaviour is switched together with the text, so it is not left running against a
// label that is meant to be hidden.
void ClassHouseInSelector::showRangeText(bool isShown) {
    if (px::WorldText* text = textRangeLevels.get())
        text->object()->setActive(isShown);
    if (px::Behaviour* visibility = rangeVisibility.get())
        visibility->setEnabled(isShown);
}

namespace {
ClassSensorDragTarget* dragOf(const px::Handle<ClassHousesController>& manager) {
    ClassHousesController* m = manager.get();
    return m ? m->dragCamera.get() : nullptr;
}
}  // namespace

void ClassHouseInSelector::onPointerDown(const px::PointerEvent& e) {
    // Only a press on an open house can become a tap. The event is forwarded either way, so that a
    // drag can begin on a closed house too.
    isMouseDown = isOpen;
    if (ClassSensorDragTarget* drag = dragOf(housesManager))
        drag->onPointerDown(e);
}

void ClassHouseInSelector::onPointerUp(const px::PointerEvent&) {
    // The click (a release over the house) comes right after; a release elsewhere leaves the
    // press to be forgotten at the next one.
}

void ClassHouseInSelector::onPointerClick(const px::PointerEvent&) {
    // The press is read and cleared together, so one press gives one tap at most, and a press that
    // became a drag, cleared in onBeginDrag(), gives none.
    const bool wasPressed = isMouseDown;
    isMouseDown = false;
    if (!isOpen || !wasPressed)
        return;
    if (ClassHousesController* manager = housesManager.get())
        manager->houseMouseUp(this);
    if (numHouse == 2)
        if (px::Object* hand = handHint.get())
            world().destroy(hand);
}

void ClassHouseInSelector::onBeginDrag(const px::PointerEvent& e) {
    isMouseDown = false;
    if (ClassSensorDragTarget* drag = dragOf(housesManager))
        drag->onBeginDrag(e);
}

void ClassHouseInSelector::onDrag(const px::PointerEvent& e) {
    if (ClassSensorDragTarget* drag = dragOf(housesManager))
        drag->onDrag(e);
}

void ClassHouseInSelector::onEndDrag(const px::PointerEvent& e) {
    if (ClassSensorDragTarget* drag = dragOf(housesManager))
        drag->onEndDrag(e);
}
