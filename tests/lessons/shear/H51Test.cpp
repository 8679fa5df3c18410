// The Mohr lesson without the toolkit: the turning element's model, the
// geometry and the figure's pixels for the standard 332 x 390 figure (its
// labels are checked where the faces are installed), and the form as created.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "core/LessonTimer.h"
#include "core/Primitives.h"
#include "course/Lessons.h"
#include "lessons/shear/H51.h"
#include "lessons/shear/Mohr.h"
#include "tests/lessons/shear/MohrFigures.h"
#include "tests/core/CanvasAscii.h"
#include "tests/lessons/FormFixture.h"

namespace kavenor {
namespace {

using namespace mohr_test;  // the 332 x 390 area, the element turned
constexpr double kQuarter = kMohrPi / 2;

std::string at(Point p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// ---------------------------------------------------------------- model

TEST(H51Model, ActivationStartsUnturned) {
  MohrModel m;
  for (int i = 0; i < 123; ++i) m.Tick();
  ASSERT_GT(m.ElementAngle, 0.6);
  m.Activate();
  EXPECT_EQ(m.ElementAngle, 0.0);
}

TEST(H51Model, AngleOverTickSequences) {
  struct Case {
    int ticks;
    double angle;
  };
  // One full turn takes 1257 ticks; the wrap keeps the overshoot of
  // 1257 x 0.005 - 6.2831852 = 0.0018148 rather than starting at 0.
  const Case cases[] = {
      {1, 0.005},          {314, 1.57},       {1256, 6.28},
      {1257, 0.0018148},   {1258, 0.0068148}, {2514, 2 * 0.0018148},
  };
  for (const Case& c : cases) {
    MohrModel m;
    for (int i = 0; i < c.ticks; ++i) m.Tick();
    EXPECT_NEAR(m.ElementAngle, c.angle, 1e-9) << c.ticks << " ticks";
  }
}

TEST(H51Model, AngleStaysWithinOneTurnInALongRun) {
  MohrModel m;
  for (int i = 0; i < 200000; ++i) {
    m.Tick();
    ASSERT_GT(m.ElementAngle, 0.0) << "tick " << i;
    ASSERT_LE(m.ElementAngle, kMohrFullTurn) << "tick " << i;
  }
}

// ------------------------------------------------------------- geometry

TEST(H51Geometry, StandardFigure) {
  const MohrGeometry g = MohrLayout(kW, kH, 0);
  EXPECT_EQ(g.a, 20);
  EXPECT_EQ(g.S1, 66);
  EXPECT_EQ(g.S3, 13);
  EXPECT_EQ(g.u, 41);
  EXPECT_EQ(g.R, 82);
  EXPECT_EQ(g.principal, (Point{83, 97}));
  EXPECT_EQ(g.rotated, (Point{249, 97}));
  EXPECT_EQ(g.origin, (Point{33, 293}));
  EXPECT_EQ(g.centre, (Point{156, 293}));
  EXPECT_EQ(g.pole, (Point{238, 293}));
  // The element's stresses are integer quotients of W, so S1 is not 5 S3;
  // the circle has its own unit: sigma 3 = u and sigma 1 = 5u exactly.
  EXPECT_NE(g.S1, 5 * g.S3);
  EXPECT_EQ(g.centre.x - g.R - g.origin.x, g.u);
  EXPECT_EQ(g.pole.x - g.origin.x, 5 * g.u);
}

TEST(H51Geometry, StressesAndPointsAsTheElementTurns) {
  struct Case {
    const char* name;
    double angle;
    double sxx, syy, t;
    Point blue, red;
  };
  const Case cases[] = {
      // Unturned: the principal stresses, the blue point on the pole.
      {"start", 0, 13, 66, 0, {238, 293}, {74, 293}},
      // An eighth of a turn: the largest shear, the points at top and bottom.
      {"eighth", kQuarter / 2, 39.5, 39.5, 26.5, {156, 211}, {156, 375}},
      // A quarter turn: the normal stresses have exchanged.
      {"quarter", kQuarter, 66, 13, 0, {74, 293}, {238, 293}},
      {"three eighths", 3 * kQuarter / 2, 39.5, 39.5, -26.5, {156, 375}, {156, 211}},
      {"half", 2 * kQuarter, 13, 66, 0, {238, 293}, {74, 293}},
  };
  for (const Case& c : cases) {
    const MohrGeometry g = MohrLayout(kW, kH, c.angle);
    // The lesson's pi is 3.1415926, so the turns are a little short.
    EXPECT_NEAR(g.sxx, c.sxx, 1e-4) << c.name;
    EXPECT_NEAR(g.syy, c.syy, 1e-4) << c.name;
    EXPECT_NEAR(g.t, c.t, 1e-4) << c.name;
    EXPECT_EQ(g.blue, c.blue) << c.name << ": blue at " << at(g.blue);
    EXPECT_EQ(g.red, c.red) << c.name << ": red at " << at(g.red);
  }
}

TEST(H51Geometry, TurnedSquareAtStartIsThePrincipalSquare) {
  const MohrGeometry g = MohrLayout(kW, kH, 0);
  const std::array<Point, 4> p = TurnedSquare(g, g.rotated, g.a);
  EXPECT_EQ(p[0], (Point{229, 117}));
  EXPECT_EQ(p[1], (Point{269, 117}));
  EXPECT_EQ(p[2], (Point{269, 77}));
  EXPECT_EQ(p[3], (Point{229, 77}));
  const std::array<Point, 4> m = FaceCentres(p);
  EXPECT_EQ(m[0], (Point{249, 117}));
  EXPECT_EQ(m[1], (Point{269, 97}));
  EXPECT_EQ(m[2], (Point{249, 77}));
  EXPECT_EQ(m[3], (Point{229, 97}));
}

double lengthOf(const MohrArrow& a) {
  return std::hypot(a.to.x - a.from.x, a.to.y - a.from.y);
}

TEST(H51Geometry, ShearArrowsShrinkNearEachQuarterTurn) {
  // Ticks around 0, 1/4, 1/2 and 3/4 of a turn (314, 628 and 942 ticks).
  for (int tick : {0, 3, 308, 314, 320, 622, 628, 634, 936, 942, 948, 1254}) {
    const MohrGeometry g = MohrLayout(kW, kH, tick * kMohrStep);
    for (const MohrArrow& a : ShearArrows(g)) {
      EXPECT_LE(lengthOf(a), 5.0) << "tick " << tick;
      ArrowHead head;
      EXPECT_FALSE(ArrowHeadEnds(a.from.x, a.from.y, a.to.x, a.to.y, false, head))
          << "tick " << tick;
    }
  }
  // Right after the start they have no length at all.
  for (const MohrArrow& a : ShearArrows(MohrLayout(kW, kH, 0))) EXPECT_EQ(a.from, a.to);
}

// The moment of an arrow about the turned element's centre (screen axes).
int momentOf(const MohrGeometry& g, const MohrArrow& a) {
  const int rx = a.from.x - g.rotated.x, ry = a.from.y - g.rotated.y;
  return rx * (a.to.y - a.from.y) - ry * (a.to.x - a.from.x);
}

TEST(H51Geometry, ShearArrowsFormOpposingCouplesThatTurnWithTheShear) {
  // Bottom and top form one couple, right and left the opposite one, so the
  // element is in equilibrium; a negative shear turns both round.
  struct Case {
    double angle;
    int sign;  // of t
  };
  for (const Case& k : {Case{kQuarter / 2, 1}, Case{3 * kQuarter / 2, -1},
                        Case{5 * kQuarter / 2, 1}, Case{7 * kQuarter / 2, -1}}) {
    const MohrGeometry g = MohrLayout(kW, kH, k.angle);
    ASSERT_EQ(g.t > 0 ? 1 : -1, k.sign);
    const std::array<MohrArrow, 4> shear = ShearArrows(g);
    for (int face = 0; face < 4; ++face) {
      EXPECT_GT(lengthOf(shear[face]), 20) << k.angle << " face " << face;
      const int expected = (face % 2 == 0 ? -1 : 1) * k.sign;
      EXPECT_EQ(momentOf(g, shear[face]) > 0 ? 1 : -1, expected) << k.angle << " face " << face;
    }
  }
}

// --------------------------------------------------------------- figure

TEST(H51Figure, WhiteFigureWithABlackBorder) {
  const Canvas c = figureAt(0);
  ASSERT_EQ(c.Width(), kW);
  ASSERT_EQ(c.Height(), kH);
  for (Point p : {Point{0, 200}, Point{331, 200}, Point{150, 389}, Point{331, 389}})
    EXPECT_EQ(c.Pixel(p.x, p.y), clBlack) << at(p);
  for (Point p : {Point{1, 200}, Point{330, 200}, Point{150, 388}, Point{160, 150}})
    EXPECT_EQ(c.Pixel(p.x, p.y), clWhite) << at(p);
}

TEST(H51Figure, PrincipalElement) {
  const Canvas c = figureAt(0);
  // The yellow square with its black outline.
  EXPECT_EQ(c.Pixel(83, 97), clYellow);
  EXPECT_EQ(c.Pixel(64, 78), clYellow);
  EXPECT_EQ(c.Pixel(102, 116), clYellow);
  for (Point p : {Point{63, 77}, Point{103, 77}, Point{103, 117}, Point{63, 117}})
    EXPECT_EQ(c.Pixel(p.x, p.y), clBlack) << at(p);
  EXPECT_EQ(c.Pixel(62, 90), clWhite);
  // The green arrows run from their tails up to the faces.
  for (Point p : {Point{83, 181}, Point{83, 150}, Point{83, 11}, Point{83, 50}, Point{116, 97},
                  Point{104, 97}, Point{50, 97}, Point{62, 97}})
    EXPECT_EQ(c.Pixel(p.x, p.y), clGreen) << at(p);
  EXPECT_EQ(c.Pixel(83, 10), clWhite);
  EXPECT_EQ(c.Pixel(117, 97), clWhite);
  EXPECT_EQ(c.Pixel(49, 97), clWhite);
  // The head of the right arrow: strokes back from the tip at (103, 97).
  EXPECT_EQ(c.Pixel(105, 96), clGreen);
  EXPECT_EQ(c.Pixel(105, 98), clGreen);
}

// The colour classes of the element pictures: arrows of any colour count as
// one class, so the green principal element and the blue and red turned one
// can be compared.
char classOf(long long pixel) {
  switch (pixel) {
    case clWhite: return '.';
    case clYellow: return 'y';
    case clBlack: return 'k';
    case clGreen:
    case clBlue:
    case clRed: return 'a';
    default: return '?';
  }
}

TEST(H51Figure, AtTheStartTheTurnedElementIsThePrincipalOne) {
  const Canvas c = figureAt(0);
  const MohrGeometry g = MohrLayout(kW, kH, 0);
  const int shift = g.rotated.x - g.principal.x;
  // The element with its arrows, without the labels (which differ).
  for (int y = 12; y <= 177; ++y)
    for (int x = g.principal.x - 32; x <= g.principal.x + 35; ++x)
      ASSERT_EQ(classOf(c.Pixel(x, y)), classOf(c.Pixel(x + shift, y)))
          << at({x, y}) << " against " << at({x + shift, y}) << "\n"
          << test::Ascii(c, g.rotated.x - 40, 70, g.rotated.x + 40, 125);
  // The vertical arrows are the blue ones, the horizontal ones red.
  EXPECT_EQ(c.Pixel(249, 150), clBlue);
  EXPECT_EQ(c.Pixel(249, 40), clBlue);
  EXPECT_EQ(c.Pixel(275, 97), clRed);
  EXPECT_EQ(c.Pixel(222, 97), clRed);
}

TEST(H51Figure, AQuarterTurnExchangesTheNormalStresses) {
  const Canvas c = figureAt(kQuarter);
  // syy = S3 = 13 now acts on the faces that point sideways: the blue arrows
  // are short and horizontal, the red ones long and vertical.
  EXPECT_EQ(c.Pixel(282, 97), clBlue);
  EXPECT_EQ(c.Pixel(283, 97), clWhite);
  EXPECT_EQ(c.Pixel(216, 97), clBlue);
  EXPECT_EQ(c.Pixel(249, 182), clRed);
  EXPECT_EQ(c.Pixel(249, 12), clRed);
  EXPECT_EQ(c.Pixel(249, 184), clWhite);
}

TEST(H51Figure, StressPoints) {
  struct Case {
    const char* name;
    double angle;
    Point blue, red;
  };
  const Case cases[] = {
      {"start: blue on the pole, red at the left end", 0, {238, 293}, {74, 293}},
      {"quarter turn: blue at the left end", kQuarter, {74, 293}, {238, 293}},
      {"eighth: blue on top", kQuarter / 2, {156, 211}, {156, 375}},
  };
  for (const Case& k : cases) {
    const Canvas c = figureAt(k.angle);
    // A disc fills the box from (x - 3, y - 3) to (x + 2, y + 2) with a black
    // rim; the pixel left of and above the centre is inside, clear of the
    // construction lines through the centre.
    EXPECT_EQ(c.Pixel(k.blue.x - 1, k.blue.y - 1), clBlue) << k.name << "\n"
        << test::Ascii(c, k.blue.x - 5, k.blue.y - 5, k.blue.x + 6, k.blue.y + 6);
    EXPECT_EQ(c.Pixel(k.red.x - 1, k.red.y - 1), clRed) << k.name << "\n"
        << test::Ascii(c, k.red.x - 5, k.red.y - 5, k.red.x + 6, k.red.y + 6);
    EXPECT_EQ(c.Pixel(k.blue.x - 3, k.blue.y - 1), clBlack) << k.name;
    EXPECT_EQ(c.Pixel(k.blue.x - 5, k.blue.y - 1), clWhite) << k.name;
  }
}

TEST(H51Figure, CircleExtremePoints) {
  // At the start the top and bottom are clear; at an eighth of a turn the
  // left and right ends are (the stress points sit at the others).
  struct Case {
    double angle;
    Point on, outside, inside;
  };
  const Case cases[] = {
      {0, {156, 211}, {156, 210}, {156, 212}},
      {0, {156, 375}, {156, 376}, {156, 374}},
      {0, {155, 211}, {155, 210}, {155, 212}},
      {kQuarter / 2, {74, 292}, {73, 292}, {75, 292}},
      {kQuarter / 2, {74, 294}, {73, 294}, {75, 294}},
      {kQuarter / 2, {238, 290}, {239, 290}, {237, 290}},
      {kQuarter / 2, {238, 296}, {239, 296}, {236, 296}},
  };
  for (const Case& k : cases) {
    const Canvas c = figureAt(k.angle);
    const std::string picture =
        test::Ascii(c, k.on.x - 4, k.on.y - 4, k.on.x + 5, k.on.y + 5);
    EXPECT_EQ(c.Pixel(k.on.x, k.on.y), clBlack) << at(k.on) << "\n" << picture;
    EXPECT_EQ(c.Pixel(k.outside.x, k.outside.y), clWhite) << at(k.outside) << "\n" << picture;
    EXPECT_EQ(c.Pixel(k.inside.x, k.inside.y), clWhite) << at(k.inside) << "\n" << picture;
  }
}

TEST(H51Figure, DottedConstructionLinesLeaveWhiteGaps) {
  // At the start all four construction lines lie on the sigma axis: inside
  // the circle the solid axis shows every other pixel, the gaps white.
  const Canvas c = figureAt(0);
  for (int x = 80; x < 236; x += 2) {
    ASSERT_EQ(c.Pixel(x, 293), clBlack) << x;
    ASSERT_EQ(c.Pixel(x + 1, 293), clWhite) << x + 1;
  }
  // Outside the circle the axis is solid.
  for (int x = 34; x < 71; ++x) ASSERT_EQ(c.Pixel(x, 293), clBlack) << x;
}

TEST(H51Figure, TurnedAxesAtThePole) {
  // Unturned: the x-direction runs right along the sigma axis and beyond its
  // end, the y-direction straight up; both are R = 82 long.
  const Canvas c = figureAt(0);
  for (int x = 300; x < 320; ++x) EXPECT_EQ(c.Pixel(x, 293), clBlack) << x;
  EXPECT_EQ(c.Pixel(320, 292), clWhite);
  for (int y = 212; y < 292; ++y) EXPECT_EQ(c.Pixel(238, y), clBlack) << y;
  // The head of the y-direction at (238, 211), strokes back to (236, 216) and (240, 216).
  EXPECT_EQ(c.Pixel(237, 213), clBlack);
  EXPECT_EQ(c.Pixel(239, 213), clBlack);
  // An eighth of a turn: the x-direction points up and right to (296, 235).
  const Canvas e = figureAt(kQuarter / 2);
  for (int i = 1; i < 58; ++i) EXPECT_EQ(e.Pixel(238 + i, 293 - i), clBlack) << i;
  EXPECT_EQ(e.Pixel(297, 234), clWhite);
}

// -------------------------------------------------------------------- form

class H51Form : public test::LessonFormTest<TFH51> {
 protected:
  H51Form() : LessonFormTest("FH51") {}
};

TEST_F(H51Form, CreatedWithItsCheckBoxAndAStoppedTimer) {
  const TFH51& w = Form();
  EXPECT_FALSE(w.Timer()->Enabled());
  EXPECT_EQ(w.Timer()->Interval(), 100);
  ASSERT_NE(w.CheckBox(), nullptr);
  EXPECT_EQ(w.CheckBox()->Name(), "CheckBox");
  EXPECT_EQ(w.CheckBox()->Caption(), "Rotation On/Off");
  EXPECT_TRUE(w.CheckBox()->Checked());
  EXPECT_EQ(w.CheckBox()->Geometry(), (Rect{145, 476, 121, 17}));
  EXPECT_TRUE(w.PaintConnected());
}

}  // namespace
}  // namespace kavenor
