#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Handle.h"

// The game's process-wide event bus: a poster names an event and passes one object (as a rule
// itself); every subscriber of that name is called at once, in subscription order.
class NotificationCenter {
public:
    // A subscriber: an operation of a behaviour taking the posted object. Two callbacks are
    // equal when the receiver and the operation are the same.
    class callback {
    public:
        template <class T>
        callback(T* receiver, void (T::*method)(px::Behaviour*))
            : receiver_(receiver),
              type_(&typeid(T)),
              invoke_([method](px::Behaviour* r, px::Behaviour* arg) {
                  (static_cast<T*>(r)->*method)(arg);
              }) {
            static_assert(sizeof(method) <= sizeof(methodKey_));
            std::memcpy(methodKey_.data(), &method, sizeof(method));
        }
        bool operator==(const callback& other) const {
            return receiver_ == other.receiver_ && *type_ == *other.type_ &&
                   methodKey_ == other.methodKey_;
        }
        // A receiver that was destroyed is never called.
        bool receiverAlive() const { return receiver_.get() != nullptr; }
        void operator()(px::Behaviour* arg) const { invoke_(receiver_.get(), arg); }

    private:
        px::Handle<px::Behaviour> receiver_;
        const std::type_info* type_;
        std::array<unsigned char, 16> methodKey_{};
        std::function<void(px::Behaviour*, px::Behaviour*)> invoke_;
    };

    static NotificationCenter* Mgr;
    // The single bus, made on first use, so code that runs while the program is still starting
    // up finds it too.
    static NotificationCenter* GetI();

    NotificationCenter();

    void addCallback(const std::string& notificationName, const callback& method_in);
    void removeCallback(const std::string& notificationName, const callback& method_in);
    template <class T>
    void addCallback(const std::string& name, T* receiver, void (T::*method)(px::Behaviour*)) {
        addCallback(name, callback(receiver, method));
    }
    template <class T>
    void removeCallback(const std::string& name, T* receiver, void (T::*method)(px::Behaviour*)) {
        removeCallback(name, callback(receiver, method));
    }
    void postNotification(const std::string& notificationName, px::Behaviour* arg = nullptr);
    void clearCallbacks();

    // How many subscribers a name has now (dead ones included until a post drops them).
    size_t subscriberCount(const std::string& notificationName) const;
    bool hasEntry(const std::string& notificationName) const;
    // How many event names the table holds (the frame-rate counter shows it).
    size_t entryCount() const { return callback_storage.size(); }
    // Posts per name since start (or the last reset), for the run report.
    const std::unordered_map<std::string, uint64_t>& postCounts() const { return postCounts_; }
    void resetPostCounts() { postCounts_.clear(); }

private:
    struct Entry {
        uint64_t seq;
        callback cb;
    };
    std::unordered_map<std::string, std::vector<Entry>> callback_storage;
    std::unordered_map<std::string, uint64_t> postCounts_;
    uint64_t nextSeq_ = 1;
};
