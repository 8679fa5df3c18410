#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "lessons/consolidation/H41.h"
#include "lessons/consolidation/Oedometer.h"
#include "tests/lessons/FormFixture.h"
#include "tests/lessons/consolidation/FigureChecks.h"

namespace kavenor {
namespace {

using checks::ExpectPixels;

constexpr int W = 332, H = 195;

Canvas Drawn(void (*draw)(Canvas&, int, int)) {
  Canvas canvas;
  draw(canvas, W, H);
  return canvas;
}

// ---- the apparatus ----

TEST(FH41Figure, Apparatus) {
  const Canvas c = Drawn(DrawOedometer);
  ASSERT_EQ(c.Width(), W);
  ASSERT_EQ(c.Height(), H);
  ExpectPixels(c, {
      // the white field and its border
      {0, 0, clBlack}, {W - 1, 60, clBlack}, {5, 5, clWhite},
      // the water, x 33 .. 298 and y 125 .. 189, its outline down the
      // inner sides of the walls and along the bottom
      {50, 125, clBlue}, {50, 124, clWhite}, {298, 150, clBlue}, {50, 189, clBlue},
      {33, 150, clBlack}, {299, 150, clBlack}, {50, 190, clBlack},
      // the silver walls and bottom, outlined outside
      {30, 150, clSilver}, {32, 125, clBlack}, {29, 150, clBlack}, {28, 150, clWhite},
      {301, 150, clSilver}, {300, 125, clBlack}, {303, 150, clBlack}, {304, 150, clWhite},
      {100, 191, clSilver}, {100, 193, clSilver}, {100, 194, clBlack},
      // the ring's walls at x 83 .. 86 and 246 .. 249, standing in the water
      {82, 170, clBlue}, {83, 170, clBlack}, {84, 170, clSilver}, {85, 170, clSilver},
      {86, 170, clBlack}, {249, 170, clBlack}, {247, 170, clSilver}, {250, 170, clBlue},
      {83, 187, clBlack}, {84, 188, clBlue},
      // the bottom stone y 185 .. 190, the sample 143 .. 184, the plate 137 .. 142
      {100, 185, clBlack}, {100, 187, clOlive}, {87, 187, clBlack}, {245, 187, clBlack},
      {100, 184, clYellow}, {87, 160, clYellow}, {245, 160, clYellow}, {100, 143, clYellow},
      {100, 142, clBlack}, {100, 140, clOlive}, {100, 137, clBlack}, {87, 140, clBlack},
      {245, 140, clBlack}, {246, 141, clBlack}, {100, 136, clBlue},
      // the loading rod x 163 .. 168, y 39 .. 136, and the load arrow
      {163, 80, clBlack}, {165, 80, clSilver}, {167, 80, clSilver}, {168, 80, clBlack},
      {162, 80, clWhite}, {169, 80, clWhite}, {165, 39, clBlack}, {165, 136, clBlack},
      {166, 3, clWhite}, {166, 4, clBlack}, {166, 38, clBlack}, {164, 33, clBlack},
      {168, 33, clBlack}, {163, 33, clWhite}, {169, 33, clWhite},
  });
}

TEST(FH41Figure, RingWallsAreNotMirrorImages) {
  // The left wall's slanted top rises to y 139, the right one's to y 140.
  const Canvas c = Drawn(DrawOedometer);
  ExpectPixels(c, {{86, 139, clBlack}, {86, 138, clBlue}, {246, 140, clBlack},
                   {246, 139, clBlue}, {83, 148, clBlack}, {249, 148, clBlack}});
  int leftTop = -1, rightTop = -1;
  for (int y = 130; y < 150 && (leftTop < 0 || rightTop < 0); ++y) {
    if (leftTop < 0 && c.Pixel(86, y) == clBlack) leftTop = y;
    if (rightTop < 0 && c.Pixel(246, y) == clBlack) rightTop = y;
  }
  EXPECT_EQ(rightTop - leftTop, 1);
}

// ---- the graphs ----

TEST(FH41Figure, LinearGraphGridAndCurve) {
  const Canvas c = Drawn(DrawLinearResult);
  ExpectPixels(c, {
      // the top line reaches one past the right grid line
      {41, 32, clBlack}, {305, 32, clBlack}, {306, 32, clWhite},
      // columns at 41 + nearest(13.2 i): 41, 54, 107, 173, 305
      {41, 100, clBlack}, {54, 100, clBlack}, {53, 100, clWhite}, {55, 100, clWhite},
      {173, 150, clBlack}, {305, 150, clBlack}, {306, 150, clWhite}, {41, 162, clBlack},
      // rows at 32 + nearest(6.55 i); 65.5 rounds to the even 66 (row 98)
      {47, 39, clBlack}, {47, 38, clWhite}, {60, 98, clBlack}, {60, 97, clWhite},
      {200, 163, clBlack}, {304, 163, clBlack}, {305, 163, clWhite}, {40, 163, clWhite},
      // the red curve, two pixels wide, from (41, 163) through
      // P(1) = (61, 160), P(9) = (107, 134), P(20) = (128, 97), P(39) = (147, 35)
      {41, 163, clRed}, {42, 164, clRed}, {61, 160, clRed}, {62, 161, clRed},
      {107, 134, clRed}, {128, 97, clRed}, {129, 98, clRed}, {147, 35, clRed},
      // cells away from the curve stay white
      {200, 100, clWhite}, {47, 35, clWhite},
  });
}

TEST(FH41Figure, LinearCurvePoints) {
  const StressStrainFrame f = LinearFrameOf(W, H);
  EXPECT_EQ(f.top, 32);
  EXPECT_EQ(f.bottom, 163);
  EXPECT_EQ(f.mid, 97);
  EXPECT_EQ(f.left, 41);
  EXPECT_EQ(f.right, 305);
  struct Case {
    int i;
    Point p;
  };
  // x = 41 + nearest(66 log10(i + 1)), y = 163 - nearest(3.275 i)
  const Case cases[] = {{0, {41, 163}}, {1, {61, 160}},   {4, {87, 150}},  {7, {101, 140}},
                        {9, {107, 134}}, {27, {137, 75}}, {32, {141, 58}}, {40, {147, 32}}};
  for (const Case& c : cases) EXPECT_EQ(LinearCurvePoint(f, c.i), c.p) << c.i;
}

TEST(FH41Figure, LogarithmicGraph) {
  const StressStrainFrame f = LogFrameOf(W, H);
  EXPECT_EQ(f.mid, 97);
  // Upper decade 97 - nearest(65 log10 i), lower decade 163 - nearest(66 log10 i).
  const std::vector<int> rows = LogGridRows(f);
  const std::vector<int> expected = {97, 163, 77, 143, 66, 132, 58, 123, 52, 117,
                                     46, 112, 42, 107, 38, 103, 35, 100, 32, 97};
  EXPECT_EQ(rows, expected);
  // The line at mid is drawn twice, as the upper decade's first row and the
  // lower decade's last; the bottom once.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), f.mid), 2);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), f.bottom), 1);

  const Canvas c = Drawn(DrawLogResult);
  ExpectPixels(c, {
      // the axes: top line and left line
      {41, 32, clBlack}, {305, 32, clBlack}, {306, 32, clWhite}, {41, 162, clBlack},
      // rows of both decades
      {200, 97, clBlack}, {200, 77, clBlack}, {200, 143, clBlack}, {200, 163, clBlack},
      {200, 98, clWhite}, {200, 142, clWhite}, {304, 163, clBlack}, {305, 163, clWhite},
      // columns 41 + nearest(13.2 i)
      {54, 60, clBlack}, {305, 60, clBlack}, {53, 60, clWhite},
      // the straight red line from (41, 163) to (140, 32)
      {41, 163, clRed}, {42, 164, clRed}, {90, 98, clRed}, {139, 33, clRed},
      {140, 32, clBlack},
  });
  // Straight: its red pixels in each row lie on the chord within a pixel.
  for (int y = 40; y < 160; y += 7) {
    const int onChord = 41 + (163 - y) * 99 / 131;
    bool red = false;
    for (int x = onChord - 2; x <= onChord + 2; ++x) red = red || c.Pixel(x, y) == clRed;
    EXPECT_TRUE(red) << y;
  }
}

// ---- the form ----

class FH41Form : public test::LessonFormTest<TFH41> {
 protected:
  FH41Form() : LessonFormTest("FH41") {}
};

TEST_F(FH41Form, HasNoTimerAndRedrawsAtEveryPaint) {
  EXPECT_EQ(Form().Timer(), nullptr);
  EXPECT_TRUE(Form().PaintConnected());
}

}  // namespace
}  // namespace kavenor
