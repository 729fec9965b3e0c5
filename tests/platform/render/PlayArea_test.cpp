// The letterboxed 9:16 play area and the mapping of pointer positions into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/PlayArea.h"
#include "platform/render/WindowSizing.h"

using px::PixelRect;
using px::PlayArea;

TEST(PlayArea, LetterboxFitsTheLargestCentredPortraitArea) {
    struct Case {
        glm::ivec2 window, drawable;
        PixelRect expected;
    };
    const Case cases[] = {
        {{540, 960}, {540, 960}, {0, 0, 540, 960}},         // exact
        {{1080, 1920}, {1080, 1920}, {0, 0, 1080, 1920}},   // exact, larger
        {{800, 960}, {800, 960}, {130, 0, 540, 960}},       // wide: bars left and right
        {{540, 1200}, {540, 1200}, {0, 120, 540, 960}},     // tall: bars above and below
        {{1920, 1080}, {1920, 1080}, {656, 0, 608, 1080}},  // landscape: 607.5 rounds to 608
        {{541, 960}, {541, 960}, {0, 0, 540, 960}},         // one pixel wider
        {{540, 961}, {540, 961}, {0, 0, 540, 960}},         // one pixel taller
        {{540, 960}, {1080, 1920}, {0, 0, 1080, 1920}},     // high DPI: drawable pixels count
        {{800, 960}, {1600, 1920}, {260, 0, 1080, 1920}},
        {{0, 0}, {0, 0}, {0, 0, 0, 0}},  // minimised
        {{100, 0}, {100, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        PlayArea area(c.window, c.drawable);
        EXPECT_EQ(area.viewport(), c.expected)
            << c.drawable.x << "x" << c.drawable.y << " gives " << area.viewport().x << ","
            << area.viewport().y << " " << area.viewport().width << "x" << area.viewport().height;
        // The area is always 9:16 to within a pixel of rounding.
        if (!area.empty()) {
            EXPECT_NEAR(double(area.viewport().width) / area.viewport().height, 9.0 / 16.0,
                        1.0 / area.viewport().height);
        }
    }
}

TEST(PlayArea, PointerPositionsMapToPlayAreaPixelsAndTheReferenceCanvas) {
    struct Case {
        glm::ivec2 window, drawable;
        glm::vec2 pointer;    // window coordinates, origin top left
        glm::vec2 playArea;   // pixels, origin bottom left of the area
        glm::vec2 reference;  // 1080x1920 canvas
        bool inside;
    };
    const Case cases[] = {
        // 540x960: the top left corner is the top of the canvas, the bottom left its origin.
        // Window pixels count from the top left; the bottom edge (row 960) is past the last.
        {{540, 960}, {540, 960}, {0, 0}, {0, 960}, {0, 1920}, true},
        {{540, 960}, {540, 960}, {0, 960}, {0, 0}, {0, 0}, false},
        {{540, 960}, {540, 960}, {540, 100}, {540, 860}, {1080, 1720}, false},
        {{540, 960}, {540, 960}, {270, 480}, {270, 480}, {540, 960}, true},
        {{540, 960}, {540, 960}, {539, 1}, {539, 959}, {1078, 1918}, true},
        // Bars left and right: a press on a bar lies outside the area.
        {{800, 960}, {800, 960}, {400, 480}, {270, 480}, {540, 960}, true},
        {{800, 960}, {800, 960}, {10, 480}, {-120, 480}, {-240, 960}, false},
        {{800, 960}, {800, 960}, {130, 959}, {0, 1}, {0, 2}, true},
        {{800, 960}, {800, 960}, {670, 480}, {540, 480}, {1080, 960}, false},
        // High DPI: window coordinates are half the drawable's pixels.
        {{540, 960}, {1080, 1920}, {270, 480}, {540, 960}, {540, 960}, true},
        {{540, 960}, {1080, 1920}, {135, 720}, {270, 480}, {270, 480}, true},
        // Bars above and below.
        {{540, 1200}, {540, 1200}, {270, 120}, {270, 960}, {540, 1920}, true},
        {{540, 1200}, {540, 1200}, {270, 119}, {270, 961}, {540, 1922}, false},
        {{540, 1200}, {540, 1200}, {270, 600}, {270, 480}, {540, 960}, true},
    };
    for (const Case& c : cases) {
        PlayArea area(c.window, c.drawable);
        glm::vec2 p = area.toPlayArea(c.pointer);
        glm::vec2 r = area.toReference(c.pointer);
        EXPECT_NEAR(p.x, c.playArea.x, 1e-3) << c.pointer.x << "," << c.pointer.y;
        EXPECT_NEAR(p.y, c.playArea.y, 1e-3) << c.pointer.x << "," << c.pointer.y;
        EXPECT_NEAR(r.x, c.reference.x, 1e-2) << c.pointer.x << "," << c.pointer.y;
        EXPECT_NEAR(r.y, c.reference.y, 1e-2) << c.pointer.x << "," << c.pointer.y;
        EXPECT_EQ(area.contains(c.pointer), c.inside) << c.pointer.x << "," << c.pointer.y;
    }
}

TEST(PlayArea, AMinimisedWindowMapsEverythingToTheOriginInsteadOfDividingByZero) {
    for (glm::ivec2 size : {glm::ivec2(0, 0), glm::ivec2(0, 960), glm::ivec2(540, 0)}) {
        PlayArea area(size, size);
        glm::vec2 r = area.toReference({100, 100});
        glm::vec2 d = area.toDrawable({100, 100});
        EXPECT_TRUE(std::isfinite(r.x) && std::isfinite(r.y));
        EXPECT_TRUE(std::isfinite(d.x) && std::isfinite(d.y));
        EXPECT_EQ(r, glm::vec2(0.0f));
        EXPECT_FALSE(area.contains({0, 0}));
        EXPECT_EQ(area.referenceScale(), 0.0f);
    }
}

TEST(WindowSizing, TheDefaultWindowShrinksToFitTheScreenKeepingItsShape) {
    struct Case {
        glm::ivec2 screen, expected;
    };
    const Case cases[] = {
        {{1920, 1080}, {540, 960}},  // fits with the title bar
        {{2560, 1440}, {540, 960}},  // room to spare: never grows
        {{1280, 720}, {378, 672}},   // 720 less the title bar
        {{1366, 768}, {405, 720}},   // a small laptop
        {{400, 2000}, {400, 711}},   // narrow: width decides
        {{0, 0}, {540, 960}},        // screen unknown
    };
    for (const Case& c : cases) {
        glm::ivec2 size = px::WindowSizing::fitToScreen(px::WindowSizing::kDefaultSize, c.screen);
        EXPECT_EQ(size, c.expected)
            << c.screen.x << "x" << c.screen.y << " gives " << size.x << "x" << size.y;
        EXPECT_LE(size.y, std::max(c.screen.y, 960));
    }
}
