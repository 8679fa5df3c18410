#pragma once
// The triaxial test lesson's model taken through its phases, its picture in
// the standard 332 x 195 area, and the pane's first lines: shared by the
// lesson's tests with and without the toolkit.

#include <string>
#include <tuple>
#include <vector>

#include "core/Canvas.h"
#include "lessons/shear/Triaxial.h"

namespace kavenor::shear_test {

// The standard area, and the picture's height in it.
inline constexpr int kTriaxialW = 332, kTriaxialHa = 195, kTriaxialHeight = 293;

// The model as an opening leaves it.
inline TriaxialModel Opened() {
  TriaxialModel m(kTriaxialHa);
  m.Activate();
  return m;
}

inline void Clicks(TriaxialModel& m, int n) {
  for (int i = 0; i < n; ++i) m.Next();
}
inline void Ticks(TriaxialModel& m, int n) {
  for (int i = 0; i < n; ++i) m.Tick();
}

// The phase and how far the water, the piston and the test have come.
inline auto State(const TriaxialModel& m) {
  return std::make_tuple(m.Stage, m.FillLevel, m.PistonGap, m.TestProgress);
}

inline Canvas Picture(const TriaxialModel& m) {
  Canvas c;
  DrawTriaxial(c, m, kTriaxialW, kTriaxialHa);
  return c;
}

// The pane's lines before the first phase is named.
inline const std::vector<std::string> kTriaxialFirstLines = {
    "Triaxial test.", " ", "The phases of a triaxial test are : ", " ",
    "1. Placement of the bottom plate."};

}  // namespace kavenor::shear_test
