#include "app/Session.h"

#include <QCoreApplication>

#include "app/EditorLink.h"
#include "host/Frontend.h"
#include "host/Runtime.h"

namespace zx {

Session::Session(Runtime& runtime, QObject* parent) : QObject(parent), rt_(runtime)
{
    timer1_.setInterval(300);
    connect(&timer1_, &QTimer::timeout, this, &Session::runPending);
}

void Session::watchForRuns()
{
    // Without Qt's application object (a headless run before its windows
    // load) nothing can start a run later: the run in progress is the last.
    if (QCoreApplication::instance() && !timer1_.isActive()) timer1_.start();
}

Session::~Session() = default;

bool Session::startEditorLink(QString* error)
{
    link_ = makeEditorLink(error);
    if (!link_) return false;
    link_->onProgram = [this](const QByteArray& text) { acceptProgram(text); };
    if (!link_->listen(error)) return false;
    rt_.sendToEditor = [this](const std::string& text) { link_->send(text); };
    watchForRuns();
    return true;
}

void Session::acceptProgram(const QByteArray& text)
{
    // A program that arrives while another one runs (from the editor, a
    // stand-alone program, or an event handler of a program that reached its
    // END) is dropped: an editor never starts two runs.
    if (running_ || rt_.standAlone || !rt_.scheduler().requestRun()) return;
    rt_.loadSource(std::string_view(text.constData(), static_cast<size_t>(text.size())));
    rt_.frontend.showMainWindow();
}

void Session::runStandAlone()
{
    rt_.standAlone = true;
    rt_.scheduler().requestRun();
    watchForRuns();
    runPending();
}

void Session::runPending()
{
    if (running_) return;
    while (rt_.scheduler().takeStart()) {
        running_ = true;
        rt_.runProgram();
        running_ = false;
        if (afterRun && !rt_.scheduler().startPending()) afterRun();
    }
}

}  // namespace zx
