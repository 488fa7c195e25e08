#pragma once
// Where MIDI notes go. Statements speak in packed short messages: the status
// byte in bits 0 to 7, the first data byte in bits 8 to 15, the second in bits
// 16 to 23. An output is open from its creation to its destruction; it sounds
// nothing after it is gone.
#include <cstdint>
#include <functional>
#include <memory>

namespace zx {

class MidiOutput {
public:
    virtual ~MidiOutput() = default;
    virtual void send(uint32_t message) = 0;
};

namespace midi {

constexpr uint32_t pack(int status, int data1, int data2 = 0)
{
    return (static_cast<uint32_t>(status) & 0xFF) | (static_cast<uint32_t>(data1) & 0xFF) << 8 |
           (static_cast<uint32_t>(data2) & 0xFF) << 16;
}
constexpr int statusOf(uint32_t m) { return static_cast<int>(m & 0xFF); }
constexpr int data1Of(uint32_t m) { return static_cast<int>(m >> 8 & 0x7F); }
constexpr int data2Of(uint32_t m) { return static_cast<int>(m >> 16 & 0x7F); }

constexpr int kNoteOn = 0x90;
constexpr int kNoteOff = 0x80;
constexpr int kControlChange = 0xB0;
constexpr int kProgramChange = 0xC0;
constexpr int kAllNotesOffController = 123;
constexpr uint32_t kAllNotesOff = pack(kControlChange, kAllNotesOffController, 0);  // 0x7BB0

}  // namespace midi

// Opens an output; null when none can be used.
using MidiOpener = std::function<std::unique_ptr<MidiOutput>()>;

// The system's output: the ALSA sequencer port that ZOLTRAVEX_MIDI_PORT names
// ("client:port" or a client name), else the FluidSynth synthesizer with the
// sound font in ZOLTRAVEX_SOUNDFONT (else FluidSynth's default) playing
// through PulseAudio, else ALSA. Null when that one cannot be used: there is
// no fallback from a named port to the synthesizer.
std::unique_ptr<MidiOutput> openSystemMidiOutput();

// The two outputs behind it; null when they cannot be opened.
std::unique_ptr<MidiOutput> openFluidSynthOutput(const char* soundFont);
std::unique_ptr<MidiOutput> openSequencerOutput(const char* portName);

}  // namespace zx
