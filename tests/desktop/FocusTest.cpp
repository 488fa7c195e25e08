// Keyboard focus across windows: what the user types goes where the program
// gave the focus, even when another window of the program was shown last.
#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "DesktopHarness.h"

namespace zx::test {
namespace {

TEST(Focus, InputOnForm0AfterASecondWindowGetsTheKeys)
{
    DesktopRun r;
    MainWindow& main = r.frontend.mainWindow();
    // Types once INPUT waits for keys.
    QTimer typist;
    bool typed = false;
    QObject::connect(&typist, &QTimer::timeout, [&] {
        if (typed || !r.rt.current || r.rt.current->stmt != Stmt::K_INPUT) return;
        typed = true;
        DesktopRun::settle(200);
        typeLine("hello");
    });
    typist.start(50);
    // Should the keys go elsewhere, INPUT would wait for ever: end it.
    QTimer::singleShot(10000, &main, [&main] { main.hide(); });
    r.run("DIM S$\nFORM 1\nCAPTION 1, \"second\"\nINPUT S$\nPRINT \"[\" + S$ + \"]\"");
    EXPECT_TRUE(typed);
    EXPECT_NE(r.printed.find("[hello]"), std::string::npos) << r.printed;
    EXPECT_EQ(QApplication::activeWindow(), &main);
}

TEST(Focus, SetFocusOnAControlOfAnotherWindowGetsTheKeys)
{
    struct Case { const char* name; const char* program; int edit; };
    const std::vector<Case> cases = {
        {"edit on FORM0, FORM shown last", "EDIT 1\nFORM 2\nSET_FOCUS 1", 1},
        {"edit on a FORM, FORM0 brought to the front",
         "FORM 2\nCOMMAND_TARGET_IS 2\nEDIT 3\nCOMMAND_TARGET_IS 0\nTO_FOREGROUND 0\nSET_FOCUS 3", 3},
    };
    for (const Case& c : cases) {
        DesktopRun r;
        r.run(c.program);
        DesktopRun::settle();
        ASSERT_TRUE(xdotool({"type", "--delay", "30", "abc"})) << c.name;
        DesktopRun::settle();
        auto* edit = qobject_cast<QLineEdit*>(r.widget(c.edit));
        ASSERT_NE(edit, nullptr) << c.name;
        EXPECT_EQ(edit->text(), "abc") << c.name;
        EXPECT_EQ(QApplication::activeWindow(), edit->window()) << c.name;
    }
}

}  // namespace
}  // namespace zx::test
