#pragma once
// The layer of lesson H25 drawn by its figure alone, for the lesson's tests
// of both layers.

#include "core/Canvas.h"
#include "lessons/stress/UnderWater.h"

namespace kavenor::test {

inline constexpr int kTerzaghiWidth = 332, kTerzaghiHeight = 195;

inline Canvas Drawn(const TerzaghiModel& m) {
  Canvas c;
  DrawTerzaghi(c, m);
  return c;
}

// A layer whose grains all fall on the row below the bitmap, where they
// are not seen: the rest of the picture is then known pixel by pixel.
inline TerzaghiModel UnseenGrains() {
  TerzaghiModel m;
  m.W = kTerzaghiWidth;
  m.H = kTerzaghiHeight;
  m.Grains.fill({100, kTerzaghiHeight});
  return m;
}

inline int CountColour(const Canvas& c, Rgb colour, int l, int t, int r, int b) {
  int n = 0;
  for (int y = t; y < b; ++y)
    for (int x = l; x < r; ++x) n += c.Pixel(x, y) == colour;
  return n;
}

}  // namespace kavenor::test
