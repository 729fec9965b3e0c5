// Texts through SDL2_ttf and DejaVu Sans: Cyrillic, line breaks, wrapping, best fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "LogLines.h"
#include "UiTestScene.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextBlock.h"

namespace {
px::TextStyle styleOf(const std::string& text, int pixels) {
    px::TextStyle s;
    s.text = text;
    s.pixelSize = pixels;
    return s;
}

int inkedPixels(const px::AlphaBitmap& b) {
    // Counts only pixels more than half covered, so the faint rims of smoothed glyphs do not pass
    // for ink.
    return int(std::count_if(b.pixels.begin(), b.pixels.end(), [](uint8_t a) { return a > 128; }));
}

// Puts the separator before every line but the first. A space rebuilds a sentence wrapped between
// words, an empty string a word broken between letters.
std::string joined(const std::vector<px::TextBlock::Line>& lines, const char* between) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i)
        out += (i ? between : "") + lines[i].text;
    return out;
}
}  // namespace

TEST(Text, DefaultFontIsFoundAndDrawsLatinAndCyrillic) {
    ASSERT_FALSE(px::FontLibrary::find(px::FontLibrary::kDefaultFont).empty())
        << "fonts-dejavu-core is not installed";
    for (const char* text : {"Loading...", "Загрузка...", "Хотите oценить игру?"}) {
        // A box of {0, 0} sets no width limit, so each of these texts must stay on one line
        // although it is over 100 pixels wide.
        auto block = px::TextBlock::make(styleOf(text, 32), {0, 0});
        ASSERT_EQ(block->lines().size(), 1u) << text;
        EXPECT_GT(block->size().x, 100) << text;
        EXPECT_GE(block->size().y, 32) << text;
        EXPECT_GT(inkedPixels(block->bitmap()), 200) << text;
    }
}

TEST(Text, LinesBreakAtNewlinesAndBetweenWordsToFitTheWidth) {
    // The newline alone must break the text here, since the box gives no width to wrap to.
    auto block = px::TextBlock::make(styleOf("Используй защиту рук\nот повреждений!", 24), {0, 0});
    ASSERT_EQ(block->lines().size(), 2u);
    EXPECT_EQ(block->lines()[1].text, "от повреждений!");

    const std::string sentence = "TAP and MOVE your finger to launch the rocket";
    auto wrapped = px::TextBlock::make(styleOf(sentence, 24), {200, 400});
    EXPECT_GE(wrapped->lines().size(), 3u);
    for (const auto& line : wrapped->lines())
        EXPECT_LE(line.width, 200) << line.text;
    // The space at a break belongs to neither line, so joining with single spaces must give back
    // the sentence exactly.
    EXPECT_EQ(joined(wrapped->lines(), " "), sentence);  // no word lost or split
    // Every line is drawn in full: the picture holds them all.
    px::Font* font = px::FontLibrary::get().font(px::FontLibrary::kDefaultFont, 24);
    // Line tops stand lineSkip() apart and the last line needs its full height. For three lines
    // that is 2 * lineSkip() + height().
    EXPECT_GE(wrapped->size().y,
              int(wrapped->lines().size() - 1) * font->lineSkip() + font->height());

    px::TextStyle unwrapped = styleOf(sentence, 24);
    // With wrapping off, the same 200 pixel width must no longer break the line.
    unwrapped.wrap = false;
    EXPECT_EQ(px::TextBlock::make(unwrapped, {200, 400})->lines().size(), 1u);
}

TEST(Text, AWordLongerThanTheLineBreaksBetweenLettersKeepingEveryLetter) {
    const std::string word = "Разлогиниться";
    px::Font* font = px::FontLibrary::get().font(px::FontLibrary::kDefaultFont, 30);
    ASSERT_NE(font, nullptr);
    for (int width : {80, 25, 1}) {  // 1: narrower than any letter, still one letter a line
        auto lines = px::TextBlock::breakLines(*font, word, width);
        EXPECT_GE(lines.size(), 2u) << width;
        EXPECT_EQ(joined(lines, ""), word) << width;  // whole UTF-8 letters only
        for (const auto& line : lines) {
            // A Cyrillic letter takes two bytes in UTF-8, so a line of at most 2 bytes holds a
            // single letter. It cannot be broken further and may be wider than the limit; longer
            // lines must fit.
            if (line.text.size() > 2) {
                EXPECT_LE(line.width, width) << line.text;
            }
        }
    }
}

TEST(Text, BestFitTakesTheLargestSizeThatFits) {
    // The pixel size of 0 is never used as such: with best fit on, the size comes from the range 8
    // to 80.
    px::TextStyle s = styleOf("Внимание! Идет строительство новых уровней...", 0);
    s.bestFit = true;
    s.minPixelSize = 8;
    s.maxPixelSize = 80;
    const glm::ivec2 box(300, 90);
    auto block = px::TextBlock::make(s, box);
    int chosen = block->pixelSize();
    // The box is chosen so that the answer lies strictly between the limits. At either limit the
    // result would not show that a search for the size took place.
    EXPECT_GT(chosen, 8);
    EXPECT_LT(chosen, 80);
    EXPECT_LE(block->size().y, box.y);
    for (const auto& line : block->lines())
        EXPECT_LE(line.width, box.x);
    // One pixel larger no longer fits.
    s.bestFit = false;
    // Laying the text out at a fixed size one larger shows that the chosen size was the largest.
    // Overflow in either direction counts: the block too high or any line too wide.
    s.pixelSize = chosen + 1;
    auto bigger = px::TextBlock::make(s, box);
    bool overflows = bigger->size().y > box.y;
    for (const auto& line : bigger->lines())
        overflows = overflows || line.width > box.x;
    EXPECT_TRUE(overflows);

    // Plenty of room: the maximum; no room at all: the minimum.
    s.bestFit = true;
    EXPECT_EQ(px::TextBlock::make(s, {4000, 4000})->pixelSize(), 80);
    // The minimum holds even when the text does not fit at that size, so a best fit block may
    // still overflow its box.
    EXPECT_EQ(px::TextBlock::make(s, {10, 10})->pixelSize(), 8);
}

TEST(Text, AMissingFontFallsBackToTheDefaultAndIsReportedOnce) {
    // Must stand before the first make() to catch the report, and it keeps the expected message
    // off stderr.
    LogLines log;
    px::TextStyle s = styleOf("Level 7", 30);
    s.font = "NoSuchFont";
    auto block = px::TextBlock::make(s, {0, 0});
    EXPECT_GT(inkedPixels(block->bitmap()), 50);
    // A second request for the same missing font must add no further line to the log.
    px::TextBlock::make(s, {0, 0});
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) { return l.find("NoSuchFont") != l.npos; }),
              1);
    // A name that climbs out through parent folders must find no file, and neither must an empty
    // one.
    EXPECT_TRUE(px::FontLibrary::find("../../etc/passwd").empty());
    EXPECT_TRUE(px::FontLibrary::find("").empty());
}

TEST(Text, TheBlockIsMadeAgainOnlyWhenSomethingChanged) {
    UiTestScene scene;
    px::Object* o = scene.box("Label", {0, 0}, {400, 100});
    auto* text = o->addBehaviour<px::Text>();
    EXPECT_FALSE(text->raycastTarget);  // labels leave presses to what is below
    text->text = "Great job!";
    auto first = text->block({200, 50}, 0.5f);
    // Getting the same block back shows that nothing was laid out again for equal text, box and
    // scale.
    EXPECT_EQ(text->block({200, 50}, 0.5f), first);
    text->color = {1, 0, 0, 1};  // colour is drawn, not laid out
    EXPECT_EQ(text->block({200, 50}, 0.5f), first);
    text->text = "Continue?";
    // The box and scale are as before, so the changed text alone must cause a new block.
    EXPECT_NE(text->block({200, 50}, 0.5f), first);
    EXPECT_EQ(text->block({200, 50}, 0.5f)->pixelSize(), 20);  // 40 canvas units at half scale
}
