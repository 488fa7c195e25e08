#pragma once
// The ALSA sequencer functions the port output calls, found in libasound when
// the first port opens. Its header gives the types, constants and the event
// macros (which only fill the event in place): nothing links the library.
#include <alsa/asoundlib.h>

namespace zx {

struct SequencerLibrary {
    decltype(&::snd_seq_open) open;
    decltype(&::snd_seq_close) close;
    decltype(&::snd_seq_set_client_name) setClientName;
    decltype(&::snd_seq_create_simple_port) createSimplePort;
    decltype(&::snd_seq_parse_address) parseAddress;
    decltype(&::snd_seq_connect_to) connectTo;
    decltype(&::snd_seq_event_output_direct) eventOutputDirect;
};

// The library's functions, loaded at the first call; null when the library or
// one of them is missing, after a line on standard error that names it.
const SequencerLibrary* sequencerLibrary();

}  // namespace zx
