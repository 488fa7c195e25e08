#pragma once
// The Qt front end: FORM0, dialogs, the message pump and printing. With
// `headless` no window is shown, printed text also goes to standard output,
// errors go to standard error and dialogs take their first answer.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QString>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "host/Frontend.h"

namespace zx {

class MainWindow;
class SurfaceView;

class GuiFrontend : public Frontend {
public:
    explicit GuiFrontend(bool headless);
    ~GuiFrontend() override;

    MainWindow& mainWindow() { return *main_; }
    bool headless() const { return headless_; }

    void showErrorBox(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    void letMessagesThrough() override;
    void letRepaintsThrough() override;
    void pause(int ms) override;
    // While on (FORM0 is being closed), WAIT and INPUT stop waiting at once.
    void setWaitsInterrupted(bool on);
    void showMainWindow() override;
    void resetMainWindow() override;
    void imprime(const std::string& text, bool stayOnLine) override;
    // Prints on a drawing surface at the print position and moves the position.
    void printOnSurface(SurfaceView& view, const std::string& text, bool stayOnLine);
    // Positions far outside any surface are kept as the farthest a surface
    // could use, so that pixel arithmetic on them never overflows.
    void setPrintPosition(double x, double y) override { printX_ = farthestPrint(x); printY_ = farthestPrint(y); }
    double printX() const override { return printX_; }
    double printY() const override { return printY_; }
    bool readTypedLine(std::string& out, bool echo) override;
    // True while INPUT waits for keys typed into FORM0.
    bool waitingForKeys() const { return waitingForKeys_; }
    void messageBox(const std::string& text) override;
    int messageDialog(DialogKind kind, bool yesNo, const std::string& text) override;
    bool inputDialog(const std::string& caption, const std::string& prompt, const std::string& defaultText,
                     std::string& out) override;
    void terminate(int exitCode) override;

    // Saves a picture of the visible windows (FORM0 first) as PNG.
    bool saveScreenshot(const QString& path);

    // True while window messages are being let through at a point where the
    // program allows event handlers to run.
    bool pumping() const { return pumping_ > 0; }
    // Called after every pass over the window messages (runs queued handlers).
    std::function<void()> afterMessages;
    // Prints on a print target other than FORM0; false leaves the text to FORM0.
    std::function<bool(const std::string& text, bool stayOnLine)> printToTarget;
    // Takes back `text`, the last thing printed (on the same line) on a print
    // target other than FORM0; false leaves it to FORM0.
    std::function<bool(const std::string& text)> unprintFromTarget;
    // Reads INPUT from an edit box or combo box; false when FORM0 is the source.
    std::function<bool(std::string& out)> readFromInputSource;
    // Whether INPUT now reads a control rather than keys typed into FORM0.
    std::function<bool()> inputSourceIsControl;
    bool inputFromControl() const override { return inputSourceIsControl && inputSourceIsControl(); }
    // The key buffer of FORM0 (INKEY$): its first character, -1 when empty;
    // the buffer is emptied.
    int takeTypedCharacter()
    {
        const int c = typed_.empty() ? -1 : static_cast<unsigned char>(typed_.front());
        typed_.clear();
        return c;
    }
    // Tests: every printed text is also appended here, lines ended by "\n".
    std::string* printCapture = nullptr;


private:
    bool headless_;
    std::unique_ptr<MainWindow> main_;
    double printX_ = 0, printY_ = 0;
    static double farthestPrint(double v) { return std::isnan(v) ? 0 : std::clamp(v, -1e6, 1e6); }
    std::string typed_;  // characters typed into FORM0 and not taken yet
    bool stdoutLineOpen_ = false;
    bool waitingForKeys_ = false;
    int pumping_ = 0;
    QElapsedTimer lastPrintPump_;
    bool waitsInterrupted_ = false;
    QEventLoop* pauseLoop_ = nullptr;  // the loop of the WAIT in progress
    void pumpOnce(QEventLoop::ProcessEventsFlags flags, int maxMs);
    // Takes back the echo of a typed character.
    void unprint(const std::string& text);
    void letMessagesThroughBeforePrint();
};

// Latin-1 bytes to a Qt string and back.
inline QString fromLatin1(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
std::string toLatin1(const QString& s);

}  // namespace zx
