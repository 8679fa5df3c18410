// The water content lesson without the toolkit: the sample's layout, its
// wetting and drying, the figure at its worked coordinates and the form as
// created. The warning's text is checked in tests/desktop/lessons/composition.

#include <gtest/gtest.h>

#include <cstdint>

#include "lessons/composition/H14.h"
#include "lessons/composition/WaterContent.h"
#include "core/LessonTimer.h"
#include "core/Random.h"
#include "tests/lessons/FormFixture.h"
#include "tests/lessons/composition/WetSample.h"
#include "tests/support/FigureTables.h"

namespace kavenor {
namespace {

// These are the sample area's left, top, width and height, in the figure coordinates that At
// takes.
constexpr int L = test::kSampleAreaLeft, T = test::kSampleAreaTop, W = test::kSampleAreaWidth,
              H = test::kSampleAreaHeight;
using test::At;
using test::Drawn;
using test::Fresh;

// Seeding first makes the scattering that Wet draws depend only on the seed.
WaterContentModel WetWithSeed(std::uint64_t seed) {
  SeedRandom(seed);
  WaterContentModel m = Fresh();
  m.Wet();
  return m;
}

int Count(const WaterContentModel& m, Speck speck) {
  int n = 0;
  // The 350 x 240 scan from 0 covers every speck place: x 83 to 268 and y 153 to 190.
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 350; ++x) n += m.At(x, y) == speck;
  return n;
}

// ---------------------------------------------------------------- geometry

TEST(H14Figure, WorkedGeometryOfTheStandardLayout) {
  const WaterContentGeometry g = WaterContentLayout(L, T, W, H);
  const test::WorkedValue cases[] = {
      {"yB", g.yB, 192}, {"yTop", g.yTop, 153}, {"xl", g.xl, 76}, {"xr", g.xr, 276},
      {"t", g.t, 6},     {"sL", g.sL, 83},      {"sR", g.sR, 270},
  };
  test::ExpectWorkedValues(cases);
  const WaterContentModel m = Fresh();
  // There are 186 columns, from sL to one left of sR (83 to 269, exclusive). There are 38 rows,
  // from yTop to two above yB (153 to 191, exclusive), so column 269 and row 191 never hold a
  // speck.
  EXPECT_EQ(m.SpeckColumns(), 186);  // x from 83 to 268
  EXPECT_EQ(m.SpeckRows(), 38);      // y from 153 to 190
}

// ------------------------------------------------------------------- model

TEST(H14Model, WetSampleHasItsWaterWhereSpecksCanLand) {
  const WaterContentModel m = WetWithSeed(3);
  EXPECT_FALSE(m.Hot);
  EXPECT_FALSE(m.HeaterOn);
  // 2000 specks on 7068 places: a few land twice.
  EXPECT_GT(m.WaterLeft(), 1600);
  EXPECT_LE(m.WaterLeft(), kWaterSpecks);
  EXPECT_EQ(Count(m, Speck::Water), m.WaterLeft());
  EXPECT_EQ(Count(m, Speck::Dry), 0);
  // Neither the sample's right column nor its bottom row ever gets a speck,
  // but its top row (the black top line) does.
  int top = 0;
  for (int x = 0; x < 350; ++x) {
    top += m.At(x, 153) == Speck::Water;
    // Row 191 and column 269 are drawn yellow in the figure but always stay Speck::None.
    EXPECT_EQ(m.At(x, 191), Speck::None) << x;
  }
  for (int y = 0; y < 240; ++y) EXPECT_EQ(m.At(269, y), Speck::None) << y;
  EXPECT_GT(top, 0);
}

TEST(H14Model, EveryWetDrawingReseedsAndStartsAFreshSample) {
  WaterContentModel a = WetWithSeed(5);
  // The same seed must give the same number of wet places.
  EXPECT_EQ(Count(WetWithSeed(5), Speck::Water), Count(a, Speck::Water));

  a.HeaterOn = true;
  for (int i = 0; i < 10; ++i) a.Tick();
  ASSERT_TRUE(a.Hot);
  const WaterContentModel before = a;
  // Wetting again clears Hot and every dry speck. HeaterOn keeps the value it had.
  a.Wet();
  EXPECT_FALSE(a.Hot);
  EXPECT_TRUE(a.HeaterOn);  // the heater stays on
  EXPECT_EQ(Count(a, Speck::Dry), 0);
  // At least one place must change between wet and dry. This shows the new wetting is a fresh
  // scattering and not the old one restored.
  bool differs = false;
  for (int y = 153; y < 191 && !differs; ++y)
    for (int x = 83; x < 269 && !differs; ++x)
      differs = (a.At(x, y) == Speck::Water) != (before.At(x, y) == Speck::Water);
  EXPECT_TRUE(differs);
}

TEST(H14Model, TicksDoNothingWhileTheHeaterIsOff) {
  WaterContentModel m = WetWithSeed(7);
  const WaterContentModel before = m;
  // Take the next draw after seed 11, then reseed with 11. If the ticks drew nothing, the same
  // value comes out after them.
  SeedRandom(11);
  const int expectedNext = Random(1000000);
  SeedRandom(11);
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(m.Tick());
  EXPECT_FALSE(m.Hot);
  EXPECT_EQ(m.WaterLeft(), before.WaterLeft());
  // Nothing was drawn from the shared generator either.
  EXPECT_EQ(Random(1000000), expectedNext);
}

TEST(H14Model, HeaterDriesOneHundredSpecksATickUntilNothingChanges) {
  WaterContentModel m = WetWithSeed(9);
  m.HeaterOn = true;
  const int water = m.WaterLeft();
  EXPECT_TRUE(m.Tick());
  EXPECT_TRUE(m.Hot);
  const int dry = Count(m, Speck::Dry);
  // The first hot tick dries up to kDrySpecksPerTick places. Repeats on one place make the count
  // land between 91 and that limit.
  EXPECT_GT(dry, 90);
  EXPECT_LE(dry, kDrySpecksPerTick);
  EXPECT_LT(m.WaterLeft(), water);
  EXPECT_GE(m.WaterLeft(), water - kDrySpecksPerTick);

  // The drying never ends by itself, but once every place is dry the
  // picture stops changing; the state stays the fixed grid.
  int ticks = 1;
  // Dry specks may land on any place, wet or not, so drying ends only when all 7068 places are
  // dry. The 20000-tick cap turns a drying that never finishes into a failure instead of a hang.
  while (Count(m, Speck::Dry) < m.SpeckColumns() * m.SpeckRows()) {
    m.Tick();
    ASSERT_LT(++ticks, 20000);
  }
  // Once the grid is all dry, ticks keep running but report no change.
  for (int i = 0; i < 200; ++i) EXPECT_FALSE(m.Tick());
  EXPECT_EQ(Count(m, Speck::Dry), m.SpeckColumns() * m.SpeckRows());
}

// ------------------------------------------------------------------ figure

TEST(H14Figure, ColdPictureAtItsCoordinates) {
  const Canvas c = Drawn(Fresh());  // no specks yet: every pixel is known
  // The canvas is one pixel wider and taller than the area, so both outline edges fit. The outline
  // corners come out at (10, 45) and (342, 240).
  ASSERT_EQ(c.Width(), W + 1);
  ASSERT_EQ(c.Height(), H + 1);
  const struct {
    const char* what;
    int x, y;
    Rgb colour;
  } cases[] = {
      {"outline, top left", 10, 45, clBlack},
      {"outline, bottom left", 10, 240, clBlack},
      {"outline, bottom right", 342, 240, clBlack},
      {"outline, top right", 342, 45, clBlack},
      {"outline, right side", 342, 100, clBlack},
      {"field", 11, 46, clWhite},
      {"field, last pixel", 341, 239, clWhite},
      {"table line, left end", 43, 192, clBlack},
      {"table line, last pixel", 308, 192, clBlack},
      {"beyond the table line", 309, 192, clWhite},
      {"before the table line", 42, 192, clWhite},
      {"left wall, outer edge", 76, 170, clBlack},
      {"left wall, outer edge top", 76, 162, clBlack},
      {"above the left wall's outer edge", 76, 160, clWhite},
      {"left wall, inside", 79, 180, clSilver},
      {"left wall, inner edge", 82, 170, clBlack},
      {"left wall, inner top", 82, 153, clBlack},
      {"above the left wall", 82, 152, clWhite},
      {"right wall, outer edge", 276, 170, clBlack},
      {"right wall, inside", 273, 180, clSilver},
      {"right wall, inner edge", 270, 170, clBlack},
      {"sample, left column", 83, 170, clYellow},
      {"sample, right column", 269, 170, clYellow},
      {"sample, bottom row", 150, 191, clYellow},
      {"sample top line", 150, 153, clBlack},
      {"sample top line, last pixel", 269, 153, clBlack},
      {"above the sample", 150, 152, clWhite},
      {"between sample and plate", 150, 195, clWhite},
      {"plate, first pixel", 83, 202, clBlue},
      {"plate, last pixel", 269, 211, clBlue},
      {"above the plate", 83, 201, clWhite},
      {"below the plate", 83, 212, clWhite},
      {"left of the plate", 82, 205, clWhite},
      {"right of the plate", 270, 205, clWhite},
      {"where the warning shows when hot", 200, 100, clWhite},
  };
  for (const auto& p : cases)
    EXPECT_EQ(At(c, p.x, p.y), p.colour)
        << p.what << " at (" << p.x << ", " << p.y << ")\n"
        << test::Ascii(c, p.x - L - 3, p.y - T - 3, p.x - L + 4, p.y - T + 4);
}

TEST(H14Figure, SpecksShowAsWaterOrDrySand) {
  WaterContentModel m = WetWithSeed(13);
  m.HeaterOn = true;
  for (int i = 0; i < 5; ++i) m.Tick();
  const Canvas c = Drawn(m);
  int water = 0, dry = 0;
  for (int y = 153; y <= 190; ++y) {
    for (int x = 83; x <= 268; ++x) {
      const Speck s = m.At(x, y);
      // A place with no speck shows the base colour: the black top line on row 153 and yellow
      // below it. A dry speck turns even the top line yellow.
      const Rgb base = y == 153 ? clBlack : clYellow;
      const Rgb expected = s == Speck::Water ? clBlue : s == Speck::Dry ? clYellow : base;
      // The assertion stops at the first wrong pixel, so a shifted drawing reports one place
      // instead of thousands.
      ASSERT_EQ(At(c, x, y), expected) << x << ", " << y;
      water += s == Speck::Water;
      dry += s == Speck::Dry;
    }
  }
  EXPECT_GT(water, 0);
  EXPECT_GT(dry, 0);
}

TEST(H14Figure, HotPlateAndTheWarning) {
  WaterContentModel m = Fresh();
  m.HeaterOn = true;
  // One tick with the heater on makes the plate hot even without wetting. The plate keeps its cold
  // extent, 83 to 269 by 202 to 211, but turns red.
  m.Tick();
  const Canvas c = Drawn(m);
  const struct {
    const char* what;
    int x, y;
    Rgb colour;
  } cases[] = {
      {"plate", 83, 202, clRed},          {"plate", 269, 211, clRed},
      {"below the plate", 83, 212, clWhite},
      {"box, top left", 22, 62, clBlack}, {"box, bottom right", 326, 109, clBlack},
      {"box, right edge", 326, 80, clBlack},
      {"outside the box", 327, 110, clWhite}, {"outside the box", 21, 80, clWhite},
      {"box inside, left", 23, 63, clAqua},   {"box inside, right", 325, 108, clAqua},
      {"box inside, below the text", 200, 105, clAqua},
  };
  for (const auto& p : cases)
    EXPECT_EQ(At(c, p.x, p.y), p.colour) << p.what << " at (" << p.x << ", " << p.y << ")";
}

// -------------------------------------------------------------------- form

class H14Form : public test::LessonFormTest<TFH14> {
 protected:
  H14Form() : LessonFormTest("FH14") {}
};

TEST_F(H14Form, ControlsAndTimerAsCreated) {
  EXPECT_EQ(Form().Panel()->Caption(), "Water content");
  // Unlike the density and volumetric weight forms, this form connects its paint handler at
  // creation. Its timer, named Timer1, is enabled from the start.
  EXPECT_EQ(Form().ButtonHeater()->Caption(), "Heater ON");
  EXPECT_EQ(Form().Timer()->Name(), "Timer1");
  EXPECT_TRUE(Form().Timer()->Enabled());
  EXPECT_TRUE(Form().PaintConnected());
}

}  // namespace
}  // namespace kavenor
