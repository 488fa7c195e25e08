// zoltravex: the runtime's entry point.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

#include "app/ModuleList.h"
#include "gui/GuiFrontend.h"
#include "gui/MainWindow.h"
#include "host/Bundle.h"
#include "host/CommandLine.h"
#include "host/Payload.h"
#include "host/Runtime.h"
#include "host/Session.h"

namespace {

std::string executablePath(const char* argv0)
{
    char buffer[4096];
    // readlink does not add a terminating NUL, so only n bytes are used. A failure or an empty
    // result falls back to argv[0].
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, static_cast<size_t>(n)) : std::string(argv0);
}

int usageError(const std::string& message)
{
    // Usage errors exit with status 2, and a failed bundle with status 1.
    std::cerr << "zoltravex: " << message << "\n" << "Try 'zoltravex --help' for more information.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::string exe = executablePath(argv[0]);
    std::vector<std::string> args(argv + 1, argv + argc);
    zx::CommandLine cl;
    std::string error;

    // An appended program is looked for first. When one is present, the command line is never
    // parsed as options.
    auto appended = zx::readAppendedProgram(exe);
    if (appended) {
        // A stand-alone executable: every argument belongs to the program.
        cl.programArgs = args;
        const char* env = std::getenv("ZOLTRAVEX_HEADLESS");
        cl.headless = env && std::string(env) == "1";
    } else {
        if (!zx::parseCommandLine(args, cl, error)) return usageError(error);
        // The environment variable can switch headless mode on but never off, and only the exact
        // value "1" counts.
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
        // Bundling finishes and exits before Qt is started.
        if (cl.bundle) {
            if (!zx::writeBundle(exe, cl.programFile, cl.resources, cl.bundleOutput, error)) {
                std::cerr << "zoltravex: " << error << "\n";
                return 1;
            }
            return 0;
        }
    }

    std::string programText;
    // Without a program file there is nothing to read, and the editor link is used instead.
    if (!appended && !cl.programFile.empty() && !zx::readWholeFile(cl.programFile, programText)) {
        std::cerr << "zoltravex: cannot read program file " << cl.programFile << "\n";
        return 2;
    }

    // A platform the user has already chosen is kept.
    if (cl.headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // Qt wants a private runtime directory; make one rather than warn on every start.
        const std::string dir = "/tmp/zoltravex-runtime-" + std::to_string(::getuid());
        ::mkdir(dir.c_str(), 0700);
        struct stat st {};
        // A failed mkdir is ignored because the directory may already exist. It is used only if
        // stat shows that the current user owns it.
        if (::stat(dir.c_str(), &st) == 0 && st.st_uid == ::getuid()) {
            ::chmod(dir.c_str(), 0700);
            qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(dir));
        }
    }
    QApplication app(argc, argv);
    // The application ends through frontend.terminate in onClose, not when its last window closes.
    app.setQuitOnLastWindowClosed(false);

    zx::GuiFrontend frontend(cl.headless);
    zx::Runtime runtime(frontend);
    zx::installModules(runtime, &frontend);
    runtime.headless = cl.headless;
    // The program sees the executable path as its first argument, followed by its own arguments.
    runtime.programArguments.push_back(exe);
    runtime.programArguments.insert(runtime.programArguments.end(), cl.programArgs.begin(), cl.programArgs.end());

    zx::Session session(runtime);
    frontend.mainWindow().onClose = [&] {
        if (!runtime.standAlone) runtime.Send_To_Editor("-2/Close");
        // Closing the trace here ends the file before the process terminates.
        runtime.trace.close();
        frontend.terminate(0);
    };

    const bool standAlone = appended || !cl.programFile.empty();
    if (standAlone) {
        if (appended) runtime.sourceLines = std::move(appended->lines);
        else runtime.loadSource(programText);
        session.afterRun = [&] {
            if (!cl.screenshot.empty() && !frontend.saveScreenshot(QString::fromStdString(cl.screenshot)))
                std::cerr << "zoltravex: cannot save the screenshot " << cl.screenshot << "\n";
            // In headless mode, an untrapped error gives exit status 1.
            if (cl.headless) frontend.terminate(runtime.hadUntrappedError ? 1 : 0);
        };
        // The zero-delay timer starts the run only once app.exec has started the event loop.
        QTimer::singleShot(0, &session, [&] { session.runStandAlone(); });
    } else {
        QString linkError;
        if (!session.startEditorLink(&linkError)) {
            std::cerr << "zoltravex: cannot open the editor link: " << linkError.toStdString() << "\n";
            return 1;
        }
    }
    return app.exec();
}
