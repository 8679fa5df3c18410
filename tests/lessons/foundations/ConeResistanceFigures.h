#pragma once
// The cone resistance lesson's plot as its tests build it, without the
// toolkit: a curve of our own in the double-height 332 x 390 area.

#include "core/Canvas.h"
#include "lessons/foundations/ConeResistance.h"

namespace kavenor::cone_test {

constexpr int W = 332, H2 = 390;
// The standard plot: xl = 33, yt = 39, yb = 351, yl = 287.
constexpr int xl = 33, yt = 39, yb = 351, yl = 287;

// A model with a curve of our own: `upper` pixels right of the frame down to
// yl, `lower` pixels below it.
inline ConeResistanceModel Steps(int upper, int lower) {
  ConeResistanceModel m;
  m.W = W;
  m.H2 = H2;
  for (int y = yt; y <= yb; ++y) m.CurveX.push_back(xl + (y > yl ? lower : upper));
  return m;
}

inline Canvas Picture(const ConeResistanceModel& m) {
  Canvas c;
  DrawConeResistance(c, m);
  return c;
}

}  // namespace kavenor::cone_test
