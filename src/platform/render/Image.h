#pragma once
#include <cstdint>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

namespace px {

// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, alpha).
class Image {
public:
    using Pixel = glm::u8vec4;

    Image() = default;
    // Opaque black.
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    // Out of the picture reads as transparent black and writes nothing.
    Pixel pixel(int x, int y) const;
    void setPixel(int x, int y, Pixel value);
    uint8_t* data() { return bytes_.data(); }
    const uint8_t* data() const { return bytes_.data(); }

    // Writes an RGB PNG (alpha left out: screenshots are opaque). A file is written beside its
    // place and renamed into it, so a failed write never leaves half a picture; a path that is
    // no regular file (a pipe, a device, standard output) is written in place, never replaced.
    // False with a message on failure (a full disk, a closed pipe).
    bool writePng(const std::string& path, std::string& error) const;
    static std::optional<Image> readPng(const std::string& path, std::string& error);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> bytes_;
};

}  // namespace px
