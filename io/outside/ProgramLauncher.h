#pragma once
// Starting another program for EXECUTE and EXECUTE_WAIT. A command is split
// at its first space into what to start and its parameters, which are split
// into words as a shell would. What to start is an existing file (run when
// executable, else opened with xdg-open), else a program on PATH, else a URL
// ("scheme:...") opened with xdg-open. Programs inherit the current directory,
// the environment and the standard streams. Texts are Latin-1 bytes, passed
// to the system unchanged.
#include <string>
#include <sys/types.h>
#include <vector>

namespace zx {

struct LaunchPlan {
    std::string program;                 // the file to execute
    std::vector<std::string> arguments;  // argv, the program's name first
};

// What `command` starts; false when nothing can start.
bool planLaunch(const std::string& command, LaunchPlan& plan);

// Starts the plan in a session of its own and does not wait; the process is
// reaped when it ends, so that it never stays a zombie. False when it did
// not start.
bool launchDetached(const LaunchPlan& plan);

// A started program waited for: ended() tells, without blocking, whether it
// has ended (and reaps it). A process still running when this object goes is
// left running and reaped once it ends.
class LaunchedProgram {
public:
    LaunchedProgram() = default;
    LaunchedProgram(const LaunchedProgram&) = delete;
    LaunchedProgram& operator=(const LaunchedProgram&) = delete;
    ~LaunchedProgram();

    bool start(const LaunchPlan& plan);
    bool ended();
    // A descriptor that becomes readable when the process ends (-1 when the
    // system cannot give one: then poll ended()).
    int endDescriptor() const { return endFd_; }

private:
    pid_t pid_ = -1;
    int endFd_ = -1;
};

}  // namespace zx
