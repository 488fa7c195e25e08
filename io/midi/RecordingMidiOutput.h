#pragma once
// An output that keeps every message with the time it was sent, for tests and
// benchmarks. The log outlives the output, so that what was sent can be read
// after MIDI_OFF closed it.
#include <chrono>
#include <memory>
#include <vector>

#include "io/midi/MidiOutput.h"

namespace zx {

struct MidiLogEntry {
    uint32_t message;
    std::chrono::steady_clock::time_point at;
};

struct MidiLog {
    std::vector<MidiLogEntry> sent;
    int opened = 0;
    int closed = 0;
};

class RecordingMidiOutput : public MidiOutput {
public:
    explicit RecordingMidiOutput(std::shared_ptr<MidiLog> log) : log_(std::move(log)) { ++log_->opened; }
    ~RecordingMidiOutput() override { ++log_->closed; }
    void send(uint32_t message) override { log_->sent.push_back({message, std::chrono::steady_clock::now()}); }

private:
    std::shared_ptr<MidiLog> log_;
};

// An opener whose outputs record into `log`.
inline MidiOpener recordingMidiOpener(std::shared_ptr<MidiLog> log)
{
    return [log] { return std::make_unique<RecordingMidiOutput>(log); };
}

}  // namespace zx
