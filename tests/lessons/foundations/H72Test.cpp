#include <gtest/gtest.h>

#include <vector>

#include "lessons/foundations/H72.h"
#include "lessons/foundations/StripLoad.h"
#include "tests/core/CanvasAscii.h"
#include "tests/lessons/FormFixture.h"

namespace kavenor {
namespace {

constexpr int W = 332, H = 195;
// The standard area: cx = 166, y0 = 65, yq = 55, yp = 25.
constexpr int cx = 166, y0 = 65, yq = 55, yp = 25;

Canvas Picture(StripLoadDirection direction) {
  Canvas c;
  DrawStripLoad(c, direction, W, H);
  return c;
}

struct PixelCase {
  int x, y;
  Rgb colour;
  const char* what;
};

void ExpectPixels(const Canvas& c, const std::vector<PixelCase>& cases) {
  for (const PixelCase& p : cases)
    EXPECT_EQ(c.Pixel(p.x, p.y), static_cast<long long>(p.colour))
        << p.what << " at (" << p.x << ", " << p.y << ")\n"
        << test::Ascii(c, p.x - 4, p.y - 3, p.x + 5, p.y + 4);
}

TEST(H72Figure, LevelsOfTheStandardArea) {
  const StripLoadLevels g = StripLoadGeometry(W, H);
  EXPECT_EQ(g.cx, cx);
  EXPECT_EQ(g.y0, y0);
  EXPECT_EQ(g.yq, yq);
  EXPECT_EQ(g.yp, yp);
}

TEST(H72Figure, LastSurchargeArrowIsTheFirstNotLeftOfTheEdge) {
  const struct {
    int width, last;
  } cases[] = {{W, 334}, {330, 330}, {331, 334}, {335, 338}, {6, 6}, {1, 2}};
  for (const auto& c : cases) EXPECT_EQ(LastSurchargeArrow(c.width), c.last) << c.width;
}

// No pixel here lies on a label: the labels are checked on the desktop, where
// the canvas writes text.
TEST(H72Figure, SoilSurchargeAndVerticalLoad) {
  const Canvas c = Picture(StripLoadDirection::Vertical);
  ASSERT_EQ(c.Width(), W);
  ASSERT_EQ(c.Height(), H);
  ExpectPixels(c, {
      {0, 0, clBlack, "border"},
      {1, 1, clWhite, "background"},
      {331, 100, clBlack, "right border"},
      {100, y0, clBlack, "ground surface"},
      {100, y0 + 1, clYellow, "soil"},
      {100, 193, clYellow, "soil above the bottom border"},
      {100, 194, clBlack, "bottom border"},
      // The lines closing the surcharge arrows, broken under the load.
      {0, yq, clBlack, "left surcharge line"},
      {145, yq, clBlack, "left surcharge line's end"},
      {148, yq, clWhite, "no surcharge line under the load"},
      {184, yq, clWhite, "no surcharge line under the load"},
      {187, yq, clBlack, "right surcharge line"},
      {330, yq, clBlack, "right surcharge line"},
      // The line closing the load arrows, from the first to the last.
      {145, yp, clWhite, "left of the load line"},
      {147, yp, clBlack, "load line"},
      {185, yp, clBlack, "load line"},
      {187, yp, clWhite, "right of the load line"},
      {146, yp - 1, clWhite, "above the first load arrow"},
      {148, 40, clWhite, "between two load arrows"},
      // Arrow heads: the strokes run back 5 pixels from the tip, 2 either side.
      {100, 60, clWhite, "end pixels of the head strokes of the arrows at 98 and 102"},
      {100, 61, clBlack, "head strokes of the arrows at 98 and 102"},
      {99, 62, clBlack, "head stroke next to the tip"},
      {100, 62, clWhite, "between two heads"},
  });
  // Every surcharge arrow down from yq to the surface, the ones under the
  // load included; the arrow at 334 is past the edge and the row ends at 330.
  for (int x = 2; x <= 330; x += 4)
    for (int y = yq; y < y0; ++y) ASSERT_EQ(c.Pixel(x, y), clBlack) << x << ", " << y;
  // The load arrows run 40 pixels down from yp.
  for (int x = 146; x <= 186; x += 4)
    for (int y = yp; y < y0; ++y) ASSERT_EQ(c.Pixel(x, y), clBlack) << x << ", " << y;
  EXPECT_EQ(c.Pixel(150, 40), clBlack);
  EXPECT_EQ(c.Pixel(190, 40), clWhite);
}

// -------------------------------------------------------------------- form

// Opened as the menu opens it.
class H72Form : public test::LessonFormTest<TFH72> {
 protected:
  H72Form() : LessonFormTest("FH72") {}
  void SetUp() override { Open(); }
};

TEST_F(H72Form, HasNoTimerAndRedrawsAtEveryPaint) {
  EXPECT_EQ(Form().Panel()->Caption(), "Bearing capacity");
  EXPECT_EQ(Form().Timer(), nullptr);
  EXPECT_TRUE(Form().PaintConnected());
}

}  // namespace
}  // namespace kavenor
