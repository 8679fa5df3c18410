#pragma once
// The drained and undrained test lessons' pictures as their tests build them,
// without the toolkit: the model after some ticks, its picture in the
// standard 332 x 176 area, the axes alone drawn from the primitives, and
// the two lessons that show them.

#include "core/Canvas.h"
#include "core/Primitives.h"
#include "lessons/shear/TestCircles.h"

namespace kavenor::circles_test {

// The standard picture: 332 x nearest(175.5) = 176, the origin of the
// stresses at (83, 88).
constexpr int kW = 332, kH = 176;
constexpr int xa = 83, yc = 88;

inline CircleTestsModel AfterTicks(int ticks) {
  CircleTestsModel m;
  m.Activate();
  for (int i = 0; i < ticks; ++i) m.Tick();
  return m;
}

inline Canvas Picture(const CircleTestsModel& m, const TriaxialTests& tests) {
  Canvas c;
  DrawCircleTests(c, m, tests, kW, kH);
  return c;
}

inline Canvas AxesOnly() {
  Canvas c;
  c.SetSize(kW, kH);
  c.Rectangle(0, 0, kW, kH);
  DrawArrow(c, 41, yc, 291, yc);
  DrawArrow(c, xa, 30, xa, 146);
  DrawArrow(c, xa, 146, xa, 30);
  return c;
}

// The two lessons that show the test circles, with their tests.
struct CircleLesson {
  int number;
  const char* window;
  const TriaxialTests* tests;
};
inline const CircleLesson kCircleLessons[] = {{23, "FH54", &kDrainedTests},
                                              {24, "FH55", &kUndrainedTests}};

}  // namespace kavenor::circles_test
