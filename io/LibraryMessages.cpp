#include "io/LibraryMessages.h"

#include <QtGlobal>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <mutex>

namespace zx {

namespace {

// ALSA: int snd_lib_error_set_handler(void (*)(const char* file, int line,
// const char* function, int error, const char* format, ...)).
void alsaLine(const char*, int, const char*, int, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    warnLibraryLine("ALSA", format, args);
    va_end(args);
}

}  // namespace

void warnLibraryLine(const char* library, const char* format, va_list args)
{
    char line[1024];
    std::vsnprintf(line, sizeof line, format, args);
    size_t n = std::strlen(line);
    while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = '\0';
    if (n > 0) qWarning("%s: %s", library, line);
}

void routeAlsaMessages()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Kept loaded for the process: the handler lives in the library.
        void* asound = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!asound) return;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        if (auto set = reinterpret_cast<SetHandler>(::dlsym(asound, "snd_lib_error_set_handler"))) set(alsaLine);
    });
}

}  // namespace zx
