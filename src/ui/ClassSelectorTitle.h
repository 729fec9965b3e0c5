#pragma once
#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

namespace px {
class Text;
}

// The selector's top bar and its hint line: over the row of houses they say "Houses" and that a
// swipe moves along the street; in front of a house they name it and say how to go back to the
// row, from where the other houses are reached.
class ClassSelectorTitle : public px::Behaviour {
    PX_BEHAVIOUR(ClassSelectorTitle, px::Behaviour)
public:
    px::Handle<px::Text> title;
    px::Handle<px::Text> hint;

    // "House 3" in the player's language.
    static std::string HouseTitle(int numHouse);

    void showRow();
    void showHouse(int numHouse);

private:
    void write(const std::string& titleText, const std::string& hintText);
};
