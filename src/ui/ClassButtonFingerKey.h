#pragma once
#include "ui/ClassBaseButton.h"

namespace px {
class Text;
}

// The drawer's choice of the key that acts as the finger: each click takes the next key of the
// list and stores it; the label names the key in the player's language.
class ClassButtonFingerKey : public ClassBaseButton {
    PX_BEHAVIOUR(ClassButtonFingerKey, ClassBaseButton)
public:
    px::Handle<px::Text> textKey;

    void start() override;
    void onClick();
    // The text key of a key's name ("Space", "Up arrow", "Shift").
    static std::string LabelOf(const std::string& key);

private:
    void showKey();
};
