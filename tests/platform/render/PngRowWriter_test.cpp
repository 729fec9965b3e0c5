// PNG files written a row at a time: the pixels come back as they went in, and a picture that
// is missing rows or cannot be written leaves no file behind.
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/PngRowWriter.h"

namespace {
std::filesystem::path folder() {
    auto dir = std::filesystem::temp_directory_path() /
               ("pylonix_png_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Row y of a 3 x 2 picture: every pixel a colour of its own, alpha left half-way (it is dropped).
std::vector<uint8_t> row(int y) {
    std::vector<uint8_t> rgba;
    for (int x = 0; x < 3; ++x)
        rgba.insert(rgba.end(), {uint8_t(10 + x), uint8_t(100 + y), uint8_t(200 + x + y), 128});
    return rgba;
}
}  // namespace

TEST(PngRowWriter, RowsComeBackAsTheyWentInAndOpaque) {
    auto dir = folder();
    std::string path = (dir / "rows.png").string(), error;
    px::PngRowWriter writer;
    ASSERT_TRUE(writer.open(path, 3, 2, error)) << error;
    for (int y = 0; y < 2; ++y)
        ASSERT_TRUE(writer.writeRow(row(y).data(), error)) << error;
    ASSERT_TRUE(writer.finish(error)) << error;
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    std::optional<px::Image> image = px::Image::readPng(path, error);
    ASSERT_TRUE(image) << error;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(image->pixel(x, y), px::Image::Pixel(10 + x, 100 + y, 200 + x + y, 255))
                << x << "," << y;
    std::filesystem::remove_all(dir);
}

TEST(PngRowWriter, APictureCutShortOrWithNowhereToGoLeavesNoFile) {
    auto dir = folder();
    std::string path = (dir / "short.png").string(), error;
    {
        px::PngRowWriter writer;
        ASSERT_TRUE(writer.open(path, 3, 2, error)) << error;
        ASSERT_TRUE(writer.writeRow(row(0).data(), error));
        EXPECT_FALSE(writer.finish(error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_FALSE(writer.writeRow(row(1).data(), error));  // nothing more is taken
    }
    {
        px::PngRowWriter abandoned;  // dropped half-way, as when the drawing throws
        ASSERT_TRUE(abandoned.open(path, 3, 2, error));
    }
    px::PngRowWriter nowhere;
    std::string missing = (dir / "missing" / "shot.png").string();
    EXPECT_FALSE(nowhere.open(missing, 3, 2, error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    std::filesystem::remove_all(dir);
}
