// The soil-under-water lesson: the water rising over a sand layer that does
// not move, the Fill button, the pane and the restart on opening.

#include <gtest/gtest.h>

#include "course/Lessons.h"
#include "lessons/composition/Cylinder.h"
#include "lessons/stress/H23.h"
#include "core/LessonTimer.h"
#include "tests/lessons/composition/CylinderCheck.h"

namespace kavenor {
namespace {

using test::kGlass;

// ------------------------------------------------------------------ model

TEST(FH23Model, TheWaterRisesEightyPixelsAfterFill) {
  RisingWaterModel m;
  // Once the lesson has opened, the button is shown and enabled and the model is already at rest.
  m.Activate();
  EXPECT_TRUE(m.ButtonVisible);
  EXPECT_TRUE(m.ButtonEnabled);
  EXPECT_TRUE(m.AtRest());
  // Before Fill, each tick reports no change and the count stays at 0.
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(m.Tick());
  EXPECT_EQ(m.Count, 0) << "nothing rises before the button is pressed";

  m.Fill();
  // Each row gives the total ticks since Fill, then the count, the water top and whether the
  // button is shown. The water top is 113 minus the count: 112 after one tick, 33 after eighty. At
  // eighty the button hides and the model is at rest.
  const struct {
    int ticks, count, water;
    bool button;
  } rows[] = {{1, 1, 112, true},  {2, 2, 111, true},  {79, 79, 34, true},
              {80, 80, 33, false}, {500, 80, 33, false}};
  // The tick count carries over from row to row, so each row adds only the ticks it still needs.
  int done = 0;
  for (const auto& r : rows) {
    for (; done < r.ticks; ++done) m.Tick();
    SCOPED_TRACE(testing::Message() << "after tick " << r.ticks);
    const CylinderScene s = m.Scene(kGlass);
    EXPECT_EQ(m.Count, r.count);
    EXPECT_EQ(s.WaterTop, r.water);
    EXPECT_EQ(s.SandTop, 135) << "the sand never moves";
    EXPECT_FALSE(s.Falling);
    EXPECT_EQ(m.ButtonVisible, r.button);
    EXPECT_EQ(m.AtRest(), r.count == 80);
  }
}

// ----------------------------------------------------------------- figure

TEST(FH23Figure, SandUnderRisingWater) {
  // For counts of 0, 40 and 80, the water top is 113, 73 and 33, while the sand stays at 135.
  for (const int count : {0, 40, 80}) {
    RisingWaterModel m;
    m.Activate();
    m.Fill();
    for (int i = 0; i < count; ++i) m.Tick();
    const Canvas c = test::Drawn(m.Scene(kGlass));
    test::ExpectLevels(c, 113 - count, 135, "water over fixed sand");
    SCOPED_TRACE(count);
    EXPECT_EQ(c.Pixel(188, 171), static_cast<long long>(clBlack)) << "graduation over the sand";
    EXPECT_EQ(c.Pixel(183, 103), static_cast<long long>(clBlack)) << "graduation";
    EXPECT_EQ(c.Pixel(238, 135), static_cast<long long>(clWhite)) << "no level marks";
  }
}

}  // namespace
}  // namespace kavenor
