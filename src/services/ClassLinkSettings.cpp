/*
 * Loads the outside links from their JSON resource and defines what counts as a web link. Load
 * refuses unknown keys and passes each of the three links through readLink, which demands a string
 * that IsWebLink accepts; the first problem found throws. ClassLinkOpener applies the same
 * IsWebLink before opening, so both follow one rule.
 */
#include "services/ClassLinkSettings.h"

#include "platform/data/AssetLibrary.h"
#include "platform/data/DataError.h"
#include "platform/data/JsonFiles.h"

namespace {

constexpr size_t kMaxLinkLength = 2000;

[[noreturn]] void fail(const std::string& key, const std::string& what) {
    throw px::DataError(std::string(ClassLinkSettings::kResource) + ".json: /" + key + ": " + what);
}

std::string readLink(const px::Json& doc, const std::string& key) {
    if (!doc.contains(key))
        fail(key, "missing");
    if (!doc[key].is_string())
        fail(key, "expected a string");
    std::string link = doc[key].get<std::string>();
    if (!ClassLinkSettings::IsWebLink(link))
        fail(key, "expected an http:// or https:// address without spaces");
    return link;
}

// Registers Load as the resource's checker during static initialisation, so bad links can be found
// without anyone pressing a button.
[[maybe_unused]] const bool gChecker = [] {
    px::AssetLibrary::addChecker(ClassLinkSettings::kResource,
                                 [](const std::string&) { ClassLinkSettings::Load(); });
    return true;
}();

bool startsWith(const std::string& s, const std::string& prefix) {
    // A string shorter than the prefix compares as unequal, so it needs no length check of its
    // own.
    return s.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

bool ClassLinkSettings::IsWebLink(const std::string& link) {
    // The limit counts bytes: 2000 still pass, 2001 do not.
    if (link.size() > kMaxLinkLength)
        return false;
    size_t hostStart = 0;
    if (startsWith(link, "https://"))
        hostStart = 8;
    else if (startsWith(link, "http://"))
        hostStart = 7;
    else
        return false;
    if (hostStart >= link.size() || link[hostStart] == '/')
        return false;
    // The bytes are taken as unsigned so that those above 0x7f, as in UTF-8 text, do not turn
    // negative and count as control characters.
    for (unsigned char c : link)
        if (c <= ' ' || c == 0x7f)
            return false;
    return true;
}

ClassLinkSettings ClassLinkSettings::Load() {
    const px::Json& doc = px::JsonFiles::load(kResource);
    if (!doc.is_object())
        fail("", "expected an object");
    for (const auto& [key, value] : doc.items())
        if (key != "comment" && key != "androidStoreLink" && key != "iosStoreLink" &&
            key != "makerLink")
            fail(key,
                 "unknown key (expected androidStoreLink, iosStoreLink, makerLink or comment)");
    ClassLinkSettings s;
    s.androidStoreLink = readLink(doc, "androidStoreLink");
    s.iosStoreLink = readLink(doc, "iosStoreLink");
    s.makerLink = readLink(doc, "makerLink");
    return s;
}
