#include <gtest/gtest.h>

#include <algorithm>

#include "lessons/stress/H25.h"
#include "lessons/stress/UnderWater.h"
#include "core/Random.h"
#include "tests/lessons/stress/Terzaghi.h"
#include "tests/support/FigureTables.h"

namespace kavenor {
namespace {

constexpr int W = test::kTerzaghiWidth, H = test::kTerzaghiHeight;
using test::CountColour;
using test::Drawn;
using test::UnseenGrains;

TEST(H25Figure, WorkedGeometryOfTheStandardLayout) {
  const TerzaghiGeometry g = TerzaghiLayout(W, H);
  const test::WorkedValue cases[] = {{"yWater", g.yWater, 65}, {"half", g.half, 97}, {"xH", g.xH, 221},
               {"xD", g.xD, 254}};
  test::ExpectWorkedValues(cases);
}

TEST(H25Figure, WaterAndArrowsAtTheirCoordinates) {
  const Canvas c = Drawn(UnseenGrains());
  ASSERT_EQ(c.Width(), W);
  ASSERT_EQ(c.Height(), H);
  const test::NamedPixel cases[] = {
      {"outline", 0, 0, clBlack},
      {"air", 1, 64, clWhite},
      {"water surface", 100, 65, clBlack},
      {"water", 100, 66, clBlue},
      {"water outline, bottom", 100, 194, clBlack},
      {"arrow h, at the surface", 221, 65, clRed},
      {"arrow h", 221, 100, clRed},
      {"arrow h, last row", 221, 194, clRed},
      {"above arrow h", 221, 64, clWhite},
      {"beside arrow h", 222, 100, clBlue},
      {"arrow d, top", 254, 98, clRed},
      {"arrow d", 254, 150, clRed},
      {"arrow d, last row", 254, 194, clRed},
      {"above arrow d", 254, 97, clBlue},
  };
  test::ExpectNamedPixels(c, cases);

  // Both arrows have heads at both ends: red strokes either side of the
  // shaft, within 5 pixels of each tip (the bottom tips lie on the row
  // below the bitmap).
  for (const int x : {221, 254}) {
    const int top = x == 221 ? 65 : 98;
    SCOPED_TRACE(x);
    EXPECT_GT(CountColour(c, clRed, x - 2, top + 1, x, top + 6), 0);
    EXPECT_GT(CountColour(c, clRed, x + 1, top + 1, x + 3, top + 6), 0);
    EXPECT_GT(CountColour(c, clRed, x - 2, 190, x, 195), 0);
    EXPECT_GT(CountColour(c, clRed, x + 1, 190, x + 3, 195), 0);
    EXPECT_EQ(CountColour(c, clRed, x - 3, top - 1, x + 4, top), 0);
  }
}

TEST(H25Model, GrainsFillTheLowerHalfAndEachRepaintIsNew) {
  SeedRandom(8);
  TerzaghiModel m;
  m.Scatter(W, H);
  const auto first = m.Grains;
  int minX = 1000, maxX = 0, minY = 1000, maxY = 0;
  for (int set = 0; set < 3; ++set) {
    for (const Point& g : m.Grains) {
      minX = std::min(minX, g.x);
      maxX = std::max(maxX, g.x);
      minY = std::min(minY, g.y);
      maxY = std::max(maxY, g.y);
    }
    m.Scatter(W, H);
  }
  EXPECT_EQ(minX, 0);
  EXPECT_EQ(maxX, W - 2);
  EXPECT_EQ(minY, H - 97 + 1);
  EXPECT_EQ(maxY, H);  // on the row outside the bitmap
  EXPECT_NE(m.Grains, first);  // the sequence goes on, it is not reseeded

  // Seen grains are yellow wherever nothing is drawn over them.
  const Canvas c = Drawn(m);
  for (const Point& g : m.Grains) {
    if (g.y >= H || g.x > 200) continue;  // unseen, or under the arrows and letters
    ASSERT_EQ(c.Pixel(g.x, g.y), clYellow) << g.x << ", " << g.y;
  }
  EXPECT_EQ(CountColour(c, clYellow, 0, 0, W, H - 97), 0);
}

}  // namespace
}  // namespace kavenor
