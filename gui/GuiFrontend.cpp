/*
 * Implements the front end on Qt, or on standard input and output when headless. Dialogs use
 * QMessageBox and QInputDialog when a window is shown; headless they print their text and take the
 * first answer. Event processing goes through the scheduler's letMessagesThrough whenever a
 * scheduler is set. INPUT consumes the typed_ buffer that the main window's onCharacter hook
 * fills. WAIT runs a nested event loop that interruptWaits can quit. A zero-interval single-shot
 * timer runs queued handlers once an event loop has control again.
 */
#include "gui/GuiFrontend.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <unistd.h>

#include "gui/MainWindow.h"
#include "gui/SurfaceView.h"
#include "host/Scheduler.h"
#include "host/Text.h"

namespace zx {

// The size is passed along with the data, so zero bytes inside the text are kept.
std::string toLatin1(const QString& s)
{
    const QByteArray b = s.toLatin1();
    return std::string(b.constData(), static_cast<size_t>(b.size()));
}

GuiFrontend::GuiFrontend(bool headless)
    : headless_(headless), main_(std::make_unique<MainWindow>()), printer_(*this, headless)
{
    // Every character typed into the main window is appended here; readTypedLine and
    // takeTypedCharacter take it from the front.
    main_->onCharacter = [this](char c) { typed_.push_back(c); };
    // A single-shot timer with interval 0 fires once control returns to an event loop; calling
    // dispatchSoon again while it is pending restarts the same timer, so the handlers run once.
    dispatchLater_.setSingleShot(true);
    dispatchLater_.setInterval(0);
    QObject::connect(&dispatchLater_, &QTimer::timeout, [this] {
        // Nothing runs until a scheduler is set.
        if (scheduler_) scheduler_->runQueuedHandlers();
    });
}

GuiFrontend::~GuiFrontend() = default;

void GuiFrontend::showErrorBox(const std::string& text)
{
    // The line being echoed is ended first, so the error text does not continue it.
    printer_.endEchoLine();
    writeErrorLine(text);
    if (!headless_) QMessageBox::warning(main_.get(), QString::fromLatin1(kMainCaption), fromLatin1(text));
}

bool GuiFrontend::askYesNo(const std::string& text)
{
    // Headless, the question is printed and answered Yes without reading input.
    if (headless_) {
        writeUtf8(stdout, text);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        return true;
    }
    // Any result other than No, a box closed without a choice included, counts as Yes.
    return QMessageBox::warning(main_.get(), QString::fromLatin1(kMainCaption), fromLatin1(text),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
        != QMessageBox::No;
}

void GuiFrontend::pumpOnce(QEventLoop::ProcessEventsFlags flags, int maxMs)
{
    // A maxMs of 0 means no time limit for the pass.
    auto pass = [flags, maxMs] {
        if (maxMs > 0) QCoreApplication::processEvents(flags, maxMs);
        else QCoreApplication::processEvents(flags);
    };
    // With a scheduler the pass runs inside its letMessagesThrough; without one it runs directly.
    if (scheduler_) scheduler_->letMessagesThrough(pass);
    else pass();
}

void GuiFrontend::letMessagesThrough()
{
    pumpOnce(QEventLoop::AllEvents, 0);
}

void GuiFrontend::letRepaintsThrough()
{
    // User input too: among it is the window manager's request to close a
    // window. What it notifies is queued until a handler may run.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void GuiFrontend::pause(int ms)
{
    // The loop ends after ms milliseconds, or earlier when interruptWaits quits it.
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    // The outer loop is saved and restored, so a WAIT inside a handler that runs during another
    // WAIT gets its own loop; interruptWaits quits only the innermost one.
    QEventLoop* outer = pauseLoop_;
    pauseLoop_ = &loop;
    loop.exec();
    pauseLoop_ = outer;
}

void GuiFrontend::waitForMessages(int ms)
{
    // Sleeps until something happens; the timer makes sure that is soon.
    QTimer wake;
    wake.setSingleShot(true);
    // The timer lives only for this call; its timeout is an event, so processEvents returns after
    // at most about ms milliseconds, earlier if something else arrives.
    wake.start(ms);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void GuiFrontend::interruptWaits()
{
    // Null when no WAIT is running, and then there is nothing to quit.
    if (pauseLoop_) pauseLoop_->quit();
}

void GuiFrontend::closeMainWindow()
{
    // Without a close hook the window is only hidden; a waiting readTypedLine then sees it
    // invisible and returns false.
    if (main_->onClose) main_->onClose();  // ends the process
    else main_->hide();
}

void GuiFrontend::showMainWindow()
{
    main_->showFramed();
}

void GuiFrontend::resetMainWindow()
{
    main_->resetForRun();
    printPosition.reset();
}

bool GuiFrontend::readTypedLine(std::string& out, bool echo)
{
    out.clear();
    // The input source hook gets the first chance; when it supplies the line, neither standard
    // input nor typed keys are read.
    if (readFromInputSource && readFromInputSource(out)) return true;
    if (headless_) {
        std::fflush(stdout);
        std::string line;
        if (!std::getline(std::cin, line)) return false;
        // Drops the carriage return of a CRLF line ending.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out = utf8ToLatin1IfValid(line);
        // The typed line and its Enter, as the window would have echoed them.
        if (echo) imprime(out, true);
        imprime(std::string(), false);
        return true;
    }
    focusWithWindow(main_.get());
    // Characters typed before INPUT started are not part of the entry; those
    // typed quickly one after another all are.
    typed_.clear();
    for (;;) {
        while (typed_.empty()) {
            // Returns false when the window has closed or waits are interrupted; out keeps the
            // characters gathered so far.
            if (!main_->isVisible() || (scheduler_ && scheduler_->waitsInterrupted())) return false;
            // Sleeps until something happens (a time limit here would make
            // Qt poll instead of wait).
            waitingForKeys_ = true;
            // waitingForKeys_ is true only during this pump, so code running inside it can tell
            // that INPUT is waiting for keys.
            pumpOnce(QEventLoop::WaitForMoreEvents, 0);
            waitingForKeys_ = false;
        }
        const char c = typed_.front();
        typed_.erase(0, 1);
        // Enter ends the entry and is not added to it; characters typed after it stay in typed_
        // for the next read.
        if (c == '\r') break;
        if (c == '\b') {
            // Backspace takes back the last character of the entry and its echo.
            if (!out.empty()) {
                // With out "ab", a backspace unprints "b" and leaves "a"; a backspace on an empty
                // entry does nothing.
                if (echo) printer_.unprint(out.substr(out.size() - 1));
                out.pop_back();
            }
            continue;
        }
        out.push_back(c);
        if (echo) imprime(std::string(1, c), true);
    }
    // Ends the echoed line once Enter has been read.
    imprime(std::string(), false);
    return true;
}

void GuiFrontend::messageBox(const std::string& text)
{
    if (headless_) {
        writeUtf8(stdout, text);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        return;
    }
    QMessageBox::information(main_.get(), QString::fromLatin1(kMainCaption), fromLatin1(text));
}

int GuiFrontend::messageDialog(DialogKind kind, bool yesNo, const std::string& text)
{
    if (headless_) {
        messageBox(text);
        return 1;  // the first button: OK or Yes
    }
    // The integer value of kind picks the icon: 0 Information, 1 Warning, 2 Critical, 3 Question.
    static const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning,
                                              QMessageBox::Critical, QMessageBox::Question};
    QMessageBox box(icons[static_cast<int>(kind)], QString::fromLatin1(kMainCaption), fromLatin1(text),
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, main_.get());
    // 1 for OK or Yes, 2 for No, 0 for any other result.
    switch (box.exec()) {
    case QMessageBox::Ok:
    case QMessageBox::Yes: return 1;
    case QMessageBox::No: return 2;
    default: return 0;
    }
}

bool GuiFrontend::inputDialog(const std::string& caption, const std::string& prompt, const std::string& defaultText,
                              std::string& out)
{
    if (headless_) {
        // Headless, only the prompt is printed; caption and default text are not used.
        messageBox(prompt);
        std::fflush(stdout);
        std::string line;
        if (!std::getline(std::cin, line)) return false;  // input has ended: as if cancelled
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out = utf8ToLatin1IfValid(line);
        return true;
    }
    bool ok = false;
    const QString text = QInputDialog::getText(main_.get(), fromLatin1(caption), fromLatin1(prompt), QLineEdit::Normal,
                                               fromLatin1(defaultText), &ok);
    // On cancel out keeps its previous value.
    if (ok) out = toLatin1(text);
    return ok;
}

void GuiFrontend::terminate(int exitCode)
{
    // _exit skips atexit handlers and static destructors, and stdio buffers are not flushed, so
    // both streams are flushed first.
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(exitCode);
}

bool GuiFrontend::saveScreenshot(const QString& path)
{
    // The windows are looked at now: their surfaces paint what they hold.
    SurfaceView::setNobodyLooks(false);
    QRect bounds;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows)
        if (w->isVisible()) bounds = bounds.united(w->frameGeometry());
    // With no visible window, as when headless, the main window's geometry gives the size.
    if (bounds.isEmpty()) bounds = main_->geometry();
    QImage shot(bounds.size(), QImage::Format_RGB32);
    shot.fill(Qt::white);
    QPainter p(&shot);
    // Each grab is placed relative to the union's top-left by its client geometry; frames are not
    // grabbed, so their area stays white.
    auto paint = [&](QWidget* w) { p.drawPixmap(w->geometry().topLeft() - bounds.topLeft(), w->grab()); };
    // FORM0 is painted first so the other windows lie on top of it.
    paint(main_.get());
    for (QWidget* w : windows)
        if (w != main_.get() && w->isVisible()) paint(w);
    p.end();
    return shot.save(path, "PNG");
}

}  // namespace zx
