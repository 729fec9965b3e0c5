#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "synth/Recipe.h"

namespace px::synth {

enum class RecipeKind { Sound, Music };

// Turns recipe JSON into a Recipe. Bad recipes throw RecipeError naming the file and the JSON
// location. Music must loop and last a whole number of bars.
class RecipeParser {
public:
    static Recipe parse(std::string_view text, const std::string& file, RecipeKind kind);
    // A recipe in a folder named "music" is music; any other is a sound.
    static Recipe parseFile(const std::filesystem::path& path);
    static RecipeKind kindOf(const std::filesystem::path& path);
};

}  // namespace px::synth
