#include "platform/data/JsonFiles.h"

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "platform/data/AssetLibrary.h"
#include "platform/data/DataError.h"

namespace px {
namespace {
std::map<std::string, std::unique_ptr<Json>>& cache() {
    static std::map<std::string, std::unique_ptr<Json>> files;
    return files;
}

std::string lineAndColumn(const std::string& text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}
}  // namespace

const Json& JsonFiles::load(const std::string& name) {
    auto it = cache().find(name);
    if (it != cache().end())
        return *it->second;
    std::filesystem::path file = AssetLibrary::sourceRoot() / (name + ".json");
    return loadPath(file.string(), name + ".json");
}

const Json& JsonFiles::loadPath(const std::string& path, const std::string& display) {
    std::string key = display.size() > 5 ? display.substr(0, display.size() - 5) : display;
    auto it = cache().find(key);
    if (it != cache().end())
        return *it->second;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw DataError(display + ": no such asset");
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    auto doc = std::make_unique<Json>();
    try {
        *doc = Json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        std::string what = e.what();
        size_t cut = what.find("parse error");
        throw DataError(display + ":" + lineAndColumn(text, e.byte ? e.byte - 1 : 0) +
                        ": syntax error: " + (cut == std::string::npos ? what : what.substr(cut)));
    }
    const Json& ref = *doc;
    cache()[key] = std::move(doc);
    return ref;
}

void JsonFiles::clear() {
    cache().clear();
}

std::string JsonFiles::describe(const Json& v) {
    switch (v.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "true or false";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

}  // namespace px
