/*
 * Shows a card for the level given by a quarter and a local number, and turns its buttons into
 * scene loads. show stores the two numbers, writes the texts and then branches on isInSelector
 * into one of two button layouts; hide switches the card off and the listed objects back on. The
 * play buttons pass the player's choice on through ClassSharePrefs, as a mode or a global level
 * number, so that value has to be written before the scene is loaded.
 */
#include "ui/ClassPanelDataLevel.h"

#include "core/ClassEventsName.h"
#include "core/ClassLocalizeText.h"
#include "core/ClassSharePrefs.h"
#include "core/NotificationCenter.h"
#include "generation/ClassDataLevel.h"
#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/ClassSceneNames.h"

PX_REGISTER(ClassPanelDataLevel) {
    PX_FIELD(textNumLevel);
    PX_FIELD(textTypeLevel);
    PX_FIELD(arrHidesOnShow);
    PX_FIELD(ButtonsInSelector);
    PX_FIELD(ButtonsInLevel);
    PX_FIELD(ButtonsInWinStandart);
    PX_FIELD(ButtonsInWinProfi);
    PX_FIELD(butPlayProfiSelector);
    PX_FIELD(textPlayProfi);
    PX_FIELD(isInSelector);
    PX_OP(OnStopShow);
    PX_OP(hide);
    PX_OP(playStandart);
    PX_OP(playProfi);
    PX_OP(resetLevel);
    PX_OP(nextLevel);
    PX_OP(selector);
}

namespace {
// A handle whose object is missing is skipped, so a scene may leave any of these fields unset.
void setActive(const px::Handle<px::Object>& h, bool active) {
    if (px::Object* o = h.get())
        o->setActive(active);
}
}  // namespace

std::string ClassPanelDataLevel::HeightText(int numLevelLocal) {
    return ClassLocalizeText::GetText("HEIGHT") + " " + std::to_string(numLevelLocal);
}

// The type's words are looked up by its number, so both languages have them.
std::string ClassPanelDataLevel::TypeText(int typeLevel) {
    // The index is the type number, so the order has to follow those numbers. Entry 0 is a filler
    // that the range check below keeps out of use.
    static const char* const kTypeKeys[] = {"", "Training", "Challenge", "Charge the generator",
                                            "Connect the electricity"};
    // Type 2 gives the words for "Challenge" in brackets, while 0 or 5 gives an empty line. A new
    // type needs both a key above and a higher limit here.
    if (typeLevel < 1 || typeLevel > 4)
        return "";
    return "(" + ClassLocalizeText::GetText(kTypeKeys[typeLevel]) + ")";
}

void ClassPanelDataLevel::show(int numKvartal_, int numLevelLocal_) {
    numKvartal = numKvartal_;
    numLevelLocal = numLevelLocal_;
    // hide later switches on every object of this list, whatever its state was before the card
    // opened.
    for (const px::Handle<px::Object>& h : arrHidesOnShow)
        setActive(h, false);
    object()->setActive(true);
    // Set before the layout is chosen, because hide does nothing until this is true and
    // showInSelector announces the card as open.
    isShown_ = true;
    if (px::Text* text = textNumLevel.get())
        text->setText(HeightText(numLevelLocal));
    if (px::Text* text = textTypeLevel.get())
        text->setText(TypeText(ClassSharePrefs::GetTypeLevel(numKvartal, numLevelLocal)));
    if (isInSelector)
        showInSelector();
    else
        showInLevel();
}

void ClassPanelDataLevel::showInSelector() {
    setActive(ButtonsInSelector, true);
    setActive(ButtonsInLevel, false);
    const ClassDataLevel data(numKvartal, numLevelLocal);
    // Any status other than a full win leaves the profi button in place but dead, with its caption
    // at alpha 0.1 instead of 1.
    const bool isProfiOpen = data.statusInd == ClassSharePrefs::HOUSE_WIN_FULL;
    if (px::Button* profi = butPlayProfiSelector.get())
        profi->interactable = isProfiOpen;
    if (px::Text* caption = textPlayProfi.get())
        caption->color.a = isProfiOpen ? 1.0f : kProfiCaptionAlphaLocked;
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->postNotification(ClassEventsName::LEVEL_PANEL_SHOWED, this);
}

void ClassPanelDataLevel::showInLevel() {
    setActive(ButtonsInSelector, false);
    setActive(ButtonsInLevel, true);
    // The saved mode decides here, not the card's own numbers: of the two win groups one is
    // switched on and the other off.
    const bool isProfi = ClassSharePrefs::LevelMode() == ClassSharePrefs::LEVEL_MODE_PROFI;
    setActive(ButtonsInWinProfi, isProfi);
    setActive(ButtonsInWinStandart, !isProfi);
}

void ClassPanelDataLevel::OnStopShow() {
    stopAnimate();
    i = 0;
}

void ClassPanelDataLevel::onPointerDown(const px::PointerEvent&) {
    // At a level's end a tap does nothing, and the card waits for one of its buttons.
    if (isInSelector)
        hide();
}

void ClassPanelDataLevel::hide() {
    // A repeated call, or one before show, stops here. So LEVEL_PANEL_HIDED goes out once for each
    // opening, and the listed objects are not switched on while no card was open.
    if (!isShown_)
        return;
    isShown_ = false;
    if (NotificationCenter* bus = NotificationCenter::GetI())
        bus->postNotification(ClassEventsName::LEVEL_PANEL_HIDED, this);
    for (const px::Handle<px::Object>& h : arrHidesOnShow)
        setActive(h, true);
    object()->setActive(false);
}

void ClassPanelDataLevel::playStandart() {
    ClassSharePrefs::LevelMode(ClassSharePrefs::LEVEL_MODE_STANDART);
    ClassSceneNames::Load(ClassSceneNames::AllLevels);
}

void ClassPanelDataLevel::playProfi() {
    ClassSharePrefs::LevelMode(ClassSharePrefs::LEVEL_MODE_PROFI);
    ClassSceneNames::Load(ClassSceneNames::AllLevels);
}

void ClassPanelDataLevel::resetLevel() {
    // Mode and level number stay as they were saved, which makes this load a replay of the same
    // level.
    ClassSceneNames::Load(ClassSceneNames::AllLevels);
}

void ClassPanelDataLevel::nextLevel() {
    // The saved number moves on by one, say from 7 to 8, before the load; the mode is kept.
    ClassSharePrefs::CurentGlobalLevel(ClassSharePrefs::CurentGlobalLevel() + 1);
    ClassSceneNames::Load(ClassSceneNames::AllLevels);
}

void ClassPanelDataLevel::selector() {
    // The level is looked up from the saved choice, not from this card's numKvartal and
    // numLevelLocal.
    const int status = ClassSharePrefs::GetStatusLevel(ClassSharePrefs::GetKvartalToPlay(),
                                                       ClassSharePrefs::GetLocalLevelToPlay());
    // Without a full win the profi play is locked in the selector, so the mode falls back to
    // standard instead of staying on profi.
    if (status != ClassSharePrefs::HOUSE_WIN_FULL)
        ClassSharePrefs::LevelMode(ClassSharePrefs::LEVEL_MODE_STANDART);
    // The card at a level's end leads to the level list of its quarter.
    ClassSceneNames::Load(ClassSceneNames::AllLevels);
}
