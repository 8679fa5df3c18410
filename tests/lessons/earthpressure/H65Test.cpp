// Coulomb passive: the wedge pushed up along its slip line and the wall
// force, and the form as the course creates it. The passive geometry itself
// is checked beside the active one (H64Test).

#include <gtest/gtest.h>

#include <string>

#include "course/Lessons.h"
#include "lessons/earthpressure/CoulombWedge.h"
#include "lessons/earthpressure/H65.h"
#include "tests/core/CanvasAscii.h"
#include "tests/lessons/earthpressure/CoulombChecks.h"

namespace kavenor {
namespace {

constexpr int W = 332, H = 195;

Canvas Drawn(int k) {
  Canvas canvas;
  DrawCoulombWedge(canvas, CoulombModel{k}, CoulombCase::Passive, W, H);
  return canvas;
}

std::string Around(const Canvas& canvas, int x, int y) {
  return "\n" + test::Ascii(canvas, x - 4, y - 4, x + 5, y + 5);
}

TEST(H65Figure, WallPushedInAndWedgeRaisedAfterSixSteps) {
  struct Case {
    int k, x, y;
    Rgb color;
    const char* what;
  };
  const Case cases[] = {
      {0, 40, 100, clWhite, "left of the wall"},
      {0, 41, 100, clBlack, "wall's left face"},
      {0, 82, 100, clBlack, "wall's right face"},
      {0, 83, 100, clYellow, "wedge beside the wall"},
      {6, 46, 100, clWhite, "left of the pushed wall"},
      {6, 47, 100, clBlack, "pushed left face"},
      {6, 87, 100, clGray, "inside the pushed wall"},
      {6, 88, 100, clBlack, "pushed right face"},
      {0, 150, 64, clWhite, "above the surface at rest"},
      {0, 150, 65, clBlack, "surface, the wedge's top at rest"},
      {6, 150, 58, clWhite, "above the raised wedge"},
      {6, 150, 59, clBlack, "wedge's top edge, 6 above the surface"},
      {6, 150, 64, clYellow, "the raised wedge over the old surface line"},
      {6, 88, 59, clBlack, "the wedge's top meets the wall's face"},
      {6, 87, 62, clWhite, "above the wall top, left of the wedge"},
      // Slip line at rest from (82, 156) to (268, 65); the raised wedge's
      // corner is (280, 59), right of the slip line's top.
      {0, 272, 61, clWhite, "above the surface beyond the slip line"},
      {6, 272, 61, clYellow, "the wedge's corner beyond the slip line's top"},
      {6, 283, 60, clWhite, "beyond the wedge's corner"},
      {6, 290, 65, clBlack, "surface right of the slip line stays"},
      {6, 290, 66, clYellow, "soil right of the slip line stays"},
  };
  for (const Case& c : cases) {
    const Canvas canvas = Drawn(c.k);
    EXPECT_EQ(canvas.Pixel(c.x, c.y), c.color)
        << c.what << " (k = " << c.k << ", " << c.x << "," << c.y << ")" << Around(canvas, c.x, c.y);
  }
}

TEST(H65Figure, ShearHeadAtTheLowerEndAndWallForceAQuarterOfTheHeight) {
  const Canvas canvas = Drawn(0);
  // Shear shaft from (132, 135) up to (164, 119). Lines leave out their end
  // pixel, so an end is painted only where head strokes start from it.
  struct Probe {
    int x, y;
    Rgb color;
    const char* what;
  };
  const Probe probes[] = {
      {132, 135, clBlack, "lower end, the tip"},
      {137, 134, clBlack, "first head stroke, towards (138, 134)"},
      {136, 132, clBlack, "second head stroke, towards (137, 131)"},
      {164, 119, clYellow, "upper end, no tip"},
      {163, 124, clYellow, "no stroke back down from the upper end"},
      {160, 123, clYellow, "no second stroke at the upper end"},
  };
  for (const Probe& p : probes)
    EXPECT_EQ(canvas.Pixel(p.x, p.y), p.color) << p.what << Around(canvas, p.x, p.y);

  // The wall force: 48 pixels from x = 34 onto the wall's face at x = 82,
  // across the white ground left of the wall and through the wall.
  EXPECT_EQ(canvas.Pixel(33, 125), clWhite) << Around(canvas, 34, 125);
  for (int x = 34; x < 82; ++x) EXPECT_EQ(canvas.Pixel(x, 125), clBlack) << x;
  EXPECT_EQ(canvas.Pixel(37, 124), clWhite);
  EXPECT_EQ(canvas.Pixel(37, 126), clWhite);
}

// -------------------------------------------------------------------- form

TEST(H65Form, CreationEndsAsAPaintDoes) {
  const TFH65 form(*FindLesson("FH65"));
  test::ExpectCreationEndsAsAPaint(form);
}

}  // namespace
}  // namespace kavenor
