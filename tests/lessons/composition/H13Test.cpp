// The volumetric weight lesson without the toolkit: the fill, the level
// marks beside the glass and the form as created. The labels near the end
// are text: tests/desktop/lessons/composition checks them.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "lessons/composition/Cylinder.h"
#include "lessons/composition/H13.h"
#include "tests/lessons/FormFixture.h"
#include "tests/lessons/composition/CylinderCheck.h"
#include "tests/lessons/composition/VolumeFill.h"

namespace kavenor {
namespace {

using test::AfterTicks;
using test::kGlass;

// The rows between the frame and the ground line that are black from x 198
// to 237, right of the glass.
std::vector<int> MarkRows(const Canvas& c) {
  std::vector<int> rows;
  for (int y = 1; y < kGlass.yG; ++y) {
    bool mark = true;
    for (int x = 198; x < 238; ++x) mark = mark && c.Pixel(x, y) == static_cast<long long>(clBlack);
    if (mark) {
      EXPECT_EQ(c.Pixel(197, y), static_cast<long long>(clWhite)) << "mark at " << y;
      EXPECT_EQ(c.Pixel(238, y), static_cast<long long>(clWhite)) << "mark at " << y;
      rows.push_back(y);
    }
  }
  return rows;
}

// ------------------------------------------------------------------ model

TEST(FH13Model, FillThenWait) {
  const struct {
    int ticks, tick, falling, water, sand, interval;
    bool labels;
  } rows[] = {
      {0, 0, 0, 79, 173, 50, false},     {1, 1, 1, 79, 173, 50, false},
      {110, 110, 1, 57, 129, 50, false}, {111, 111, 1, 57, 129, 50, true},
      {120, 120, 1, 55, 125, 50, true},  {121, 120, 0, 55, 125, 10, true},
      {1000, 120, 0, 55, 125, 10, true},
  };
  for (const auto& r : rows) {
    const VolumeModel m = AfterTicks(r.ticks);
    const CylinderScene s = m.Scene(kGlass);
    SCOPED_TRACE(testing::Message() << "after tick " << r.ticks);
    EXPECT_EQ(m.Fill.Tick, r.tick);
    EXPECT_EQ(m.Fill.Falling, r.falling);
    EXPECT_EQ(s.WaterTop, r.water);
    EXPECT_EQ(s.SandTop, r.sand) << "no compaction here";
    EXPECT_EQ(m.Interval, r.interval);
    EXPECT_EQ(s.VolumeLabels, r.labels);
    EXPECT_EQ(s.InitialLevel, std::optional<int>(79));
    EXPECT_EQ(m.AtRest(), r.ticks > 120) << "the wait after the fill changes nothing";
  }
}

// ----------------------------------------------------------------- figure

TEST(FH13Figure, FourLevelMarksBesideTheGlass) {
  const struct {
    int ticks;
    std::vector<int> marks;  // top to bottom
  } cases[] = {
      {0, {79, 173}},           // water and sand marks on the initial and bottom ones
      {60, {67, 79, 149, 173}},
      {1000, {55, 79, 125, 173}},  // water 24 above the initial mark, sand 48 above the bottom
  };
  for (const auto& c : cases) {
    CylinderScene s = AfterTicks(c.ticks).Scene(kGlass);
    s.Falling = false;
    const Canvas drawn = test::Drawn(s);
    EXPECT_EQ(MarkRows(drawn), c.marks) << "after " << c.ticks << " ticks";
    test::ExpectLevels(drawn, s.WaterTop, s.SandTop, "the glass as in the density lesson");
  }
}

// -------------------------------------------------------------------- form

class FH13Form : public test::LessonFormTest<TFH13> {
 protected:
  FH13Form() : LessonFormTest("FH13") {}
};

TEST_F(FH13Form, Creation) {
  EXPECT_EQ(Form().Panel()->Caption(), "Volumetric weight");
  EXPECT_FALSE(Form().PaintConnected());
}

}  // namespace
}  // namespace kavenor
