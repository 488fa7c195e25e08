// zoltravex-calc: the runtime's bridge to LibreOffice Calc. The runtime starts
// it at EXCEL_START and talks to it in frames on its standard streams
// (io/spreadsheet/CalcProtocol.h); it starts a private soffice, connects to it
// over UNO, and answers one frame per request. It never outlives the runtime:
// when its input ends or the runtime dies, the workbooks are closed as at
// EXCEL_STOP (changes saved), the office is ended and its profile removed;
// an office that takes too long is killed.
#include <QByteArray>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>

#include "CalcSession.h"
#include "OfficeProcess.h"
#include "app/EditorLink.h"
#include "io/spreadsheet/CalcProtocol.h"

namespace {

using namespace zx::calc;

constexpr int kConnectTimeoutMs = 60000;
// Time left to the office to save and end once the runtime is gone.
constexpr unsigned kLastWordsSeconds = 20;

std::atomic<bool> g_stopping{false};
volatile pid_t g_officeGroup = 0;
int g_wakePipe[2] = {-1, -1};

// The runtime died or asked us to end: the main loop closes the workbooks and
// ends the office, within kLastWordsSeconds.
void onStopSignal(int)
{
    if (!g_stopping.exchange(true)) ::alarm(kLastWordsSeconds);
    const char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(g_wakePipe[1], &byte, 1);
}

// The office did not end in time: it is killed (its profile stays behind).
void onLastWordsOver(int)
{
    if (g_officeGroup > 0) ::killpg(g_officeGroup, SIGKILL);
    ::_exit(1);
}

void installSignals()
{
    if (::pipe(g_wakePipe) != 0) std::exit(1);
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    for (int s : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(s, &action, nullptr);
    action.sa_handler = onLastWordsOver;
    ::sigaction(SIGALRM, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    // The runtime's death is a SIGTERM here, even when it was killed outright.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    const char* parent = std::getenv("ZOLTRAVEX_CALC_PARENT");
    if (parent && std::atoi(parent) != static_cast<int>(::getppid())) onStopSignal(SIGTERM);
}

bool writeAll(const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(1, p, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

bool answer(zx::calc::Answer id, const std::string& bytes = {})
{
    return writeAll(zx::encodeFrame(id, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))));
}

bool answer(const Outcome& o)
{
    switch (o.kind) {
    case Outcome::Done: return answer(kDone);
    case Outcome::Text: return answer(kText, o.text);
    case Outcome::Number: {
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", o.number);
        return answer(kNumber, text);
    }
    case Outcome::Failed: break;
    }
    return answer(kFailed, std::to_string(o.error));
}

// Reads more of the standard input; false when it ended or a stop signal came.
bool readMore(QByteArray& buffer)
{
    pollfd fds[2] = {{0, POLLIN, 0}, {g_wakePipe[0], POLLIN, 0}};
    for (;;) {
        if (g_stopping) return false;
        const int ready = ::poll(fds, 2, -1);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0 || fds[1].revents) return false;
        char chunk[65536];
        const ssize_t n = ::read(0, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        buffer.append(chunk, n);
        return true;
    }
}

std::string bytesOf(const QByteArray& a) { return std::string(a.constData(), static_cast<size_t>(a.size())); }

int usage()
{
    std::fprintf(stderr, "usage: zoltravex-calc [--headless]\n"
                         "Started by zoltravex at EXCEL_START; speaks its frames on standard input and output.\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    bool headless = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) headless = true;
        else return usage();
    }
    installSignals();

    OfficeProcess office;
    std::string reason;
    if (!office.locate(reason)) {
        std::fprintf(stderr, "zoltravex-calc: %s\n", reason.c_str());
        answer(kFailed, std::to_string(zx::errors::CannotRunSpreadsheet));
        return 1;
    }
    const bool withWindows = !headless && office.hasGui();
    if (!office.start(!withWindows, reason)) {
        std::fprintf(stderr, "zoltravex-calc: %s\n", reason.c_str());
        answer(kFailed, std::to_string(zx::errors::CannotRunSpreadsheet));
        return 1;
    }
    g_officeGroup = office.group();
    answer(kOffice, std::to_string(office.group()) + " " + office.profile());

    CalcSession session(office, withWindows);
    if (!session.connect(kConnectTimeoutMs, g_stopping, reason)) {
        if (!g_stopping) std::fprintf(stderr, "zoltravex-calc: %s\n", reason.c_str());
        answer(kFailed, std::to_string(zx::errors::CannotRunSpreadsheet));
        return 1;  // the office ends with `office`
    }
    if (!answer(kReady)) return 1;

    QByteArray buffer;
    quint32 id = 0;
    QByteArray bytes;
    while (!session.gone()) {
        const zx::FrameRead read = zx::takeFrame(buffer, id, bytes);
        if (read == zx::FrameRead::TooLarge) break;
        if (read == zx::FrameRead::Incomplete) {
            if (!readMore(buffer)) break;
            continue;
        }
        Outcome outcome;
        switch (id) {
        case kNewWorkbook: outcome = session.newWorkbook(); break;
        case kOpenWorkbook: outcome = session.openWorkbook(bytesOf(bytes)); break;
        case kCloseWorkbooks: outcome = session.closeWorkbooks(); break;
        case kWriteCells: {
            const qsizetype nul = bytes.indexOf('\0');
            if (nul < 0) return 1;
            outcome = session.writeCells(bytesOf(bytes.left(nul)), bytesOf(bytes.mid(nul + 1)));
            break;
        }
        case kReadCell: outcome = session.readCell(bytesOf(bytes)); break;
        case kQuit: outcome = session.quit(); break;
        case kDetach:
            // Calc has windows and stays for the user, with its profile.
            office.release();
            answer(kDone);
            return 0;
        default: return 1;
        }
        if (!answer(outcome)) break;
        if (id == kQuit) return 0;
    }
    // The input ended without a request to quit: the runtime is gone or gave
    // up on us. The workbooks are closed as at EXCEL_STOP, then `office`
    // ends the office and removes its profile.
    if (!session.gone()) {
        if (!g_stopping.exchange(true)) ::alarm(kLastWordsSeconds);
        session.quit();
    }
    return 0;
}
