#include "platform/render/Image.h"

#include <png.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace px {

Image::Image(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bytes_(size_t(width_) * size_t(height_) * 4) {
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
    std::vector<uint8_t> rgb(size_t(width_) * size_t(height_) * 3);
    for (size_t i = 0, n = size_t(width_) * size_t(height_); i < n; ++i)
        for (size_t c = 0; c < 3; ++c)
            rgb[i * 3 + c] = bytes_[i * 4 + c];
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        if (writeRgbTo(path, rgb, error))
            return true;
        error = "cannot write " + path + ": " + error;
        return false;
    }
    std::string temporary = path + ".tmp";
    if (!writeRgbTo(temporary, rgb, error)) {
        std::remove(temporary.c_str());
        error = "cannot write " + path + ": " + error;
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "cannot write " + path + ": " + ec.message();
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

// Our own file handle rather than libpng's, which removes the file it could not write: that
// would be the device or the pipe the player named.
bool Image::writeRgbTo(const std::string& path, const std::vector<uint8_t>& rgb,
                       std::string& error) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width_);
    image.height = png_uint_32(height_);
    image.format = PNG_FORMAT_RGB;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    const bool encoded = png_image_write_to_stdio(&image, file, 0, rgb.data(), 0, nullptr) != 0;
    const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
    const int flushError = errno;
    const bool closed = std::fclose(file) == 0;
    if (encoded && flushed && closed)
        return true;
    error = !encoded ? std::string(image.message)
                     : (!flushed ? std::strerror(flushError) : std::strerror(errno));
    if (error.empty())
        error = "the picture could not be written";
    if (!encoded)
        png_image_free(&image);
    return false;
}

std::optional<Image> Image::readPng(const std::string& path, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = "cannot read " + path + ": " + image.message;
        return std::nullopt;
    }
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
