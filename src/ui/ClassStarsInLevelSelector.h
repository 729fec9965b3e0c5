#pragma once
#include <glm/vec4.hpp>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

namespace px {
class WorldText;
class WorldSprite;
}  // namespace px

// The stars of one level icon: how many of the level's stars were taken, as "taken/total" and a
// yellow star filled by that share; a level with every star taken shows the full star alone.
class ClassStarsInLevelSelector : public px::Behaviour {
    PX_BEHAVIOUR(ClassStarsInLevelSelector, px::Behaviour)
public:
    static constexpr glm::vec4 kYellow{1.0f, 0.82f, 0.16f, 1.0f};

    px::Handle<px::WorldText> textStar;
    px::Handle<px::WorldSprite> imageStar;

    void init(int level);
    // The level's star total: the built-in table's entry, else the stored total.
    static int TotalStars(int level);
};
