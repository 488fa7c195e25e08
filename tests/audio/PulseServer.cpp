/*
 * Runs a private pulseaudio daemon in a temporary directory with a null sink and a unix socket,
 * and records that sink's monitor through parec into a raw file. The PulseServer constructor stops
 * at the first step that fails, records why in failure_, and leaves ready_ false. Clients reach
 * the server through address() or clientEnvironment(). MonitorRecording takes a server whose
 * address it uses, and its stop() ends parec and reads the file back as 16-bit samples, which
 * peakLevel scales to 0..1.
 */
#include "PulseServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cstdlib>

namespace zx::test {

namespace {

// Bounds both the process start and the wait for the socket or the first recorded bytes.
constexpr int kStartTimeoutMs = 15000;
// monitorSource() names this sink's monitor as zx_test.monitor.
constexpr const char* kSink = "zx_test";
// The sink runs at the same rate at which parec records.
constexpr int kSampleRate = 44100;

// Polls `done` every 20 ms for at most `ms` milliseconds.
template <class Done> bool waitFor(Done&& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    // `done` is tested before each sleep, so a condition that already holds returns at once. A
    // timeout can overrun `ms` by up to one 20 ms sleep.
    while (!done()) {
        if (clock.elapsed() > ms) return false;
        QThread::msleep(20);
    }
    return true;
}

}  // namespace

PulseServer::PulseServer()
{
    if (!dir_.isValid()) {
        failure_ = "no temporary directory";
        return;
    }
    // Everything the daemon keeps (cookie, runtime files, state) lives in the
    // temporary directory; no configuration file is read, no PID file is
    // written, and it never exits by itself.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "PULSE_RUNTIME_PATH",
                             "PULSE_STATE_PATH"})
        env.insert(name, dir_.path());
    // Removed so that the daemon reaches neither an outer server nor a session bus.
    env.remove("PULSE_SERVER");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    server_.setProcessEnvironment(env);
    server_.setWorkingDirectory(dir_.path());
    server_.setStandardOutputFile(dir_.filePath("server.log"));
    server_.setStandardErrorFile(dir_.filePath("server.log"));
    // Modules are loaded through --load alone. auth-anonymous=1 lets clients connect without the
    // cookie.
    server_.start("pulseaudio", {"-n", "-F", "/dev/null", "--daemonize=no", "--system=false", "--exit-idle-time=-1",
                                 "--use-pid-file=no", "--disable-shm=yes", "--log-target=stderr",
                                 QStringLiteral("--load=module-null-sink sink_name=%1 rate=%2").arg(kSink).arg(kSampleRate),
                                 "--load=module-native-protocol-unix auth-anonymous=1 socket=" + dir_.filePath("native")});
    if (!server_.waitForStarted(kStartTimeoutMs)) {
        failure_ = "pulseaudio does not start (Debian packages pulseaudio and pulseaudio-utils)";
        return;
    }
    const QString socket = dir_.filePath("native");
    // The wait also ends if the daemon exits early. In that case the second test of the state
    // makes ready_ false even if the socket appeared.
    ready_ = waitFor([&] { return QFileInfo(socket).exists() || server_.state() != QProcess::Running; }, kStartTimeoutMs) &&
             server_.state() == QProcess::Running;
    if (!ready_) {
        QFile log(dir_.filePath("server.log"));
        log.open(QIODevice::ReadOnly);
        // The daemon's own log gives the reason.
        failure_ = "pulseaudio did not come up: " + QString::fromLocal8Bit(log.readAll());
    }
}

PulseServer::~PulseServer()
{
    if (server_.state() == QProcess::NotRunning) return;
    server_.terminate();
    // Terminate first; kill only if it has not exited within 5 s.
    if (!server_.waitForFinished(5000)) server_.kill(), server_.waitForFinished(2000);
}

// The unix: form is what PULSE_SERVER expects for a socket path.
QString PulseServer::address() const { return "unix:" + dir_.filePath("native"); }

QString PulseServer::monitorSource() const { return QStringLiteral("%1.monitor").arg(kSink); }

QProcessEnvironment PulseServer::clientEnvironment() const
{
    // Starts from an empty environment, so it holds PULSE_SERVER alone.
    QProcessEnvironment env;
    env.insert("PULSE_SERVER", address());
    return env;
}

MonitorRecording::MonitorRecording(const PulseServer& server)
{
    // parec runs with the whole system environment plus PULSE_SERVER.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PULSE_SERVER", server.address());
    parec_.setProcessEnvironment(env);
    const QString file = dir_.filePath("monitor.raw");
    parec_.setStandardOutputFile(file);
    parec_.setStandardErrorFile(QProcess::nullDevice());
    // A short latency: the monitor hands its samples over as they come, so
    // that none are still in flight when the recording stops.
    parec_.start("parec", {"--latency-msec=20", "--device=" + server.monitorSource(), "--format=s16le",
                           QStringLiteral("--rate=%1").arg(kSampleRate), "--channels=1", "--raw"});
    // The null sink plays silence all the time: the first bytes say that
    // the recording runs.
    started_ = parec_.waitForStarted(kStartTimeoutMs) &&
               waitFor([&] { return QFileInfo(file).size() > 0 || parec_.state() != QProcess::Running; }, kStartTimeoutMs) &&
               parec_.state() == QProcess::Running;
}

MonitorRecording::~MonitorRecording()
{
    // Kills parec without reading its output.
    if (parec_.state() != QProcess::NotRunning) parec_.kill(), parec_.waitForFinished(2000);
}

std::vector<int16_t> MonitorRecording::stop()
{
    if (parec_.state() != QProcess::NotRunning) {
        // Terminating before reading lets parec end normally, and kill is only the fallback.
        parec_.terminate();
        if (!parec_.waitForFinished(5000)) parec_.kill(), parec_.waitForFinished(2000);
    }
    QFile file(dir_.filePath("monitor.raw"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    // An odd trailing byte is dropped. For example, 5 bytes give 2 samples.
    std::vector<int16_t> samples(static_cast<size_t>(bytes.size()) / sizeof(int16_t));
    std::copy_n(bytes.constData(), samples.size() * sizeof(int16_t), reinterpret_cast<char*>(samples.data()));
    return samples;
}

double peakLevel(const std::vector<int16_t>& samples)
{
    int peak = 0;
    // The int cast lets -32768 give 32768 and a peak of exactly 1.0, while 32767 gives about
    // 0.99997.
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak / 32768.0;
}

}  // namespace zx::test
