#include "host/StopSignals.h"

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zx {

namespace {

std::timed_mutex listLock;
std::vector<std::FILE*> listed;
int wakeFds[2] = {-1, -1};

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr auto kPatience = std::chrono::seconds(1);

// Flushes `file` unless another thread holds it for longer than the patience
// allows (a write blocked on a full pipe must not keep the process alive).
void flushPatiently(std::FILE* file)
{
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (ftrylockfile(file) != 0) {
        if (std::chrono::steady_clock::now() > until) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::fflush(file);
    funlockfile(file);
}

// Only what is async-signal-safe: the watcher does the rest.
void onStopSignal(int sig)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(sig);
    [[maybe_unused]] const ssize_t n = ::write(wakeFds[1], &byte, 1);
    errno = saved;
}

void watch()
{
    unsigned char sig = 0;
    for (;;) {
        const ssize_t n = ::read(wakeFds[0], &sig, 1);
        if (n == 1) break;
        if (n < 0 && errno == EINTR) continue;
        return;
    }
    flushWrittenStreams();
    // End as the signal would have ended an unprepared process.
    std::signal(sig, SIG_DFL);
    std::raise(sig);
    ::_exit(128 + sig);
}

}  // namespace

void listWrittenStream(std::FILE* file)
{
    if (!file) return;
    std::lock_guard<std::timed_mutex> guard(listLock);
    listed.push_back(file);
}

int closeStream(std::FILE* file)
{
    if (!file) return 0;
    std::lock_guard<std::timed_mutex> guard(listLock);
    auto it = std::find(listed.begin(), listed.end(), file);
    if (it != listed.end()) listed.erase(it);
    return std::fclose(file);
}

void flushWrittenStreams()
{
    if (listLock.try_lock_for(kPatience)) {
        for (std::FILE* file : listed) flushPatiently(file);
        listLock.unlock();
    }
    flushPatiently(stdout);
    flushPatiently(stderr);
}

void installStopSignalHandlers()
{
    static const bool installed = [] {
        if (::pipe2(wakeFds, O_CLOEXEC) != 0) return false;
        std::thread(watch).detach();
        struct sigaction action {};
        action.sa_handler = onStopSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int sig : kStopSignals) {
            // A signal the parent chose to ignore (nohup) stays ignored.
            struct sigaction previous {};
            if (::sigaction(sig, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN) continue;
            ::sigaction(sig, &action, nullptr);
        }
        return true;
    }();
    (void)installed;
}

}  // namespace zx
