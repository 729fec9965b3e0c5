#pragma once
#include <stdexcept>
#include <string>

namespace px {

// Bad scene data: the message names the file, the place in it and what was expected.
class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace px
