#pragma once
// The runtime's end of zoltravex-calc, the bridge program to LibreOffice Calc:
// starts it, sends one request frame and waits for its answer, letting
// windows repaint meanwhile. The runtime never links LibreOffice; when the
// bridge is missing, fails or dies, the answer is error 111.
#include <QByteArray>
#include <QProcess>
#include <cstdint>
#include <string>
#include <string_view>

namespace zx {

class Runtime;

class CalcBridge {
public:
    struct Answer {
        uint32_t kind = 0;  // calc::Answer
        std::string text;   // the text, the number, or the error number
        int error = 0;      // for kFailed
    };

    CalcBridge() = default;
    ~CalcBridge();
    CalcBridge(const CalcBridge&) = delete;
    CalcBridge& operator=(const CalcBridge&) = delete;

    // Starts the bridge and waits until Calc is connected; false when it
    // cannot be (the reason went to standard error).
    bool start(Runtime& rt, bool withWindows);
    // Sends `request` and waits for the answer; kFailed with 111 when the
    // bridge is gone or its answer is damaged (the bridge is then ended).
    Answer ask(Runtime& rt, uint32_t request, std::string_view bytes = {});
    // The same, for a request of two texts (a cell reference and a value).
    Answer ask(Runtime& rt, uint32_t request, std::string_view first, std::string_view second);
    // The last request, as the runtime ends (quit or detach): waited for
    // even while FORM0 closes.
    Answer askLast(Runtime& rt, uint32_t request);
    bool running() const { return process_.state() != QProcess::NotRunning; }
    // Ends the bridge: its input closes, and the bridge ends the office.
    void end();

private:
    bool send(uint32_t request, const QByteArray& bytes);
    Answer receive(Runtime& rt);
    Answer broken();
    // The bridge died without ending its office: the runtime ends it.
    void endOrphanedOffice();

    QProcess process_;
    QByteArray buffer_;
    QByteArray request_;  // reused for each request
    bool interruptible_ = true;
    long officeGroup_ = 0;   // from the bridge's kOffice frame
    QString officeProfile_;
};

}  // namespace zx
