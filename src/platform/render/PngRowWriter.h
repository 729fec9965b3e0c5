#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

namespace px {

// Writes an RGB PNG a row at a time, from the top, each row given as RGBA (the fourth byte of
// each pixel is dropped as it goes): a picture can go to its file from any buffer of rows,
// without a copy of the whole picture. The file is written beside its place and renamed into it
// by finish(), so a failed write never leaves half a picture; a path that is no regular file (a
// pipe, a device, standard output) is written in place and never removed or replaced.
class PngRowWriter {
public:
    PngRowWriter() = default;
    ~PngRowWriter();
    PngRowWriter(const PngRowWriter&) = delete;
    PngRowWriter& operator=(const PngRowWriter&) = delete;

    bool open(const std::string& path, int width, int height, std::string& error);
    // Rows go from the top of the picture down; width * 4 bytes each.
    bool writeRow(const uint8_t* rgba, std::string& error);
    // After the last row: the file is complete and in its place.
    bool finish(std::string& error);

private:
    bool fail(std::string& error);
    void discard();
    // Flushes and closes the file; false with the system's reason when it would not go out.
    bool close(std::string& reason);

    std::string path_;
    std::string temporary_;  // where the rows go: beside the path, or the path itself
    bool inPlace_ = false;
    std::string problem_;
    FILE* file_ = nullptr;
    void* png_ = nullptr;   // png_structp: libpng stays out of this header
    void* info_ = nullptr;  // png_infop
    int height_ = 0;
    int rowsWritten_ = 0;
};

}  // namespace px
