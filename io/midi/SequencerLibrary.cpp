/*
 * Builds the ALSA sequencer function table once per process. The first call to sequencerLibrary
 * opens libasound and finds each function, and later calls reuse that outcome. When anything was
 * missing, each call prints the line again and returns null.
 */
#include "io/midi/SequencerLibrary.h"

#include "io/LibraryMessages.h"
#include "io/midi/OnDemandLibrary.h"

namespace zx {

namespace {

LoadedFunctions<SequencerLibrary> loadSequencer()
{
    LoadedFunctions<SequencerLibrary> loaded;
    SequencerLibrary& f = loaded.functions;
    // ALSA messages are routed before libasound is opened, whether or not it is then found.
    routeAlsaMessages();
    OnDemandLibrary library("libasound.so.2");
    library.find(f.open, "snd_seq_open");
    library.find(f.close, "snd_seq_close");
    library.find(f.setClientName, "snd_seq_set_client_name");
    library.find(f.createSimplePort, "snd_seq_create_simple_port");
    library.find(f.parseAddress, "snd_seq_parse_address");
    library.find(f.connectTo, "snd_seq_connect_to");
    library.find(f.eventOutputDirect, "snd_seq_event_output_direct");
    loaded.missing = library.missing();
    return loaded;
}

}  // namespace

const SequencerLibrary* sequencerLibrary()
{
    static const LoadedFunctions<SequencerLibrary> loaded = loadSequencer();
    return loaded.usable();
}

}  // namespace zx
