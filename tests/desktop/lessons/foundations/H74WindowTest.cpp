// The cone penetration test: the theory pane and the window's timer and
// activation, with the picture it shows. The tick cycle, the end of the test,
// the picture and its workers, and the form before its first activation are
// tested without the toolkit (tests/lessons/foundations/H74Test.cpp).

#include <gtest/gtest.h>

#include <QTextCursor>

#include "lessons/foundations/H74.h"
#include "core/LayoutMetrics.h"
#include "core/LessonTimer.h"
#include "desktop/LessonWindow.h"
#include "tests/support/TestSupport.h"

namespace kavenor {
namespace {

// The standard 332 x 195 area: cx = 166, yp = 48.
constexpr int cx = 166, yp = 48;

// ---------------------------------------------------------------- pane

TEST(H74Pane, Lines) {
  test::SharedCourse();
  const TheoryPane& pane = *test::SharedCourse().Lesson(34).RichEdit();
  const QStringList lines = test::PaneLines(pane);
  // Asserts the line count first, so the fixed indexes below stay in range.
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines[0], "Cone Penetration Test.");
  for (int i : {1, 3, 5}) EXPECT_EQ(lines[i], " ");
  // Each long paragraph is checked only by its beginning and its end.
  struct Paragraph {
    int line;
    const char* begins;
    const char* ends;
  };
  const Paragraph paragraphs[] = {
      {2, "The cone penetration test (CPT) is a ",
       "failure load of a pile can easily be calculated from the CPT-value."},
      {4, "It is also possible to measure the friction ", "foundation pile."},
      {6, "The CPT can also be used to determine the ", "empirical correlations."},
  };
  for (const Paragraph& p : paragraphs) {
    EXPECT_TRUE(lines[p.line].startsWith(QString::fromUtf8(p.begins))) << p.line;
    EXPECT_TRUE(lines[p.line].endsWith(QString::fromUtf8(p.ends))) << p.line;
  }
  EXPECT_TRUE(lines[2].contains(QString::fromUtf8("10 cm²")));

  // Plain text throughout, and the caret after the last character.
  for (const TheoryPane::Run& run : pane.Runs()) {
    EXPECT_EQ(run.family, "MS Sans Serif") << "at " << run.start;
    EXPECT_EQ(run.size, 8) << "at " << run.start;
    EXPECT_FALSE(run.italic || run.underline) << "at " << run.start;
  }
  // Unlike most lessons, here the caret rests after the last character, with nothing selected.
  EXPECT_EQ(pane.textCursor().position(), pane.toPlainText().size());
  EXPECT_FALSE(pane.textCursor().hasSelection());
}

// -------------------------------------------------------------- window

LessonWindow& Desk() { return test::SharedCourse().Lesson(34); }
// Returns the lesson window's form as the cone-test form. dynamic_cast on a reference throws
// std::bad_cast if the form is of another type.
TFH74& Lesson() { return dynamic_cast<TFH74&>(Desk().Form()); }

// Reads the pixel at (x, y) of the drawing area, offset by the layout's area origin. A fully
// transparent pixel gives -1 so it never equals a colour. Otherwise the alpha is masked off so the
// value compares with the colour constants.
long long Shown(const LessonWindow& w, int x, int y) {
  const LayoutMetrics& m = Layout();
  const QRgb p = w.Surface().pixel(m.AreaLeft + x, m.AreaTop + y);
  return qAlpha(p) == 0 ? -1 : static_cast<long long>(p & 0xFFFFFF);
}

// Crops the window surface to the drawing area, for whole-picture comparisons.
QImage ShownArea(const LessonWindow& w) {
  const LayoutMetrics& m = Layout();
  return w.Surface().copy(m.AreaLeft, m.AreaTop, m.AreaWidth, m.AreaHeight);
}

TEST(H74Window, OpeningDrawsTheFirstPictureAndTheTickSetsTheInterval) {
  Course& course = test::SharedCourse();
  course.OpenLesson(34);
  test::Settle();
  LessonWindow& desk = Desk();
  TFH74& w = Lesson();
  EXPECT_EQ(w.Timer()->Interval(), 200);
  EXPECT_EQ(w.Model().RodCount, 1);
  // White at yp - 23 but silver at yp - 21, both at cx + 33, places the upper edge of the silver
  // drawing between those two rows.
  EXPECT_EQ(Shown(desk, cx, yp - 5), static_cast<long long>(clSilver));
  EXPECT_EQ(Shown(desk, cx + 33, yp - 21), static_cast<long long>(clSilver));
  EXPECT_EQ(Shown(desk, cx + 33, yp - 23), static_cast<long long>(clWhite));

  // The expected interval after each tick is 1000 after the 9th, 18th and 19th ticks, and 200
  // after all the others.
  const int intervals[19] = {200, 200, 200, 200, 200, 200, 200, 200, 1000, 200,
                             200, 200, 200, 200, 200, 200, 200, 1000, 1000};
  for (int tick = 0; tick < 19; ++tick) {
    w.Timer()->Fire();
    EXPECT_EQ(w.Timer()->Interval(), intervals[tick]) << "after tick " << tick + 1;
  }
  EXPECT_EQ(w.Model().RodCount, 2);
  EXPECT_EQ(Shown(desk, cx, yp - 4), static_cast<long long>(clSilver)) << "the picture follows";
  // Returns to the menu, so the next test opens the lesson from the menu.
  course.Lesson(34).ReturnButtonClick();
}

TEST(H74Window, TestGoesOnHiddenAndOpeningRestartsIt) {
  Course& course = test::SharedCourse();
  course.OpenLesson(34);
  LessonWindow& desk = Desk();
  TFH74& w = Lesson();
  for (int i = 0; i < 50; ++i) w.Timer()->Fire();
  w.ReturnButtonClick();
  // The timer is fired directly while the window is hidden. With the 50 earlier ticks, 250 ticks
  // in all take the test to its end with 12 rods.
  for (int i = 0; i < 200; ++i) w.Timer()->Fire();
  EXPECT_EQ(w.Model().TestRunning, 0) << "the hidden test ran to its end";
  EXPECT_EQ(w.Model().RodCount, 12);

  // Reopening resets the model: the test runs again with one rod, no push step and a 200 ms
  // interval.
  course.OpenLesson(34);
  test::Settle();
  EXPECT_EQ(w.Model().TestRunning, 1);
  EXPECT_EQ(w.Model().RodCount, 1);
  EXPECT_EQ(w.Model().PushStep, 0);
  EXPECT_EQ(w.Timer()->Interval(), 200);
  EXPECT_EQ(Shown(desk, cx + 33, yp - 21), static_cast<long long>(clSilver)) << "a full pile";
  EXPECT_EQ(Shown(desk, cx, yp - 5), static_cast<long long>(clSilver)) << "one rod";
  w.ReturnButtonClick();
}

TEST(H74Window, RepaintsNeitherRestartNorBlankTheFinishedTest) {
  Course& course = test::SharedCourse();
  course.OpenLesson(34);
  LessonWindow& desk = Desk();
  TFH74& w = Lesson();
  for (int i = 0; i < 5; ++i) w.Timer()->Fire();
  w.SystemRepaint();
  // Five ticks give push step 5, and the repaint leaves it there.
  EXPECT_EQ(w.Model().PushStep, 5) << "a repaint does not restart the push";

  for (int i = 0; i < 250; ++i) w.Timer()->Fire();
  ASSERT_EQ(w.Model().TestRunning, 0);
  // Keeps the end picture to check that one more tick and an expose leave it unchanged.
  const QImage end = ShownArea(desk);
  EXPECT_EQ(Shown(desk, cx - 18, yp - 10), static_cast<long long>(clRed)) << "arm hangs down";
  w.Timer()->Fire();
  w.SystemRepaint();
  test::Settle();
  EXPECT_EQ(ShownArea(desk), end) << "the last picture stays after an expose";
  w.ReturnButtonClick();
}

}  // namespace
}  // namespace kavenor
