/*
 * Opens fonts with SDL2_ttf and turns single lines of text into widths and coverage bitmaps. A
 * Font comes only from open(), which builds one after its handle has loaded, so the other methods
 * use the handle without checking it. Text is rendered in white and just its alpha is kept, which
 * leaves the colour to whoever draws the bitmap. A failed measurement gives 0 and a failed
 * rendering an empty bitmap.
 */
#include "platform/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/scene/Log.h"

namespace px {
namespace {
// SDL2_ttf is set up once for the process; it needs no window.
bool ttfReady() {
    // The first call's result is kept, so a failed setup is logged once and not tried again.
    static const bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0)
            return true;
        logError("Font", "init", "error", TTF_GetError());
        return false;
    }();
    return ready;
}
}  // namespace

struct Font::Handle {
    TTF_Font* font = nullptr;
    // The check covers a handle dropped by open() after the file failed to load.
    ~Handle() {
        if (font)
            TTF_CloseFont(font);
    }
};

Font::Font(std::unique_ptr<Handle> handle, int pixelSize)
    : handle_(std::move(handle)), pixelSize_(pixelSize) {}

// Defaulted here, where Handle is a complete type; the unique_ptr could not delete it from the
// header.
Font::~Font() = default;

std::unique_ptr<Font> Font::open(const std::filesystem::path& file, int pixelSize) {
    if (!ttfReady() || pixelSize <= 0)
        return nullptr;
    auto handle = std::make_unique<Handle>();
    handle->font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!handle->font) {
        logWarning("Font", "open", "file", file.string(), "error", TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(handle->font, TTF_HINTING_LIGHT);
    return std::unique_ptr<Font>(new Font(std::move(handle), pixelSize));
}

int Font::lineSkip() const {
    return TTF_FontLineSkip(handle_->font);
}

int Font::height() const {
    return TTF_FontHeight(handle_->font);
}

int Font::measure(const std::string& utf8) const {
    if (utf8.empty())
        return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(handle_->font, utf8.c_str(), &w, &h) != 0)
        return 0;
    return w;
}

AlphaBitmap Font::render(const std::string& utf8) const {
    AlphaBitmap out;
    if (utf8.empty())
        return out;
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(handle_->font, utf8.c_str(), {255, 255, 255, 255});
    if (!surface) {
        logWarning("Font", "render", "error", TTF_GetError());
        return out;
    }
    // Converted to one known format, so that the alpha is the top byte of each 32-bit pixel, which
    // the shift by 24 below relies on.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!argb)
        return out;
    out.width = argb->w;
    out.height = argb->h;
    out.pixels.resize(size_t(out.width) * size_t(out.height));
    SDL_LockSurface(argb);
    for (int y = 0; y < out.height; ++y) {
        // The pitch is in bytes and may be more than width * 4, so rows are found from it. With a
        // height of 20, source row 0 lands in output row 19.
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + size_t(y) * size_t(argb->pitch));
        // SDL rows run from the top down; ours from the bottom up.
        uint8_t* dst = &out.pixels[size_t(out.height - 1 - y) * size_t(out.width)];
        for (int x = 0; x < out.width; ++x)
            dst[x] = uint8_t(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return out;
}

}  // namespace px
