#include "ui/ClassMessageChellenge.h"

#include "core/ClassLocalizeText.h"
#include "platform/ui/Text.h"

PX_REGISTER(ClassMessageChellenge) {
    PX_FIELD(textMessage);
    PX_FIELD(startText);
}

namespace {
std::string replaceAll(std::string text, const std::string& mark, const std::string& value) {
    for (size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}
}  // namespace

void ClassMessageChellenge::show(callback funcOnClose, int countStarsNeed) {
    Super::show(std::move(funcOnClose));
    if (px::Text* text = textMessage.get()) {
        // The text is put in the player's language here: the message was hidden when the
        // scene's texts were.
        startText = text->text;
        text->text = replaceAll(ClassLocalizeText::GetText(startText), kNumberMark,
                                std::to_string(countStarsNeed));
    }
}

void ClassMessageChellenge::stopOnClose() {
    if (px::Text* text = textMessage.get())
        if (!startText.empty())
            text->text = startText;
    Super::stopOnClose();
}
