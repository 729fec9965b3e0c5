/*
 * Turns JSON text into documents and keeps every parsed one in a cache shared by the whole
 * process, so a resource is read from disk once until it is cleared or forgotten. A request looks
 * in the cache, then reads the bytes, checks the nesting on the raw text, parses, and stores the
 * result only if nothing threw, so a failed file is tried again next time. The references handed
 * out point into the cached documents.
 */
#include "platform/data/JsonFiles.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "platform/data/AssetLibrary.h"
#include "platform/data/DataError.h"

namespace px {
namespace {
std::map<std::string, std::unique_ptr<Json>>& cache() {
    static std::map<std::string, std::unique_ptr<Json>> files;
    return files;
}

// Walks the text up to a zero-based offset. Line and column start at 1 and columns count bytes: in
// "{\n  x" byte 4 gives 2:3.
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

// The byte of the first '[' or '{' that opens a level deeper than the limit, outside strings.
std::optional<size_t> tooDeepAt(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit)
                return i;
        } else if (c == ']' || c == '}') {
            // Unbalanced closers may take this below zero; the parser reports them afterwards.
            --depth;
        }
    }
    return std::nullopt;
}

std::string readText(const std::string& path, const std::string& display) {
    // Binary mode keeps the bytes as they are in the file, so no newline translation shifts the
    // offsets used in messages.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw DataError(display + ": no such asset");
    std::stringstream buffer;
    // An empty file sets only the fail bit of buffer, so it comes back as empty text and the
    // parser refuses it as a syntax error.
    buffer << in.rdbuf();
    if (in.bad())
        throw DataError(display + ": cannot be read");
    return buffer.str();
}

// The JSON library's own words, without its "[json.exception.parse_error.101]" prefix.
std::string libraryWords(const nlohmann::json::exception& e, const char* from) {
    std::string what = e.what();
    size_t cut = what.find(from);
    return cut == std::string::npos ? what : what.substr(cut);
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
    // Drops the five characters of ".json": "templates/hero.json" is kept under "templates/hero",
    // the key that load and forget use.
    std::string key = display.size() > 5 ? display.substr(0, display.size() - 5) : display;
    auto it = cache().find(key);
    if (it != cache().end())
        return *it->second;
    auto doc = std::make_unique<Json>(parse(readText(path, display), display));
    const Json& ref = *doc;
    cache()[key] = std::move(doc);
    return ref;
}

Json JsonFiles::parse(const std::string& text, const std::string& display) {
    if (auto at = tooDeepAt(text, kMaxDepth))
        throw DataError(display + ":" + lineAndColumn(text, *at) + ": nested deeper than " +
                        std::to_string(kMaxDepth) + " levels of lists and objects");
    try {
        return Json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        // The library counts bytes from 1 and lineAndColumn from 0; a byte of 0 stays 0 instead of
        // wrapping round.
        throw DataError(display + ":" + lineAndColumn(text, e.byte ? e.byte - 1 : 0) +
                        ": syntax error: " + libraryWords(e, "parse error"));
    } catch (const nlohmann::json::exception& e) {
        // A number beyond a double's range: the message quotes it, which finds its place.
        std::string what = e.what();
        // Takes what stands between the first and the last quote and looks for it in the text. If
        // either step fails, the message goes out without line and column.
        size_t open = what.find('\'');
        size_t close = what.rfind('\'');
        size_t at = std::string::npos;
        if (open != std::string::npos && close > open)
            at = text.find(what.substr(open + 1, close - open - 1));
        throw DataError(display + (at == std::string::npos ? "" : ":" + lineAndColumn(text, at)) +
                        ": " + libraryWords(e, "number"));
    }
}

// Destroys the documents, so references from load and the pointers kept in specs must be out of
// use by then. The same holds for forget and its one document.
void JsonFiles::clear() {
    cache().clear();
}

void JsonFiles::forget(const std::string& resourceName) {
    cache().erase(resourceName);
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

// Compares as a double, before any narrowing: 3.5e38 is a valid double but lies above FLT_MAX,
// about 3.403e38.
bool JsonFiles::fitsFloat(const Json& v) {
    return v.is_number() && std::fabs(v.get<double>()) <= double(FLT_MAX);
}

bool JsonFiles::fitsInt(const Json& v) {
    // Unsigned goes first because is_number_integer is true for it too, and 18446744073709551615
    // read as int64_t would become -1 and pass.
    if (v.is_number_unsigned())
        return v.get<uint64_t>() <= uint64_t(INT_MAX);
    if (v.is_number_integer())
        return v.get<int64_t>() >= INT_MIN && v.get<int64_t>() <= INT_MAX;
    return v.is_number_float() && v.get<double>() >= double(INT_MIN) &&
           v.get<double>() <= double(INT_MAX);
}

}  // namespace px
