/*
 * Checks the layered cross-section of lesson FH35 with its standpipe. Worked layout values come
 * from LayersLayout, and pixel colours come from the canvas that DrawLayers fills. Further tests
 * cover how the picture height is shared between three layers and where the water stands in the
 * standpipe compared with the groundwater. Drawn is the single way each test gets a picture: the
 * width is fixed and only the height varies. FirstRowOf locates layer and water tops by scanning
 * one column downward.
 */
#include <gtest/gtest.h>

#include "course/Lessons.h"
#include "lessons/flow/H35.h"
#include "lessons/flow/Layers.h"
#include "tests/lessons/flow/StillForm.h"
#include "tests/support/FigureTables.h"

namespace kavenor {
namespace {

// The width stays the same in every test; only the height is varied, through Drawn's argument.
constexpr int W = 332;
constexpr int H = 195;

// Draws the cross-section into a fresh canvas at the fixed width, so each test gets a picture that
// no other test has touched.
Canvas Drawn(int height = H) {
  Canvas c;
  DrawLayers(c, W, height);
  return c;
}

// The first row at or below `from` in column x with the given colour.
int FirstRowOf(const Canvas& c, int x, int from, Rgb colour) {
  for (int y = from; y < c.Height(); ++y)
    if (c.Pixel(x, y) == colour) return y;
  // Returns -1 when the colour never appears below `from`, so a missing layer makes the equality
  // checks fail rather than crash.
  return -1;
}

// ------------------------------------------------------------------ figure

TEST(FH35Figure, WorkedGeometryOfTheDrawingArea) {
  const LayersGeometry g = LayersLayout(W, H);
  // At 332 x 195 each layer is a third of 195, giving yt = 65 for the clay top and yc = 130 for
  // the lower sand. ys = 0 because 195 divides by 3, and the standpipe spans x1 = 164 to x2 = 168.
  const test::WorkedValue cases[] = {{"yc", g.yc, 130}, {"yt", g.yt, 65},  {"x1", g.x1, 164}, {"x2", g.x2, 168},
               {"yp", g.yp, 162}, {"ys", g.ys, 0},   {"yw", g.yw, 32}};
  test::ExpectWorkedValues(cases);
}

TEST(FH35Figure, DecisivePixelsOfTheCrossSection) {
  const Canvas c = Drawn();
  const test::NamedPixel cases[] = {
      {"border, top left", 0, 0, clBlack},
      {"border, bottom right", 331, 194, clBlack},
      {"border, left", 0, 100, clBlack},
      {"border, right", 331, 100, clBlack},
      {"border under the lower sand", 50, 194, clBlack},
      {"upper sand", 50, 30, clWhite},
      {"above the groundwater", 50, 62, clWhite},
      {"groundwater above the clay", 50, 63, clBlue},
      {"groundwater above the clay", 50, 64, clBlue},
      {"top of the clay", 50, 65, clOlive},
      {"bottom of the clay", 50, 129, clOlive},
      {"inside the right border", 330, 100, clOlive},
      {"top of the lower sand", 50, 130, clYellow},
      {"bottom of the lower sand", 50, 193, clYellow},
      {"standpipe, left wall", 164, 100, clBlack},
      {"standpipe, right wall", 168, 100, clBlack},
      {"standpipe, left wall at the top", 164, 1, clBlack},
      {"standpipe, bottom of the wall", 164, 162, clBlack},
      {"under the standpipe", 164, 163, clYellow},
      {"beside the standpipe in the clay", 163, 100, clOlive},
      {"beside the standpipe in the clay", 169, 100, clOlive},
      {"beside the standpipe above", 163, 50, clWhite},
      {"empty standpipe", 166, 31, clWhite},
      {"water level in the standpipe", 166, 32, clBlue},
      {"water in the standpipe", 165, 50, clBlue},
      {"water in the standpipe", 167, 100, clBlue},
      {"water at the bottom of the standpipe", 166, 161, clBlue},
      {"under the standpipe's water", 166, 162, clYellow},
  };
  test::ExpectNamedPixels(c, cases);
}

// Each row lists the height, the expected clay top and the expected layer thickness. For example,
// 196 gives thirds of 65 with a remainder of 1, so the clay starts at 66 and the upper sand
// carries the extra row.
TEST(FH35Figure, ThreeLayersOfAThirdEachTheTopOneWithTheRemainder) {
  const struct {
    int height, top, third;
  } cases[] = {{195, 65, 65}, {196, 66, 65}, {197, 67, 65}, {300, 100, 100}};
  for (const auto& v : cases) {
    const Canvas c = Drawn(v.height);
    SCOPED_TRACE(v.height);
    const int clay = FirstRowOf(c, 50, 0, clOlive);
    const int sand = FirstRowOf(c, 50, 0, clYellow);
    EXPECT_EQ(clay, v.top);
    EXPECT_EQ(sand - clay, v.third);
    EXPECT_EQ(v.height - sand, v.third);
    // The standpipe runs from the top of the picture, at the remainder.
    const LayersGeometry g = LayersLayout(W, v.height);
    // ys is the remainder of the height divided by 3. For example, 197 leaves 2, so the standpipe
    // starts two rows down.
    EXPECT_EQ(g.ys, v.height % 3);
  }
}

TEST(FH35Figure, StandpipeWaterStandsAboveTheClay) {
  // The head in the lower sand is higher than the groundwater level of the
  // upper sand, which lies on top of the clay: the flow goes upward.
  for (const int height : {150, 195, 197, 400}) {
    const LayersGeometry g = LayersLayout(W, height);
    const Canvas c = Drawn(height);
    SCOPED_TRACE(height);
    // x1 + 2 is the middle column of the pipe (166 at the standard width). Its first blue row is
    // the standpipe's water level.
    EXPECT_EQ(FirstRowOf(c, g.x1 + 2, 1, clBlue), g.yw);
    // In the upper sand the groundwater starts two rows above the clay, as at rows 63 and 64 for
    // yt = 65.
    EXPECT_EQ(FirstRowOf(c, 50, 1, clBlue), g.yt - 2);
    // A smaller row lies higher in the picture, so this checks that the pipe's head stands above
    // the groundwater.
    EXPECT_LT(g.yw, g.yt - 2);
  }
}

// -------------------------------------------------------------------- form

TEST(FH35Form, HasNoTimerAndRedrawsAtEveryPaint) {
  // FindLesson is dereferenced directly, so this test needs the course to hold a row named "FH35".
  const TFH35 form(*FindLesson("FH35"));
  test::ExpectAStillForm(form, "Vertical flow in a layer");
}

}  // namespace
}  // namespace kavenor
