/*
 * Keeps the causes of death in order, oldest first, and adds them to the run report; record()
 * appends and clear() starts afresh.
 */
#include "hero/HeroDeathCause.h"

#include "platform/scene/Report.h"

namespace {
std::vector<std::string>& causes() {
    // Built on the first call, so the order of static initialisation between files does not
    // matter.
    static std::vector<std::string> list;
    return list;
}

[[maybe_unused]] const bool gReportSection = [] {
    px::Report::addSection("death", [](px::ReportValue& report) {
        const std::vector<std::string>& list = causes();
        if (list.empty())
            return;
        px::ReportValue::Array all(list.begin(), list.end());
        // After "red" and then "laser", the cause is "laser" and the list holds both.
        report["death"]["cause"] = list.back();
        report["death"]["causes"] = std::move(all);
    });
    return true;
}();
}  // namespace

void HeroDeathCause::record(const std::string& cause) {
    causes().push_back(cause);
}

const std::vector<std::string>& HeroDeathCause::all() {
    return causes();
}

void HeroDeathCause::clear() {
    causes().clear();
}
