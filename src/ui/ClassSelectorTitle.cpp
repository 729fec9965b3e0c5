/*
 * Looks up the wording for the row or for one house and passes title and hint together through
 * write, so neither is left over from the other view.
 */
#include "ui/ClassSelectorTitle.h"

#include "core/ClassLocalizeText.h"
#include "platform/ui/Text.h"

PX_REGISTER(ClassSelectorTitle) {
    PX_FIELD(title);
    PX_FIELD(hint);
    PX_OP(showRow);
}

std::string ClassSelectorTitle::HouseTitle(int numHouse) {
    return ClassLocalizeText::GetText("House") + " " + std::to_string(numHouse);
}

void ClassSelectorTitle::showRow() {
    write(ClassLocalizeText::GetText("Houses"),
          ClassLocalizeText::GetText("Swipe to see the other houses"));
}

void ClassSelectorTitle::showHouse(int numHouse) {
    write(HouseTitle(numHouse), ClassLocalizeText::GetText("Tap beside the house to go back"));
}

void ClassSelectorTitle::write(const std::string& titleText, const std::string& hintText) {
    // The two handles are checked apart, so a missing title does not keep the hint from changing.
    if (px::Text* t = title.get())
        t->setText(titleText);
    if (px::Text* h = hint.get())
        h->setText(hintText);
}
