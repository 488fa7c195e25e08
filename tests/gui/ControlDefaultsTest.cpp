// What a new control looks like and how it answers the user before a program
// changes it: its font and size fit its usual captions, an untitled form,
// Enter on a button, a long text in an edit box, a click on a track bar.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <gtest/gtest.h>

#include "GuiHarness.h"

namespace zx::test {
namespace {

// Where a control draws its caption.
QRect captionRoom(QWidget* w)
{
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (!button) return w->contentsRect();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement element = qobject_cast<QCheckBox*>(w)      ? QStyle::SE_CheckBoxContents
                                       : qobject_cast<QRadioButton*>(w) ? QStyle::SE_RadioButtonContents
                                                                        : QStyle::SE_PushButtonContents;
    return w->style()->subElementRect(element, &option, w);
}

TEST(ControlDefaults, UsualCaptionsFitTheDefaultSizes)
{
    struct Caption { const char* kind; const char* caption; };
    const std::vector<Caption> cases = {
        {"CHECK", "Remember me"}, {"CHECK", "Send newsletter"}, {"ALPHA", "First name:"},
        {"ALPHA", "Last name:"},  {"OPTION", "Send newsletter"}, {"BUTTON", "Cancel"},
    };
    GuiRun r;
    std::string program;
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        program += std::string(cases[i].kind) + " " + n + "\nCAPTION " + n + ",\"" + cases[i].caption + "\"\n";
    }
    r.run(program);
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    for (size_t i = 0; i < cases.size(); ++i) {
        QWidget* w = r.widget(static_cast<int>(i + 1));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->font().family().toStdString(), "Liberation Sans") << cases[i].caption;
        EXPECT_EQ(w->font().pointSize(), 8) << cases[i].caption;
        EXPECT_EQ(QFontInfo(w->font()).family().toStdString(), "Liberation Sans") << "fonts-liberation is not installed";
        // The caption's size in the control's font, against the room the
        // control's style gives its text.
        const QSize needed = w->fontMetrics().size(Qt::TextShowMnemonic, QString::fromLatin1(cases[i].caption));
        const QRect room = captionRoom(w);
        EXPECT_LE(needed.width(), room.width()) << cases[i].kind << " " << cases[i].caption;
        EXPECT_LE(needed.height(), room.height()) << cases[i].kind << " " << cases[i].caption;
    }
}

TEST(ControlDefaults, FormWithoutCaptionShowsAnEmptyTitle)
{
    GuiRun r;
    r.run("FORM 1\nFORM 2\nCAPTION 2,\"Two\"\nCAPTION 0,\"\"");
    // The window system replaces a title that is wholly empty with the
    // executable's name; a blank one shows as empty.
    for (int n : {0, 1}) {
        const QString shown = r.widget(n)->windowTitle();
        EXPECT_FALSE(shown.isEmpty()) << n;
        EXPECT_TRUE(shown.trimmed().isEmpty()) << n;
    }
    EXPECT_EQ(r.text("CAPTION$(1)"), "");
    EXPECT_EQ(r.text("CAPTION$(0)"), "");
    EXPECT_EQ(r.text("CAPTION$(2)"), "Two");
    EXPECT_EQ(r.widget(2)->windowTitle().toStdString(), "Two");
}

TEST(ControlDefaults, EnterOnAFocusedButtonClicksIt)
{
    GuiRun r;
    r.run("BUTTON 1\nDIM N\nLABEL C\nON_CLICK 1,C\nEND\nC:\nN=N+1\nRETURN");
    QWidget* button = r.widget(1);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    EXPECT_EQ(r.number("N"), 1);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(r.number("N"), 2);
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(r.number("N"), 3);
}

TEST(ControlDefaults, LongTextShowsItsStart)
{
    GuiRun r;
    r.run("EDIT 1\nCOMBO 2\nDIM T$\nT$=\"The beginning of a text far too long for the box \"+STRING$(40,\"x\")\n"
          "TEXT 1,T$\nTEXT 2,T$");
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    auto* edit = r.widgetAs<QLineEdit>(1);
    auto* combo = r.widgetAs<QComboBox>(2);
    ASSERT_TRUE(edit && combo);
    EXPECT_EQ(edit->cursorPosition(), 0);
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0);
    EXPECT_EQ(r.text("TEXT$(1)").substr(0, 3), "The");
}

TEST(ControlDefaults, ClickOnATrackBarMovesItOnePage)
{
    GuiRun r;
    r.run("TRACK_BAR 1");
    auto* slider = r.widgetAs<QSlider>(1);
    ASSERT_NE(slider, nullptr);
    const QPoint nearEnd(slider->width() - 10, slider->height() / 3);
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, nearEnd);
    EXPECT_EQ(r.number("POSITION(1)"), 2);
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, nearEnd);
    EXPECT_EQ(r.number("POSITION(1)"), 4);
}

TEST(ControlDefaults, AHugeTrackBarRangeDrawsAHundredTicksAtMost)
{
    GuiRun r;
    r.run("TRACK_BAR 1\nMIN 1,-2147483648\nMAX 1,2147483647\nDISPLAY");
    EXPECT_EQ(r.firstError(), 0);
    auto* slider = r.widgetAs<QSlider>(1);
    ASSERT_NE(slider, nullptr);
    const double range = double(slider->maximum()) - slider->minimum();
    EXPECT_LE(range / slider->tickInterval(), 100.0);
    // A small range keeps a tick per page.
    r.run("TRACK_BAR 1\nMAX 1,10");
    slider = r.widgetAs<QSlider>(1);
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->tickInterval(), slider->pageStep());
}

}  // namespace
}  // namespace zx::test
