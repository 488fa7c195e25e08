#pragma once
// The Qt front end: FORM0, dialogs, the message pump and typed input; printing
// goes through its Printer. With `headless` no window is shown, printed text
// also goes to standard output, errors go to standard error and dialogs take
// their first answer.
#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "gui/print/Printer.h"
#include "host/Frontend.h"

namespace zx {

class MainWindow;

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
    void waitForMessages(int ms) override;
    void interruptWaits() override;
    void dispatchSoon() override { dispatchLater_.start(); }
    void closeMainWindow() override;
    void showMainWindow() override;
    void resetMainWindow() override;
    void imprime(const std::string& text, bool stayOnLine) override { printer_.print(text, stayOnLine); }
    Printer& printer() { return printer_; }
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

private:
    bool headless_;
    std::unique_ptr<MainWindow> main_;
    Printer printer_;
    std::string typed_;  // characters typed into FORM0 and not taken yet
    bool waitingForKeys_ = false;
    QEventLoop* pauseLoop_ = nullptr;  // the loop of the WAIT in progress
    // Runs queued handlers once the window loop has control again. When they
    // still cannot start (it fired in a dialog's own loop), it is not started
    // again: that would spin as long as the dialog stays open. Letting
    // messages through and the end of the run try again.
    QTimer dispatchLater_;
    void pumpOnce(QEventLoop::ProcessEventsFlags flags, int maxMs);
};

// Latin-1 bytes to a Qt string and back.
inline QString fromLatin1(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
std::string toLatin1(const QString& s);

}  // namespace zx
