#include <gtest/gtest.h>

#include "lessons/foundations/H73.h"
#include "lessons/foundations/StripLoad.h"
#include "tests/core/CanvasAscii.h"
#include "tests/lessons/FormFixture.h"

namespace kavenor {
namespace {

constexpr int W = 332, H = 195;
// The standard area: cx = 166, y0 = 65, yq = 55, yp = 25.
constexpr int y0 = 65, yq = 55, yp = 25;

Canvas Inclined() {
  Canvas c;
  DrawStripLoad(c, StripLoadDirection::Inclined, W, H);
  return c;
}

struct PixelCase {
  int x, y;
  Rgb colour;
  const char* what;
};

TEST(H73Figure, InclinedLoadWithWideHeads) {
  const Canvas c = Inclined();
  const PixelCase cases[] = {
      {0, 0, clBlack, "border"},
      {100, y0 + 1, clYellow, "soil"},
      // Each load arrow leans 5 pixels to the right over its 40 pixels: the
      // first from (141, 25) to (146, 65).
      {141, yp, clBlack, "tail of the first load arrow"},
      {141, 28, clBlack, "first load arrow, near its tail"},
      {142, 28, clWhite, "right of the first load arrow's tail"},
      {146, 64, clBlack, "first load arrow, at its tip"},
      {181, yp, clBlack, "tail of the last load arrow"},
      {186, 64, clBlack, "last load arrow, at its tip"},
      // The line closing the tails, from cx - 25 to cx + 15.
      {140, yp, clWhite, "left of the load line"},
      {160, yp, clBlack, "load line"},
      {180, yp, clBlack, "load line's end"},
      {182, yp, clWhite, "right of the load line"},
      // The first arrow's wide head: its first stroke runs from the tip to
      // (147, 59), one pixel above where a plain head's stroke would end.
      {147, 60, clBlack, "first head stroke, past a plain head's end"},
      {147, 59, clWhite, "end pixel of the first head stroke"},
      // The surcharge lines either side of the load, as in the vertical one.
      {145, yq, clBlack, "left surcharge line's end"},
      {148, yq, clWhite, "no surcharge line under the load"},
      {187, yq, clBlack, "right surcharge line"},
  };
  for (const PixelCase& p : cases)
    EXPECT_EQ(c.Pixel(p.x, p.y), static_cast<long long>(p.colour))
        << p.what << " at (" << p.x << ", " << p.y << ")\n"
        << test::Ascii(c, p.x - 4, p.y - 3, p.x + 5, p.y + 4);
}

TEST(H73Figure, DiffersFromTheVerticalLoadOnlyAboveTheSurface) {
  Canvas vertical;
  DrawStripLoad(vertical, StripLoadDirection::Vertical, W, H);
  const Canvas inclined = Inclined();
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (vertical.Pixel(x, y) != inclined.Pixel(x, y)) {
        ASSERT_GE(x, 140) << y;
        ASSERT_LE(x, 190) << y;
        ASSERT_GE(y, yp) << x;
        ASSERT_LT(y, y0) << x;
      }
}

// -------------------------------------------------------------------- form

// Opened as the menu opens it.
class H73Form : public test::LessonFormTest<TFH73> {
 protected:
  H73Form() : LessonFormTest("FH73") {}
  void SetUp() override { Open(); }
};

TEST_F(H73Form, HasNoTimerAndRedrawsAtEveryPaint) {
  EXPECT_EQ(Form().Panel()->Caption(), "Brinch Hansen");
  EXPECT_EQ(Form().Timer(), nullptr);
  EXPECT_TRUE(Form().PaintConnected());
}

}  // namespace
}  // namespace kavenor
