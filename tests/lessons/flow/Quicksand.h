#pragma once
// The quicksand of lesson H32 set up and drawn by its model alone, for the
// lesson's tests of both layers.

#include "core/Canvas.h"
#include "lessons/flow/Quicksand.h"

namespace kavenor::test {

// The drawing area of H32.
inline constexpr int kQuicksandWidth = 332, kQuicksandHeight = 195;

// A set-up model at a given water level and sinking depth.
inline QuicksandModel At(int h, int sink = 0) {
  QuicksandModel m;
  m.Settle(kQuicksandHeight);
  m.HeadRise = h;
  m.SinkDepth = sink;
  return m;
}

inline Canvas Drawn(const QuicksandModel& m) {
  Canvas c;
  DrawQuicksand(c, m, kQuicksandWidth, kQuicksandHeight);
  return c;
}

inline int CountOf(const Canvas& c, Rgb colour, int l, int t, int r, int b) {
  int n = 0;
  for (int y = t; y < b; ++y)
    for (int x = l; x < r; ++x) n += c.Pixel(x, y) == colour;
  return n;
}

// The pixels of [l, r) x [t, b) that are not white.
inline int InkCount(const Canvas& c, int l, int t, int r, int b) {
  return (r - l) * (b - t) - CountOf(c, clWhite, l, t, r, b);
}

}  // namespace kavenor::test
