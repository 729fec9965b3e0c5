#pragma once
#include <stdexcept>
#include <string>

namespace px::synth {

// A recipe that cannot be rendered. The message names the file and the JSON location.
class RecipeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace px::synth
