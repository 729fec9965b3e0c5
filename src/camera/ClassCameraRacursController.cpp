/*
 * Keeps a running angle and turns it into a camera pose on request. getCameraRacurs adds a turn,
 * folds sums such as 225 back to -135, picks an authored base pose by the angle's size and writes
 * a mirrored copy into one shared output object. The poses come in through activate. The angle and
 * the chosen base carry over between calls, so a result depends on earlier requests.
 */
#include "camera/ClassCameraRacursController.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/scene/Log.h"
#include "platform/scene/Object.h"

const std::string ClassCameraRacursController::SIDE_LEFT = "L";
const std::string ClassCameraRacursController::SIDE_RIGHT = "R";

ClassCameraRacursController* ClassCameraRacursController::Instance = nullptr;

PX_REGISTER(ClassCameraRacursController) {
    PX_FIELD(transReturn);
    PX_FIELD(baza_0F);
    PX_FIELD(baza_0B);
    PX_FIELD(baza_45);
    PX_FIELD(baza_90);
    PX_FIELD(baza_135);
    PX_FIELD(baza_180F);
    PX_FIELD(baza_180B);
    PX_FIELD(currentAngel);
}

void ClassCameraRacursController::awake() {
    Super::awake();
    Instance = this;
}

void ClassCameraRacursController::onDestroy() {
    // A later instance may have taken the pointer in its own awake, so only the present owner
    // clears it.
    if (Instance == this)
        Instance = nullptr;
    Super::onDestroy();
}

void ClassCameraRacursController::activate(const std::vector<px::Handle<px::Object>>& arr) {
    px::Handle<px::Object>* slots[] = {&transReturn, &baza_0F,  &baza_0B,   &baza_45,
                                       &baza_90,     &baza_135, &baza_180F, &baza_180B};
    constexpr size_t kSlots = sizeof(slots) / sizeof(slots[0]);
    if (arr.size() < kSlots)
        px::logWarning(className(), "activate", "cams", arr.size(), "expected", kSlots);
    // A short list fills the leading slots and leaves the others as they were; extra entries are
    // ignored.
    for (size_t i = 0; i < kSlots && i < arr.size(); ++i)
        *slots[i] = arr[i];
}

int ClassCameraRacursController::normaliseAngel(int angle) {
    switch (angle) {
        case 225:
            return -135;
        case 270:
            return -90;
        case 315:
            return -45;
        case -315:
            return 45;
        case -270:
            return 90;
        case -225:
            return 135;
        default:
            return angle;
    }
}

px::Object* ClassCameraRacursController::getCameraRacurs(float addToRotate,
                                                         const std::string& Const_side) {
    // Rounds downwards: 45.7 adds 45, while -45.5 adds -46.
    double turn = std::floor(double(addToRotate));
    // Summed in double so that a huge turn is caught before the cast to int. The lowest int is
    // refused too, because std::abs below has no result for it.
    double sum = double(currentAngel) + turn;
    if (!std::isfinite(turn) || std::fabs(sum) > std::numeric_limits<int>::max()) {
        px::logWarning(className(), "getCameraRacurs", "addToRotate", addToRotate, "angle",
                       currentAngel);
    } else {
        currentAngel = normaliseAngel(int(sum));
    }
    const float sign = currentAngel < 0 ? -1.0f : 1.0f;
    const int absAngle = std::abs(currentAngel);
    switch (absAngle) {
        case 0:
            selectedBaza = baza_0F;
            break;
        case 45:
            selectedBaza = baza_45;
            break;
        case 90:
            selectedBaza = baza_90;
            break;
        case 135:
            selectedBaza = baza_135;
            break;
        case 180:
            selectedBaza = baza_180F;
            break;
        default:
            break;  // the base chosen before stays
    }
    px::Object* out = transReturn.get();
    px::Object* base = selectedBaza.get();
    // The turn is already counted by now, so a request made without poses still moves the running
    // angle.
    if (!out || !base)
        return out;
    // Left-hand views mirror the side; past a quarter turn the camera goes below the axis.
    const bool left = Const_side == SIDE_LEFT;
    // At -135 on the left, a base position (2, 3, -10) becomes (-2, -3, -10), and base angles (10,
    // 20, 135) become (10, -20, -135).
    glm::vec3 pos =
        base->localPosition() * glm::vec3(left ? -1.0f : 1.0f, absAngle <= 90 ? 1.0f : -1.0f, 1.0f);
    glm::vec3 angles = base->localEulerAngles() * glm::vec3(1.0f, left ? -1.0f : 1.0f, sign);
    out->setLocalPosition(pos);
    out->setLocalEulerAngles(angles);
    return out;
}
