#include "platform/app/SavedDataNotice.h"

#include "platform/scene/Object.h"
#include "platform/scene/Report.h"
#include "platform/scene/World.h"
#include "platform/store/PrefsStore.h"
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
    close();
}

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
    if (!problem.empty() && problem != shown_)
        show(problem, Translation::of(wordingOf(store.lastProblemKind(), store.isSavingToDisk())));
    if (isShowing() && world().unscaledTime() >= hideAt_)
        close();
}

void SavedDataNotice::show(const std::string& problem, const std::string& text) {
    shown_ = problem;
    shownText_ = text;
    hideAt_ = world().unscaledTime() + showSeconds;
    if (Text* t = message.get())
        t->setText(text);
    if (Object* p = panel.get())
        p->setActive(true);
}

}  // namespace px
