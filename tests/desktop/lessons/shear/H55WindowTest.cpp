// The undrained test lesson on the desktop: its pane. Its circles and
// failure lines are tested without the toolkit (tests/lessons/shear/H55Test.cpp),
// its window with the drained test's.

#include <gtest/gtest.h>

#include <QTextCursor>

#include "desktop/Course.h"
#include "desktop/TheoryPane.h"
#include "tests/support/TestSupport.h"

namespace kavenor {
namespace {

TEST(H55Pane, LinesAndTheGreekPhi) {
  // The pane of lesson 24 is read from the shared course.
  const TheoryPane& pane = *test::SharedCourse().Lesson(24).RichEdit();
  const QStringList lines = test::PaneLines(pane);
  // On a wrong count, the lines found are printed joined by '|' to show where they differ.
  ASSERT_EQ(lines.size(), 7) << lines.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("Undrained triaxial test."));
  // The second, fourth and sixth lines are single-space separators.
  for (int i : {1, 3, 5}) EXPECT_EQ(lines[i], QStringLiteral(" "));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("In an undrained triaxial test pore water")));
  EXPECT_TRUE(lines[2].contains(QStringLiteral("electronic pore pressure meter")));
  EXPECT_TRUE(lines[4].startsWith(QStringLiteral("The usual procedure is to perform two tests")));
  EXPECT_TRUE(lines[4].contains(QStringLiteral("effective stresses")));
  EXPECT_TRUE(lines[4].contains(QStringLiteral("pore water pressure")));
  // The phi is compared as its UTF-8 bytes, since the line is checked as a std::string.
  EXPECT_EQ(lines[6].toStdString(),
            "The two critical circles determine a failure line, from which the cohesion c and "
            "the friction angle \xCF\x86 can be determined.");
  // Only the phi at column 100 is dressed: Symbol face, size left at 8 pt.
  EXPECT_EQ(test::Dressing(pane, 6), "100:\xCF\x86:Symbol:8");
  // An empty dressing means no character of the first six lines has a changed face or size.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(test::Dressing(pane, i), "") << "line " << i + 1;
  EXPECT_EQ(pane.geometry(), QRect(408, 45, 332, 401));
  // Position 0 keeps the caret at the pane's first character.
  EXPECT_EQ(pane.textCursor().position(), 0);
}

}  // namespace
}  // namespace kavenor
