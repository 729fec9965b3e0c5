#pragma once
#include <functional>
#include <string>

namespace px {

// The game's table of texts in the player's language, for engine screens that show words (the
// saved-data banner). The engine knows no languages of its own: the game hands in its lookup,
// keyed by the English wording; without one a key reads as itself.
class Translation {
public:
    using Lookup = std::function<std::string(const std::string& key)>;
    static void setLookup(Lookup lookup);
    static std::string of(const std::string& key);
};

}  // namespace px
