/*
 * Finds soffice on PATH and the program folder it resolves to, starts it in a process group of its
 * own with a temporary profile folder and a randomly named pipe, and later ends it and removes the
 * profile. locate must run first, because hasGui and start use the soffice path and program folder
 * it fills in. running reaps ended children and probes the group, and waitForEnd polls it every 50
 * ms. kill signals the whole group and waits for the direct child unless running already reaped
 * it. The destructor kills a running office and removes the profile, unless release has cleared
 * both.
 */
#include "OfficeProcess.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <random>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zx::calc {

namespace {

bool isExecutableFile(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

// The nftw callback: with FTW_DEPTH a folder's entries come before the folder, so remove deletes
// the files first and then the emptied folders; a nonzero return from remove stops the walk.
int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return ::remove(path); }

}  // namespace

std::string fileUrlOf(const std::string& path)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 15];
        }
    }
    return url;
}

OfficeProcess::~OfficeProcess()
{
    if (pid_ > 0) kill();
    removeProfile();
}

bool OfficeProcess::locate(std::string& reason)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    size_t from = 0;
    // Splits PATH at colons; the <= also tries the last, possibly empty, segment, and an empty
    // segment means the current folder. So an unset or empty PATH searches only ".", and
    // PATH=/bin: tries /bin and then "."; the first executable match wins.
    while (from <= dirs.size()) {
        size_t end = dirs.find(':', from);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(from, end - from);
        if (dir.empty()) dir = ".";
        const std::string candidate = dir + "/soffice";
        if (isExecutableFile(candidate)) {
            soffice_ = candidate;
            break;
        }
        from = end + 1;
    }
    if (soffice_.empty()) {
        reason = "soffice was not found on PATH";
        return false;
    }
    // /usr/bin/soffice is a link into the office's program folder.
    char resolved[PATH_MAX];
    if (!::realpath(soffice_.c_str(), resolved)) {
        reason = "cannot resolve " + soffice_;
        return false;
    }
    programDir_ = resolved;
    // Strips the file name from the resolved path, so /opt/office/program/soffice gives
    // /opt/office/program.
    programDir_.erase(programDir_.rfind('/'));
    if (::access((programDir_ + "/fundamentalrc").c_str(), R_OK) != 0) {
        reason = "no fundamentalrc beside " + std::string(resolved);
        return false;
    }
    return true;
}

bool OfficeProcess::hasGui() const
{
    // Without a display variable this answers false whatever plug-ins exist; otherwise any file
    // whose name starts with libvclplug_ counts.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
    DIR* dir = ::opendir(programDir_.c_str());
    if (!dir) return false;
    bool found = false;
    while (dirent* entry = ::readdir(dir)) {
        if (std::strncmp(entry->d_name, "libvclplug_", 11) == 0) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

bool OfficeProcess::start(bool headless, std::string& reason)
{
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset; mkdtemp rewrites the XXXXXX in place, hence the writable,
    // null-terminated copy in a char vector.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zoltravex-calc-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!::mkdtemp(buffer.data())) {
        reason = "cannot make a temporary profile folder: " + std::string(std::strerror(errno));
        return false;
    }
    profile_ = buffer.data();
    std::random_device random;
    // The process id together with a random number gives each bridge running side by side a pipe
    // name of its own.
    pipe_ = "zoltravex-calc-" + std::to_string(::getpid()) + "-" + std::to_string(random());

    std::vector<std::string> args = {soffice_, "--nologo", "--norestore", "--nodefault", "--nolockcheck",
                                     "--accept=pipe,name=" + pipe_ + ";urp;StarOffice.ComponentContext",
                                     "-env:UserInstallation=" + fileUrlOf(profile_)};
    if (headless) {
        args.push_back("--headless");
        args.push_back("--invisible");
    }
    std::vector<char*> argv;
    // argv points into the strings of args, so args must stay alive until execv; execv also needs
    // the closing null pointer.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    // soffice.bin, started by oosplash, becomes our child when oosplash ends,
    // so that it is reaped here and no zombie stays in the group.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    const pid_t pid = ::fork();
    if (pid < 0) {
        reason = "cannot start soffice: " + std::string(std::strerror(errno));
        return false;
    }
    if (pid == 0) {
        // The office's group is its own: ending it ends soffice.bin too. A
        // headless office dies with the bridge, even when the bridge is
        // killed outright; one with windows may be left to the user.
        ::setpgid(0, 0);
        if (headless) ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The office's standard streams go to /dev/null, so nothing it prints can mix with the
        // bridge's frames on standard output.
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0) {
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::setpgid(pid, pid);
    // The child made itself a group leader and the parent did the same for it, so the group exists
    // whichever runs first, and pid_ serves as both process id and group id.
    pid_ = pid;
    reaped_ = false;
    return true;
}

std::string OfficeProcess::connectUrl() const
{
    return "uno:pipe,name=" + pipe_ + ";urp;StarOffice.ComponentContext";
}

bool OfficeProcess::running()
{
    if (pid_ <= 0) return false;
    // waitpid(-1) reaps every ended child, including the soffice.bin adopted through the
    // subreaper; only the direct child sets reaped_. killpg with signal 0 only probes, and it
    // succeeds while any member of the group lives.
    for (pid_t ended; (ended = ::waitpid(-1, nullptr, WNOHANG)) > 0;)
        if (ended == pid_) reaped_ = true;
    // soffice.bin outlives oosplash when it is left alone: ask the group.
    return ::killpg(pid_, 0) == 0;
}

bool OfficeProcess::waitForEnd(int ms)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // Polls every 50 ms; with ms of zero or less it returns true only when the office has already
    // ended.
    while (running()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

void OfficeProcess::kill()
{
    if (pid_ <= 0) return;
    ::killpg(pid_, SIGKILL);
    // Waits for the direct child only if running has not already reaped it.
    if (!reaped_) ::waitpid(pid_, nullptr, 0);
    reaped_ = true;
    pid_ = 0;
}

void OfficeProcess::removeProfile()
{
    if (profile_.empty()) return;
    ::nftw(profile_.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
    profile_.clear();
}

void OfficeProcess::release()
{
    // With pid_ at 0 and the profile name cleared, the destructor, kill and removeProfile all do
    // nothing.
    pid_ = 0;
    profile_.clear();
}

}  // namespace zx::calc
