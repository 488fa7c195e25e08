#pragma once
// The soffice process of the bridge: found on PATH, started with a private
// temporary profile and a pipe of its own, in a process group of its own so
// that it can be ended with everything it started (oosplash starts
// soffice.bin). No UNO here.
#include <string>
#include <sys/types.h>

namespace zx::calc {

// The file URL of an absolute path, its bytes as they are: every byte but the
// unreserved ones escaped.
std::string fileUrlOf(const std::string& path);

class OfficeProcess {
public:
    OfficeProcess() = default;
    ~OfficeProcess();
    OfficeProcess(const OfficeProcess&) = delete;
    OfficeProcess& operator=(const OfficeProcess&) = delete;

    // Finds soffice on PATH and the office's program folder behind it; false
    // (with a reason) when there is none.
    bool locate(std::string& reason);
    // The program folder (where fundamentalrc and the libraries live).
    const std::string& programDir() const { return programDir_; }
    // Whether this office can show windows (it has a VCL plug-in besides the
    // headless one).
    bool hasGui() const;

    // Starts soffice listening on a new pipe; `headless` adds --headless
    // --invisible. False (with a reason) when it cannot start.
    bool start(bool headless, std::string& reason);
    const std::string& pipeName() const { return pipe_; }
    // The UNO URL of the office's component context.
    std::string connectUrl() const;
    // Whether soffice still runs.
    bool running();
    // Waits up to `ms` for soffice to end by itself; true when it did.
    bool waitForEnd(int ms);
    // Ends the whole process group at once.
    void kill();
    // Removes the temporary profile (after the office has ended).
    void removeProfile();
    // Leaves the office running: nothing is ended or removed by this object.
    void release();

    // The process group, for the signal handlers (0 when none).
    pid_t group() const { return pid_; }
    const std::string& profile() const { return profile_; }

private:
    std::string soffice_;
    std::string programDir_;
    std::string profile_;
    std::string pipe_;
    pid_t pid_ = 0;
    bool reaped_ = false;
};

}  // namespace zx::calc
