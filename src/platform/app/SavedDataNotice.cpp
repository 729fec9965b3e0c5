#include "platform/app/SavedDataNotice.h"

#include "platform/scene/Object.h"
#include "platform/scene/Report.h"
#include "platform/scene/World.h"
#include "platform/store/PrefsStore.h"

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

void SavedDataNotice::update() {
    const std::string& problem = PrefsStore::current().lastProblem();
    if (!problem.empty() && problem != shown_)
        show(problem);
    if (isShowing() && world().unscaledTime() >= hideAt_)
        close();
}

void SavedDataNotice::show(const std::string& text) {
    shown_ = text;
    hideAt_ = world().unscaledTime() + showSeconds;
    if (Text* t = message.get())
        t->setText(text);
    if (Object* p = panel.get())
        p->setActive(true);
}

}  // namespace px
