#pragma once
#include <string>

// The outside pages of this build (assets/settings/links.json): the game's store pages and the
// maker's web page. Each is an http or https address; the file is refused otherwise, because
// the desktop's opener would also open a local file or a program named by a plain path.
struct ClassLinkSettings {
    static constexpr const char* kResource = "settings/links";

    std::string androidStoreLink;
    std::string iosStoreLink;
    std::string makerLink;

    // Throws px::DataError naming the file and the key on bad data.
    static ClassLinkSettings Load();
    // An http(s) address with a host, no spaces or control characters, of a sane length.
    static bool IsWebLink(const std::string& link);
};
