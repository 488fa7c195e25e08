// The notes example works as its user expects: add, delete, clear.
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include "GuiHarness.h"

namespace zx::test {
namespace {

std::string exampleSource(const char* name)
{
    const std::string here = __FILE__;
    QFile f(QString::fromStdString(here.substr(0, here.rfind("/tests/")) + "/examples/" + name));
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

}  // namespace
}  // namespace zx::test
