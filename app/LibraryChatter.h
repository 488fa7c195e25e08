#pragma once
// The media libraries below Qt print their notes straight to standard error:
// FFmpeg ("[wav @ 0x...] no 'data' tag found"), GLib's logging as GStreamer
// uses it, OpenAL Soft, a JACK server started on demand. This sends their
// lines into Qt's message system, where the runtime's handler keeps them off
// standard error (FluidSynth's, ALSA's and FFmpeg's go there from the set-up
// of what loads them, see io/LibraryMessages.h), silences OpenAL Soft, and keeps JACK
// from starting a server, unless the user's environment already says
// otherwise. Call before QApplication.
namespace zx {

void routeLibraryChatter();

}  // namespace zx
