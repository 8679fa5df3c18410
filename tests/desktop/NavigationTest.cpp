/*
 * Drives the shared course through clicks, keys, window-system closes and dialogs, checking which
 * top-level windows are visible after each step. The Navigation fixture hides any open lesson and
 * starts the course, so each test begins with only the menu shown. It also swaps the menu's exit
 * handler for a counter and afterwards restores one that quits the application. Modal message
 * boxes are answered by answerNextDialog. It must be called before the click that opens the box,
 * since its queued callback runs inside the box's own event loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QClipboard>
#include <QScreen>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <random>

#include "core/LessonTimer.h"
#include "tests/support/TestSupport.h"

namespace kavenor {
namespace {

// The names of the top-level windows of the course that are visible.
QStringList visibleWindows(Course& course) {
  // The menu comes first, then the lessons in number order; the tests expect exactly one name in
  // this list.
  QStringList out;
  if (course.Menu().isVisible()) out << course.Menu().objectName();
  for (int n = 1; n <= 36; ++n)
    if (course.Lesson(n).isVisible()) out << course.Lesson(n).objectName();
  return out;
}

// Answers the next message box with `button`, keeping its text and buttons.
struct DialogAnswer {
  QString title, text;
  QList<QMessageBox::StandardButton> buttons;
  QRect geometry;
  bool seen = false;
};
void answerNextDialog(QMessageBox::StandardButton button, DialogAnswer* answer,
                      std::function<void()> whileOpen = {}) {
  // A zero-delay single shot runs when an event loop next processes events; when the click opens a
  // modal box, that is the box's own loop, so the box is already the active modal widget.
  QTimer::singleShot(0, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // With no modal box open nothing is recorded and seen stays false, which the tests assert on.
    if (!box) return;
    answer->seen = true;
    answer->title = box->windowTitle();
    answer->text = box->text();
    answer->geometry = box->frameGeometry();
    // Buttons are recorded in the order the box returns them, which the exit question test
    // compares with Yes then No.
    for (QAbstractButton* b : box->buttons()) answer->buttons << box->standardButton(b);
    // whileOpen runs while the box is still modal, so it can test what the modality blocks.
    if (whileOpen) whileOpen();
    // Clicking the chosen button closes the box and lets the call that opened it return.
    box->button(button)->click();
  });
}

class Navigation : public ::testing::Test {
 protected:
  void SetUp() override {
    // Counting exits instead of quitting keeps a Yes answer from ending the test run.
    course.Menu().OnExit([this] { ++exits; });
    // Any lesson a previous test left shown is returned through its Menu button, so the menu is
    // the only window at the start.
    for (int n = 1; n <= 36; ++n)
      if (course.Lesson(n).isVisible()) course.Lesson(n).ReturnButtonClick();
    course.Start();
    test::Settle();
  }
  // Code after this fixture gets a handler that quits the application again.
  void TearDown() override { course.Menu().OnExit([] { QCoreApplication::exit(0); }); }
  // The course is shared across tests, so its state carries over; SetUp resets only which windows
  // are visible.
  Course& course = test::SharedCourse();
  int exits = 0;
};

TEST_F(Navigation, LessonButtonShowsTheLessonWithMenuFocusedAndMenuReturns) {
  course.Menu().ButtonLesson(10)->click();
  test::Settle();
  LessonWindow& darcy = course.Lesson(10);
  // Lesson 10 is the window named FH31.
  EXPECT_EQ(visibleWindows(course), QStringList{"FH31"});
  // Focus starts on the Menu button, which lets Enter or Space return at once.
  EXPECT_EQ(darcy.focusWidget(), darcy.ReturnButton());
  darcy.ReturnSpeed()->click();
  EXPECT_EQ(visibleWindows(course), QStringList{"FMainKavenor"});
}

TEST_F(Navigation, EnterOrSpaceRightAfterOpeningGoesBackToTheMenu) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    course.OpenLesson(3);
    test::Settle();
    QWidget* focused = course.Lesson(3).focusWidget();
    ASSERT_EQ(focused, course.Lesson(3).ReturnButton());
    // The key goes straight to the focused button; the lesson is opened again for each key.
    QTest::keyClick(focused, key);
    test::Settle();
    EXPECT_EQ(visibleWindows(course), QStringList{"FMainKavenor"}) << key;
  }
}

TEST_F(Navigation, WindowSystemCloseOfALessonActsAsItsMenuButton) {
  course.OpenLesson(20);
  test::Settle();
  // close() returns false because the close is refused; the lesson is hidden as if Menu were
  // clicked.
  EXPECT_FALSE(course.Lesson(20).close());
  test::Settle();
  EXPECT_EQ(visibleWindows(course), QStringList{"FMainKavenor"});
}

TEST_F(Navigation, WindowSystemCloseOfTheMenuAsksTheExitQuestion) {
  DialogAnswer answer;
  answerNextDialog(QMessageBox::No, &answer);
  // With the question answered No, the menu refuses the close, no exit is counted and the menu
  // stays shown.
  EXPECT_FALSE(course.Menu().close());
  EXPECT_TRUE(answer.seen);
  EXPECT_EQ(answer.text, kExitQuestion);
  EXPECT_EQ(exits, 0);
  EXPECT_EQ(visibleWindows(course), QStringList{"FMainKavenor"});
}

TEST_F(Navigation, ExitQuestionYesEndsTheProgramAndNoChangesNothing) {
  DialogAnswer no, yes;
  // The button's geometry is kept to check that a No answer leaves the layout as it was.
  const QRect before = course.Menu().ButtonLesson(7)->geometry();
  answerNextDialog(QMessageBox::No, &no);
  course.Menu().BitBtnEinde()->click();
  EXPECT_EQ(no.text, "Are you sure you want to exit the program now?");
  EXPECT_EQ(no.buttons, (QList<QMessageBox::StandardButton>{QMessageBox::Yes, QMessageBox::No}));
  EXPECT_EQ(exits, 0);
  EXPECT_EQ(course.Menu().ButtonLesson(7)->geometry(), before);
  answerNextDialog(QMessageBox::Yes, &yes);
  // The speed button asks the same question; Yes calls the exit handler once.
  course.Menu().SpeedButtonEinde()->click();
  EXPECT_TRUE(yes.seen);
  EXPECT_EQ(exits, 1);
}

TEST_F(Navigation, HelpBoxShowsTheCourseTextAndBlocksTheLessonButtons) {
  DialogAnswer answer;
  bool openedWhileModal = false;
  answerNextDialog(QMessageBox::Ok, &answer, [&] {
    // A click through the window system, which keeps modal dialogs modal.
    QPushButton* button = course.Menu().ButtonLesson(5);
    // QTest::mouseClick on the QWindow is delivered through the window system, where modality
    // applies; calling click() on the button directly would bypass it.
    QTest::mouseClick(course.Menu().windowHandle(), Qt::LeftButton, {},
                      button->mapTo(&course.Menu(), button->rect().center()));
    test::Settle();
    openedWhileModal = course.Lesson(5).isVisible();
  });
  course.Menu().SpeedButtonHelp()->click();
  ASSERT_TRUE(answer.seen);
  EXPECT_FALSE(openedWhileModal);
  EXPECT_EQ(answer.title, "Kavenor");
  EXPECT_EQ(answer.text,
            "Kavenor\n\nThis is a program to show the main principles of soil mechanics.  By "
            "clicking on a button various topics will be presented, by text and graphics.\n\n");
  EXPECT_EQ(answer.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
  EXPECT_EQ(visibleWindows(course), QStringList{"FMainKavenor"});
}

// Both dialogs come up in the middle of the screen, wherever the menu is.
TEST_F(Navigation, DialogsAreCentredOnTheScreenWithTheMenuInACorner) {
  const QPoint home = course.Menu().pos();
  // This is the centre of the screen the menu is on, which the dialogs must match wherever the
  // menu is moved.
  const QPoint centre = course.Menu().screen()->geometry().center();
  struct Case {
    QAbstractButton* button;
    QMessageBox::StandardButton answer;
  };
  const Case cases[] = {{course.Menu().SpeedButtonHelp(), QMessageBox::Ok},
                        {course.Menu().BitBtnEinde(), QMessageBox::No}};
  for (const QPoint corner : {QPoint(0, 0), QPoint(200, 100)}) {
    course.Menu().move(corner);
    for (const Case& c : cases) {
      DialogAnswer answer;
      answerNextDialog(c.answer, &answer);
      c.button->click();
      ASSERT_TRUE(answer.seen);
      // A Manhattan distance of at most 1 allows for rounding when a size is odd.
      EXPECT_LE((answer.geometry.center() - centre).manhattanLength(), 1)
          << answer.text.toStdString() << " at " << answer.geometry.x() << ','
          << answer.geometry.y();
    }
  }
  // The menu is moved back so later tests see it at its first position.
  course.Menu().move(home);
  EXPECT_EQ(exits, 0);
}

// The welcome text takes the focus by a click, so it can be selected and
// copied, but it stays read-only and out of the tab order.
TEST_F(Navigation, TheMemoTakesFocusByAClickAndStaysReadOnly) {
  auto* memo = course.Menu().findChild<QPlainTextEdit*>("MemoMain");
  ASSERT_TRUE(memo);
  const QString text = memo->toPlainText();
  QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
  test::Settle();
  EXPECT_TRUE(memo->hasFocus());
  // Ctrl+A then Ctrl+C selects and copies the whole text, so the clipboard must hold all of it.
  QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), text);
  // Typing and Delete leave the text unchanged because the memo is read-only.
  QTest::keyClicks(memo, "typed");
  QTest::keyClick(memo, Qt::Key_Delete);
  EXPECT_EQ(memo->toPlainText(), text);
  course.Menu().BitBtnEinde()->setFocus();
  // 40 Tab presses exceed the 37 tab stops, so the focus goes around the whole chain without
  // landing on the memo.
  for (int i = 0; i < 40; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), memo) << i;
  }
  EXPECT_EQ(visibleWindows(course), QStringList{"FMainKavenor"});
}

TEST_F(Navigation, ExactlyOneWindowIsVisibleThroughRandomUse) {
  // A fixed seed makes the 300 steps the same on every run.
  std::mt19937 random(2026);
  std::vector<QRect> layout;
  for (int n = 1; n <= 36; ++n) layout.push_back(course.Menu().ButtonLesson(n)->geometry());
  QString expected = "FMainKavenor";
  for (int step = 0; step < 300; ++step) {
    const int action = static_cast<int>(random() % 5);
    // Find returns null while the menu is expected, so the first branch acts on the menu.
    LessonWindow* open = course.Find(expected);
    if (!open) {
      // Actions 0 to 2 open a random lesson; 3 shows help, and 4 asks the exit question, which is
      // answered No.
      if (action <= 2) {
        const int n = 1 + static_cast<int>(random() % 36);
        course.Menu().ButtonLesson(n)->click();
        expected = course.Lesson(n).objectName();
      } else {
        DialogAnswer answer;
        answerNextDialog(action == 3 ? QMessageBox::Ok : QMessageBox::No, &answer);
        if (action == 3)
          course.Menu().SpeedButtonHelp()->click();
        else
          course.Menu().BitBtnEinde()->click();
        ASSERT_TRUE(answer.seen);
      }
    } else {
      // A few ticks, then one of the three ways back.
      if (open->Timer())
        for (int i = 0; i < 3; ++i) open->Timer()->Fire();
      // Action 0 uses the Menu button, 1 the speed button, and 2 to 4 the window-system close.
      if (action == 0) open->ReturnButton()->click();
      else if (action == 1) open->ReturnSpeed()->click();
      else open->close();
      expected = "FMainKavenor";
    }
    test::Settle();
    ASSERT_EQ(visibleWindows(course), QStringList{expected}) << "step " << step;
  }
  EXPECT_EQ(exits, 0);
  // No step may move a lesson button.
  for (int n = 1; n <= 36; ++n) EXPECT_EQ(course.Menu().ButtonLesson(n)->geometry(), layout[n - 1]);
}

}  // namespace
}  // namespace kavenor
