/*
 * Writes one floor number on both labels of a floor, skipping a label whose handle is empty.
 */
#include "scenario/ClassEtazh.h"

#include <string>

#include "platform/ui/WorldText.h"

PX_REGISTER(ClassEtazh) {
    PX_FIELD(indInArray);
    PX_FIELD(textNum1);
    PX_FIELD(textNum2);
}

void ClassEtazh::initOnLevel(int numEtazh) {
    const std::string label = std::to_string(numEtazh);
    if (px::WorldText* text = textNum1.get())
        text->setText(label);
    if (px::WorldText* text = textNum2.get())
        text->setText(label);
}
