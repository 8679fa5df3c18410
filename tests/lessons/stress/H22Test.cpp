// The deformation lesson: the density lesson's fill with ten quick
// compaction steps, the button hidden after the last, the picture left alone
// by the timer but redrawn by a repaint, and the restart on opening.

#include <gtest/gtest.h>

#include "course/Lessons.h"
#include "lessons/composition/Cylinder.h"
#include "lessons/stress/H22.h"
#include "core/LessonTimer.h"
#include "core/Random.h"
#include "tests/lessons/composition/CylinderCheck.h"

namespace kavenor {
namespace {

using test::kGlass;

// ------------------------------------------------------------------ model

TEST(FH22Model, TenQuickStepsThenTheButtonGoes) {
  SeedRandom(5);
  ShakeModel m(kDeformationShake);
  m.Activate();
  EXPECT_EQ(m.NextStep, 2);
  for (int i = 0; i <= kFillTicks; ++i) m.Tick();
  ASSERT_TRUE(m.ButtonVisible);
  m.Shake();
  // Step n ends after 2 + 4 + ... + 2n shake ticks.
  const struct {
    int shakeTicks, compaction, sand, shift;
    bool button;
  } rows[] = {
      {1, 0, 125, -3, true},  {2, 1, 126, 0, true},   {5, 1, 126, -3, true},
      {6, 2, 127, 0, true},   {89, 8, 133, -3, true}, {90, 9, 134, 0, true},
      {109, 9, 134, -3, true}, {110, 10, 135, 0, false},
  };
  int done = 0;
  for (const auto& r : rows) {
    bool changed = true;
    for (; done < r.shakeTicks; ++done) changed = m.Tick();
    SCOPED_TRACE(testing::Message() << "after shake tick " << r.shakeTicks);
    EXPECT_TRUE(changed);
    EXPECT_EQ(m.Compaction, r.compaction);
    EXPECT_EQ(m.Scene(kGlass).SandTop, r.sand);
    EXPECT_EQ(m.Scene(kGlass).WaterTop, 55);
    EXPECT_EQ(m.ButtonShift, r.shift);
    EXPECT_EQ(m.ButtonVisible, r.button);
  }
  EXPECT_TRUE(m.Done());
  const ShakeModel end = m;
  for (int i = 0; i < 1000; ++i) EXPECT_FALSE(m.Tick());
  EXPECT_EQ(m.Compaction, end.Compaction);
  EXPECT_EQ(m.ShakeTicks, end.ShakeTicks);
  EXPECT_EQ(m.ButtonShift, 0);
}

}  // namespace
}  // namespace kavenor
