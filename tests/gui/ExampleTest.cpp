// The notes example works as its user expects: add, delete, clear.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "GuiHarness.h"
#include "io/midi/Midi.h"
#include "io/midi/RecordingMidiOutput.h"

namespace zx::test {
namespace {

std::string exampleSource(const char* name)
{
    QFile f(QString(ZX_EXAMPLES_DIR) + "/" + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

TEST(Example, NotesAddsDeletesAndClears)
{
    GuiRun r;
    const std::string source = exampleSource("notes.bas");
    ASSERT_FALSE(source.empty());
    r.run(source);
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    auto* edit = r.widgetAs<QLineEdit>(10);
    auto* list = r.widgetAs<QListWidget>(13);
    ASSERT_TRUE(edit && list);
    EXPECT_EQ(list->count(), 2);
    QTest::keyClicks(edit, "Apples");
    QTest::mouseClick(r.widget(11), Qt::LeftButton);
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "Apples");  // the list keeps its notes sorted
    EXPECT_EQ(edit->text(), "");
    list->setCurrentRow(1);
    QTest::mouseClick(r.widget(12), Qt::LeftButton);
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), "Call Anna");
    qobject_cast<QAction*>(r.state().objects.find(3)->element.data())->trigger();
    EXPECT_EQ(list->count(), 0);
    EXPECT_TRUE(r.errors.empty());
}

TEST(Example, FormTakesANameMovesFocusAndSavesOnClose)
{
    const std::string source = exampleSource("form.bas");
    ASSERT_FALSE(source.empty());
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    TypedRun r;
    // The first name is typed into FORM0 after the second window has opened.
    r.run(source, "Ada");
    // What the runtime sent to the editor link, without the caption messages.
    auto errors = [&r] {
        std::string all;
        for (const std::string& e : r.errors)
            if (e.empty() || e[0] != '-') all += e + "\n";
        return all;
    };
    ASSERT_EQ(errors(), "");
    GuiState& s = r.rt.extension<GuiState>();
    auto* first = qobject_cast<QLineEdit*>(s.widgetOf(3));
    auto* last = qobject_cast<QLineEdit*>(s.widgetOf(5));
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->text(), "Ada");
    QWidget* form = s.widgetOf(1);
    EXPECT_EQ(form->focusWidget(), last);
    QTest::keyClicks(last, "Lovelace");
    QTest::keyClick(last, Qt::Key_Return);  // on to the Save button
    EXPECT_EQ(form->focusWidget(), s.widgetOf(7));
    QTest::keyClick(s.widgetOf(6), Qt::Key_Space);  // the newsletter box
    // Closing the main window saves the entry.
    r.frontend.mainWindow().close();
    // The close handler starts once the close request has been delivered.
    QFile saved(dir.filePath("signup.txt"));
    for (int i = 0; i < 200 && !saved.exists(); ++i) QTest::qWait(10);
    EXPECT_EQ(errors(), "");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toStdString(), "Ada\r\nLovelace\r\nnewsletter: yes\r\n");
    QDir::setCurrent(previous);
}

TEST(Example, SpritesGameMovesRocksAndTheShipOnArrowKeys)
{
    GuiRun r;
    const std::string source = exampleSource("sprites.bas");
    ASSERT_FALSE(source.empty());
    r.run(source);
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    EXPECT_EQ(r.number("NUMBER_SPRITES"), 6);
    const double rockX = r.number("SPRITE_X_POSITION(11)"), shipX = r.number("SPRITE_X_POSITION(2)");
    // The right arrow held down for a few ticks of the 16 ms timer.
    QTest::keyPress(&r.frontend.mainWindow(), Qt::Key_Right);
    r.settle(200);
    QTest::keyRelease(&r.frontend.mainWindow(), Qt::Key_Right);
    r.settle(50);
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    EXPECT_NE(r.number("SPRITE_X_POSITION(11)"), rockX);
    EXPECT_GT(r.number("SPRITE_X_POSITION(2)"), shipX + 8);
}

TEST(Example, PianoPlaysItsKeysWithTheChosenInstrumentAndVolume)
{
    const std::string source = exampleSource("piano.bas");
    ASSERT_FALSE(source.empty());
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    GuiRun r;
    auto log = std::make_shared<MidiLog>();
    r.rt.install(makeMidiModule(recordingMidiOpener(log)));
    r.run(source);
    ASSERT_TRUE(r.errors.empty()) << r.errors[0];
    // The chime the program wrote: a WAV header and 3200 samples.
    EXPECT_EQ(QFileInfo(dir.filePath("chime.wav")).size(), 44 + 3200);
    auto* list = r.widgetAs<QListWidget>(21);
    auto* volume = r.widgetAs<QSlider>(23);
    ASSERT_TRUE(list && volume);
    QTest::mouseClick(r.widget(1), Qt::LeftButton);  // C
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(5)).center());
    volume->setValue(64);
    QTest::mouseClick(r.widget(9), Qt::LeftButton);  // C#
    QTest::mouseClick(r.widget(25), Qt::LeftButton);  // the chime
    r.settle(50);
    EXPECT_TRUE(r.errors.empty()) << r.errors[0];
    std::vector<uint32_t> sent;
    for (const MidiLogEntry& e : log->sent) sent.push_back(e.message);
    // Middle C at velocity 100, the violin (program 40), C sharp at 64.
    EXPECT_EQ(sent, (std::vector<uint32_t>{0x643C90, 0x643C80, 0x28C0, 0x403D90, 0x403D80}));
    QDir::setCurrent(previous);
}

}  // namespace
}  // namespace zx::test
