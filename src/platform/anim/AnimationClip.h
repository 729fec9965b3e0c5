#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Reflection.h"

namespace px {

// A clip of keyframed tracks on an object and its children, with events that call a named
// operation at a time in the clip. Read from assets/anims/*.json:
// {"length": 1.0, "tracks": [{"path": "ArmL/Hand", "property": "localRotation",
//   "keys": [[0, 0, 0, 0], [0.5, 0, 0, 45]]}], "events": [{"time": 1.0, "op": "onAnimEnd"}]}
// Properties: localPosition, localRotation (Euler degrees), localScale, active (0 or 1, held
// until the next key), color (four numbers, applied to the renderers and images of the object).
class AnimationClip {
public:
    enum class Property { LocalPosition, LocalRotation, LocalScale, Active, Color };
    struct Key {
        float time;
        glm::vec4 value;
    };
    struct Track {
        std::string path;  // from the animated object; empty is the object itself
        Property property;
        std::vector<Key> keys;
        glm::vec4 sample(float t) const;
    };
    struct Event {
        float time;
        std::string op;
        OpArg arg;
    };

    std::string name;
    float length = 0;
    std::vector<Track> tracks;
    std::vector<Event> events;

    // Clips by resource name ("anims/hero/open_hands"), read once; throws DataError.
    static const AnimationClip& load(const std::string& resourceName);
    // Null when the clip cannot be read (the problem is logged).
    static const AnimationClip* tryLoad(const std::string& resourceName);
};

// Applies colours from animation clips; renderers and UI images implement it.
class ColorTarget {
public:
    virtual ~ColorTarget() = default;
    virtual void setAnimatedColor(const glm::vec4& color) = 0;
};

}  // namespace px
