/*
 * Fills a star count into a tap-to-close message when it is shown and restores the authored text
 * when it closes.
 */
#include "ui/ClassMessageChellenge.h"

#include "core/ClassLocalizeText.h"
#include "platform/ui/Text.h"

PX_REGISTER(ClassMessageChellenge) {
    PX_FIELD(textMessage);
    PX_FIELD(startText);
}

void ClassMessageChellenge::show(callback funcOnClose, int countStarsNeed) {
    ClassMessageTapClose::show(std::move(funcOnClose));
    px::Text* text = textMessage.get();
    if (!text)
        return;
    // Kept before the number goes in, so that stopOnClose can bring the placeholder back.
    startText = text->text;
    const std::string placeholder = "<N>";
    const std::string number = std::to_string(countStarsNeed);
    // The message was hidden when the scene's texts took the player's language: its text
    // takes it here.
    std::string shown = ClassLocalizeText::GetText(startText);
    // The search goes on behind the inserted number, so each placeholder is replaced once: "<N> of
    // <N>" with 12 becomes "12 of 12".
    for (size_t at = shown.find(placeholder); at != std::string::npos;
         at = shown.find(placeholder, at + number.size()))
        shown.replace(at, placeholder.size(), number);
    text->setText(shown);
}

void ClassMessageChellenge::stopOnClose() {
    if (px::Text* text = textMessage.get())
        text->setText(startText);
    Super::stopOnClose();
}
