#pragma once
#include <optional>
#include <string>

#include "platform/app/BannerPlacement.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"
#include "platform/ui/Text.h"

namespace px {

class Canvas;

// A banner at the top of the screen that tells the player when saved progress has a problem: a
// damaged file moved aside, a folder that takes no writes, in the player's language. It sits at
// the top of the screen, below any text of another panel there, so it never hides their words. Each
// new message of the store shows for showSeconds of real time (a paused game still sees it go), or
// until the banner is tapped.
class SavedDataNotice : public Behaviour {
    PX_BEHAVIOUR(SavedDataNotice, Behaviour)
public:
    Handle<Object> panel;
    Handle<Text> message;
    float showSeconds = 8.0f;

    bool isShowing() const;
    // The store's own message (for logs and reports) and the words on the banner.
    const std::string& shownMessage() const { return shown_; }
    const std::string& shownText() const { return shownText_; }
    // What the banner says (in English, the key of its translation) about a store problem.
    static std::string wordingOf(const std::string& kind, bool savingToDisk);
    // Hides the banner until the store has something new to say.
    void close();

    void awake() override;
    void update() override;

private:
    // Space kept between the banner and a text it moves past, in canvas units.
    static constexpr float kGap = 20.0f;

    void show(const std::string& problem, const std::string& text);
    void placeClearOfTexts();
    // The rows an element covers, in the canvas units of another canvas.
    static std::optional<BannerPlacement::Rows> rowsOf(const Object& element, const Canvas& in);

    std::string shown_;
    std::string shownText_;
    double hideAt_ = 0.0;
    float authoredY_ = 0.0f;
};

}  // namespace px
