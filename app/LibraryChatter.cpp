#include "app/LibraryChatter.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdarg>
#include <dlfcn.h>
#include <initializer_list>

#include "io/LibraryMessages.h"

namespace zx {

namespace {

// The first of `names` that loads; the libraries stay loaded for the process.
void* openLibrary(std::initializer_list<const char*> names, int flags)
{
    for (const char* name : names)
        if (void* library = ::dlopen(name, RTLD_NOW | RTLD_LOCAL | flags)) return library;
    return nullptr;
}

// FFmpeg: void av_log_set_callback(void (*)(void*, int level, const char*, va_list)).
constexpr int kFfmpegInfo = 32;  // AV_LOG_INFO: the default level shows it and what is more severe
void ffmpegLine(void*, int level, const char* format, va_list args)
{
    if (level <= kFfmpegInfo) warnLibraryLine("FFmpeg", format, args);
}

// GLib: g_log_set_default_handler(void (*)(const char* domain, int level,
// const char* message, void*), void*).
void glibLine(const char* domain, int, const char* message, void*)
{
    qWarning("%s: %s", domain ? domain : "GLib", message ? message : "");
}

}  // namespace

void routeLibraryChatter()
{
    // jackd, when installed, would be started by the first sound object and
    // print its banner.
    if (qEnvironmentVariableIsEmpty("JACK_NO_START_SERVER")) qputenv("JACK_NO_START_SERVER", QByteArray("1"));
    // OpenAL Soft (GStreamer's OpenAL sink, tried where PulseAudio is not
    // running) writes its errors to standard error and has no callback.
    if (qEnvironmentVariableIsEmpty("ALSOFT_LOGLEVEL")) qputenv("ALSOFT_LOGLEVEL", QByteArray("0"));

    // FFmpeg is loaded with Qt's FFmpeg media backend, later on: load the
    // version installed now so that the backend finds it set up.
    if (void* avutil = openLibrary({"libavutil.so.59", "libavutil.so.58", "libavutil.so.57", "libavutil.so.56"}, 0)) {
        using SetCallback = void (*)(void (*)(void*, int, const char*, va_list));
        if (auto set = reinterpret_cast<SetCallback>(::dlsym(avutil, "av_log_set_callback"))) set(ffmpegLine);
    }
    // GLib is there already (Qt's event loop uses it).
    if (void* glib = openLibrary({"libglib-2.0.so.0"}, RTLD_NOLOAD)) {
        using LogFunction = void (*)(const char*, int, const char*, void*);
        using SetDefault = LogFunction (*)(LogFunction, void*);
        if (auto set = reinterpret_cast<SetDefault>(::dlsym(glib, "g_log_set_default_handler"))) set(glibLine, nullptr);
    }
}

}  // namespace zx
