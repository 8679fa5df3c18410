#pragma once
// The Darcy apparatus of lesson H31 run and drawn by its model alone, for
// the lesson's tests of both layers.

#include "core/Canvas.h"
#include "lessons/flow/Darcy.h"

namespace kavenor::test {

// The drawing area of H31.
inline constexpr int kApparatusWidth = 332, kApparatusHeight = 195;

// A model that has run `ticks` timer ticks from its creation (the first one
// starts the stream, so FlowTicks is one less).
inline ApparatusModel AfterTicks(int ticks, const ApparatusSetup& setup = kDarcySetup) {
  ApparatusModel m(setup);
  for (int i = 0; i < ticks; ++i) m.Tick(kApparatusHeight);
  return m;
}

// A model ticked until FlowTicks is `flowTicks`.
inline ApparatusModel AtFlowTicks(int flowTicks, const ApparatusSetup& setup = kDarcySetup) {
  return AfterTicks(flowTicks + 1, setup);
}

inline Canvas Drawn(const ApparatusModel& m, int width = kApparatusWidth) {
  Canvas c;
  DrawApparatus(c, m, width, kApparatusHeight);
  return c;
}

}  // namespace kavenor::test
