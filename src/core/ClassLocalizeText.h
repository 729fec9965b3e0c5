#pragma once
#include <optional>
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

namespace px {
class Text;
}

// Puts the player's language into a scene text: the text's authored wording is the key, and
// before the first frame it becomes its translation (Russian on a Russian system, English
// otherwise; keys the table does not know stay as they are). On a Portuguese system it can also
// switch the text to another of our fonts.
class ClassLocalizeText : public px::Behaviour {
    PX_BEHAVIOUR(ClassLocalizeText, px::Behaviour)
public:
    px::Handle<px::Text> textField;  // unset: the text on the same object
    bool isChangeFont = false;
    std::string nameFontChange = "coolvetica";
    int sizeFontChanged = 40;

    // The translation of key in the player's language, or key itself when the table has none.
    static std::string GetText(const std::string& key);
    // The table's wording of key in one language; nothing when the table has no row for the key
    // or the row has no wording in that language.
    static std::optional<std::string> Lookup(const std::string& key, bool isRussian);

    void start() override;

private:
    px::Text* field() const;
    void changeFont(px::Text& text) const;
};
