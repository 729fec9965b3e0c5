#include "core/NotificationCenter.h"

#include <algorithm>

#include "platform/scene/Report.h"

NotificationCenter* NotificationCenter::Mgr = nullptr;

namespace {
[[maybe_unused]] const bool gReportSection = [] {
    px::Report::addSection("events", [](px::ReportValue& report) {
        px::ReportValue& events = report["events"];
        events = px::ReportValue::Object{};
        for (auto& [name, count] : NotificationCenter::GetI()->postCounts())
            events[name] = count;
    });
    return true;
}();
}  // namespace

NotificationCenter* NotificationCenter::GetI() {
    static NotificationCenter instance;  // never replaced
    return Mgr;
}

NotificationCenter::NotificationCenter() {
    Mgr = this;
}

void NotificationCenter::addCallback(const std::string& name, const callback& cb) {
    std::vector<Entry>& list = callback_storage[name];
    for (const Entry& e : list)
        if (e.cb == cb)
            return;
    list.push_back({nextSeq_++, cb});
}

void NotificationCenter::removeCallback(const std::string& name, const callback& cb) {
    auto it = callback_storage.find(name);
    if (it == callback_storage.end())
        return;
    auto& list = it->second;
    auto found = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.cb == cb; });
    if (found != list.end())
        list.erase(found);
}

void NotificationCenter::postNotification(const std::string& name, px::Behaviour* arg) {
    ++postCounts_[name];
    auto it = callback_storage.find(name);
    if (it == callback_storage.end() || it->second.empty())
        return;
    // The subscribers of this post are those present when it starts: walk them in order by
    // their sequence numbers, so that handlers may subscribe and unsubscribe freely. One that is
    // removed before its turn is not called; one added during the post waits for the next.
    const uint64_t lastSeq = nextSeq_ - 1;
    uint64_t after = 0;
    for (;;) {
        auto& list = callback_storage[name];
        auto next = std::upper_bound(list.begin(), list.end(), after,
                                     [](uint64_t seq, const Entry& e) { return seq < e.seq; });
        if (next == list.end() || next->seq > lastSeq)
            return;
        after = next->seq;
        if (!next->cb.receiverAlive()) {
            list.erase(next);  // a destroyed subscriber is dropped, never called
            continue;
        }
        callback cb = next->cb;  // the handler may change the list
        cb(arg);
    }
}

void NotificationCenter::clearCallbacks() {
    callback_storage.clear();
}

size_t NotificationCenter::subscriberCount(const std::string& name) const {
    auto it = callback_storage.find(name);
    return it == callback_storage.end() ? 0 : it->second.size();
}

bool NotificationCenter::hasEntry(const std::string& name) const {
    return callback_storage.count(name) != 0;
}
