// MIDI is on while an output is open: an output that failed to open does not
// count, so MIDI_ON may be tried again. Every note is played on channel 1 with
// the velocity MIDI_VOLUME set.
#include <array>
#include <chrono>

#include "host/LineInfo.h"
#include "host/RangedArg.h"
#include "host/Runtime.h"
#include "host/Scheduler.h"
#include "io/midi/Midi.h"
#include "values/ErrorNumbers.h"

namespace zx {

namespace {

// Milliseconds by note type: even types halve from a whole note down, each
// odd type lasts one and a half times the even type before it.
constexpr std::array<int, 12> kNoteDurationsMs = {4000, 6000, 2000, 3000, 1000, 1500, 500, 750, 250, 375, 125, 188};
constexpr int kLowestNote = 21, kHighestNote = 108;
constexpr int kDefaultVelocity = 100;
// How often MIDI_PLAY looks at the clock while messages pass.
constexpr int kClockPollMs = 10;

struct MidiState : RuntimeExtension {
    explicit MidiState(Runtime&) {}
    ~MidiState() override { close(); }

    bool on() const { return output != nullptr; }
    // All notes off, then the output closes.
    void close()
    {
        if (!output) return;
        output->send(midi::kAllNotesOff);
        output.reset();
    }

    MidiOpener opener;
    std::unique_ptr<MidiOutput> output;
    unsigned generation = 0;  // which opening of the output is the current one
    int velocity = kDefaultVelocity;
};

MidiState& midiState(Runtime& rt) { return rt.extension<MidiState>(); }

// The state of an output that is on, else null after error 131.
MidiState* openState(Runtime& rt)
{
    MidiState& s = midiState(rt);
    if (s.on()) return &s;
    rt.reportError(errors::MidiNotOn);
    return nullptr;
}

void midiOn(Runtime& rt, LineInfo&)
{
    MidiState& s = midiState(rt);
    if (s.on()) {
        rt.reportError(errors::MidiAlreadyOn);
        return;
    }
    if (s.opener) s.output = s.opener();
    if (!s.output) {
        rt.reportError(errors::MidiUnavailable);
        return;
    }
    ++s.generation;
    s.velocity = kDefaultVelocity;
}

void midiOff(Runtime& rt, LineInfo&)
{
    if (MidiState* s = openState(rt)) s->close();
}

void midiPlay(Runtime& rt, LineInfo& line)
{
    MidiState* s = openState(rt);
    int note, type;
    if (!s || !rangedArg(rt, line, 0, kLowestNote, kHighestNote, errors::MidiNoteOutOfRange, note) ||
        !rangedArg(rt, line, 1, 0, static_cast<double>(kNoteDurationsMs.size() - 1), errors::MidiNoteTypeOutOfRange, type))
        return;
    const auto duration = std::chrono::milliseconds(kNoteDurationsMs[static_cast<size_t>(type)]);
    const int velocity = s->velocity;
    const unsigned generation = s->generation;
    s->output->send(midi::pack(midi::kNoteOn, note, velocity));
    const auto start = std::chrono::steady_clock::now();
    // Handlers may run meanwhile; one of them may switch MIDI off (and on again).
    rt.scheduler().waitUntil([start, duration] { return std::chrono::steady_clock::now() - start > duration; },
                             kClockPollMs);
    // Also when the wait was cut short: no note keeps sounding. An output
    // closed meanwhile silenced it already, and gets nothing more.
    MidiState& now = midiState(rt);
    if (now.on() && now.generation == generation) now.output->send(midi::pack(midi::kNoteOff, note, velocity));
}

void midiVolume(Runtime& rt, LineInfo& line)
{
    MidiState* s = openState(rt);
    int velocity;
    if (s && rangedArg(rt, line, 0, 1, 127, errors::ValueNotIn1To127, velocity)) s->velocity = velocity;
}

void midiInstrument(Runtime& rt, LineInfo& line)
{
    MidiState* s = openState(rt);
    int program;
    if (s && rangedArg(rt, line, 0, 1, 127, errors::ValueNotIn1To127, program))
        s->output->send(midi::pack(midi::kProgramChange, program));
}

class MidiModule : public Module {
public:
    explicit MidiModule(MidiOpener opener) : opener_(std::move(opener)) {}
    const char* name() const override { return "midi"; }
    void addStatements(StatementTable& t) override
    {
        t.add(Stmt::K_MIDI_ON, midiOn);
        t.add(Stmt::K_MIDI_OFF, midiOff);
        t.add(Stmt::K_MIDI_PLAY, midiPlay);
        t.add(Stmt::K_MIDI_VOLUME, midiVolume);
        t.add(Stmt::K_MIDI_INSTRUMENT, midiInstrument);
    }
    // Installed on a runtime: its MIDI_ON opens this module's outputs.
    void addFunctions(Runtime& rt) override { midiState(rt).opener = opener_; }
    // An output the previous run left open would keep its notes and its device.
    void resetForRun(Runtime& rt) override { midiState(rt).close(); }
    void endProcess(Runtime& rt) override { midiState(rt).close(); }

private:
    MidiOpener opener_;
};

}  // namespace

std::unique_ptr<Module> makeMidiModule(MidiOpener opener) { return std::make_unique<MidiModule>(std::move(opener)); }

}  // namespace zx
