/*
 * Finds a target for a key press among the marked buttons in the world and presses it. The search
 * walks the marks from the end, skips a mark with the wrong flag, no platform button or a button
 * that takes no input, and gives the first match to press.
 */
#include "ui/ClassKeyButton.h"

#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "ui/ClassBaseButton.h"

PX_REGISTER(ClassKeyButton) {
    PX_FIELD(isPrimary);
    PX_FIELD(isBack);
}

bool ClassKeyButton::PressFocused(bool back) {
    px::World* world = px::World::current();
    if (!world)
        return false;
    std::vector<ClassKeyButton*> marked = world->findAll<ClassKeyButton>();
    for (auto it = marked.rbegin(); it != marked.rend(); ++it) {
        ClassKeyButton* key = *it;
        if (!(back ? key->isBack : key->isPrimary))
            continue;
        px::Button* button = key->getBehaviour<px::Button>();
        if (!button || !button->isInteractable())
            continue;
        key->press();
        return true;
    }
    return false;
}

// As a finger would: the game's button beeps, then the click does its work.
void ClassKeyButton::press() {
    // The feedback call can run code that removes this object, so the handle must still resolve
    // before a member is used again.
    px::Handle<ClassKeyButton> self(this);
    if (ClassBaseButton* face = getBehaviour<ClassBaseButton>())
        face->clickHapened();
    if (!self.get())
        return;
    if (px::Button* button = getBehaviour<px::Button>())
        button->click();
}
