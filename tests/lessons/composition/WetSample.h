#pragma once
// The sample of the water content lesson made and drawn by its model alone,
// for the lesson's tests of both layers.

#include "core/Canvas.h"
#include "lessons/composition/WaterContent.h"

namespace kavenor::test {

// The drawing area of the standard layout, in window coordinates.
inline constexpr int kSampleAreaLeft = 10, kSampleAreaTop = 45, kSampleAreaWidth = 332,
                     kSampleAreaHeight = 195;

// Not yet wetted: no specks.
inline WaterContentModel Fresh() {
  return WaterContentModel(
      WaterContentLayout(kSampleAreaLeft, kSampleAreaTop, kSampleAreaWidth, kSampleAreaHeight));
}

inline Canvas Drawn(const WaterContentModel& m) {
  Canvas c;
  DrawWaterContent(c, m);
  return c;
}

// A pixel of the figure by its window coordinates.
inline long long At(const Canvas& c, int x, int y) {
  return c.Pixel(x - kSampleAreaLeft, y - kSampleAreaTop);
}

}  // namespace kavenor::test
