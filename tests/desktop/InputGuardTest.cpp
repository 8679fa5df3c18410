// A hidden window acts on no input: keys, clicks and shortcuts still queued
// for a window that has just been hidden are dropped, so the window a person
// sees is the only one that answers.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTest>

#include "tests/support/TestSupport.h"

namespace kavenor {
namespace {

// Lists the visible windows, menu first and then lessons by number; the tests join them with
// spaces and compare against a single name, which also proves that exactly one window is shown.
QStringList visibleWindows(Course& course) {
  QStringList out;
  if (course.Menu().isVisible()) out << course.Menu().objectName();
  for (int n = 1; n <= kLessonCount; ++n)
    if (course.Lesson(n).isVisible()) out << course.Lesson(n).objectName();
  return out;
}

// SetUp leaves any shown lesson through its Menu button, shows the menu and drains queued events;
// TearDown repeats it because the course is shared by every test in the run.
class HiddenWindowInput : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int n = 1; n <= kLessonCount; ++n)
      if (course.Lesson(n).isVisible()) course.Lesson(n).ReturnButtonClick();
    course.Start();
    test::Settle();
  }
  void TearDown() override { SetUp(); }
  Course& course = test::SharedCourse();
};

TEST_F(HiddenWindowInput, KeysAndClicksForAHiddenWindowAreDropped) {
  struct Case {
    const char* name;
    // Leaves the course with the window `open` shown and sends input to a
    // window that was just hidden.
    std::function<void(Course&)> input;
    const char* open;
  };
  // Space on ButtonLesson2 opens lesson 2 and hides the menu; if the Tab and Space that follow
  // still reached the menu, focus would move to the next button and open a second lesson.
  const Case cases[] = {
      {"Tab and Space for the menu, hidden by the lesson it opened",
       [](Course& c) {
         c.Menu().ButtonLesson(2)->setFocus();
         QTest::keyClick(c.Menu().windowHandle(), Qt::Key_Space);
         QTest::keyClick(c.Menu().windowHandle(), Qt::Key_Tab);
         QTest::keyClick(c.Menu().windowHandle(), Qt::Key_Space);
       },
       "FH12"},
      {"a click on a button of the hidden menu",
       [](Course& c) {
         // Lesson 4 is opened first so that the menu is hidden, then the click is aimed at
         // ButtonLesson7's centre in the menu's coordinates and sent through the menu's window.
         c.OpenLesson(4);
         QPushButton* b = c.Menu().ButtonLesson(7);
         QTest::mouseClick(c.Menu().windowHandle(), Qt::LeftButton, {},
                           b->mapTo(&c.Menu(), b->rect().center()));
       },
       "FH14"},
      {"Enter for the Menu button of a lesson left for another",
       [](Course& c) {
         // Lesson 2 is left and lesson 3 is opened, so Return reaching lesson 2's hidden window
         // would press its focused Menu button and show the menu again.
         c.OpenLesson(2);
         c.Lesson(2).ReturnButtonClick();
         c.OpenLesson(3);
         QTest::keyClick(c.Lesson(2).windowHandle(), Qt::Key_Return);
       },
       "FH13"},
      {"Space sent to the hidden menu's focused button itself",
       [](Course& c) {
         c.OpenLesson(5);
         c.Menu().ButtonLesson(9)->setFocus();
         // Sent to the button widget itself rather than to a window, so the input guard is checked
         // on the widget's own events as well.
         QTest::keyClick(c.Menu().ButtonLesson(9), Qt::Key_Space);
       },
       "FH21"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts again from the menu alone.
    SetUp();
    c.input(course);
    test::Settle();
    EXPECT_EQ(visibleWindows(course).join(" ").toStdString(), c.open);
  }
}

// The pane is focused before its window is hidden, so the typed text, Ctrl+A and Delete would
// otherwise edit it or select all of it.
TEST_F(HiddenWindowInput, TypingAndShortcutsForAHiddenPaneChangeNothing) {
  LessonWindow& porosity = course.Lesson(1);
  course.OpenLesson(1);
  porosity.RichEdit()->setFocus();
  porosity.ReturnButtonClick();
  test::Settle();
  const QString before = porosity.RichEdit()->toPlainText();
  QTest::keyClicks(porosity.RichEdit(), QStringLiteral("sand"));
  QTest::keyClick(porosity.windowHandle(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(porosity.windowHandle(), Qt::Key_Delete);
  test::Settle();
  EXPECT_TRUE(porosity.RichEdit()->toPlainText() == before);
  EXPECT_FALSE(porosity.RichEdit()->textCursor().hasSelection());
}

TEST_F(HiddenWindowInput, TheShownWindowStillTakesKeysAndClicks) {
  course.OpenLesson(2);
  test::Settle();
  // Space goes to lesson 2's focused control, its Menu button, and returns to the menu, showing
  // that input to the shown window still gets through.
  QTest::keyClick(course.Lesson(2).windowHandle(), Qt::Key_Space);
  test::Settle();
  EXPECT_EQ(visibleWindows(course).join(" ").toStdString(), "FMainKavenor");
  QPushButton* b = course.Menu().ButtonLesson(3);
  QTest::mouseClick(course.Menu().windowHandle(), Qt::LeftButton, {},
                    b->mapTo(&course.Menu(), b->rect().center()));
  test::Settle();
  EXPECT_EQ(visibleWindows(course).join(" ").toStdString(), "FH13");
}

TEST_F(HiddenWindowInput, ACloseRequestWhileTheExitQuestionEndsLeavesTheMenuShown) {
  // Alt+F4 twice: the second close arrives after No was clicked, before the
  // first question's loop has returned.
  course.Menu().OnExit([] {});
  bool asked = false;
  // The timer fires inside the question's modal loop; it clicks No and then sends a second close
  // request before that loop has returned.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // With no message box up, nothing runs and asked stays false, failing the test.
    if (!box) return;
    asked = true;
    box->button(QMessageBox::No)->click();
    QCloseEvent again;
    QCoreApplication::sendEvent(course.Menu().windowHandle(), &again);
  });
  QCloseEvent first;
  QCoreApplication::sendEvent(course.Menu().windowHandle(), &first);
  test::Settle();
  EXPECT_TRUE(asked);
  EXPECT_EQ(visibleWindows(course).join(" ").toStdString(), "FMainKavenor");
  // Restores the exit handler that the other tests expect from the shared course.
  course.Menu().OnExit([] { QCoreApplication::exit(0); });
}

}  // namespace
}  // namespace kavenor
