#pragma once

namespace px {

// A behaviour's link to its record inside the physics world. A copy (a clone) starts unlinked:
// the physics world links it when the copy is enabled, so two behaviours never share a record.
template <class T>
class RecordLink {
public:
    RecordLink() = default;
    RecordLink(const RecordLink&) {}
    RecordLink& operator=(const RecordLink&) { return *this; }

    T* get() const { return record_; }
    void set(T* record) { record_ = record; }
    explicit operator bool() const { return record_ != nullptr; }

private:
    T* record_ = nullptr;
};

}  // namespace px
