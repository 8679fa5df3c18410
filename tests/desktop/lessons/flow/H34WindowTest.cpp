/*
 * Checks lesson 13 of the shared course in its desktop window. The theory pane must hold the fixed
 * lines of the well-flow text with their dressed letters. The drawing area must show the well
 * picture unchanged on opening, on repaint and on reopening.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "lessons/flow/H34.h"
#include "lessons/flow/Well.h"
#include "tests/desktop/lessons/flow/StillPicture.h"
#include "tests/support/TestSupport.h"

namespace kavenor {
namespace {

constexpr int W = 332;
constexpr int H = 195;
constexpr int kLessonNumber = 13;

// Draws the well picture on a fresh canvas. The defaults give the standard 332 x 195 area that the
// window shows.
Canvas Drawn(int width = W, int height = H) {
  Canvas c;
  DrawWell(c, width, height);
  return c;
}

// -------------------------------------------------------------------- pane

TEST(FH34Pane, LinesAndTheirIndexLetters) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLessonNumber).RichEdit();
  // Each entry pairs a line with its dressing. In the formula line the subscript o sits at offsets
  // 8 and 14 (Garamond 8), and π sits at 17 (Symbol 10).
  const test::PaneLine expected[] = {
      {"Flow to a well.", ""},
      {" ", ""},
      {"In the case of radial flow of groundwater to a well in the center of a homogeneous "
       "circular island, the solution of the Laplace equation is :",
       ""},
      {"   h = ho + (Qo/2πkH) ln(r/R),", "8:o:Garamond:8 14:o:Garamond:8 17:π:Symbol:10"},
      {"where", ""},
      {"   h    : groundwater head in aquifer,", ""},
      {"   ho  : water level in lake surrounding the island,", "4:o:Garamond:8"},
      {"   Qo  : discharge of well,", "4:o:Garamond:8"},
      {"   k    : permeability,", ""},
      {"   H   : thickness of aquifer,", ""},
      {"   r    : variable distance from the well,", ""},
      {"   R   : radius of island.", ""},
      {"   ", ""},
      {"The quantity T = kH is called the transmissivity of the aquifer.", ""},
  };
  test::ExpectAllPaneLines(pane, expected);
  test::ExpectCaretAtStart(pane);
}

// ------------------------------------------------------------------ window

TEST(FH34Window, ShowsTheSamePictureAtEveryPaint) {
  test::ExpectTheSamePictureAtEveryPaint(kLessonNumber, test::AsShown(Drawn()));
}

}  // namespace
}  // namespace kavenor
