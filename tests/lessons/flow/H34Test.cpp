/*
 * Tests for the lesson's well cross-section, a still figure drawn from the drawing-area size
 * alone. The layout's worked values are pinned for the default area, and its level rules are
 * checked at several heights. Named pixels and wall scans on the drawn canvas then check the
 * painting against that layout. A last test builds the lesson's form and checks it as a still
 * form.
 */
#include <gtest/gtest.h>

#include "course/Lessons.h"
#include "lessons/flow/H34.h"
#include "lessons/flow/Well.h"
#include "tests/lessons/flow/StillForm.h"
#include "tests/support/FigureTables.h"

namespace kavenor {
namespace {

// The default drawing area, for which the worked values and named pixels below hold.
constexpr int W = 332;
constexpr int H = 195;

// Each call paints a fresh canvas from the size alone, with no model or timer, so tests can redraw
// at any width or height independently.
Canvas Drawn(int width = W, int height = H) {
  Canvas c;
  DrawWell(c, width, height);
  return c;
}

// ------------------------------------------------------------------ figure

TEST(FH34Figure, WorkedGeometryOfTheDrawingArea) {
  const WellGeometry g = WellLayout(W, H);
  const test::WorkedValue cases[] = {
      {"b", g.b, 3},     {"yb", g.yb, 163}, {"ya", g.ya, 115}, {"yg", g.yg, 67},
      {"yl", g.yl, 79},  {"yw", g.yw, 107}, {"xi", g.xi, 27},  {"x1", g.x1, 163},
      {"x2", g.x2, 169}, {"yt", g.yt, 32},  {"xe", g.xe, 229}, {"xa", g.xa, 253},
  };
  test::ExpectWorkedValues(cases);
}

// The table pins b at 1 for widths below 200, then 2 at 200 and 3 at W, so pipes keep a visible
// bore even in narrow areas.
TEST(FH34Figure, PipeHalfWidthIsNeverZero) {
  const struct {
    int width, b;
  } cases[] = {{120, 1}, {199, 1}, {200, 2}, {W, 3}};
  for (const auto& c : cases) EXPECT_EQ(WellLayout(c.width, H).b, c.b) << c.width;
}

TEST(FH34Figure, LevelsOfLakeAndWell) {
  // The lake a quarter of the way from the ground down to the aquifer top,
  // the well's water a fifth of the way from the aquifer top up to the lake.
  for (const int height : {150, 195, 240, 401}) {
    const WellGeometry g = WellLayout(W, height);
    SCOPED_TRACE(height);
    EXPECT_LT(g.yg, g.yl);
    EXPECT_LT(g.yl, g.yw);
    EXPECT_LT(g.yw, g.ya);
    // Integer division truncates; at H = 195, yg = 67 and ya = 115 give yl = (201 + 115) / 4 = 79
    // and yw = (460 + 79) / 5 = 107, the worked values above.
    EXPECT_EQ(g.yl, (3 * g.yg + g.ya) / 4);
    EXPECT_EQ(g.yw, (4 * g.ya + g.yl) / 5);
  }
}

TEST(FH34Figure, DecisivePixelsOfTheCrossSection) {
  const Canvas c = Drawn();
  const test::NamedPixel cases[] = {
      {"border", 0, 0, clBlack},
      {"air", 1, 1, clWhite},
      {"left lake", 10, 100, clBlue},
      {"lake level", 10, 79, clBlack},
      {"above the lake", 10, 78, clWhite},
      {"lake bottom", 10, 162, clBlack},
      {"base layer", 10, 170, clMaroon},
      {"top of the base layer", 10, 163, clBlack},
      {"right lake", 320, 100, clBlue},
      {"right lake's shore", 304, 100, clBlack},
      {"top layer", 100, 90, clMaroon},
      {"ground", 100, 67, clBlack},
      {"above the ground", 100, 66, clWhite},
      {"aquifer", 100, 140, clYellow},
      {"aquifer top", 100, 115, clBlack},
      {"well, left wall", 163, 100, clBlack},
      {"well, right wall", 169, 100, clBlack},
      {"well, right wall in the aquifer", 169, 140, clBlack},
      {"empty part of the well", 166, 90, clWhite},
      {"empty part, beside the right wall", 168, 90, clWhite},
      {"water surface in the well", 166, 107, clBlue},
      {"just above it", 166, 106, clWhite},
      {"water in the well", 168, 140, clBlue},
      {"top layer beside the well", 170, 90, clMaroon},
      {"aquifer beside the well", 170, 140, clYellow},
      {"top of the well", 166, 32, clBlack},
      {"above the well", 166, 31, clWhite},
      {"pipe, upper side", 200, 32, clBlack},
      {"pipe, lower side", 200, 38, clBlack},
      {"inside the pipe", 200, 35, clWhite},
      {"pipe end, upper side", 228, 32, clBlack},
      {"past the pipe's end", 229, 32, clWhite},
      {"arrow tail", 223, 35, clBlack},
      {"before the arrow", 222, 35, clWhite},
      {"arrow", 240, 35, clBlack},
      {"arrow tip", 253, 35, clBlack},
      {"past the tip", 254, 35, clWhite},
      {"upper head stroke", 251, 34, clBlack},
      {"lower head stroke", 251, 36, clBlack},
      {"upper head stroke end", 248, 32, clBlack},
      {"lower head stroke end", 248, 38, clBlack},
  };
  test::ExpectNamedPixels(c, cases);
}

TEST(FH34Figure, BothWellWallsStandFromThePipeToTheBase) {
  // The water and the empty part are filled between the walls, so neither
  // wall is painted over.
  for (const int width : {150, W, 600}) {
    const WellGeometry g = WellLayout(width, H);
    const Canvas c = Drawn(width);
    SCOPED_TRACE(width);
    // The scan starts at yt + 2b, the pipe's lower side (38 at W), and runs down to the base's top
    // yb, so each wall must be unbroken over that span.
    for (int y = g.yt + 2 * g.b; y <= g.yb; ++y) {
      EXPECT_EQ(c.Pixel(g.x1, y), clBlack) << y;
      EXPECT_EQ(c.Pixel(g.x2, y), clBlack) << y;
    }
    // Inside the walls, the row above the water must be white, the water's top row blue, and the
    // row just above the base still blue.
    for (int x = g.x1 + 1; x < g.x2; ++x) {
      EXPECT_EQ(c.Pixel(x, g.yw - 1), clWhite) << x;
      EXPECT_EQ(c.Pixel(x, g.yw), clBlue) << x;
      EXPECT_EQ(c.Pixel(x, g.yb - 1), clBlue) << x;
    }
  }
}

// -------------------------------------------------------------------- form

TEST(FH34Form, HasNoTimerAndRedrawsAtEveryPaint) {
  // The form is built from the course's FH34 entry, and the shared helper checks it against this
  // caption.
  const TFH34 form(*FindLesson("FH34"));
  test::ExpectAStillForm(form, "Flow to a well");
}

}  // namespace
}  // namespace kavenor
