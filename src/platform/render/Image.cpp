/*
 * Holds a picture as one packed block of RGBA bytes and moves it to and from PNG files. Pixel
 * access and row writing share one layout: pixel (x, y) starts at byte (y * width + x) * 4, so (1,
 * 2) in a picture 10 wide starts at byte 84.
 */
#include "platform/render/Image.h"

#include <png.h>

#include "platform/render/PngRowWriter.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace px {

// Negative sizes become 0. The product is taken in size_t, so a large picture does not overflow
// int.
Image::Image(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bytes_(size_t(width_) * size_t(height_) * 4) {
    // The vector starts out all zero, so only the alpha bytes need setting.
    for (size_t i = 3; i < bytes_.size(); i += 4)
        bytes_[i] = 255;
}

Image::Pixel Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return Pixel(0);
    const uint8_t* p = &bytes_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::setPixel(int x, int y, Pixel value) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    uint8_t* p = &bytes_[(size_t(y) * size_t(width_) + size_t(x)) * 4];
    p[0] = value.r;
    p[1] = value.g;
    p[2] = value.b;
    p[3] = value.a;
}

bool Image::writePng(const std::string& path, std::string& error) const {
    if (empty()) {
        error = "cannot write an empty picture to " + path;
        return false;
    }
    PngRowWriter writer;
    if (!writer.open(path, width_, height_, error))
        return false;
    const size_t stride = size_t(width_) * 4;
    // The first row that fails ends the write, and finish() is then not called.
    for (int y = 0; y < height_; ++y)
        if (!writer.writeRow(bytes_.data() + size_t(y) * stride, error))
            return false;
    return writer.finish(error);
}

std::optional<Image> Image::readPng(const std::string& path, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = "cannot read " + path + ": " + image.message;
        return std::nullopt;
    }
    // Asking for RGBA makes libpng convert other kinds of PNG to the four bytes a pixel that `out`
    // has room for.
    image.format = PNG_FORMAT_RGBA;
    Image out(int(image.width), int(image.height));
    if (!png_image_finish_read(&image, nullptr, out.data(), 0, nullptr)) {
        error = "cannot read " + path + ": " + image.message;
        png_image_free(&image);
        return std::nullopt;
    }
    return out;
}

}  // namespace px
