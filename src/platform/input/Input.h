#pragma once
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/scene/System.h"

namespace px {

// The frame's input (step 1 of the frame). The window queues platform events as they come;
// at the start of each frame they become the frame's events: keys sampled ("went down this
// frame") and pointer events for the UI layer. A run can be recorded to a file and replayed
// from one, line by line: "FRAME down X Y", "FRAME move X Y", "FRAME up X Y",
// "FRAME key NAME down|up", FRAME counting frames from 0.
class Input : public System {
public:
    explicit Input(World& world);
    const char* name() const override { return "Input"; }
    static Input* current();

    // Called by the window (or a test) at any time; the events belong to the next frame.
    void queue(const InputEvent& event);
    void platformEvents() override;

    bool keyWentDown(const std::string& key) const;
    bool keyWentUp(const std::string& key) const;
    bool keyHeld(const std::string& key) const;
    // This frame's pointer events, in order (the UI layer consumes them).
    const std::vector<InputEvent>& pointerEvents() const { return framePointer_; }
    bool pointerHeld() const { return pointerHeld_; }
    const std::vector<InputEvent>& frameEvents() const { return frame_; }

    // Record this run's events; replay a recorded file (queued events are then ignored, so a
    // replay is exact). Both return false with a message on failure.
    bool startRecording(const std::string& path, std::string& error);
    bool startReplay(const std::string& path, std::string& error);
    bool replaying() const { return replaying_; }
    static std::string formatLine(uint64_t frame, const InputEvent& e);
    // Parses one line; false when it is malformed.
    static bool parseLine(const std::string& line, uint64_t& frame, InputEvent& e);

private:
    World& world_;
    std::vector<InputEvent> queued_;
    std::vector<InputEvent> frame_;
    std::vector<InputEvent> framePointer_;
    std::map<std::string, bool> held_;
    std::map<std::string, bool> wentDown_;
    std::map<std::string, bool> wentUp_;
    bool pointerHeld_ = false;
    std::unique_ptr<std::ofstream> record_;
    bool replaying_ = false;
    std::multimap<uint64_t, InputEvent> replay_;
};

}  // namespace px
