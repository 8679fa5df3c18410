#include <gtest/gtest.h>

#include "lessons/consolidation/H42.h"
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

// ---- the figure ----

TEST(FH42Figure, TestResultsHaveABlackCurveAndTwoRedChords) {
  const Canvas results = Drawn(DrawTestResults);
  ExpectPixels(results, {
      // the curve is black and one pixel wide: (41, 163) to P(1) = (61, 160)
      {41, 163, clBlack}, {42, 164, clWhite}, {61, 160, clBlack}, {62, 161, clWhite},
      {128, 97, clBlack}, {147, 35, clBlack},
      // the chords P(4) = (87, 150) to P(7) = (101, 140) and P(27) = (137, 75)
      // to P(32) = (141, 58), two pixels wide
      {87, 150, clRed}, {88, 151, clRed}, {94, 145, clRed}, {100, 141, clRed},
      {137, 75, clRed}, {139, 67, clRed}, {141, 59, clRed},
  });
}

// ---- the form ----

class FH42Form : public test::LessonFormTest<TFH42> {
 protected:
  FH42Form() : LessonFormTest("FH42") {}
};

TEST_F(FH42Form, HasNoTimerAndRedrawsAtEveryPaint) {
  EXPECT_EQ(Form().Timer(), nullptr);
  EXPECT_TRUE(Form().PaintConnected());
}

}  // namespace
}  // namespace kavenor
