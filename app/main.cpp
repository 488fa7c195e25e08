// zoltravex: the runtime's entry point.
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

#include "app/Bundle.h"
#include "app/CommandLine.h"
#include "app/GuiLibrary.h"
#include "app/GuiProxy.h"
#include "app/LazyGuiFrontend.h"
#include "app/LibraryChatter.h"
#include "app/ModuleList.h"
#include "app/Session.h"
#include "host/MainCaption.h"
#include "host/Payload.h"
#include "host/PluginLibrary.h"
#include "host/ReadFile.h"
#include "host/Runtime.h"
#include "host/StopSignals.h"
#include "io/FileSystemQueries.h"

namespace {

std::string executablePath(const char* argv0)
{
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string(argv0);
}

int usageError(const std::string& message)
{
    std::cerr << "zoltravex: " << message << "\n" << "Try 'zoltravex --help' for more information.\n";
    return 2;
}

// Qt wants a private runtime directory and complains on standard error when
// XDG_RUNTIME_DIR is unset (a console login, a container, CI): make one in
// the temporary directory. Its name is not the editor link's socket name,
// which lives in that same directory.
void provideRuntimeDirectory()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const char* tmp = std::getenv("TMPDIR");
    const std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/zoltravex-xdg-" + std::to_string(::getuid());
    ::mkdir(dir.c_str(), 0700);
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return;
    if ((st.st_mode & 0777) != 0700 && ::chmod(dir.c_str(), 0700) != 0) return;
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(dir));
}

QtMessageHandler qtMessageHandler = nullptr;

// Standard error carries the runtime's own messages. Qt's notes and warnings
// (where it keeps its runtime files, a platform without raise(), a sound
// system that is not there ...) concern no program's user; they are shown only
// with ZOLTRAVEX_QT_MESSAGES=1, for whoever works on the runtime itself.
void keepQtChatterOffStderr(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const bool shown = qEnvironmentVariable("ZOLTRAVEX_QT_MESSAGES") == QLatin1String("1");
    const bool chatter = type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg;
    if (chatter && !shown) return;
    if (qtMessageHandler) qtMessageHandler(type, context, message);
}

int cannotReadProgram(const std::string& path)
{
    std::cerr << "zoltravex: cannot read program file " << path << "\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string exe = executablePath(argv[0]);
    std::vector<std::string> args(argv + 1, argv + argc);
    zx::CommandLine cl;
    std::string error;

    auto appended = zx::readAppendedProgram(exe);
    if (appended) {
        // A stand-alone executable: every argument belongs to the program.
        cl.programArgs = args;
        zx::lookForPluginsWithTheRuntime();
        const char* env = std::getenv("ZOLTRAVEX_HEADLESS");
        cl.headless = env && std::string(env) == "1";
    } else {
        if (!zx::parseCommandLine(args, cl, error)) return usageError(error);
        if (const char* env = std::getenv("ZOLTRAVEX_HEADLESS"); env && std::string(env) == "1")
            cl.headless = true;
        if (cl.help) {
            std::cout << zx::usageText();
            return 0;
        }
        if (cl.version) {
            std::cout << "zoltravex " << zx::kMainCaption + 12 << "\n";
            return 0;
        }
        if (cl.bundle) {
            std::string program;
            if (!zx::readWholeFile(cl.programFile, program)) return cannotReadProgram(cl.programFile);
            for (const std::string& resource : cl.resources)
                if (zx::directoryExists(resource)) return usageError("--resource " + resource + ": is a directory, not a file");
            if (!zx::writeBundle(exe, cl.programFile, cl.resources, cl.bundleOutput, error)) {
                std::cerr << "zoltravex: " << error << "\n";
                return 1;
            }
            return 0;
        }
    }

    std::string programText;
    if (!appended && !cl.programFile.empty() && !zx::readWholeFile(cl.programFile, programText))
        return cannotReadProgram(cl.programFile);

    if (cl.headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    provideRuntimeDirectory();
    // Qt 6.4's FFmpeg media backend crashes where no audio device exists:
    // media play through GStreamer unless the user chose otherwise.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    qtMessageHandler = qInstallMessageHandler(keepQtChatterOffStderr);
    zx::routeLibraryChatter();
    zx::installStopSignalHandlers();

    zx::LazyGuiFrontend frontend(argc, argv, cl.headless);
    zx::Runtime runtime(frontend);
    zx::installCoreModules(runtime);
    std::unique_ptr<zx::Module> guiFamilies = zx::makeGuiProxyModule(frontend);
    zx::Module& guiProxy = *guiFamilies;
    runtime.install(std::move(guiFamilies));
    runtime.programArguments.push_back(exe);
    runtime.programArguments.insert(runtime.programArguments.end(), cl.programArgs.begin(), cl.programArgs.end());

    zx::Session session(runtime);
    frontend.onMainWindowClosed = [&] {
        if (!runtime.standAlone) runtime.Send_To_Editor("-2/Close");
        runtime.endProcess(0);
    };

    const bool standAlone = appended || !cl.programFile.empty();
    // A program starts without windows: they load when it first needs them
    // (app/GuiProxy.h), a moment into a run that shows them, or at its end.
    // The editor's runs have them from the start.
    if (!standAlone && !zx::loadGuiFamilies(guiProxy)) return 1;
    if (standAlone) {
        if (appended) runtime.sourceLines = std::move(appended->lines);
        else runtime.loadSource(programText);
        session.afterRun = [&] {
            if (!cl.screenshot.empty()) {
                zx::GuiHost* windows = frontend.windows();
                if (windows) windows->saveScreenshot(runtime, cl.screenshot);
            }
            if (cl.headless) runtime.endProcess(runtime.hadUntrappedError ? 1 : 0);
        };
        session.runStandAlone();
        if (cl.headless) runtime.endProcess(runtime.hadUntrappedError ? 1 : 0);
        // FORM0 stays, with what the run left on it, and the program's event
        // handlers run from Qt's event loop.
        if (!frontend.windows()) return 1;
        session.watchForRuns();
    } else {
        QString linkError;
        if (!session.startEditorLink(&linkError)) {
            std::cerr << "zoltravex: cannot open the editor link: " << linkError.toStdString() << "\n";
            return 1;
        }
    }
    return frontend.windows()->exec();
}
