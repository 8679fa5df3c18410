#pragma once
// The Mohr circle lesson's picture as its tests build it, without the
// toolkit: the element turned by an angle, drawn in the 332 x 390 area.

#include "core/Canvas.h"
#include "lessons/shear/Mohr.h"

namespace kavenor::mohr_test {

constexpr int kW = 332;
constexpr int kH = 390;

inline MohrModel turnedBy(double angle) {
  MohrModel m;
  m.ElementAngle = angle;
  return m;
}

inline Canvas figureAt(double angle) {
  Canvas c;
  DrawMohr(c, turnedBy(angle), kW, kH);
  return c;
}

}  // namespace kavenor::mohr_test
