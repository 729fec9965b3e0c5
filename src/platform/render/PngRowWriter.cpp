/*
 * Encodes a picture as PNG through libpng one row at a time, into a temporary file that takes the
 * final name only once complete. The order is open(), then exactly as many writeRow() calls as the
 * height, then finish(); a non-null png_ marks a picture as open. A failure inside libpng leaves
 * its text in problem_ and jumps back to a small wrapper that returns false; fail() then builds
 * the message and discard() releases whatever was made so far.
 */
#include "platform/render/PngRowWriter.h"

#include <png.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace px {
namespace {
// libpng reports a failure by jumping back to the setjmp of the call that made it.
void pngFailed(png_structp png, png_const_charp message) {
    auto* problem = static_cast<std::string*>(png_get_error_ptr(png));
    if (problem)
        *problem = message ? message : "libpng failed";
    // libpng requires its error handler not to return, so the text is stored first and the jump
    // comes last.
    png_longjmp(png, 1);
}
void pngWarning(png_structp, png_const_charp) {}

// The libpng calls, each under its own setjmp: nothing with a destructor lives in these frames,
// so a failure can jump back into them safely.
bool startPicture(png_structp png, png_infop info, FILE* file, int width, int height) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Screenshots are in sRGB, as the screen showed them.
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_write_info(png, info);
    // Set after the header is written, so the file stays three-channel while the rows handed in
    // are read as four bytes a pixel.
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    return true;
}

bool writeOneRow(png_structp png, const uint8_t* rgba) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_write_row(png, rgba);
    return true;
}

bool endPicture(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_write_end(png, info);
    return true;
}
}  // namespace

PngRowWriter::~PngRowWriter() {
    discard();
}

void PngRowWriter::discard() {
    if (png_) {
        auto png = static_cast<png_structp>(png_);
        auto info = static_cast<png_infop>(info_);
        // info_ is null when only the first libpng structure could be made. The call clears the
        // local copies, so the members are reset by hand.
        png_destroy_write_struct(&png, info ? &info : nullptr);
        png_ = info_ = nullptr;
    }
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
        if (!inPlace_)
            std::remove(temporary_.c_str());
    }
}

bool PngRowWriter::close(std::string& reason) {
    // The file is closed even when the flush failed, and the flush's errno is kept before fclose()
    // can overwrite it: the earlier failure is the one reported.
    const bool flushed = std::fflush(file_) == 0 && !std::ferror(file_);
    const int flushError = errno;
    const bool closed = std::fclose(file_) == 0;
    const int closeError = errno;
    file_ = nullptr;
    if (flushed && closed)
        return true;
    reason = std::strerror(!flushed ? flushError : closeError);
    return false;
}

bool PngRowWriter::fail(std::string& error) {
    error = "cannot write " + path_ + ": " + problem_;
    discard();
    return false;
}

bool PngRowWriter::open(const std::string& path, int width, int height, std::string& error) {
    discard();
    path_ = path;
    struct stat place {};
    // stat() fails for a path that does not exist yet, which leaves inPlace_ false: a new out.png
    // is written as out.png.tmp.
    inPlace_ = ::stat(path.c_str(), &place) == 0 && !S_ISREG(place.st_mode);
    temporary_ = inPlace_ ? path : path + ".tmp";
    problem_ = "the picture could not be encoded";
    height_ = height;
    rowsWritten_ = 0;
    if (width <= 0 || height <= 0) {
        error = "cannot write an empty picture to " + path;
        return false;
    }
    file_ = std::fopen(temporary_.c_str(), "wb");
    if (!file_) {
        problem_ = std::strerror(errno);
        return fail(error);
    }
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &problem_, pngFailed, pngWarning);
    // Stored before the next step can fail, so that discard() finds it and frees it.
    png_ = png;
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    info_ = info;
    if (!png || !info || !startPicture(png, info, file_, width, height))
        return fail(error);
    return true;
}

bool PngRowWriter::writeRow(const uint8_t* rgba, std::string& error) {
    auto png = static_cast<png_structp>(png_);
    // With a height of 2, two rows pass and a third is refused; the refusal leaves the picture
    // open, so finish() can still succeed.
    if (!png || rowsWritten_ >= height_) {
        error = "cannot write " + path_ + ": no row is expected";
        return false;
    }
    if (!writeOneRow(png, rgba))
        return fail(error);
    ++rowsWritten_;
    return true;
}

bool PngRowWriter::finish(std::string& error) {
    auto png = static_cast<png_structp>(png_);
    if (!png || rowsWritten_ != height_) {
        problem_ = "the picture is missing rows";
        return fail(error);
    }
    auto info = static_cast<png_infop>(info_);
    if (!endPicture(png, info))
        return fail(error);
    png_destroy_write_struct(&png, &info);
    png_ = info_ = nullptr;
    // A full disk or a closed pipe shows when the last bytes go out.
    std::string reason;
    // close() has cleared file_, so discard() would no longer remove the temporary file; that is
    // done here.
    if (!close(reason)) {
        if (!inPlace_)
            std::remove(temporary_.c_str());
        error = "cannot write " + path_ + ": " + reason;
        return false;
    }
    if (inPlace_)
        return true;
    std::error_code ec;
    std::filesystem::rename(temporary_, path_, ec);
    if (ec) {
        std::remove(temporary_.c_str());
        error = "cannot write " + path_ + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace px
