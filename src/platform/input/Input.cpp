/*
 * Turns platform events into one frame's input state, and keeps that stream as text lines for
 * recording and replay. Events gather in queued_ between frames; platformEvents moves them into
 * frame_, or fills frame_ from the replay file instead, passes the result to record, then derives
 * key edges and pointer state from it. Recording sits after the choice of source, so a replay can
 * itself be recorded. The went-down and went-up maps last one frame, while held_ and pointerHeld_
 * carry over.
 */
#include "platform/input/Input.h"

#include <cerrno>
#include <cstring>
#include <sstream>

#include "platform/scene/Log.h"
#include "platform/scene/World.h"

namespace px {
namespace {
Input* gCurrent = nullptr;
}

PX_REGISTER_SYSTEM(Input, 0);

Input::Input(World& world) : world_(world) {
    gCurrent = this;
}

Input* Input::current() {
    // A current world answers for itself, whatever it returns; the last constructed Input is used
    // only when no world is current.
    World* w = World::current();
    return w ? w->system<Input>() : gCurrent;
}

void Input::queue(const InputEvent& event) {
    if (!replaying_)
        queued_.push_back(event);
}

void Input::platformEvents() {
    uint64_t frame = world_.frameCount();
    frame_.clear();
    framePointer_.clear();
    wentDown_.clear();
    wentUp_.clear();
    if (replaying_) {
        replayFrame(frame);
    } else {
        // frame_ was just cleared, so the swap hands the events over without copying and both
        // vectors keep their capacity.
        frame_.swap(queued_);
        queued_.clear();
    }
    record(frame);
    for (const InputEvent& e : frame_) {
        if (e.kind == InputEvent::Kind::Key) {
            if (e.pressed) {
                // An edge counts only against the held state, so a repeated press of a held key is
                // no new press. A press and release of a free key within one frame sets both
                // wentDown_ and wentUp_ and leaves held_ false.
                if (!held_[e.key])
                    wentDown_[e.key] = true;
            } else if (held_[e.key]) {
                wentUp_[e.key] = true;
            }
            held_[e.key] = e.pressed;
            continue;
        }
        if (e.kind == InputEvent::Kind::Down)
            pointerHeld_ = true;
        if (e.kind == InputEvent::Kind::Up)
            pointerHeld_ = false;
        // Key events never get here. A press and release in one frame leave pointerHeld_ false,
        // yet both stay visible in framePointer_.
        framePointer_.push_back(e);
    }
}

void Input::record(uint64_t frame) {
    if (!record_ || frame_.empty())
        return;
    for (const InputEvent& e : frame_)
        *record_ << formatLine(frame, e) << '\n';
    // Flushed every frame, so a run that ends abruptly keeps what it played; a write that fails
    // ends the recording, and finishRecording says so.
    errno = 0;
    if (!record_->flush()) {
        // errno was zeroed before the flush, so a value here belongs to this write; a stream can
        // also fail without setting it.
        recordProblem_ = errno != 0 ? std::strerror(errno) : "the write failed";
        recordFailed_ = true;
        // Without the stream later calls return at the top, and recordFailed_ keeps the failure
        // for finishRecording.
        record_.reset();
    }
}

void Input::replayFrame(uint64_t frame) {
    std::string error;
    // nextReplayed_ holds one event read ahead. With events at frames 3, 3 and 7, frame 3 takes
    // two and the third waits until frame 7.
    while (nextReplayed_ && nextReplayed_->first <= frame) {
        // An event for a frame already past is read and dropped, not played late.
        if (nextReplayed_->first == frame)
            frame_.push_back(nextReplayed_->second);
        std::pair<uint64_t, InputEvent> next;
        if (replay_->next(next.first, next.second, error)) {
            nextReplayed_ = std::move(next);
            continue;
        }
        // An empty slot ends the loop; replaying_ stays true, so live events remain ignored after
        // the last recorded one.
        nextReplayed_.reset();
        // The file was checked whole at the start; it can only have changed since.
        if (!error.empty())
            logError("Input", "replay", "problem", error, "then", "the replay stops");
    }
}

bool Input::keyWentDown(const std::string& key) const {
    auto it = wentDown_.find(key);
    return it != wentDown_.end() && it->second;
}

bool Input::keyWentUp(const std::string& key) const {
    auto it = wentUp_.find(key);
    return it != wentUp_.end() && it->second;
}

bool Input::keyHeld(const std::string& key) const {
    auto it = held_.find(key);
    return it != held_.end() && it->second;
}

// The inverse of ReplayReader::parseLine, so the two must change together. A Down at 40, 7.5 in
// frame 12 gives "12 down 40 7.5".
std::string Input::formatLine(uint64_t frame, const InputEvent& e) {
    std::ostringstream out;
    out << frame << ' ';
    switch (e.kind) {
        case InputEvent::Kind::Down:
            out << "down " << e.x << ' ' << e.y;
            break;
        case InputEvent::Kind::Move:
            out << "move " << e.x << ' ' << e.y;
            break;
        case InputEvent::Kind::Up:
            out << "up " << e.x << ' ' << e.y;
            break;
        case InputEvent::Kind::Key:
            out << "key " << e.key << (e.pressed ? " down" : " up");
            break;
    }
    return out.str();
}

bool Input::startRecording(const std::string& path, std::string& error) {
    record_ = std::make_unique<std::ofstream>(path, std::ios::trunc);
    recordPath_ = path;
    // Forgets the failure of an earlier recording, which finishRecording would otherwise report
    // for this one.
    recordFailed_ = false;
    if (!*record_) {
        record_.reset();
        error = "cannot write the record file " + path;
        return false;
    }
    return true;
}

bool Input::finishRecording(std::string& error) {
    if (record_) {
        errno = 0;
        // Closing writes out what is still buffered, so it can fail even when earlier flushes
        // succeeded.
        record_->close();
        if (record_->fail()) {
            recordProblem_ = errno != 0 ? std::strerror(errno) : "the write failed";
            recordFailed_ = true;
        }
        record_.reset();
    }
    if (!recordFailed_)
        return true;
    error = "cannot write the record file " + recordPath_ + " to its end: " + recordProblem_;
    return false;
}

bool Input::startReplay(const std::string& path, std::string& error) {
    replay_.reset();
    nextReplayed_.reset();
    // The whole file is checked first, so a bad line stops the run before it starts.
    ReplayReader check;
    if (!check.open(path, error))
        return false;
    uint64_t frame;
    InputEvent e;
    // next does the checking, so the body is empty. It returns false both at the end and on a bad
    // line; only error tells them apart.
    while (check.next(frame, e, error)) {
    }
    if (!error.empty())
        return false;
    // The checking reader has used up its file position and its counters, so play needs a new one.
    auto reader = std::make_unique<ReplayReader>();
    if (!reader->open(path, error))
        return false;
    std::pair<uint64_t, InputEvent> first;
    // A file without events is valid: nextReplayed_ stays empty and the replay plays nothing.
    if (reader->next(first.first, first.second, error))
        nextReplayed_ = std::move(first);
    else if (!error.empty())
        return false;
    replay_ = std::move(reader);
    replaying_ = true;
    queued_.clear();
    return true;
}

}  // namespace px
