// The shortcuts the models take for the ticks a hidden lesson owes (whole
// rounds of a cycle, a counter that jumps to its limit) checked against
// single ticks on both sides of every boundary. The lessons as a whole,
// opened after owing their ticks, are checked with their windows
// (tests/desktop/lessons/course/OwedTicksTest.cpp).

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "lessons/consolidation/Isochrone.h"
#include "lessons/earthpressure/CoulombWedge.h"
#include "lessons/flow/Darcy.h"
#include "lessons/foundations/Centrifuge.h"
#include "lessons/foundations/LimitAnalysis.h"

namespace kavenor {
namespace {

constexpr std::uint64_t kBillion = 1'000'000'000;
constexpr int H = 195;  // the drawing area's height

void expectSameApparatus(const ApparatusModel& a, const ApparatusModel& b) {
  EXPECT_EQ(a.DropY, b.DropY);
  EXPECT_EQ(a.FlowTicks, b.FlowTicks);
  EXPECT_EQ(a.FlowReady, b.FlowReady);
  EXPECT_EQ(a.FillLimit, b.FillLimit);
  EXPECT_EQ(a.Restarted, b.Restarted);
}

// From a fresh stream, and from one whose marks a repaint cleared: around
// the first round of every drop, whole rounds, the last round sent back, and
// the stream running dry.
TEST(OwedTickShortcuts, ApparatusRoundsEqualSingleTicks) {
  for (const ApparatusSetup& setup : {kDarcySetup, kContinuitySetup}) {
    const int limit = setup.TicksPerPixel * H;
    const std::uint64_t counts[] = {0,         1,         2,         194,       195,
                                    196,       389,       390,       391,       1000,
                                    static_cast<std::uint64_t>(limit) - 1,
                                    static_cast<std::uint64_t>(limit),
                                    static_cast<std::uint64_t>(limit) + 1,
                                    static_cast<std::uint64_t>(limit + H) - 1,
                                    static_cast<std::uint64_t>(limit + H),
                                    static_cast<std::uint64_t>(limit + H) + 1};
    for (const bool repainted : {false, true}) {
      ApparatusModel start(setup);
      start.Tick(H);
      for (int i = 0; i < 250; ++i) start.Tick(H);
      if (repainted) start.Settle(H);
      for (const std::uint64_t n : counts) {
        SCOPED_TRACE(testing::Message() << setup.TicksPerPixel << " ticks a pixel, " << n
                                        << " ticks" << (repainted ? " after a repaint" : ""));
        ApparatusModel single = start, shortcut = start;
        for (std::uint64_t i = 0; i < n; ++i) single.Tick(H);
        shortcut.Advance(n, H);
        expectSameApparatus(shortcut, single);
      }
    }
    // A billion ticks: still long before, as after enough single ones.
    ApparatusModel single(setup), shortcut(setup);
    single.Tick(H);
    shortcut.Tick(H);
    for (int i = 0; i < limit + 2 * H; ++i) single.Tick(H);
    shortcut.Advance(kBillion, H);
    expectSameApparatus(shortcut, single);
    EXPECT_TRUE(shortcut.AtRest(H));
  }
}

TEST(OwedTickShortcuts, CentrifugeRoundsEqualSingleTicks) {
  for (const double angle : {0.0, 5.0, 359.0, 360.0}) {
    for (const std::uint64_t n : {0, 1, 2, 354, 355, 356, 359, 360, 361, 362, 721, 722, 723}) {
      SCOPED_TRACE(testing::Message() << "from " << angle << ", " << n << " ticks");
      CentrifugeModel single{angle}, shortcut{angle};
      for (std::uint64_t i = 0; i < n; ++i) single.Tick();
      shortcut.Advance(n);
      EXPECT_EQ(shortcut.RotationAngle, single.RotationAngle);
    }
    CentrifugeModel single{angle}, shortcut{angle};
    for (std::uint64_t i = 0; i < kBillion % 361; ++i) single.Tick();
    shortcut.Advance(kBillion);
    EXPECT_EQ(shortcut.RotationAngle, single.RotationAngle) << "a billion from " << angle;
  }
}

TEST(OwedTickShortcuts, ConsolidationTimeEqualsSingleTicks) {
  IsochroneModel start;
  start.Activate();
  start.ComputePressures();
  int toRest = 0;
  for (IsochroneModel m = start; m.Tick();) ++toRest;
  for (const std::uint64_t n : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{2},
                                std::uint64_t(toRest - 1), std::uint64_t(toRest),
                                std::uint64_t(toRest + 1), kBillion}) {
    SCOPED_TRACE(testing::Message() << n << " ticks, at rest after " << toRest);
    IsochroneModel single = start, shortcut = start;
    bool moved = false;
    for (std::uint64_t i = 0; i < n && !single.AtRest(); ++i) moved = single.Tick() || moved;
    EXPECT_EQ(shortcut.Advance(n), moved);
    EXPECT_EQ(shortcut.TimeFactor, single.TimeFactor);
    EXPECT_EQ(shortcut.PorePressure, single.PorePressure);
  }
}

// Counters that run up to a limit jump to it.
TEST(OwedTickShortcuts, CountersJumpToTheirLimit) {
  for (const std::uint64_t n : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{5},
                                std::uint64_t{6}, std::uint64_t{7}, kBillion}) {
    CoulombModel single, shortcut;
    bool moved = false;
    for (std::uint64_t i = 0; i < std::min<std::uint64_t>(n, 100); ++i)
      moved = single.Tick() || moved;
    EXPECT_EQ(shortcut.Advance(n), moved) << n;
    EXPECT_EQ(shortcut.k, single.k) << n;
  }
  for (const std::uint64_t n : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{44},
                                std::uint64_t{45}, std::uint64_t{46}, kBillion}) {
    LimitAnalysisModel single, shortcut;
    single.Activate();
    shortcut.Activate();
    bool moved = false;
    for (std::uint64_t i = 0; i < std::min<std::uint64_t>(n, 100); ++i)
      moved = single.Tick() || moved;
    EXPECT_EQ(shortcut.Advance(n), moved) << n;
    EXPECT_EQ(shortcut.n, single.n) << n;
  }
}

}  // namespace
}  // namespace kavenor
