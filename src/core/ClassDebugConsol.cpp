/*
 * Appends advert messages to a text field and logs them, or blanks and disables the field when the
 * debug flag is off. The field is optional: without it, lines are still counted and logged.
 */
#include "core/ClassDebugConsol.h"

#include "core/ClassFlags.h"
#include "platform/scene/Log.h"
#include "platform/ui/Text.h"

PX_REGISTER(ClassDebugConsol) {
    PX_FIELD(consol);
    PX_FIELD(countTextStr);
    PX_OP(showTextConsol);
}

void ClassDebugConsol::showTextConsol(const std::string& text) {
    px::Text* shown = consol.get();
    if (!ClassFlags::IsDebugAdMob) {
        if (shown) {
            shown->setEnabled(false);
            shown->setText("");
        }
        countTextStr = 0;
        return;
    }
    if (shown)
        shown->setEnabled(true);
    ++countTextStr;
    // Calls 1 to 20 pile up; call 21 wipes the text, resets the count and then adds its own line.
    if (countTextStr > kMaxLines) {
        if (shown)
            shown->setText("");
        countTextStr = 0;
    }
    if (shown)
        shown->setText(shown->text + "\n " + text);
    px::logInfo("ClassDebugConsol", "showTextConsol", "text", text);
}
