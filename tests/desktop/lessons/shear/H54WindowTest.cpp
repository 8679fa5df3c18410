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
#include "tests/lessons/shear/TestCirclesFigures.h"
#include "desktop/LessonWindow.h"
#include "core/LessonTimer.h"
#include "core/Primitives.h"
#include "desktop/TheoryPane.h"
#include "tests/support/TestSupport.h"

namespace kavenor {
namespace {

using namespace circles_test;  // the standard picture, the model after ticks, the axes, the lessons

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
