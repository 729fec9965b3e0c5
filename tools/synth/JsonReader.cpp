/*
 * Walks a parsed JSON tree and turns its values into checked C++ values. Each reader pairs a node
 * with its file name and its path from the root; stepping to a child or element extends the path,
 * so an error points at the exact spot. The typed getters step to the child first and fail through
 * it. Readers only point at the node, so the parsed document must outlive them.
 */
#include "synth/JsonReader.h"

#include <algorithm>
#include <sstream>

#include "synth/RecipeError.h"

namespace px::synth {

namespace {

// JSON pointer escaping of one key ("~" and "/" are the only special characters).
std::string escapeKey(std::string_view key) {
    // Escapes in a single pass, so the "~" it adds is not escaped again: "a/b" becomes "a~1b".
    std::string escaped;
    for (const char c : key) {
        if (c == '~') {
            escaped += "~0";
        } else if (c == '/') {
            escaped += "~1";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// Stream formatting keeps limits short in messages: 0.5 prints as "0.5", where std::to_string
// would give "0.500000".
std::string describe(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

JsonReader::JsonReader(const nlohmann::json& node, std::string file, std::string pointer)
    : node_(&node), file_(std::move(file)), pointer_(std::move(pointer)) {}

void JsonReader::fail(std::string_view message) const {
    // The root has an empty pointer, shown as "/" so the message still has a location.
    throw RecipeError(file_ + ": " + (pointer_.empty() ? std::string("/") : pointer_) + ": " +
                      std::string(message));
}

// Also false when the node is not an object, so the getters with a fallback then return it.
bool JsonReader::has(std::string_view key) const {
    return node_->is_object() && node_->contains(key);
}

JsonReader JsonReader::child(std::string_view key) const {
    // A missing key is reported at the parent, since the child has no location of its own.
    if (!has(key))
        fail("missing \"" + std::string(key) + "\"");
    return JsonReader(node_->at(std::string(key)), file_, pointer_ + "/" + escapeKey(key));
}

// The index must be below size().
JsonReader JsonReader::element(std::size_t index) const {
    return JsonReader(node_->at(index), file_, pointer_ + "/" + std::to_string(index));
}

std::vector<std::string> JsonReader::keys() const {
    std::vector<std::string> names;
    for (const auto& item : node_->items())
        names.push_back(item.key());
    return names;
}

void JsonReader::requireObject() const {
    if (!node_->is_object())
        fail("expected an object");
}

void JsonReader::requireArray() const {
    if (!node_->is_array())
        fail("expected an array");
}

void JsonReader::allowOnly(const std::vector<std::string_view>& keys) const {
    requireObject();
    for (const auto& item : node_->items()) {
        // On an array the keys would be index numbers, hence the object check first.
        const std::string& key = item.key();
        if (key == "comment")
            continue;
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            std::string known;
            for (const auto name : keys)
                known += (known.empty() ? "" : ", ") + std::string(name);
            // Fails through the child so that the location names the unknown key itself.
            child(key).fail("unknown key \"" + key + "\" (known here: " + known + ")");
        }
    }
}

double JsonReader::number(std::string_view key, double min, double max) const {
    const JsonReader value = child(key);
    if (!value.node().is_number()) {
        value.fail("expected a number from " + describe(min) + " to " + describe(max));
    }
    const double number = value.node().get<double>();
    // Written as a negated range test so that NaN, which fails every comparison, is rejected too.
    if (!(number >= min && number <= max)) {
        value.fail("expected a number from " + describe(min) + " to " + describe(max) + ", got " +
                   describe(number));
    }
    return number;
}

// The fallback is returned without a range check, so it may lie outside the limits to mark an
// absent key.
double JsonReader::number(std::string_view key, double fallback, double min, double max) const {
    return has(key) ? number(key, min, max) : fallback;
}

int JsonReader::integer(std::string_view key, int fallback, int min, int max) const {
    if (!has(key))
        return fallback;
    const JsonReader value = child(key);
    // A number written with a decimal point, such as 3.0, is parsed as floating point and refused.
    if (!value.node().is_number_integer()) {
        value.fail("expected a whole number from " + std::to_string(min) + " to " +
                   std::to_string(max));
    }
    // Read wider than int so the range is tested before narrowing: 3000000000 is refused instead
    // of wrapping.
    const auto number = value.node().get<long long>();
    if (number < min || number > max) {
        value.fail("expected a whole number from " + std::to_string(min) + " to " +
                   std::to_string(max) + ", got " + std::to_string(number));
    }
    return static_cast<int>(number);
}

bool JsonReader::boolean(std::string_view key, bool fallback) const {
    // Only an absent key gives the fallback; a present null fails the type check.
    if (!has(key))
        return fallback;
    const JsonReader value = child(key);
    if (!value.node().is_boolean())
        value.fail("expected true or false");
    return value.node().get<bool>();
}

std::string JsonReader::string(std::string_view key) const {
    const JsonReader value = child(key);
    if (!value.node().is_string())
        value.fail("expected a string");
    return value.node().get<std::string>();
}

// The result is a position in the word list, so reordering the words changes what callers receive.
// With "a", "b", "c", reading "b" gives 1; the fallback is an index too and is not checked.
std::size_t JsonReader::choice(std::string_view key, std::initializer_list<std::string_view> words,
                               std::size_t fallback) const {
    if (!has(key))
        return fallback;
    const std::string word = string(key);
    const auto found = std::find(words.begin(), words.end(), word);
    if (found == words.end()) {
        std::string known;
        for (const auto name : words)
            known += (known.empty() ? "" : ", ") + std::string(name);
        child(key).fail("\"" + word + "\" is not one of: " + known);
    }
    return static_cast<std::size_t>(found - words.begin());
}

}  // namespace px::synth
