#pragma once
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/input/ReplayReader.h"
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
    // replay is exact). Both return false with a message on failure. The whole replay file is
    // checked first and then read as the frames come, so a bad line is found before play.
    bool startRecording(const std::string& path, std::string& error);
    bool startReplay(const std::string& path, std::string& error);
    bool replaying() const { return replaying_; }
    // Ends the recording; false with a message when any of it could not be written (a full
    // disk, a closed pipe). True when nothing was recorded.
    bool finishRecording(std::string& error);
    static std::string formatLine(uint64_t frame, const InputEvent& e);

private:
    World& world_;
    std::vector<InputEvent> queued_;
    std::vector<InputEvent> frame_;
    std::vector<InputEvent> framePointer_;
    std::map<std::string, bool> held_;
    std::map<std::string, bool> wentDown_;
    std::map<std::string, bool> wentUp_;
    bool pointerHeld_ = false;
    void record(uint64_t frame);
    void replayFrame(uint64_t frame);

    std::unique_ptr<std::ofstream> record_;
    std::string recordPath_;
    bool recordFailed_ = false;
    std::string recordProblem_;
    bool replaying_ = false;
    std::unique_ptr<ReplayReader> replay_;
    std::optional<std::pair<uint64_t, InputEvent>> nextReplayed_;
};

}  // namespace px
