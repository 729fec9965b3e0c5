#include "ui/ClassLevelInSelector.h"

#include <algorithm>

#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"
#include "platform/ui/WorldText.h"
#include "ui/ClassStarsInLevelSelector.h"

const std::string ClassLevelInSelector::ICON_LEVEL_SELECTER = "ICON_LEVEL_SELECTER";

PX_REGISTER(ClassLevelInSelector) {
    PX_FIELD(textLevel);
    PX_FIELD(num);
    PX_FIELD(picWin);
    PX_FIELD(marker);
    PX_FIELD(touchArea);
    PX_FIELD(matClose);
    PX_FIELD(podlozhka);
    PX_FIELD(stars);
    PX_OP(mouseClick);
    PX_OP(hide);
}

void ClassLevelInSelector::awake() {
    // The base's own colours, so an icon shown closed once still opens in them.
    if (const px::MeshRenderer* base = podlozhka.get(); base && !base->getMaterials().empty()) {
        matOpen_ = base->getMaterials().front();
        hasMatOpen_ = true;
    }
}

void ClassLevelInSelector::init(int n) {
    num = n;
    if (px::WorldText* text = textLevel.get())
        text->text = std::to_string(n);
}

// The level mode keeps only the highest level won, which reads 0 on a fresh store as it does
// after a win of the first level (0). A win also moves the selection to the level after it, and
// the first win of each session is counted; either tells the two apart, and the count still does
// once the player has replayed the first level and left it unwon.
bool ClassLevelInSelector::IsAnyLevelWon() {
    const int maxWon = ClassSharePrefs::MaxLevelBeWin();
    return maxWon > 0 || ClassSharePrefs::LevelSelected() == maxWon + 1 ||
           ClassSharePrefs::CountGamePlayed() > 0;
}

bool ClassLevelInSelector::IsLevelWon(int sceneLevel) {
    return sceneLevel <= ClassSharePrefs::MaxLevelBeWin() && IsAnyLevelWon();
}

int ClassLevelInSelector::NextLevelToPlay() {
    return IsAnyLevelWon() ? std::max(0, ClassSharePrefs::MaxLevelBeWin() + 1) : 0;
}

void ClassLevelInSelector::show(bool /*isHouseWinFull*/) {
    object()->setActive(true);
    if (IsLevelWon(level())) {
        setOpen();
        state_ = State::Won;
        if (px::Object* sign = picWin.get())
            sign->setActive(true);
    } else if (level() == NextLevelToPlay()) {
        setOpen();
    } else {
        setClosed();
    }
    showMarker(level() == ClassSharePrefs::LevelSelected());
}

void ClassLevelInSelector::setOpen() {
    state_ = State::Open;
    isClickEnabled = true;
    if (px::Collider* area = touchArea.get())
        area->setEnabled(true);
    if (ClassStarsInLevelSelector* s = stars.get())
        s->init(level());
    if (px::WorldText* text = textLevel.get())
        text->object()->setActive(true);
    if (px::Object* sign = picWin.get())
        sign->setActive(false);
    if (px::MeshRenderer* base = podlozhka.get(); base && hasMatOpen_)
        base->setMaterial(0, matOpen_);
}

void ClassLevelInSelector::setClosed() {
    state_ = State::Closed;
    isClickEnabled = false;
    if (px::Collider* area = touchArea.get())
        area->setEnabled(false);
    if (ClassStarsInLevelSelector* s = stars.get())
        s->object()->setActive(false);
    if (px::WorldText* text = textLevel.get())
        text->object()->setActive(false);
    if (px::Object* sign = picWin.get())
        sign->setActive(false);
    if (px::MeshRenderer* base = podlozhka.get())
        base->setMaterial(0, matClose);
}

void ClassLevelInSelector::hide() {
    object()->setActive(false);
    if (ClassStarsInLevelSelector* s = stars.get())
        s->object()->setActive(false);
    showMarker(false);
}

void ClassLevelInSelector::showMarker(bool isShown) {
    if (px::Object* m = marker.get())
        m->setActive(isShown);
}

void ClassLevelInSelector::mouseClick() {
    if (!isClickEnabled)
        return;
    NotificationCenter::GetI()->postNotification(ICON_LEVEL_SELECTER, this);
}

void ClassLevelInSelector::onPointerClick(const px::PointerEvent&) {
    mouseClick();
}
