#pragma once
// Internal to the scene data module and to modules that read their own JSON assets.
#include <nlohmann/json.hpp>
#include <string>

namespace px {

using Json = nlohmann::json;

// Parsed JSON files by resource name, read once. Whatever the file holds, reading it either gives
// the document or throws a DataError naming the file and the place: a syntax error or a number
// beyond a double's range gives the line and the column, as does nesting deeper than kMaxDepth.
class JsonFiles {
public:
    // Lists and objects inside each other: far more than any asset needs, few enough that the
    // readers, which walk objects and their children recursively, stay well inside the stack.
    static constexpr int kMaxDepth = 100;

    static const Json& load(const std::string& resourceName);
    static const Json& loadPath(const std::string& path, const std::string& displayName);
    // Parses text as the file displayName would be parsed (same checks and messages).
    static Json parse(const std::string& text, const std::string& displayName);
    static void clear();
    // Reads resourceName anew when next asked for (a file that was written again).
    static void forget(const std::string& resourceName);
    // "a number", "a string", ... for messages.
    static std::string describe(const Json& value);
    // Whether a JSON number converts to a float or an int without leaving the type's range.
    static bool fitsFloat(const Json& value);
    static bool fitsInt(const Json& value);
};

}  // namespace px
