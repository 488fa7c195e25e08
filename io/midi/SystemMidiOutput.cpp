/*
 * Picks the MIDI output: the sequencer port named by ZOLTRAVEX_MIDI_PORT when it is set and
 * non-empty, else FluidSynth with ZOLTRAVEX_SOUNDFONT.
 */
#include <QByteArray>
#include <QtGlobal>

#include "io/midi/MidiOutput.h"

namespace zx {

std::unique_ptr<MidiOutput> openSystemMidiOutput()
{
    const QByteArray port = qgetenv("ZOLTRAVEX_MIDI_PORT");
    if (!port.isEmpty()) return openSequencerOutput(port.constData());
    return openFluidSynthOutput(qgetenv("ZOLTRAVEX_SOUNDFONT").constData());
}

}  // namespace zx
