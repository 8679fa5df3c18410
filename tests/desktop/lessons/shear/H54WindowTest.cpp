// The drained test lesson on the desktop: its pane, and the windows' pictures
// over ticks and openings (for both lessons). The tick sequence, the
// figures and the forms as created are tested without the toolkit
// (tests/lessons/shear/H54Test.cpp).

#include <gtest/gtest.h>

#include <QTextCursor>
#include <memory>
#include <tuple>

#include "course/Lessons.h"
#include "lessons/shear/H54.h"
#include "lessons/shear/H55.h"
#include "lessons/shear/TestCircles.h"
#include "desktop/LessonWindow.h"
#include "core/LessonTimer.h"
#include "core/Primitives.h"
#include "desktop/TheoryPane.h"
#include "tests/support/TestSupport.h"

namespace kavenor {
namespace {

// The standard picture: 332 x nearest(175.5) = 176, the origin of the
// stresses at (83, 88).
constexpr int kW = 332, kH = 176;
constexpr int xa = 83, yc = 88;

CircleTestsModel AfterTicks(int ticks) {
  CircleTestsModel m;
  m.Activate();
  for (int i = 0; i < ticks; ++i) m.Tick();
  return m;
}

Canvas Picture(const CircleTestsModel& m, const TriaxialTests& tests) {
  Canvas c;
  DrawCircleTests(c, m, tests, kW, kH);
  return c;
}

// The picture with the axes alone, drawn here from the primitives.
Canvas AxesOnly() {
  Canvas c;
  c.SetSize(kW, kH);
  c.Rectangle(0, 0, kW, kH);
  DrawArrow(c, 41, yc, 291, yc);
  DrawArrow(c, xa, 30, xa, 146);
  DrawArrow(c, xa, 146, xa, 30);
  return c;
}

// ----------------------------------------------------------------- pane

TEST(H54Pane, LinesAndTheGreekPhi) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(23).RichEdit();
  const QStringList lines = test::PaneLines(pane);
  ASSERT_EQ(lines.size(), 7) << lines.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("Drained triaxial test."));
  for (int i : {1, 3, 5}) EXPECT_EQ(lines[i], QStringLiteral(" "));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("In a drained triaxial test ")));
  EXPECT_TRUE(lines[2].contains(QStringLiteral("relatively high permeability")));
  EXPECT_TRUE(lines[4].startsWith(QStringLiteral("The usual procedure is to perform two tests")));
  EXPECT_TRUE(lines[4].contains(QStringLiteral("remains equal to the cell pressure")));
  // The phi carries only the Symbol typeface; its size stays at 8 pt.
  EXPECT_EQ(lines[6].toStdString(),
            "The two critical circles determine a failure line, from which the cohesion c and "
            "the friction angle \xCF\x86 can be determined.");
  EXPECT_EQ(test::Dressing(pane, 6), "100:\xCF\x86:Symbol:8");
  for (int i = 0; i < 6; ++i) EXPECT_EQ(test::Dressing(pane, i), "") << "line " << i + 1;
  EXPECT_EQ(pane.geometry(), QRect(408, 45, 332, 401));
  EXPECT_EQ(pane.textCursor().position(), 0);
}

// ------------------------------------------------- both lessons' windows

struct CircleLesson {
  int number;
  const char* window;
  const TriaxialTests* tests;
};
const CircleLesson kCircleLessons[] = {{23, "FH54", &kDrainedTests},
                                       {24, "FH55", &kUndrainedTests}};

TEST(TestCirclesWindow, EachOpeningStartsFromTheAxesAndEachTickAddsACircle) {
  Course& course = test::SharedCourse();
  for (const CircleLesson& l : kCircleLessons) {
    SCOPED_TRACE(l.window);
    course.OpenLesson(l.number);
    test::Settle();
    LessonWindow& desk = course.Lesson(l.number);
    auto& w = dynamic_cast<CircleTestsLesson&>(desk.Form());
    EXPECT_EQ(w.Timer()->Interval(), 100);
    EXPECT_EQ(test::ShownArea(desk, kW, kH), test::AsShown(AxesOnly()));

    for (int i = 0; i < 13; ++i) w.Timer()->Fire();
    EXPECT_EQ(std::make_tuple(w.Model().TestNumber, w.Model().CircleCount),
              std::make_tuple(2, 3));
    EXPECT_EQ(test::ShownArea(desk, kW, kH),
              test::AsShown(Picture(AfterTicks(13), *l.tests)));

    // Hidden, the tests run on; the next opening shows the axes alone again.
    w.ReturnButtonClick();
    test::Settle();
    for (int i = 0; i < 30; ++i) w.Timer()->Fire();
    EXPECT_EQ(w.Model().TestNumber, 3);
    course.OpenLesson(l.number);
    test::Settle();
    EXPECT_EQ(std::make_tuple(w.Model().TestNumber, w.Model().CircleCount),
              std::make_tuple(1, 0));
    EXPECT_EQ(test::ShownArea(desk, kW, kH), test::AsShown(AxesOnly()));
    for (int i = 0; i < 20; ++i) w.Timer()->Fire();
    EXPECT_EQ(test::ShownArea(desk, kW, kH),
              test::AsShown(Picture(AfterTicks(20), *l.tests)));
    w.ReturnButtonClick();
    test::Settle();
  }
}

}  // namespace
}  // namespace kavenor
