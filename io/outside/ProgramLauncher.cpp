#include "io/outside/ProgramLauncher.h"

#include <QProcess>
#include <QString>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace zx {

namespace {

bool isExecutableFile(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The executable `name` in the directories of PATH; empty when none has it.
std::string findOnPath(std::string_view name)
{
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    while (true) {
        const size_t colon = dirs.find(':');
        std::string dir(dirs.substr(0, colon));
        if (dir.empty()) dir = ".";  // an empty entry is the current directory
        std::string candidate = dir + "/" + std::string(name);
        if (isExecutableFile(candidate)) return candidate;
        if (colon == std::string_view::npos) return {};
        dirs.remove_prefix(colon + 1);
    }
}

// "scheme:rest", the scheme a letter then letters, digits, "+", "-" or ".".
bool looksLikeUrl(std::string_view s)
{
    const size_t colon = s.find(':');
    if (colon == 0 || colon == std::string_view::npos || colon + 1 == s.size()) return false;
    auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!isAlpha(s[0])) return false;
    for (size_t i = 1; i < colon; ++i) {
        const char c = s[i];
        if (!isAlpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
    }
    return true;
}

bool planOpening(const std::string& target, LaunchPlan& plan)
{
    plan.program = findOnPath("xdg-open");
    if (plan.program.empty()) return false;
    plan.arguments = {"xdg-open", target};
    return true;
}

// Starts the plan; `ownSession` detaches it from the runtime's terminal and
// process group. The child gets the default signal handling and mask, not
// what the runtime has set for itself.
bool spawn(const LaunchPlan& plan, bool ownSession, pid_t& pid)
{
    std::vector<char*> argv;
    argv.reserve(plan.arguments.size() + 1);
    for (const std::string& a : plan.arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // What the runtime printed comes before what the program prints.
    std::fflush(nullptr);
    posix_spawnattr_t attributes;
    if (::posix_spawnattr_init(&attributes) != 0) return false;
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    ::posix_spawnattr_setsigdefault(&attributes, &all);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    if (ownSession) flags |= POSIX_SPAWN_SETSID;
    ::posix_spawnattr_setflags(&attributes, flags);
    const int failed = ::posix_spawn(&pid, plan.program.c_str(), nullptr, &attributes, argv.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
    return failed == 0;
}

// Waits for `pid` on a thread of its own, so that it leaves no zombie.
void reapWhenEnded(pid_t pid)
{
    try {
        std::thread([pid] {
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        // No thread to spare: the process stays a zombie until the runtime ends.
    }
}

}  // namespace

bool planLaunch(const std::string& command, LaunchPlan& plan)
{
    const size_t space = command.find(' ');
    const std::string target = command.substr(0, space);
    if (target.empty() || target.find('\0') != std::string::npos) return false;
    std::vector<std::string> parameters;
    if (space != std::string::npos) {
        for (const QString& word : QProcess::splitCommand(QString::fromLatin1(command.substr(space + 1)))) {
            parameters.push_back(word.toLatin1().toStdString());
            if (parameters.back().find('\0') != std::string::npos) return false;
        }
    }
    std::string program;
    struct stat info;
    if (::stat(target.c_str(), &info) == 0) {
        // A document named "-x" is no option of xdg-open.
        if (!isExecutableFile(target)) return planOpening(target[0] == '-' ? "./" + target : target, plan);
        // A bare name is a file of the current directory here, not one on PATH.
        program = target.find('/') == std::string::npos ? "./" + target : target;
    } else {
        if (target.find('/') == std::string::npos) program = findOnPath(target);
        if (program.empty()) return looksLikeUrl(target) && planOpening(target, plan);
    }
    plan.program = std::move(program);
    plan.arguments = {target};
    for (std::string& p : parameters) plan.arguments.push_back(std::move(p));
    return true;
}

bool launchDetached(const LaunchPlan& plan)
{
    pid_t pid;
    if (!spawn(plan, true, pid)) return false;
    reapWhenEnded(pid);
    return true;
}

LaunchedProgram::~LaunchedProgram()
{
    if (pid_ > 0) reapWhenEnded(pid_);
    if (endFd_ >= 0) ::close(endFd_);
}

bool LaunchedProgram::start(const LaunchPlan& plan)
{
    if (!spawn(plan, false, pid_)) {
        pid_ = -1;
        return false;
    }
    endFd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
    return true;
}

bool LaunchedProgram::ended()
{
    if (pid_ <= 0) return true;
    const pid_t r = ::waitpid(pid_, nullptr, WNOHANG);
    if (r == 0 || (r < 0 && errno == EINTR)) return false;
    pid_ = -1;  // reaped (or, ECHILD, reaped by someone else)
    return true;
}

}  // namespace zx
