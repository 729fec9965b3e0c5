#pragma once
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace px::synth {

// Reads one node of a recipe with checks. Every failure throws RecipeError whose message names
// the file, the JSON location (a JSON pointer) and what was expected.
class JsonReader {
public:
    JsonReader(const nlohmann::json& node, std::string file, std::string pointer = "");

    [[noreturn]] void fail(std::string_view message) const;
    const std::string& pointer() const { return pointer_; }
    const nlohmann::json& node() const { return *node_; }

    bool has(std::string_view key) const;
    JsonReader child(std::string_view key) const;
    JsonReader element(std::size_t index) const;
    std::size_t size() const { return node_->size(); }
    std::vector<std::string> keys() const;

    void requireObject() const;
    void requireArray() const;
    // Fails on any key outside the list ("comment" is always allowed), so a typo is not ignored.
    void allowOnly(const std::vector<std::string_view>& keys) const;

    double number(std::string_view key, double min, double max) const;
    double number(std::string_view key, double fallback, double min, double max) const;
    int integer(std::string_view key, int fallback, int min, int max) const;
    bool boolean(std::string_view key, bool fallback) const;
    std::string string(std::string_view key) const;
    // One of a set of words; the index of the word read.
    std::size_t choice(std::string_view key, std::initializer_list<std::string_view> words,
                       std::size_t fallback) const;

private:
    const nlohmann::json* node_;
    std::string file_;
    std::string pointer_;
};

}  // namespace px::synth
