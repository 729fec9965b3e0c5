/*
 * Finds fonts by name in a fixed list of folders and keeps each result under its name and pixel
 * size. A request tries the map first, then searches the folders and opens the file. The map owns
 * the fonts and its entries are not removed here, so callers get plain pointers they must not
 * delete.
 */
#include "platform/ui/FontLibrary.h"

#include "platform/data/AssetLibrary.h"
#include "platform/scene/Log.h"

namespace px {

FontLibrary& FontLibrary::get() {
    static FontLibrary library;
    return library;
}

std::vector<std::filesystem::path> FontLibrary::folders() {
    return {AssetLibrary::sourceRoot() / "fonts", "/usr/share/fonts/truetype/dejavu",
            "/usr/share/fonts/truetype/comfortaa"};
}

std::filesystem::path FontLibrary::find(const std::string& name) {
    // A plain name only, so scene data cannot reach other files.
    if (name.empty() || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name.find("..") != std::string::npos)
        return {};
    std::error_code error;
    for (const auto& folder : folders()) {
        std::filesystem::path file = folder / (name + ".ttf");
        // With an error code, a missing or unreadable folder gives false instead of throwing, and
        // the search goes on to the next one.
        if (std::filesystem::is_regular_file(file, error))
            return file;
    }
    return {};
}

Font* FontLibrary::font(const std::string& name, int pixelSize) {
    if (pixelSize <= 0)
        return nullptr;
    auto key = std::make_pair(name, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end())
        return it->second.get();
    std::filesystem::path file = find(name);
    std::unique_ptr<Font> opened = file.empty() ? nullptr : Font::open(file, pixelSize);
    // The insert succeeds only the first time, so a name that fails at sizes 20 and 30 is logged
    // once, though each size gets its own null entry.
    if (!opened && reported_.insert(name).second)
        logWarning("FontLibrary", "font", "missing", name);
    // A missing font is remembered too, so it is not looked for again every frame.
    Font* raw = opened.get();
    fonts_.emplace(key, std::move(opened));
    return raw;
}

Font* FontLibrary::fontOrDefault(const std::string& name, int pixelSize) {
    if (Font* f = font(name, pixelSize))
        return f;
    // When the default font itself has failed there is nothing left to fall back on.
    return name == kDefaultFont ? nullptr : font(kDefaultFont, pixelSize);
}

}  // namespace px
