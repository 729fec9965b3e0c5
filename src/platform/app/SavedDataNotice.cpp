/*
 * Shows problems of the saved-data store on a banner and hides it again after a time. Each update
 * compares the store's last problem with the one shown last; a different one is worded,
 * translated, placed clear of other texts and made visible. Placement starts from the height that
 * awake recorded, so awake must come first. A report section reads the same state.
 */
#include "platform/app/SavedDataNotice.h"

#include <algorithm>

#include "platform/scene/Object.h"
#include "platform/scene/Report.h"
#include "platform/scene/World.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Translation.h"

namespace px {

PX_REGISTER(SavedDataNotice) {
    PX_FIELD(panel);
    PX_FIELD(message);
    PX_FIELD(showSeconds);
    PX_OP(close);
}

namespace {
[[maybe_unused]] const bool gReportSection = [] {
    Report::addSection("savedData", [](ReportValue& report) {
        World* world = World::current();
        SavedDataNotice* notice = world ? world->findFirst<SavedDataNotice>(true) : nullptr;
        if (!notice)
            return;
        ReportValue& r = report["savedData"];
        r["showing"] = notice->isShowing();
        r["message"] = notice->shownMessage();
        r["text"] = notice->shownText();
    });
    return true;
}();
}  // namespace

bool SavedDataNotice::isShowing() const {
    const Object* p = panel.get();
    return p && p->activeSelf();
}

void SavedDataNotice::close() {
    if (Object* p = panel.get())
        p->setActive(false);
}

void SavedDataNotice::awake() {
    if (Object* p = panel.get())
        if (const RectTransform* rect = p->getBehaviour<RectTransform>())
            authoredY_ = rect->anchoredPosition.y;
    close();
}

std::optional<BannerPlacement::Rows> SavedDataNotice::rowsOf(const Object& element,
                                                             const Canvas& in) {
    const RectTransform* rect = element.getBehaviour<RectTransform>();
    const Canvas* own = rect ? rect->canvas() : nullptr;
    std::optional<ElementLayout> layout = rect ? rect->layout() : std::nullopt;
    if (!own || !layout)
        return std::nullopt;
    // The bounds start inverted, so the first corner replaces both.
    BannerPlacement::Rows rows{1e30f, -1e30f};
    for (const glm::vec2& corner : layout->canvasCorners()) {
        // Two canvases can differ in their units, so each corner passes through the play area they
        // share.
        float y = in.toCanvas(own->toPlayArea(corner)).y;
        rows.low = std::min(rows.low, y);
        rows.high = std::max(rows.high, y);
    }
    return rows;
}

// The banner goes on top of the screen where the level's and the hints' words are: it moves
// down past every text of other canvases that it would cover.
void SavedDataNotice::placeClearOfTexts() {
    Object* p = panel.get();
    RectTransform* rect = p ? p->getBehaviour<RectTransform>() : nullptr;
    Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas)
        return;
    // Measuring starts from the authored place; otherwise a second message would begin where the
    // first one was pushed.
    rect->anchoredPosition.y = authoredY_;
    std::optional<BannerPlacement::Rows> own = rowsOf(*p, *canvas);
    if (!own)
        return;
    std::vector<BannerPlacement::Rows> taken;
    for (const Text* text : world().findAll<Text>())
        if (!text->text.empty() && Canvas::of(text->object()) != canvas)
            if (auto rows = rowsOf(*text->object(), *canvas))
                taken.push_back(*rows);
    float top = BannerPlacement::clearTop(own->high, own->high - own->low, kGap, taken);
    // Only the shift is applied, since the anchored position and the canvas rows have different
    // origins. For a banner on rows 900 to 1000 and a text on 950 to 980, clearTop returns 930, so
    // y becomes the authored value minus 70.
    rect->anchoredPosition.y = authoredY_ + (top - own->high);
}

// Any kind other than "damaged" gets the last wording. The sentences are translation keys, so a
// changed word here must be changed in the translations too.
std::string SavedDataNotice::wordingOf(const std::string& kind, bool savingToDisk) {
    if (kind == "damaged" && savingToDisk)
        return "Saved progress was damaged. It was put aside, and the game starts afresh.";
    if (kind == "damaged")
        return "Saved progress is damaged. You can play on, but progress is lost when the game "
               "closes.";
    return "Progress cannot be saved. You can play on, but new progress is lost when the game "
           "closes.";
}

void SavedDataNotice::update() {
    const PrefsStore& store = PrefsStore::current();
    const std::string& problem = store.lastProblem();
    // Comparing with the last problem shown, not with visibility, keeps a closed banner closed
    // while the store repeats the same message.
    if (!problem.empty() && problem != shown_)
        show(problem, Translation::of(wordingOf(store.lastProblemKind(), store.isSavingToDisk())));
    if (isShowing() && world().unscaledTime() >= hideAt_)
        close();
}

void SavedDataNotice::show(const std::string& problem, const std::string& text) {
    shown_ = problem;
    shownText_ = text;
    // Shown at 12 s with 8 s to stay, the banner closes on the first update at or after 20 s; a
    // new problem meanwhile restarts the time.
    hideAt_ = world().unscaledTime() + showSeconds;
    if (Text* t = message.get())
        t->setText(text);
    placeClearOfTexts();
    if (Object* p = panel.get())
        p->setActive(true);
}

}  // namespace px
