// Layered soil: the three layers and the strip load at the worked values of
// the 332 x 195 area and at other sizes, and the form that draws them at
// every repaint.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "course/Lessons.h"
#include "lessons/earthpressure/H62.h"
#include "lessons/earthpressure/HalfSpace.h"
#include "tests/core/CanvasAscii.h"

namespace kavenor {
namespace {

std::string Around(const Canvas& canvas, int x, int y) {
  return "\n" + test::Ascii(canvas, x - 5, y - 5, x + 6, y + 6);
}

// ------------------------------------------------------------------ figure

TEST(H62Figure, ThreeLayersBelowTheSurface) {
  Canvas canvas;
  DrawStripLoad(canvas, 332, 195);
  // Surface at 65; the yellow middle layer's box from 97 to 156 (its edges
  // at 97 and 155); the olive above and below it.
  struct Case {
    int y;
    Rgb color;
  };
  const Case column[] = {
      {0, clBlack},   {1, clWhite},    {64, clWhite},   {65, clBlack},   {66, clOlive},
      {96, clOlive},  {97, clBlack},   {98, clYellow},  {154, clYellow}, {155, clBlack},
      {156, clOlive}, {193, clOlive},  {194, clBlack},
  };
  for (int x : {1, 100, 330})
    for (const Case& c : column)
      EXPECT_EQ(canvas.Pixel(x, c.y), c.color) << x << "," << c.y << Around(canvas, x, c.y);
  EXPECT_EQ(canvas.Pixel(0, 120), clBlack);
  EXPECT_EQ(canvas.Pixel(331, 120), clBlack);
}

TEST(H62Figure, StripLoadIsFortyWideTwentyHighAndCentred) {
  struct Size {
    int W, H;
  };
  for (const Size s : {Size{332, 195}, Size{200, 120}, Size{501, 300}}) {
    SCOPED_TRACE(std::to_string(s.W) + " x " + std::to_string(s.H));
    Canvas canvas;
    DrawStripLoad(canvas, s.W, s.H);
    const int cx = s.W / 2, yg = s.H / 3, top = yg - 20;
    // The tails' line, from cx - 20 to cx + 20, and nothing beyond.
    EXPECT_EQ(canvas.Pixel(cx - 21, top), clWhite) << Around(canvas, cx - 20, top);
    EXPECT_EQ(canvas.Pixel(cx + 21, top), clWhite) << Around(canvas, cx + 20, top);
    for (int x = cx - 20; x <= cx + 20; ++x) EXPECT_EQ(canvas.Pixel(x, top), clBlack) << x;
    EXPECT_EQ(canvas.Pixel(cx, top - 1), clWhite);
    // Nine shafts 5 apart down to the surface, white between them above the
    // heads.
    for (int y = top + 1; y < yg - 5; ++y)
      for (int x = cx - 24; x <= cx + 24; ++x) {
        const bool shaft = (x - cx) % 5 == 0 && std::abs(x - cx) <= 20;
        ASSERT_EQ(canvas.Pixel(x, y), shaft ? clBlack : clWhite) << x << "," << y << Around(canvas, x, y);
      }
    for (int i = -4; i <= 4; ++i) {
      const int x = cx + 5 * i;
      EXPECT_EQ(canvas.Pixel(x, yg - 1), clBlack) << x;
      EXPECT_EQ(canvas.Pixel(x - 1, yg - 3), clBlack) << Around(canvas, x, yg - 3);
      EXPECT_EQ(canvas.Pixel(x + 1, yg - 3), clBlack) << Around(canvas, x, yg - 3);
    }
  }
}

// -------------------------------------------------------------------- form

TEST(H62Form, HasNoTimerAndRedrawsAtEveryPaint) {
  const TFH62 form(*FindLesson("FH62"));
  EXPECT_TRUE(form.PaintConnected());
  EXPECT_EQ(form.Timer(), nullptr);
}

}  // namespace
}  // namespace kavenor
