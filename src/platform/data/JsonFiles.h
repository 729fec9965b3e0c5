#pragma once
// Internal to the scene data module and to modules that read their own JSON assets.
#include <nlohmann/json.hpp>
#include <string>

namespace px {

using Json = nlohmann::json;

// Parsed JSON files by resource name, read once. A syntax error throws a DataError naming the
// file, the line and the column.
class JsonFiles {
public:
    static const Json& load(const std::string& resourceName);
    static const Json& loadPath(const std::string& path, const std::string& displayName);
    static void clear();
    // "a number", "a string", ... for messages.
    static std::string describe(const Json& value);
};

}  // namespace px
