// Continua: the half space under the point load at the worked values of the
// 332 x 195 area, and the form that draws it at every repaint. The load's
// "P" needs the face's glyphs: it is checked with the window's tests.

#include <gtest/gtest.h>

#include <string>

#include "course/Lessons.h"
#include "lessons/earthpressure/H61.h"
#include "lessons/earthpressure/HalfSpace.h"
#include "tests/core/CanvasAscii.h"

namespace kavenor {
namespace {

std::string Around(const Canvas& canvas, int x, int y) {
  return "\n" + test::Ascii(canvas, x - 5, y - 5, x + 6, y + 6);
}

// ------------------------------------------------------------------ figure

TEST(H61Figure, HalfSpaceBelowAThirdOfTheHeight) {
  Canvas canvas;
  DrawPointLoad(canvas, 332, 195);
  ASSERT_EQ(canvas.Width(), 332);
  ASSERT_EQ(canvas.Height(), 195);
  struct Case {
    int x, y;
    Rgb color;
    const char* what;
  };
  const Case cases[] = {
      {0, 0, clBlack, "frame, top left"},       {331, 0, clBlack, "frame, top right"},
      {1, 1, clWhite, "above the ground"},      {1, 64, clWhite, "just above the surface"},
      {1, 65, clBlack, "the surface"},          {1, 66, clOlive, "the soil"},
      {330, 193, clOlive, "the soil's far corner"}, {331, 150, clBlack, "the soil's right edge"},
      {100, 194, clBlack, "the soil's bottom edge"}, {0, 150, clBlack, "the soil's left edge"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(canvas.Pixel(c.x, c.y), c.color) << c.what << Around(canvas, c.x, c.y);
}

// -------------------------------------------------------------------- form

TEST(H61Form, HasNoTimerAndRedrawsAtEveryPaint) {
  const TFH61 form(*FindLesson("FH61"));
  EXPECT_TRUE(form.PaintConnected());
  EXPECT_EQ(form.Timer(), nullptr);
}

}  // namespace
}  // namespace kavenor
