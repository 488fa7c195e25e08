#pragma once
// Lines the libraries below the runtime print, sent into Qt's message system,
// where the runtime's handler keeps them off standard error (see
// app/LibraryChatter.h for the ones routed at start-up).
#include <cstdarg>

namespace zx {

// A library's line as a Qt warning "<library>: <line>", without its trailing
// newline; an empty line is dropped.
void warnLibraryLine(const char* library, const char* format, va_list args);

// ALSA prints its errors ("ALSA lib pcm.c:2666:(snd_pcm_open_noupdate) Unknown
// PCM default") on standard error unless given a handler. This loads libasound
// where it is installed and gives it one, once per process. Whatever may load
// libasound calls it first: the MIDI outputs, the sound and movie objects
// (GStreamer's ALSA sink). Start-up does not, so that a program that plays
// nothing never loads the library.
void routeAlsaMessages();

// The same for the media libraries below Qt Multimedia: ALSA, and FFmpeg
// (GStreamer's libav plugin, or Qt's FFmpeg backend where it is chosen),
// whose lines go through av_log. Called before the first sound, movie or tone.
void routeMediaMessages();

}  // namespace zx
