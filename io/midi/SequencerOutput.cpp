// An ALSA sequencer port as MIDI output: a hardware synthesizer, a MIDI
// interface or a synthesizer program that shows a port (`aconnect -l` lists them).
#include "io/midi/MidiOutput.h"
#include "io/midi/SequencerLibrary.h"

namespace zx {

namespace {

// Owns one sequencer handle and one output port; openSequencerOutput hands it out only after open
// succeeded, so send never runs unopened.
class SequencerOutput : public MidiOutput {
public:
    explicit SequencerOutput(const SequencerLibrary& alsa) : alsa_(alsa) {}
    ~SequencerOutput() override
    {
        if (seq_) alsa_.close(seq_);
    }

    bool open(const char* portName)
    {
        // On failure the handle is reset, so the destructor does not close it.
        if (alsa_.open(&seq_, "default", SND_SEQ_OPEN_OUTPUT, 0) < 0) {
            seq_ = nullptr;
            return false;
        }
        alsa_.setClientName(seq_, "ZOLTRAVEX");
        // The port is readable and subscribable, so the connection made below is a subscription
        // that set_subs in send delivers to.
        port_ = alsa_.createSimplePort(seq_, "ZOLTRAVEX output", SND_SEQ_PORT_CAP_READ | SND_SEQ_PORT_CAP_SUBS_READ,
                                       SND_SEQ_PORT_TYPE_MIDI_GENERIC | SND_SEQ_PORT_TYPE_APPLICATION);
        snd_seq_addr_t dest;
        // Each step runs only if the one before succeeded; on false the handle stays open and the
        // destructor closes it.
        return port_ >= 0 && alsa_.parseAddress(seq_, &dest, portName) >= 0 &&
               alsa_.connectTo(seq_, port_, dest.client, dest.port) >= 0;
    }

    void send(uint32_t m) override
    {
        snd_seq_event_t ev;
        snd_seq_ev_clear(&ev);
        snd_seq_ev_set_source(&ev, port_);
        snd_seq_ev_set_subs(&ev);
        snd_seq_ev_set_direct(&ev);
        // The status's low nibble is the channel and its high nibble the kind: status 0x93 is a
        // note on for channel 3.
        const int channel = midi::statusOf(m) & 0x0F;
        const int data1 = midi::data1Of(m), data2 = midi::data2Of(m);
        switch (midi::statusOf(m) & 0xF0) {
        case midi::kNoteOn: snd_seq_ev_set_noteon(&ev, channel, data1, data2); break;
        case midi::kNoteOff: snd_seq_ev_set_noteoff(&ev, channel, data1, data2); break;
        case midi::kControlChange: snd_seq_ev_set_controller(&ev, channel, data1, data2); break;
        case midi::kProgramChange: snd_seq_ev_set_pgmchange(&ev, channel, data1); break;
        // Other kinds, such as pitch bend or system messages, are dropped.
        default: return;
        }
        alsa_.eventOutputDirect(seq_, &ev);
    }

private:
    const SequencerLibrary& alsa_;
    snd_seq_t* seq_ = nullptr;
    int port_ = -1;
};

}  // namespace

std::unique_ptr<MidiOutput> openSequencerOutput(const char* portName)
{
    // A null or empty name is refused before the library is looked up.
    if (!portName || !*portName) return nullptr;
    const SequencerLibrary* alsa = sequencerLibrary();
    if (!alsa) return nullptr;
    auto output = std::make_unique<SequencerOutput>(*alsa);
    if (!output->open(portName)) return nullptr;
    return output;
}

}  // namespace zx
