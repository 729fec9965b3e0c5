/*
 * Draws the result of a balance run into an image in memory and saves it as a PNG. The largest
 * death count sets the vertical scale, the number of rows sets the width of a slot, and everything
 * is then painted back to front: grid, axes, bars with their marks, and the house means last. The
 * rows must come sorted by level, because houses are recognised as runs of neighbouring rows.
 */
#include "modes/devtools/ClassBalancePlot.h"

#include <algorithm>
#include <array>

#include "platform/render/Image.h"

namespace {
using Pixel = px::Image::Pixel;

constexpr int kLeft = 60;
constexpr int kRight = 20;
constexpr int kTop = 40;
constexpr int kBottom = 50;
constexpr int kDigitScale = 3;

// Digits of three by five dots, a row of three bits each, the top row first.
constexpr std::array<std::array<uint8_t, 5>, 10> kDigits = {{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 1, 1},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

// One colour a house, repeating after ten.
constexpr std::array<Pixel, 10> kHouseColours = {{
    {0x4e, 0x9a, 0xd8, 255},
    {0xe3, 0x8b, 0x2f, 255},
    {0x59, 0xb3, 0x5b, 255},
    {0xd6, 0x4b, 0x4b, 255},
    {0x9b, 0x6c, 0xc9, 255},
    {0x8c, 0x6a, 0x4f, 255},
    {0xe0, 0x7b, 0xc0, 255},
    {0x9a, 0x9a, 0x9a, 255},
    {0xc9, 0xc4, 0x3a, 255},
    {0x3a, 0xc2, 0xc9, 255},
}};

// The right and bottom edges are exclusive, and the rectangle is cut to the image, so callers may
// pass corners outside it. An empty or reversed rectangle paints nothing.
void fill(px::Image& image, int x0, int y0, int x1, int y1, Pixel colour) {
    for (int y = std::max(0, y0); y < std::min(image.height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(image.width(), x1); ++x)
            image.setPixel(x, y, colour);
}

// Writes a whole number with its top left corner at (x, y); returns the x after it.
int number(px::Image& image, int x, int y, int value, Pixel colour) {
    // Negative values are written as 0; a minus sign would index outside the digit table.
    const std::string text = std::to_string(std::max(0, value));
    for (char c : text) {
        const auto& rows = kDigits[size_t(c - '0')];
        for (int r = 0; r < 5; ++r)
            for (int b = 0; b < 3; ++b)
                if (rows[size_t(r)] & (4 >> b))
                    fill(image, x + b * kDigitScale, y + r * kDigitScale, x + (b + 1) * kDigitScale,
                         y + (r + 1) * kDigitScale, colour);
        // Three dots of digit and one of gap: 12 pixels a character at scale 3.
        x += 4 * kDigitScale;
    }
    return x;
}
}  // namespace

bool ClassBalancePlot::write(const std::vector<ClassBalanceRun::Row>& rows, const std::string& path,
                             std::string& error) {
    px::Image image(kWidth, kHeight);
    const Pixel background{0x1e, 0x22, 0x28, 255};
    const Pixel grid{0x38, 0x3e, 0x46, 255};
    const Pixel ink{0xdd, 0xdd, 0xdd, 255};
    const Pixel unsolved{0xff, 0x40, 0x40, 255};
    fill(image, 0, 0, kWidth, kHeight, background);
    // Starts at 1, not 0, because every height below is divided by it, also when nobody died.
    int most = 1;
    for (const auto& r : rows)
        most = std::max(most, r.testerDeaths);
    const int plotHeight = kHeight - kTop - kBottom;
    const int plotWidth = kWidth - kLeft - kRight;
    const int baseline = kHeight - kBottom;
    // Gridlines every 10, 50, 100, ... deaths: no more than eight of them.
    int every = 10;
    // With 85 deaths 85 / 10 is 8 and the step stays 10; with 450 it goes 10, 50 (9 lines, too
    // many), then 100, which gives 4.
    for (bool five = true; most / every > 8; five = !five)
        every *= five ? 5 : 2;  // 10, 50, 100, 500, 1000, ...
    for (int d = every; d <= most; d += every) {
        const int y = baseline - d * plotHeight / most;
        fill(image, kLeft, y, kWidth - kRight, y + 1, grid);
    }
    fill(image, kLeft - 2, kTop, kLeft, baseline + 1, ink);
    fill(image, kLeft - 2, baseline, kWidth - kRight, baseline + 2, ink);
    number(image, 8, kTop, most, ink);
    number(image, 8, baseline - 5 * kDigitScale, 0, ink);
    // At least 1, so that an empty run does not divide by zero.
    const int count = std::max<int>(1, int(rows.size()));
    const int slot = std::max(1, plotWidth / count);
    int lastHouse = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const int x = kLeft + int(i) * slot;
        if (!r.inScene)
            continue;
        const Pixel colour = kHouseColours[size_t(std::max(0, r.house - 1) % 10)];
        // The plot is 330 pixels high: with a largest count of 40, a level with 10 deaths gets
        // 3300 / 40 = 82. A level without deaths gets no bar, only its mark.
        const int h = r.testerDeaths * plotHeight / most;
        fill(image, x + 1, baseline - h, x + std::max(2, slot - 1), baseline, colour);
        const bool ok = r.solved && r.replayed;
        // Between 2 and 6 pixels, by the slot: a slot of 9 gives 6, a slot of 5 gives 3.
        const int mark = std::max(2, std::min(slot - 2, 6));
        const int my = baseline + 6;
        if (ok) {
            fill(image, x + 1, my, x + 1 + mark, my + mark, colour);
        } else {
            for (int k = 0; k < mark; ++k) {
                image.setPixel(x + 1 + k, my + k, unsolved);
                image.setPixel(x + mark - k, my + k, unsolved);
            }
        }
        // The number is written once, under the first level of the house that is in the scene.
        if (r.house != lastHouse) {
            number(image, x + 1, baseline + 20, r.house, colour);
            lastHouse = r.house;
        }
    }
    // Each house's mean over its bars, the line that shows whether the houses grow harder.
    const Pixel mean{0xff, 0xff, 0xff, 255};
    for (size_t i = 0; i < rows.size();) {
        size_t end = i;
        int sum = 0;
        while (end < rows.size() && rows[end].house == rows[i].house) {
            sum += rows[end].testerDeaths;
            ++end;
        }
        if (rows[i].inScene) {
            // One division at the end keeps the rounding small: deaths 4, 6 and 5 with a largest
            // count of 10 give 15 * 330 / 30 = 165 pixels above the baseline.
            const int y = baseline - sum * plotHeight / (most * int(end - i));
            fill(image, kLeft + int(i) * slot, y - 1, kLeft + int(end) * slot, y + 1, mean);
        }
        i = end;
    }
    return image.writePng(path, error);
}
