// The stress lesson without the toolkit: the refresh counter, and the
// triangle's geometry and pixels in the standard 332 x 195 area. The labels'
// places, and the dotted lines they partly cover, are checked where the faces
// are installed.

#include <gtest/gtest.h>

#include "lessons/shear/Stress.h"
#include "tests/lessons/shear/ShearFigures.h"

namespace kavenor {
namespace {

using shear_test::ExpectPixels;
using shear_test::PixelCase;

constexpr int kW = 332, kH = 195;

Canvas Figure() {
  Canvas c;
  DrawStress(c, kW, kH);
  return c;
}

// ---------------------------------------------------------------- model

TEST(H52Model, TicksRedrawUntilTheCounterRunsOut) {
  struct Case {
    const char* name;
    bool activate;
  };
  // From creation the counter starts at 0.001, after an opening at 0: about
  // 10,000 refreshing ticks either way, then none.
  for (const Case& k : {Case{"created", false}, Case{"opened", true}}) {
    StressModel m;
    if (k.activate) {
      for (int i = 0; i < 12000; ++i) m.Tick();
      m.Activate();
      EXPECT_EQ(m.RedrawCounter, 0.0);
    }
    int drawn = 0;
    while (drawn < 20000 && m.Tick()) ++drawn;
    EXPECT_GE(drawn, 9999) << k.name;
    EXPECT_LE(drawn, 10001) << k.name;
    for (int i = 0; i < 1000; ++i) ASSERT_FALSE(m.Tick()) << k.name << ", tick " << i;
    EXPECT_LT(m.RedrawCounter, 10.002) << k.name << ": the counter stops";
    m.Activate();
    EXPECT_TRUE(m.Tick()) << k.name << ": an opening starts the refreshing again";
  }
}

// --------------------------------------------------------------- figure

TEST(H52Figure, WorkedGeometryOfTheStandardArea) {
  const StressGeometry g = StressLayout(kW, kH);
  const struct {
    const char* name;
    Point actual, expected;
  } points[] = {
      {"origin", g.O, {110, 130}},
      {"B, cos 30 x 110 = 95.3 right", g.B, {205, 130}},
      {"C, sin 30 x 110 = 55 up", g.C, {110, 75}},
      {"arc end, 27 degrees on a radius of 42", g.E, {242, 149}},
      {"middle of the inclined face", g.M, {157, 102}},
      {"normal stress tail: 27.5 - rounding, 47.6", g.S, {184, 54}},
      {"shear stress tip", g.T, {176, 111}},
      {"n label anchor: 22 percent back from (232, -27)", g.nLabel, {216, 1}},
      {"steps along the normal", {g.nx, g.ny}, {25, 43}},
      {"steps along the face", {g.tc, g.ts}, {19, 11}},
      {"face middles", {g.xm, g.ym}, {157, 102}},
  };
  for (const auto& p : points) {
    EXPECT_EQ(p.actual.x, p.expected.x) << p.name;
    EXPECT_EQ(p.actual.y, p.expected.y) << p.name;
  }
  EXPECT_EQ(g.c, 110);
  EXPECT_EQ(g.r, 55);
}

TEST(H52Figure, AxesTriangleAndArrows) {
  const Canvas c = Figure();
  ASSERT_EQ(c.Width(), kW);
  ASSERT_EQ(c.Height(), kH);
  ExpectPixels(c, {
      {0, 0, clBlack, "frame"},
      {331, 194, clBlack, "frame"},
      {1, 1, clWhite, "background"},
      // The x-axis from O to (299, 130), its head back to (294, 128) and (294, 132).
      {250, 130, clBlack, "x-axis beyond B"},
      {299, 130, clBlack, "x-axis tip"},
      {300, 130, clWhite, "beyond the x-axis tip"},
      {296, 129, clBlack, "x-axis head, upper stroke"},
      {296, 131, clBlack, "x-axis head, lower stroke"},
      // The y-axis from O up to (110, 19).
      {110, 40, clBlack, "y-axis above C"},
      {110, 19, clBlack, "y-axis tip"},
      {110, 18, clWhite, "above the y-axis tip"},
      // The yellow triangle with its right angle at O.
      {130, 120, clYellow, "inside the triangle"},
      {112, 80, clYellow, "top corner, just inside"},
      {200, 128, clYellow, "right corner, just inside"},
      {113, 68, clWhite, "above C"},
      {125, 70, clWhite, "above the inclined face"},
      {120, 131, clWhite, "below the horizontal face"},
      // sigma xx: from (60, 102) onto the vertical face.
      {60, 102, clBlack, "sigma xx tail"},
      {85, 102, clBlack, "sigma xx shaft"},
      {59, 102, clWhite, "left of the sigma xx tail"},
      // sigma xy: upwards, 2 pixels left of the face, from y 112 to 92.
      {108, 112, clBlack, "sigma xy tail"},
      {108, 92, clBlack, "sigma xy tip"},
      {108, 113, clWhite, "below the sigma xy tail"},
      {109, 97, clWhite, "between the sigma xy shaft and the face"},
      {107, 95, clBlack, "sigma xy head"},
      // sigma yy: from (157, 165) up onto the horizontal face.
      {157, 165, clBlack, "sigma yy tail"},
      {157, 150, clBlack, "sigma yy shaft"},
      {157, 166, clWhite, "below the sigma yy tail"},
      // sigma yx: to the right, 2 pixels below the face, from x 147 to 167.
      {147, 132, clBlack, "sigma yx tail"},
      {167, 132, clBlack, "sigma yx tip"},
      {146, 132, clWhite, "left of the sigma yx tail"},
      {150, 131, clWhite, "between the sigma yx shaft and the face"},
      // The arc about B: from (247, 130) down to E = (242, 149), and its head.
      {247, 130, clBlack, "arc start on the x-axis"},
      {247, 131, clBlack, "arc just below the axis"},
      {248, 131, clWhite, "outside the arc"},
      {243, 142, clBlack, "arc head, first stroke"},
      {247, 144, clBlack, "arc head, second stroke"},
  });
}

TEST(H52Figure, ArrowsOnTheInclinedFace) {
  const Canvas c = Figure();
  // sigma nn runs along the outward normal from S = (184, 54) onto M.
  ExpectPixels(c, {
      {184, 54, clBlack, "sigma nn tail"},
      {170, 78, clBlack, "sigma nn halfway"},
      {185, 54, clWhite, "beside the sigma nn tail"},
      // sigma nt along the face, from (138, 89) down to T = (176, 111).
      {138, 89, clBlack, "sigma nt tail"},
      {176, 111, clBlack, "sigma nt tip"},
      {157, 100, clBlack, "sigma nt through the raised middle"},
  });
}

}  // namespace
}  // namespace kavenor
