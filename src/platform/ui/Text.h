#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextStyle.h"

namespace px {

class TextBlock;

// A UI text: UTF-8 (Cyrillic included) in the element's rectangle, in a font of ours, sized in
// canvas units, aligned by one of nine names ("topLeft", "top", "topRight", "left", "center",
// "right", "bottomLeft", "bottom", "bottomRight"). Lines break at "\n" and, with wrap on,
// between words. With bestFit on, the size is the largest from bestFitMinSize to bestFitMaxSize
// that fits the rectangle. Texts take no pointer hits unless asked, so a label on a button
// leaves the press to the button.
class Text : public Graphic {
    PX_BEHAVIOUR(Text, Graphic)
public:
    Text() { raycastTarget = false; }

    std::string text;
    std::string font = "DejaVuSans";
    int fontSize = 40;
    std::string alignment = "center";
    bool bestFit = false;
    int bestFitMinSize = 10;
    int bestFitMaxSize = 40;
    float lineSpacing = 1.0f;
    bool wrap = true;

    void setText(const std::string& value) { text = value; }
    // Where the block sits in the rectangle: x 0 left to 1 right, y 0 bottom to 1 top. An
    // unknown name reads as centred (awake reports it).
    glm::vec2 alignmentFactors() const;
    // The style for a rectangle drawn at scale play-area pixels per canvas unit.
    TextStyle style(float scale) const;
    // The laid-out picture for a rectangle of that many pixels, made again only when something
    // it depends on changed.
    std::shared_ptr<const TextBlock> block(const glm::ivec2& boxPixels, float scale) const;

    void awake() override;

private:
    struct Cache {
        TextStyle style;
        glm::ivec2 box{0};
        std::shared_ptr<const TextBlock> block;
    };
    mutable std::shared_ptr<Cache> cache_;
};

}  // namespace px
