/*
 * Checks lesson FH71's limit-analysis picture and the load counter that drives it.
 * LimitAnalysisModel keeps its load in n: each Tick raises it by one up to 50, and Activate resets
 * it to 5. LimitAnalysisGeometry derives the drawing levels from the area and the load, and
 * DrawLimitAnalysis draws two outlined soil layers with load arrows above the surface. The form
 * test checks that the timer is already running on a form that was created but never opened.
 */
#include <gtest/gtest.h>

#include "core/LessonTimer.h"
#include "lessons/foundations/H71.h"
#include "lessons/foundations/LimitAnalysis.h"
#include "tests/core/CanvasAscii.h"
#include "tests/lessons/FormFixture.h"
#include "tests/lessons/foundations/LoadArrows.h"

namespace kavenor {
namespace {

constexpr int W = 332, H = 195;

using test::OnCanvas;
using test::ShowsLoad;

// Each case sets a starting load and a number of ticks. It then checks the final n and whether the
// last tick still changed anything.
TEST(H71Model, LoadGrowsFromItsStartToTheFullLoad) {
  struct Case {
    int from, ticks, expected;
    bool lastChanged;
  };
  const Case cases[] = {
      {0, 1, 1, true},     // from creation on, before any opening
      {0, 50, 50, true},   // the hidden window reaches the full load
      {5, 1, 6, true},     // the first step after an opening
      {5, 45, 50, true},   // 9 seconds at 200 ms
      {5, 46, 50, false},  // and no further
      {50, 3, 50, false},
  };
  for (const Case& c : cases) {
    LimitAnalysisModel model;
    model.n = c.from;
    bool changed = false;
    // Only the last tick's return value is kept, so a false result means the final tick found the
    // load already at 50.
    for (int i = 0; i < c.ticks; ++i) changed = model.Tick();
    EXPECT_EQ(model.n, c.expected) << c.from << " + " << c.ticks;
    EXPECT_EQ(changed, c.lastChanged) << c.from << " + " << c.ticks;
  }
  LimitAnalysisModel model;
  model.n = 50;
  model.Activate();
  // Activate sets the load back to 5 even from the full load, so each opening starts the growth
  // again.
  EXPECT_EQ(model.n, 5);
}

TEST(H71Figure, LevelsOfTheDrawingArea) {
  // y0 = 65 is a third of 195. yq is y0 minus the load, so n = 5 gives 60 and n = 50 gives 15.
  const LimitAnalysisLevels g = LimitAnalysisGeometry(W, H, 5);
  EXPECT_EQ(g.cx, 166);
  EXPECT_EQ(g.y0, 65);
  EXPECT_EQ(g.y1, 144);
  EXPECT_EQ(g.yq, 60);
  EXPECT_EQ(LimitAnalysisGeometry(W, H, 50).yq, 15);
}

TEST(H71Figure, TwoLayersOutlinedInBlack) {
  Canvas canvas;
  DrawLimitAnalysis(canvas, LimitAnalysisModel{5}, W, H);
  ASSERT_EQ(canvas.Width(), W);
  ASSERT_EQ(canvas.Height(), H);
  struct Case {
    int x, y;
    Rgb color;
  };
  const Case cases[] = {
      {100, 64, clWhite},  {100, 65, clBlack}, {100, 66, clYellow}, {100, 143, clYellow},
      {100, 144, clBlack}, {100, 145, clOlive}, {100, 193, clOlive}, {100, 194, clBlack},
      {0, 100, clBlack},   {331, 100, clBlack}, {1, 100, clYellow},  {330, 170, clOlive},
      {0, 0, clBlack},     {1, 1, clWhite},
  };
  // On a mismatch the message shows a 5 x 5 ASCII patch centred on the pixel.
  for (const Case& c : cases)
    EXPECT_EQ(canvas.Pixel(c.x, c.y), c.color) << c.x << "," << c.y << "\n"
                                                << test::Ascii(canvas, c.x - 2, c.y - 2, c.x + 3, c.y + 3);
}

TEST(H71Figure, ArrowsGetHeadsOnlyWhenLongerThanFivePixels) {
  for (int n : {5, 6, 20, 50}) {
    Canvas canvas;
    DrawLimitAnalysis(canvas, LimitAnalysisModel{n}, W, H);
    // A head is expected only for n above 5, so n = 5 draws plain shafts.
    EXPECT_TRUE(ShowsLoad(OnCanvas(canvas), n, n > 5))
        << "n = " << n << "\n" << test::Ascii(canvas, 140, 60 - n, 193, 67);
    // The line closing the tails runs from the first arrow to the last.
    const int yq = 65 - n;
    EXPECT_EQ(canvas.Pixel(145, yq), clWhite);
    for (int x = 146; x <= 186; ++x) EXPECT_EQ(canvas.Pixel(x, yq), clBlack) << x;
    EXPECT_EQ(canvas.Pixel(187, yq), clWhite);
  }
}

// -------------------------------------------------------------------- form

// The form made from its row, as the course makes it at start-up: never
// opened.
class H71Form : public test::LessonFormTest<TFH71> {
 protected:
  // Builds the form from its "FH71" row without opening it, as the course does at start-up.
  H71Form() : LessonFormTest("FH71") {}
};

TEST_F(H71Form, TimerRaisesTheLoadFromCreation) {
  EXPECT_EQ(Form().Model().n, 0);
  EXPECT_TRUE(Form().Timer()->Enabled());
  // A single Fire on the unopened form raises the load from 0 to 1, so the load grows from
  // creation, before any opening.
  EXPECT_EQ(Form().Timer()->Interval(), 500);
  EXPECT_TRUE(Form().PaintConnected());
  Form().Timer()->Fire();
  EXPECT_EQ(Form().Model().n, 1);
}

}  // namespace
}  // namespace kavenor
