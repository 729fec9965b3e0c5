#include "platform/scene/PhaseList.h"

#include <algorithm>

namespace px {

size_t PhaseList::positionOf(uint64_t serial) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), serial,
                               [](const Entry& e, uint64_t s) { return e.serial < s; });
    return size_t(it - entries_.begin());
}

void PhaseList::add(Behaviour* behaviour, uint64_t serial) {
    // The newest behaviour goes last: the common case costs no search.
    if (entries_.empty() || entries_.back().serial < serial) {
        entries_.push_back({serial, behaviour});
        return;
    }
    size_t at = positionOf(serial);
    if (at < entries_.size() && entries_[at].serial == serial) {
        if (!entries_[at].behaviour)
            --holes_;
        entries_[at].behaviour = behaviour;
        return;
    }
    entries_.insert(entries_.begin() + std::ptrdiff_t(at), Entry{serial, behaviour});
    // Inserted at or before the entry being called: that entry moved one on, and so does the walk.
    if (cursor_ != kNotWalking && at <= cursor_)
        ++cursor_;
}

void PhaseList::remove(uint64_t serial) {
    size_t at = positionOf(serial);
    if (at == entries_.size() || entries_[at].serial != serial || !entries_[at].behaviour)
        return;
    entries_[at].behaviour = nullptr;
    ++holes_;
}

void PhaseList::compact() {
    if (holes_ == 0 || cursor_ != kNotWalking)
        return;
    std::erase_if(entries_, [](const Entry& e) { return e.behaviour == nullptr; });
    holes_ = 0;
}

}  // namespace px
