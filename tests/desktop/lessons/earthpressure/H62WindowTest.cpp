// Layered soil: the window's repaints and the pane. The three layers, the
// strip load and the form are checked without the toolkit
// (tests/lessons/earthpressure).

#include <gtest/gtest.h>

#include "lessons/earthpressure/H62.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

// The lesson's index in the shared course, used both by the window fixture and by the pane test,
// so that both look at the same lesson.
constexpr int kLesson = 26;

// Each window test starts with lesson 26 opened, so the first paint is already on the desk before
// any pixel is read.
struct H62Window : test::LessonWindowTest<TFH62, kLesson> {
  void SetUp() override { Open(); }
};

// Three fixed pixels sample the first paint, two black and one yellow, before the helper repaints
// and reopens and compares against that picture.
TEST_F(H62Window, EveryRepaintDrawsTheSamePicture) {
  EXPECT_EQ(ShownAt(146, 45), clBlack);
  EXPECT_EQ(ShownAt(186, 50), clBlack);
  EXPECT_EQ(ShownAt(100, 120), clYellow);
  ExpectRepaintsAndReopeningKeepThePicture();
}

// The pane is taken from the shared course and is read without opening the window.
TEST(H62Pane, PlainLinesOverTheStoredSymbolFont) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLesson).RichEdit();
  EXPECT_EQ(pane.geometry(), QRect(408, 45, 332, 401));
  test::ExpectPaneFont(pane, "Bookshelf Symbol 2", 12, true);
  test::ExpectPlainRuns(pane);

  const QStringList lines = test::PaneLines(pane);
  // An assert rather than an expect, so the indexing below never runs past a shorter list; on
  // failure the lines are printed joined by '|' to show where the breaks fell.
  ASSERT_EQ(lines.size(), 7) << lines.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("Stresses and displacements in layered soils."));
  EXPECT_EQ(lines[1], QStringLiteral(" "));
  EXPECT_EQ(lines[2], QStringLiteral(
      "The stresses and displacements in a non-homogeneous soil, for instance a layered soil, "
      "can only be calculated accurately by numerical methods, and only if the properties of "
      "the layers are well known."));
  EXPECT_EQ(lines[3], QStringLiteral(" "));
  EXPECT_TRUE(lines[4].startsWith(QStringLiteral("In engineering practice a simplified method may ")));
  for (const char* point : {"vertical normal stresses", "homogeneous elastic material",
                            "summing the deformations of all layers", "its own properties",
                            "approximately horizontal layers", "vertical load only"})
    EXPECT_TRUE(lines[4].contains(QLatin1String(point))) << point;
  EXPECT_EQ(lines[5], QString());
  EXPECT_TRUE(lines[6].startsWith(QStringLiteral("In this way the variable properties of the layers")));
  for (const char* point : {"creep", "stress distribution", "ignored."})
    EXPECT_TRUE(lines[6].contains(QLatin1String(point))) << point;

  test::ExpectCaretAtEnd(pane);
}

}  // namespace
}  // namespace kavenor
