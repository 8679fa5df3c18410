#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "lessons/consolidation/H45.h"
#include "lessons/consolidation/Isochrone.h"
#include "core/LessonTimer.h"
#include "tests/lessons/FormFixture.h"

namespace kavenor {
namespace {

// ---- the scheme of the pane against the series of the picture ----

// The explicit scheme p(z, t + dt) = p + alpha [p(z + dz) - 2p + p(z - dz)]
// on the layer of thickness 2h (z from 0 to 2 in units of h, so that the time
// factor T = cv t / h^2 advances by alpha dz^2 per step), drained at both
// faces, after a load carried at first wholly by the pore water. Returns the
// pressures at T on `intervals` + 1 points.
std::vector<double> ExplicitScheme(int intervals, double alpha, double T) {
  const double dz = 2.0 / intervals;
  const double dT = alpha * dz * dz;
  std::vector<double> p(static_cast<std::size_t>(intervals) + 1, 1.0), next = p;
  p.front() = p.back() = 0;
  next = p;
  const long steps = std::lround(T / dT);
  for (long s = 0; s < steps; ++s) {
    for (int i = 1; i < intervals; ++i)
      next[i] = p[i] + alpha * (p[i + 1] - 2 * p[i] + p[i - 1]);
    std::swap(p, next);
  }
  return p;
}

// The largest difference from the series at the lesson's 41 depth points.
double LargestDifference(int intervals, double alpha, double T) {
  IsochroneModel series;
  series.TimeFactor = T;
  series.ComputePressures();
  const std::vector<double> scheme = ExplicitScheme(intervals, alpha, T);
  double largest = 0;
  for (int k = 0; k <= 40; ++k)
    largest = std::max(largest, std::abs(scheme[k * intervals / 40] - series.PorePressure[k]));
  return largest;
}

TEST(FH45Model, SeriesAgreesWithTheExplicitSchemeOfThePane) {
  // alpha = 1/6 lies inside the stability limit 0.5. The time factors are
  // whole numbers of steps on both grids.
  //
  // Tolerance: the scheme's error is of second order in dz here (the sudden
  // load at the drained faces spoils the higher order alpha = 1/6 gives a
  // smooth start), so on 160 intervals (dz = h/80) it is a few 1e-4 at the
  // earliest time and shrinks as the isochrone smooths out. One pixel of the
  // picture's 266-pixel width is 1/266 = 3.8e-3 of the load: 1e-3 asks for a
  // quarter of a pixel. That the rest is the scheme's own error, and not a
  // fault of the series (a wrong sign, a missing factor, a term too few),
  // shows in the refinement: halving dz divides the difference by about four.
  constexpr double alpha = 1.0 / 6;
  for (const double T : {0.01, 0.05, 0.2, 0.5, 1.0}) {
    SCOPED_TRACE(T);
    const double coarse = LargestDifference(80, alpha, T);
    const double fine = LargestDifference(160, alpha, T);
    EXPECT_LT(fine, 1e-3);
    EXPECT_GT(coarse / fine, 3.5);
    EXPECT_LT(coarse / fine, 4.5);
  }
}

// ---- the form ----

class FH45Form : public test::LessonFormTest<TFH45> {
 protected:
  FH45Form() : LessonFormTest("FH45") {}
};

TEST_F(FH45Form, AsCreated) {
  TFH45& w = Form();
  EXPECT_FALSE(w.PaintConnected());
  ASSERT_NE(w.Timer(), nullptr);
  EXPECT_TRUE(w.Timer()->Running());
  EXPECT_EQ(w.Timer()->Interval(), 20);
  EXPECT_EQ(w.Model().PointCount, 40);
}

}  // namespace
}  // namespace kavenor
