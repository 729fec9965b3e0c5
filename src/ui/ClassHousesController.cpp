/*
 * Runs the selector as a chain of camera flights whose completion callbacks carry control onward.
 * start() clones and places the houses, then returns to the remembered one. A tap goes through
 * houseMouseUp() to moveCametaTo(), which either heads for the first level of a house with no wins
 * or goes on to moveCamInsideHouse(). Once inside, two bus callbacks wait for the player: an icon
 * pick leads to the level, a sensor release back to the row. isLockControl is set when a tap or an
 * inside flight begins and cleared in onCamBack(); in between, moveCametaTo() refuses requests.
 */
#include "ui/ClassHousesController.h"

#include <algorithm>
#include <cmath>

#include "core/ClassControllerIntroMusic.h"
#include "core/ClassDelay.h"
#include "core/ClassFlags.h"
#include "core/ClassMusic.h"
#include "core/ClassSensorDragTarget.h"
#include "core/ClassSensorMouse.h"
#include "core/ClassSharePrefs.h"
#include "core/ClassSound.h"
#include "core/NotificationCenter.h"
#include "platform/scene/Log.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/store/PrefsStore.h"
#include "platform/tween/Tweens.h"
#include "services/ClassLinksAndNavigation.h"
#include "ui/ClassHouseInSelector.h"
#include "ui/ClassLevelInSelector.h"
#include "ui/ClassWayIcon.h"

PX_REGISTER(ClassHousesController) {
    PX_FIELD(firstHouse);
    PX_FIELD(building);
    PX_FIELD(cam);
    PX_FIELD(countHousesToMake);
    PX_FIELD(deltaHousePos);
    PX_FIELD(deltaLeftRight);
    PX_FIELD(dragCamera);
    PX_FIELD(isLockControl);
    PX_FIELD(maxDistDragCam);
    PX_OP(clearDist);
}

void ClassHousesController::start() {
    px::PrefsStore::current().setInt(ClassSharePrefs::IS_SELECTOR_WAS, 1);
    if (!ClassControllerIntroMusic::ControllerIntroMusic)
        ClassMusic::PlayMusic("ending1", kMusicVolume, true);
    ClassHouseInSelector* first = firstHouse.get();
    px::Object* camera = cam.get();
    if (!first || !camera) {
        px::logWarning("ClassHousesController", "start", "problem", "no first house or camera");
        return;
    }
    camStart_ = camera->position();
    // Measured before layOutHouse() moves the first house as well; camPosForHouse() uses the
    // offset to view each house from the same distance in z.
    deltaCamAndFirstHouse = first->object()->position() - camStart_;
    curZPos = first->object()->position().z;

    // The clones are made from the first house before it is set up, so none of them starts
    // with its state (a ready house waits below its place).
    const int count = std::clamp(int(std::lround(countHousesToMake)), 1, ClassFlags::CountHouses);
    arrHouses.clear();
    arrHouses.emplace_back(first);
    for (int n = 2; n <= count; ++n) {
        px::Object* clone = world().clone(first->object(), object());
        arrHouses.emplace_back(clone->getBehaviour<ClassHouseInSelector>());
    }
    for (int n = 1; n <= count; ++n)
        if (ClassHouseInSelector* house = arrHouses[size_t(n - 1)].get())
            layOutHouse(house, n);
    // curZPos now lies one step past the last house: with 5 houses, a spacing of 1 and a start at
    // 0 it is 5, so the building goes to z = 17.
    if (px::Object* b = building.get()) {
        glm::vec3 p = b->position();
        b->setPosition({p.x, p.y, curZPos + kBuildingBeyondLastHouse});
    }
    // Removed only after the cloning and layout, since the clones are copied from this house.
    if (ClassWayIcon* w = first->way.get())
        world().destroy(w->object());

    // The camera glides along the row, from the first house to the last.
    if (ClassSensorDragTarget* drag = dragCamera.get()) {
        drag->minZMove = camStart_.z;
        drag->maxZMove = camPosForHouse(arrHouses.back().get()).z;
    }

    const int selected = ClassSharePrefs::HouseSelected();
    // Zero means no house is remembered: the first one becomes current and the camera stays where
    // it is.
    if (selected == 0) {
        currentHouse = first;
        numCurrentHouse = 1;
        placeMarker(first);
        return;
    }
    moveCametaTo(selected, 0.0f, false);
    ClassDelay::delayFramesCallBack(this, 1, {this, &ClassHousesController::flyInsideAfterStep});
}

void ClassHousesController::onDestroy() {
    // The bus must not keep callbacks into a destroyed controller, as it would if the scene ended
    // while the icons were up.
    unsubscribeIcons();
}

// Call it in row order, because each call flips the side and advances curZPos for the next house.
// With the default deltas the houses get x = 3, -3, 3 and so on, each 1 further in z.
void ClassHousesController::layOutHouse(ClassHouseInSelector* house, int n) {
    house->activate(n, this);
    px::Object* o = house->object();
    o->setPosition({deltaLeftRight * float(coursDelta), o->position().y, curZPos});
    coursDelta = -coursDelta;
    curZPos += deltaHousePos;
}

void ClassHousesController::flyInsideAfterStep() {
    // Back from a level: that house's levels show at once, unless a house is opening now.
    if (!isOpenNextHouse)
        moveCamInsideHouse(0.0f);
}

void ClassHousesController::clearDist() {
    maxDistDragCam = 0;
}

void ClassHousesController::mouseDraging(float distMouseMove) {
    // Keeps the largest distance, not the latest: a finger that strays 14 pixels and comes back to
    // 2 still counts as a drag in houseMouseUp().
    maxDistDragCam = std::max(maxDistDragCam, distMouseMove);
}

ClassHouseInSelector* ClassHousesController::houseByNumber(int n) const {
    for (const auto& handle : arrHouses)
        if (ClassHouseInSelector* house = handle.get(); house && house->numHouse == n)
            return house;
    return nullptr;
}

void ClassHousesController::houseMouseUp(ClassHouseInSelector* house) {
    if (!house || maxDistDragCam >= kMaxTapDrag)
        return;
    moveCametaTo(house->numHouse, kTapFlight, true);
}

void ClassHousesController::houseOpened(ClassHouseInSelector* house) {
    if (!house)
        return;
    isOpenNextHouse = true;
    moveCametaTo(house->numHouse, kOpenedFlight, false);
    ClassSharePrefs::HouseSelected(house->numHouse);
}

glm::vec3 ClassHousesController::camPosForHouse(const ClassHouseInSelector* house) const {
    // With the camera starting at z = -10 and the first house at 0 the offset is 10, so a house at
    // 3 is viewed from -7. A null house gives the start position.
    const float z = house ? house->object()->position().z - deltaCamAndFirstHouse.z : camStart_.z;
    return {camStart_.x, camStart_.y, z};
}

void ClassHousesController::placeMarker(const ClassHouseInSelector* house) {
    px::Object* marker = house ? house->levelMarker.get() : nullptr;
    if (!marker)
        return;
    const glm::vec3 at = house->object()->position();
    marker->setPosition({at.x, marker->position().y, at.z});
}

void ClassHousesController::showDragSensor(bool isShown) {
    if (ClassSensorDragTarget* drag = dragCamera.get())
        drag->object()->setActive(isShown);
}

void ClassHousesController::moveCametaTo(int n, float duration, bool isPressOnHouse_) {
    if (isLockControl)
        return;
    // The clamp lets through numbers up to CountHouses even when fewer houses were made; such a
    // number finds no house and returns before the current house, the marker or the stored icon
    // changes.
    n = std::clamp(n, 1, ClassFlags::CountHouses);
    ClassHouseInSelector* house = houseByNumber(n);
    if (!house)
        return;
    currentHouse = house;
    placeMarker(house);
    numCurrentHouse = n;
    px::PrefsStore::current().setInt(ClassSharePrefs::CUR_SELECTOR_ICON, n);
    isPressOnHouse = isPressOnHouse_;
    if (isPressOnHouse) {
        isLockControl = true;
        showDragSensor(false);
        ClassSound::InitAndPlay("button_beep", kBeepVolume, true, false, 0);
        // A tapped house with a win skips the stop at its front and goes straight inside; for the
        // others onCamAtHouse() starts a level when the flight ends.
        if (house->hasWonLevel()) {
            moveCamInsideHouse(duration);
            return;
        }
        duration = kTapFlight;
    }
    px::Object* camera = cam.get();
    if (!camera)
        return;
    // The earlier flight is dropped first, so that two moves do not steer the camera at once.
    px::Tweens::kill(camera);
    px::Tweens::move(
        camera, camPosForHouse(house), duration,
        {.ease = px::Ease::InOutQuad, .onComplete = {this, &ClassHousesController::onCamAtHouse}});
}

void ClassHousesController::onCamAtHouse() {
    // Flights begun by start() and houseOpened() also end here, but only a tap goes on to start a
    // level.
    if (!isPressOnHouse)
        return;
    ClassHouseInSelector* house = currentHouse.get();
    if (!house)
        return;
    // A house none of whose levels was won starts its first level at once.
    ClassSharePrefs::LevelSelected(house->firstLevel());
    ClassSharePrefs::HouseSelected(house->numHouse);
    ClassLinksAndNavigation::AllLevels(false);
}

void ClassHousesController::moveCamInsideHouse(float dur) {
    ClassHouseInSelector* house = currentHouse.get();
    px::Object* camera = cam.get();
    if (!house || !camera)
        return;
    tempDuration = kTapFlight;
    isLockControl = true;
    showDragSensor(false);
    posBeforeHouse_ = camera->position();
    // ON_UP() turns the camera back to this rotation, so it is read before the flight changes it.
    rotBeforeHouse_ = camera->eulerAngles();
    house->showRangeText(false);
    const px::Object* near = house->posForCamNear.get();
    if (!near) {
        onCamInsideHouse();
        return;
    }
    px::Tweens::kill(camera);
    px::Tweens::rotate(camera, near->eulerAngles(), dur, {.ease = px::Ease::InOutQuad});
    px::Tweens::move(camera, near->position(), dur,
                     {.ease = px::Ease::InOutQuad,
                      .onComplete = {this, &ClassHousesController::onCamInsideHouse}});
}

void ClassHousesController::onCamInsideHouse() {
    ClassHouseInSelector* house = currentHouse.get();
    if (!house)
        return;
    house->showLevelIcons();
    // Subscribed only now, so neither an icon pick nor a sensor release is acted on before the
    // icons are up. Both handlers drop both subscriptions, so a visit ends in a single choice.
    NotificationCenter* bus = NotificationCenter::GetI();
    bus->addCallback(ClassLevelInSelector::ICON_LEVEL_SELECTER, this,
                     &ClassHousesController::ICON_LEVEL_SELECTER);
    bus->addCallback(ClassSensorMouse::ON_UP, this, &ClassHousesController::ON_UP);
}

void ClassHousesController::unsubscribeIcons() {
    NotificationCenter* bus = NotificationCenter::GetI();
    bus->removeCallback(ClassLevelInSelector::ICON_LEVEL_SELECTER, this,
                        &ClassHousesController::ICON_LEVEL_SELECTER);
    bus->removeCallback(ClassSensorMouse::ON_UP, this, &ClassHousesController::ON_UP);
}

void ClassHousesController::ICON_LEVEL_SELECTER(px::Behaviour* arg) {
    auto* icon = dynamic_cast<ClassLevelInSelector*>(arg);
    if (!icon)
        return;
    unsubscribeIcons();
    ClassSharePrefs::LevelSelected(icon->level());
    // Clearing comes before showMarker(true), because the picked icon may be among those cleared.
    if (ClassHouseInSelector* house = currentHouse.get())
        for (ClassLevelInSelector* other :
             house->object()->getBehavioursInChildren<ClassLevelInSelector>(true))
            other->showMarker(false);
    icon->showMarker(true);
    if (px::Object* camera = cam.get()) {
        px::Tweens::kill(camera);
        px::Tweens::move(camera, icon->object()->position(), kIconFlight,
                         {.ease = px::Ease::InQuad});
    }
    // The level starts after this count of frames, not at the end of the flight, so it starts
    // without a camera too. isLockControl stays set meanwhile, which keeps moveCametaTo() from
    // beginning another flight.
    ClassDelay::delayFramesCallBack(this, kStepsBeforeIconLevel,
                                    {this, &ClassHousesController::startSelectedLevel});
}

void ClassHousesController::startSelectedLevel() {
    ClassLinksAndNavigation::AllLevels(false);
}

void ClassHousesController::ON_UP(px::Behaviour*) {
    unsubscribeIcons();
    ClassHouseInSelector* house = currentHouse.get();
    px::Object* camera = cam.get();
    if (house)
        house->hideLevelIcons();
    if (!camera) {
        onCamBack();
        return;
    }
    // The way back is quicker than the way in: 0.5 / 1.5, about 0.33 seconds.
    const float back = tempDuration / 1.5f;
    px::Tweens::kill(camera);
    px::Tweens::rotate(camera, rotBeforeHouse_, back, {.ease = px::Ease::InOutQuad});
    px::Tweens::move(
        camera, camPosForHouse(house), back,
        {.ease = px::Ease::InOutQuad, .onComplete = {this, &ClassHousesController::onCamBack}});
}

void ClassHousesController::onCamBack() {
    showDragSensor(true);
    isLockControl = false;
}
