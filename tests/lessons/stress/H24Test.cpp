/*
 * Tests the block-under-water figure in the 332 x 195 area. First the layout's values are checked
 * against worked numbers. Then the drawn canvas is checked pixel by pixel: air above the water
 * surface, blue water, and a red block whose outline lies on those layout values.
 */
#include <gtest/gtest.h>

#include "lessons/stress/H24.h"
#include "lessons/stress/UnderWater.h"
#include "tests/support/FigureTables.h"

namespace kavenor {
namespace {

constexpr int W = 332, H = 195;

// The water surface row (65) and the block's edges (132, 200, 97, 130) are the numbers that the
// pixel table below relies on.
TEST(H24Figure, WorkedGeometryOfTheStandardLayout) {
  const ArchimedesGeometry g = ArchimedesLayout(W, H);
  const test::WorkedValue cases[] = {{"yWater", g.yWater, 65}, {"left", g.left, 132}, {"right", g.right, 200},
               {"top", g.top, 97},       {"bottom", g.bottom, 130}};
  test::ExpectWorkedValues(cases);
}

TEST(H24Figure, BlockUnderWaterAtItsCoordinates) {
  Canvas c;
  DrawArchimedes(c, W, H);
  // The canvas is exactly W x H, so the outline's last column is 331 and its last row is 194.
  ASSERT_EQ(c.Width(), W);
  ASSERT_EQ(c.Height(), H);
  // The block outline starts at (left, top) = (132, 97) and ends one pixel inside (right, bottom),
  // at (199, 129). Its red fill runs from (133, 98) to (198, 128).
  const struct {
    const char* what;
    int x, y;
    Rgb colour;
  } cases[] = {
      {"outline", 0, 0, clBlack},          {"outline", 331, 30, clBlack},
      {"air", 1, 1, clWhite},              {"air, just above the water", 100, 64, clWhite},
      {"water surface", 100, 65, clBlack}, {"water", 1, 66, clBlue},
      {"water, bottom right", 330, 193, clBlue}, {"water outline, bottom", 100, 194, clBlack},
      {"water outline, right", 331, 100, clBlack},
      {"above the block", 150, 96, clBlue}, {"block outline, top left", 132, 97, clBlack},
      {"block outline, bottom right", 199, 129, clBlack},
      {"block", 133, 98, clRed},           {"block, bottom right", 198, 128, clRed},
      {"right of the block", 200, 110, clBlue}, {"below the block", 150, 130, clBlue},
  };
  for (const auto& p : cases)
    EXPECT_EQ(c.Pixel(p.x, p.y), p.colour) << p.what << " at (" << p.x << ", " << p.y << ")";
}

}  // namespace
}  // namespace kavenor
