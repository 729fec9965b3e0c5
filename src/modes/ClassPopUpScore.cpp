/*
 * Writes a gained score as "+N" into a text and destroys its own object as soon as the animation
 * is stopped.
 */
#include "modes/ClassPopUpScore.h"

#include "platform/scene/Object.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"

PX_REGISTER(ClassPopUpScore) {
    PX_FIELD(textScore);
    PX_OP(stopAnimate);
}

void ClassPopUpScore::setScore(int score) {
    if (px::Text* text = textScore.get())
        text->setText("+" + std::to_string(score));
}

void ClassPopUpScore::stopAnimate() {
    Super::stopAnimate();
    if (object())
        world().destroy(object());
}
