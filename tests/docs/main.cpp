// The checks of the guide and the reference need a QApplication (they build a
// runtime with every module); they run on the offscreen platform.
#include <QApplication>
#include <gtest/gtest.h>

namespace zx::test {
void registerExampleTests();
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    zx::test::registerExampleTests();
    return RUN_ALL_TESTS();
}
