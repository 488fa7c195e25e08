#pragma once
// Sound tests need no sound card: a private PulseAudio server with only a
// null sink and a socket in a temporary directory (also as root, with no
// display and no session bus), and a recording of the sink's monitor made
// with parec, whose level tells whether anything was played.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

namespace zx::test {

class PulseServer {
public:
    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // Whether the server runs and takes clients; else why not.
    bool ready() const { return ready_; }
    QString failure() const { return failure_; }
    // PULSE_SERVER for a client of this server.
    QString address() const;
    // The environment for programs that play on it.
    QProcessEnvironment clientEnvironment() const;
    QString monitorSource() const;

private:
    QTemporaryDir dir_;
    QProcess server_;
    bool ready_ = false;
    QString failure_;
};

// What plays on the server's sink from construction to stop().
class MonitorRecording {
public:
    explicit MonitorRecording(const PulseServer& server);
    ~MonitorRecording();
    // Whether parec records (its first samples have arrived).
    bool started() const { return started_; }
    // Stops recording and returns the mono 16-bit samples.
    std::vector<int16_t> stop();

private:
    QTemporaryDir dir_;
    QProcess parec_;
    bool started_ = false;
};

// The highest absolute sample, 0 (silence) to 1 (full scale).
double peakLevel(const std::vector<int16_t>& samples);

}  // namespace zx::test
