#pragma once
// Where programs come from and when they start: the appended program or a
// program file (stand-alone), or programs sent over the editor link, started at
// the next tick of the 300 ms start timer.
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

namespace zx {

class EditorLink;
class Runtime;

class Session : public QObject {
    Q_OBJECT
public:
    explicit Session(Runtime& runtime, QObject* parent = nullptr);
    ~Session() override;

    // Editor mode: listen for programs. False when the link cannot be opened.
    bool startEditorLink(QString* error);
    // Stand-alone: runs the loaded program now, then any program CHAIN set up.
    void runStandAlone();
    // Runs every pending start (a program accepted from the editor, or CHAIN).
    void runPending();

    // Called after each complete run (used to exit headless stand-alone runs).
    std::function<void()> afterRun;

    // The receiving end of the editor link (public for tests).
    void acceptProgram(const QByteArray& text);

    // Starts the start timer, once Qt's application object exists.
    void watchForRuns();

private:
    Runtime& rt_;
    QTimer timer1_;
    std::unique_ptr<EditorLink> link_;
    bool running_ = false;
};

}  // namespace zx
