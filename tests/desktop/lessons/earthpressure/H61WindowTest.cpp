// Continua: the point load's arrow and its "P" at several sizes (the letter
// drawn by the face's glyphs), the window's repaints, and the pane: its
// stored symbol font and the plain text composed over it. The half space and
// the form are checked without the toolkit (tests/lessons/earthpressure).

#include <gtest/gtest.h>

#include "lessons/earthpressure/H61.h"
#include "lessons/earthpressure/HalfSpace.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

constexpr int kLesson = 25;

std::string Around(const Canvas& canvas, int x, int y) {
  return "\n" + test::Ascii(canvas, x - 5, y - 5, x + 6, y + 6);
}

bool InkIn(const Canvas& canvas, int l, int t, int r, int b) {
  for (int y = t; y < b; ++y)
    for (int x = l; x < r; ++x)
      if (canvas.Pixel(x, y) == clBlack) return true;
  return false;
}

// The figure with its letter, drawn by the face's glyphs.
TEST(H61Lettering, LoadArrowIsFortyLongWithPRightOfItsTail) {
  struct Size {
    int W, H;
  };
  for (const Size s : {Size{332, 195}, Size{200, 150}, Size{500, 300}}) {
    SCOPED_TRACE(std::to_string(s.W) + " x " + std::to_string(s.H));
    Canvas canvas;
    DrawPointLoad(canvas, s.W, s.H);
    const int x = s.W / 2, yg = s.H / 3;
    EXPECT_EQ(canvas.Pixel(x, yg - 41), clWhite) << Around(canvas, x, yg - 40);
    for (int y = yg - 40; y < yg; ++y) EXPECT_EQ(canvas.Pixel(x, y), clBlack) << y;
    // The head: strokes from the tip back to (x -+ 2, yg - 5).
    EXPECT_EQ(canvas.Pixel(x - 1, yg - 3), clBlack) << Around(canvas, x, yg - 3);
    EXPECT_EQ(canvas.Pixel(x + 1, yg - 3), clBlack) << Around(canvas, x, yg - 3);
    // Nothing but the shaft left of the label, from the tail down the shaft.
    EXPECT_FALSE(InkIn(canvas, x - 8, yg - 45, x, yg - 6)) << Around(canvas, x, yg - 40);
    EXPECT_FALSE(InkIn(canvas, x + 1, yg - 45, x + 2, yg - 6)) << Around(canvas, x, yg - 40);
    // "P" at (x + 2, yg - 40): ink in its cell, none above it.
    EXPECT_TRUE(InkIn(canvas, x + 2, yg - 40, x + 12, yg - 26)) << Around(canvas, x + 5, yg - 35);
    EXPECT_FALSE(InkIn(canvas, x + 1, yg - 45, x + 14, yg - 40));
  }
}

struct H61Window : test::LessonWindowTest<TFH61, kLesson> {
  void SetUp() override { Open(); }
};

TEST_F(H61Window, EveryRepaintDrawsTheSamePicture) {
  EXPECT_EQ(ShownAt(166, 25), clBlack);
  EXPECT_EQ(ShownAt(166, 24), clWhite);
  EXPECT_EQ(ShownAt(1, 66), clOlive);
  ExpectRepaintsAndReopeningKeepThePicture();
}

TEST(H61Pane, PlainLinesOverTheStoredSymbolFont) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLesson).RichEdit();
  EXPECT_EQ(pane.geometry(), QRect(408, 45, 332, 428));
  // The pane's own font is the stored symbol face; the text is not in it.
  test::ExpectPaneFont(pane, "Bookshelf Symbol 2", 12, true);
  test::ExpectPlainRuns(pane);

  const QStringList lines = test::PaneLines(pane);
  ASSERT_EQ(lines.size(), 12) << lines.join(QLatin1Char('|')).toStdString();
  const char* const exact[] = {
      "Stress distributions in continua.",
      " ",
      "The stresses in a soil mass must satisfy : ",
      "1. Equilibrium conditions.",
      "2. Compatibility of strains and displacements. ",
      "3. The stress-strain relations.",
      " ",
  };
  for (int i = 0; i < 7; ++i) EXPECT_EQ(lines[i].toStdString(), exact[i]) << i;
  EXPECT_TRUE(lines[7].startsWith(QStringLiteral("Because the stress-strain relations of soil are so complicated")));
  for (const char* point : {"linear elastic", "first approximation", "Boussinesq and Flamant",
                            "point load", "line load", "superposition", "equilibrium and compatibility"})
    EXPECT_TRUE(lines[7].contains(QLatin1String(point))) << point;
  EXPECT_EQ(lines[8], QStringLiteral(" "));
  EXPECT_TRUE(lines[9].startsWith(QStringLiteral("It should be noted that in such an analysis many soil")));
  for (const char* point : {"stiffness", "increases with depth", "creep", "first approximation"})
    EXPECT_TRUE(lines[9].contains(QLatin1String(point))) << point;
  EXPECT_EQ(lines[10], QStringLiteral(" "));
  EXPECT_EQ(lines[11], QStringLiteral("More realistic computations may be made by a numerical method."));

  // The composition leaves the caret after the last word.
  test::ExpectCaretAtEnd(pane);
}

}  // namespace
}  // namespace kavenor
