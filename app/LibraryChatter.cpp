#include "app/LibraryChatter.h"

#include <QByteArray>
#include <QtGlobal>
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

    // GLib is there already (Qt's event loop uses it).
    if (void* glib = openLibrary({"libglib-2.0.so.0"}, RTLD_NOLOAD)) {
        using LogFunction = void (*)(const char*, int, const char*, void*);
        using SetDefault = LogFunction (*)(LogFunction, void*);
        if (auto set = reinterpret_cast<SetDefault>(::dlsym(glib, "g_log_set_default_handler"))) set(glibLine, nullptr);
    }
}

}  // namespace zx
