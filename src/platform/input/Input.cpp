#include "platform/input/Input.h"

#include <sstream>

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
        auto range = replay_.equal_range(frame);
        for (auto it = range.first; it != range.second; ++it)
            frame_.push_back(it->second);
    } else {
        frame_.swap(queued_);
        queued_.clear();
    }
    for (const InputEvent& e : frame_) {
        if (record_)
            *record_ << formatLine(frame, e) << '\n';
        if (e.kind == InputEvent::Kind::Key) {
            if (e.pressed) {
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
        framePointer_.push_back(e);
    }
    if (record_)
        record_->flush();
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

bool Input::parseLine(const std::string& line, uint64_t& frame, InputEvent& e) {
    std::istringstream in(line);
    std::string word;
    if (!(in >> frame >> word))
        return false;
    e = {};
    if (word == "down" || word == "move" || word == "up") {
        e.kind = word == "down" ? InputEvent::Kind::Down
                                : (word == "move" ? InputEvent::Kind::Move : InputEvent::Kind::Up);
        if (!(in >> e.x >> e.y))
            return false;
    } else if (word == "key") {
        std::string state;
        if (!(in >> e.key >> state))
            return false;
        if (e.key != "space" && e.key != "back")
            return false;
        if (state != "down" && state != "up")
            return false;
        e.kind = InputEvent::Kind::Key;
        e.pressed = state == "down";
    } else {
        return false;
    }
    std::string extra;
    return !(in >> extra);
}

bool Input::startRecording(const std::string& path, std::string& error) {
    record_ = std::make_unique<std::ofstream>(path, std::ios::trunc);
    if (!*record_) {
        record_.reset();
        error = "cannot write the record file " + path;
        return false;
    }
    return true;
}

bool Input::startReplay(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the replay file " + path;
        return false;
    }
    std::string line;
    int number = 0;
    replay_.clear();
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#')
            continue;
        uint64_t frame;
        InputEvent e;
        if (!parseLine(line, frame, e)) {
            error = path + ":" + std::to_string(number) +
                    ": expected \"FRAME down|move|up X Y\" or " +
                    "\"FRAME key space|back down|up\", got \"" + line + "\"";
            replay_.clear();
            return false;
        }
        replay_.emplace(frame, e);
    }
    replaying_ = true;
    queued_.clear();
    return true;
}

}  // namespace px
