#pragma once
// The MIDI family as a module: MIDI_ON, MIDI_OFF, MIDI_PLAY, MIDI_VOLUME and
// MIDI_INSTRUMENT play single notes on channel 1 of one MIDI output.
#include <memory>

#include "host/Module.h"
#include "io/midi/MidiOutput.h"

namespace zx {

// `opener` gives the output MIDI_ON opens (tests record the messages instead).
std::unique_ptr<Module> makeMidiModule(MidiOpener opener = openSystemMidiOutput);

}  // namespace zx
