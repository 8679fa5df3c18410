// Sheet pile wall: the step counter, the levels and the picture at the
// worked values of the 332 x 195 area, and the form as the course creates it.

#include <gtest/gtest.h>

#include <string>

#include "course/Lessons.h"
#include "lessons/earthpressure/H66.h"
#include "lessons/earthpressure/SheetPile.h"
#include "core/LessonTimer.h"
#include "tests/core/CanvasAscii.h"

namespace kavenor {
namespace {

// The worked area the level and pixel probes below are computed for; other sizes give other
// levels.
constexpr int W = 332, H = 195;

// Failure-message helper: appends an ASCII picture of the canvas from (x - 5, y - 5) to (x + 6, y
// + 6), so a wrong pixel is reported with its neighbours.
std::string Around(const Canvas& canvas, int x, int y) {
  return "\n" + test::Ascii(canvas, x - 5, y - 5, x + 6, y + 6);
}

// Each case starts the model at step `from`, ticks it `ticks` times and checks both the final step
// and what the last Tick returned. For example, from 0 with 7 ticks the count reaches 6 on the
// sixth tick, and the seventh leaves it at 6 and returns false.
TEST(H66Model, StepsUpToSixThenHolds) {
  struct Case {
    int from, ticks, expected;
    bool lastChanged;
  };
  const Case cases[] = {{0, 1, 1, true}, {0, 6, 6, true}, {0, 7, 6, false}, {6, 100, 6, false}};
  for (const Case& c : cases) {
    SheetPileModel model{c.from};
    bool changed = false;
    // Each tick overwrites `changed`, so only the last tick's result is compared.
    for (int i = 0; i < c.ticks; ++i) changed = model.Tick();
    EXPECT_EQ(model.k, c.expected) << c.from << " + " << c.ticks;
    EXPECT_EQ(changed, c.lastChanged) << c.from << " + " << c.ticks;
  }
}

// Every level is a row at 332 x 195, and the picture test reads each one back: yh 38 is the high
// side's surface, ym 47 the groundwater, ya 57 the anchor rod, yw 87 the water surface, ye 137 the
// excavation bottom, yf 185 the bottom strip and the wall's foot, and cx 166 the wall's left
// column.
TEST(H66Figure, LevelsAtTheWorkedValues) {
  const SheetPileGeometry g = ComputeSheetPile(W, H);
  EXPECT_EQ(g.cx, 166);
  EXPECT_EQ(g.yh, 38);
  EXPECT_EQ(g.ya, 57);
  EXPECT_EQ(g.ym, 47);
  EXPECT_EQ(g.yw, 87);
  EXPECT_EQ(g.ye, 137);
  EXPECT_EQ(g.yf, 185);
}

// The wall is drawn 2 wide at x = 166 and 167 from yh to yf. It is painted over every line it
// crosses, so its columns stay black where the surface, groundwater, rod and excavation lines meet
// it.
TEST(H66Figure, WaterFillsTheExcavationAndTheWallLiesOverBothSides) {
  Canvas canvas;
  DrawSheetPileWall(canvas, W, H);
  struct Probe {
    int x, y;
    Rgb color;
    const char* what;
  };
  const Probe probes[] = {
      {0, 0, clBlack, "frame"},
      {100, 86, clWhite, "air above the excavation"},
      {100, 87, clBlack, "water surface"},
      {1, 87, clBlack, "water surface at the left edge"},
      {100, 88, clBlue, "water just below its surface"},
      {100, 136, clBlue, "water just above the excavation bottom"},
      {165, 120, clBlue, "water against the wall"},
      {100, 137, clBlack, "excavation bottom"},
      {100, 138, clYellow, "soil below the excavation"},
      {165, 160, clYellow, "soil below the excavation, against the wall"},
      {100, 184, clYellow, "soil above the bottom strip"},
      {100, 185, clYellow, "bottom strip"},
      {300, 193, clYellow, "bottom strip, right"},
      {100, 194, clBlack, "frame below the strip"},
      {250, 37, clWhite, "air on the high side"},
      {250, 38, clBlack, "ground surface on the high side"},
      {250, 39, clYellow, "soil on the high side"},
      {250, 46, clYellow, "soil above the groundwater"},
      {250, 47, clBlue, "groundwater level, 2 wide"},
      {250, 48, clBlue, "groundwater level, 2 wide"},
      {250, 49, clYellow, "soil below the groundwater level"},
      {168, 47, clBlue, "groundwater from beside the wall"},
      {164, 57, clBlack, "anchor rod, from two left of the wall"},
      {163, 57, clWhite, "left of the rod"},
      {250, 57, clBlack, "anchor rod"},
      {321, 57, clBlack, "anchor rod's end"},
      {322, 57, clYellow, "beyond the rod"},
      {320, 46, clYellow, "above the plate"},
      {320, 49, clBlack, "anchor plate"},
      {320, 67, clBlack, "anchor plate's foot"},
      {320, 68, clYellow, "below the plate"},
      // The wall, 2 wide from (166, 38) to the foot, over every edge it meets.
      {166, 37, clWhite, "above the wall"},
      {166, 38, clBlack, "top of the wall on the surface line"},
      {167, 38, clBlack, "top of the wall, second column"},
      {167, 47, clBlack, "wall over the groundwater line's start"},
      {167, 57, clBlack, "wall over the rod"},
      {166, 100, clBlack, "wall over the high side's edge"},
      {167, 100, clBlack, "wall, second column"},
      {168, 100, clYellow, "soil right of the wall"},
      {166, 137, clBlack, "wall beside the excavation bottom"},
      {167, 185, clBlack, "the wall's foot"},
      {166, 186, clYellow, "below the foot"},
  };
  // The probes test single pixels; the loop after them covers the whole excavation. It spans x
  // from 2 up to the wall at 166 and y strictly between the water surface at 87 and the bottom at
  // 137.
  for (const Probe& p : probes)
    EXPECT_EQ(canvas.Pixel(p.x, p.y), p.color) << p.what << " (" << p.x << "," << p.y << ")"
                                               << Around(canvas, p.x, p.y);
  // Water from the surface line down to the bottom line over the whole width
  // of the excavation.
  for (int x = 2; x < 166; ++x)
    for (int y = 88; y < 137; ++y)
      ASSERT_EQ(canvas.Pixel(x, y), clBlue) << x << "," << y << Around(canvas, x, y);
}

// -------------------------------------------------------------------- form

TEST(H66Form, CreationEndsAsAPaintDoes) {
  // The form is built from its course row as at start-up.
  const TFH66 form(*FindLesson("FH66"));
  EXPECT_EQ(form.Model().k, 0);
  // Timer() is dereferenced here, so this form must own a timer, unlike the H61 and H62 forms
  // whose Timer() is null; 500 ms is the interval it ends with after creation.
  EXPECT_EQ(form.Timer()->Interval(), 500);
  EXPECT_TRUE(form.PaintConnected());
}

}  // namespace
}  // namespace kavenor
