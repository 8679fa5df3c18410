#include <gtest/gtest.h>

#include <QImage>

#include "lessons/consolidation/H44.h"
#include "lessons/consolidation/H45.h"
#include "lessons/consolidation/Isochrone.h"
#include "core/LessonTimer.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

constexpr int W = 332, H = 195;
constexpr int kLessonNumber = 19;
constexpr int kConsolidationLesson = 18;

// ---- the theory pane ----

TEST(FH45Pane, LinesAndTheirGreekAndIndexLetters) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLessonNumber).RichEdit();
  const test::PaneLine expected[] = {
      {"Numerical analysis of consolidation.", ""},
      {" ", ""},
      {"The process of one-dimensional consolidation can be analyzed numerically by a finite "
       "difference method. Using a forward finite difference in time and a central finite "
       "difference in z-direction this leads to the algorithm",
       ""},
      {"   p(z,t+Δt) = p(z,t) +", "9:Δ:Symbol:10"},
      {"        α [p(z+Δz,t)-2p(z,t)+p(z-Δz,t)],", "8:α:Symbol:10 15:Δ:Symbol:10 33:Δ:Symbol:10"},
      {"where ", ""},
      {"      α = cv Δt/(Δz)².", "6:α:Symbol:10 11:v:Garamond:8 13:Δ:Symbol:10 17:Δ:Symbol:10"},
      {"The process is stable only if α < 0.5.", "30:α:Symbol:10"},
      {"", ""},
  };
  test::ExpectPaneLines(pane, expected);
  test::ExpectCaretAtStart(pane);
}

// ---- the window ----

struct FH45Window : test::LessonWindowTest<TFH45, kLessonNumber> {};

TEST_F(FH45Window, AsCreated) {
  Course& course = TheCourse();
  TFH45& w = Window();
  // 60 % of the usual pane: nearest(0.6 x (455 - 54)) = 241 pixels.
  EXPECT_EQ(Desk().RichEdit()->height(), 241);
  // Its own state: ticking the consolidation lesson leaves it alone.
  const double before = w.Model().TimeFactor;
  course.Lesson(kConsolidationLesson).Timer()->Fire();
  EXPECT_EQ(w.Model().TimeFactor, before);
}

TEST_F(FH45Window, PictureIsTheConsolidationLessonsAtEqualTime) {
  Course& course = TheCourse();
  course.OpenLesson(kConsolidationLesson);
  test::Settle();
  LessonWindow& consolidation = course.Lesson(kConsolidationLesson);
  for (int i = 0; i < 250; ++i) consolidation.Timer()->Fire();
  const QImage fromConsolidation = test::ShownArea(consolidation);
  consolidation.ReturnButtonClick();
  test::Settle();

  Open();
  TFH45& w = Window();
  EXPECT_EQ(w.Model().TimeFactor, 0);
  for (int i = 0; i < 250; ++i) w.Timer()->Fire();
  EXPECT_NEAR(w.Model().TimeFactor, 0.25, 1e-12);
  EXPECT_EQ(Shown(), fromConsolidation);
  Canvas expected;
  DrawIsochrone(expected, w.Model(), W, H);
  EXPECT_EQ(Shown(), test::AsShown(expected));

  // No paint handler: an expose changes neither the state nor the picture.
  Repaint();
  EXPECT_EQ(Shown(), fromConsolidation);
  Leave();
}

TEST_F(FH45Window, RestartsOnOpeningAndFromADialogButNotFromAnotherApplication) {
  Course& course = TheCourse();
  Open();
  TFH45& w = Window();
  for (int i = 0; i < 30; ++i) w.Timer()->Fire();
  EXPECT_NEAR(w.Model().TimeFactor, 0.03, 1e-12);

  // Focus away to another application and back: the animation goes on.
  course.FocusMovedTo(Desk().windowHandle());
  course.FocusMovedTo(nullptr);
  course.FocusMovedTo(Desk().windowHandle());
  EXPECT_NEAR(w.Model().TimeFactor, 0.03, 1e-12);

  // Back from a dialog of the program: the lesson is activated, and starts again.
  test::FocusBackFromADialog(course, Desk());
  EXPECT_EQ(w.Model().TimeFactor, 0);
  w.Timer()->Fire();
  EXPECT_EQ(w.Model().TimeFactor, 0.001);

  // Reopened from the menu: from the start again.
  for (int i = 0; i < 30; ++i) w.Timer()->Fire();
  Leave();
  Open();
  EXPECT_EQ(w.Model().TimeFactor, 0);
  Leave();
}

TEST_F(FH45Window, RunsWhileHiddenAndStopsAtTen) {
  Open();
  TFH45& w = Window();
  Leave();
  ASSERT_FALSE(Desk().isVisible());
  // 10 000 additions of 0.001 fall just short of 10: one more tick is needed.
  for (int i = 0; i < 10001; ++i) w.Timer()->Fire();
  EXPECT_GE(w.Model().TimeFactor, 10);
  const IsochroneModel stopped = w.Model();
  for (int i = 0; i < 5; ++i) w.Timer()->Fire();
  EXPECT_EQ(w.Model().TimeFactor, stopped.TimeFactor);
  EXPECT_EQ(w.Model().PorePressure, stopped.PorePressure);
  for (int k = 0; k <= 40; ++k) EXPECT_EQ(w.Model().PorePressure[k], 0.0) << k;

  // Opened again, it starts from the beginning.
  Open();
  EXPECT_EQ(w.Model().TimeFactor, 0);
  w.Timer()->Fire();
  EXPECT_EQ(ShownAt(299, 97), clBlue);  // nearly full
  Leave();
}

}  // namespace
}  // namespace kavenor
