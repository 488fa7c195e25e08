// zoltravex-editor: the companion editor of the ZOLTRAVEX runtime.
#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include "editor/EditorWindow.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("zoltravex"));
    QApplication::setApplicationName(QStringLiteral("zoltravex-editor"));
    QApplication::setApplicationDisplayName(QStringLiteral("ZOLTRAVEX EDITOR"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The ZOLTRAVEX editor: write programs, run them (F9), make executables."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("FILE.bas"), QStringLiteral("The program to open."));
    parser.process(app);

    zx::editor::EditorWindow window;
    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty()) {
        if (QFileInfo::exists(files.first())) window.openFile(files.first());
        else window.startNewFile(files.first());
    }
    window.show();
    return app.exec();
}
