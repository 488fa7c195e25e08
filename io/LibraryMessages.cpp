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

// FFmpeg: void av_log_set_callback(void (*)(void*, int level, const char*, va_list)).
constexpr int kFfmpegInfo = 32;  // AV_LOG_INFO: the default level shows it and what is more severe
void ffmpegLine(void*, int level, const char* format, va_list args)
{
    if (level <= kFfmpegInfo) warnLibraryLine("FFmpeg", format, args);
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

void routeMediaMessages()
{
    routeAlsaMessages();
    static std::once_flag once;
    std::call_once(once, [] {
        // The version installed now, loaded before the media backend loads
        // it, so that the backend finds it set up; kept for the process.
        for (const char* name : {"libavutil.so.59", "libavutil.so.58", "libavutil.so.57", "libavutil.so.56"}) {
            void* avutil = ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
            if (!avutil) continue;
            using SetCallback = void (*)(void (*)(void*, int, const char*, va_list));
            if (auto set = reinterpret_cast<SetCallback>(::dlsym(avutil, "av_log_set_callback"))) set(ffmpegLine);
            return;
        }
    });
}

}  // namespace zx
