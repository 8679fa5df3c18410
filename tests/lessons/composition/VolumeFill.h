#pragma once
// The fill of the volumetric weight lesson run by its model alone, for the
// lesson's tests of both layers.

#include "core/Random.h"
#include "lessons/composition/Cylinder.h"

namespace kavenor::test {

// Activated with a fixed seed, then `ticks` timer ticks.
inline VolumeModel AfterTicks(int ticks) {
  SeedRandom(11);
  VolumeModel m;
  m.Activate();
  for (int i = 0; i < ticks; ++i) m.Tick();
  return m;
}

}  // namespace kavenor::test
