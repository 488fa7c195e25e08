// zoltravex-editor: the companion editor of the ZOLTRAVEX runtime.
#include <QApplication>
#include <QFileInfo>
#include <cstring>
#include <iostream>

#include "editor/EditorWindow.h"

namespace {

// Written to standard output for --help and to standard error, with exit code 2, for bad
// arguments.
const char kUsage[] =
    "Usage: zoltravex-editor [FILE.bas]\n"
    "The ZOLTRAVEX editor: write programs, run them in the runtime (F9), stop\n"
    "them (Shift+F9), and make stand-alone executables of them.\n"
    "A FILE.bas that does not exist yet is created by the first Save.\n";

}  // namespace

int main(int argc, char** argv)
{
    // Answered before any window system is needed.
    if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
        std::cout << kUsage;
        return 0;
    }
    // More than one argument, or one beginning with '-' other than the help options, is a usage
    // error.
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        std::cerr << kUsage;
        return 2;
    }

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("zoltravex"));
    QApplication::setApplicationName(QStringLiteral("zoltravex-editor"));
    QApplication::setApplicationDisplayName(QStringLiteral("ZOLTRAVEX EDITOR"));

    zx::editor::EditorWindow window;
    if (argc == 2) {
        const QString file = QString::fromLocal8Bit(argv[1]);
        // An existing path is opened. A missing one becomes a new empty program that the first
        // Save creates. The window is shown even when opening fails.
        if (QFileInfo::exists(file)) window.openFile(file);
        else window.startNewFile(file);
    }
    window.show();
    return app.exec();
}
