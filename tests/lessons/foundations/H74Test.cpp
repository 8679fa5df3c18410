/*
 * Checks lesson FH74's cone penetration test and its drawing. ConePenetrationModel stays idle
 * until Activate and then Restart; after that each Tick pushes the rod string a pixel deeper,
 * fetches a new rod from the pile, or joins it to the string. Each Tick returns the next timer
 * interval, and returns nothing once the cone tip reaches the lower layer. DrawTestSite draws the
 * rig, the soil, the pile and the workers from the model's fields. DrawStandingWorker and
 * DrawLeftWorker are also checked alone on a blank canvas. State packs the model's fields into one
 * tuple so that whole states can be compared in a single check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <vector>

#include "lessons/foundations/ConePenetration.h"
#include "lessons/foundations/H74.h"
#include "core/LessonTimer.h"
#include "tests/core/CanvasAscii.h"
#include "tests/lessons/FormFixture.h"

namespace kavenor {
namespace {

// The standard 332 x 195 area: cx = 166, yp = 48, yg = 156.
constexpr int cx = 166, yp = 48, yg = 156;

// Activate comes before Restart, in the order the activation test uses. The interval that Restart
// returns is ignored here.
ConePenetrationModel Started() {
  ConePenetrationModel m;
  m.Activate();
  m.Restart();
  return m;
}

// Eleven fields in a tuple, with PileTop split into x and y, so a single EXPECT_EQ compares whole
// states and prints every field on a mismatch.
auto State(const ConePenetrationModel& m) {
  return std::make_tuple(m.RodLength, m.PushStep, m.CarryStep, m.StringLength, m.RodCount,
                         m.BundlesTaken, m.OddRod, m.TestRunning, m.PileTop.x, m.PileTop.y,
                         m.Carrying);
}

// Discards the intervals returned by Tick, for tests that only need the model moved on.
void TickTimes(ConePenetrationModel& m, int n) {
  for (int i = 0; i < n; ++i) m.Tick();
}

// Draws at the model's own size, so the standard model gives a 332 x 195 picture.
Canvas Picture(const ConePenetrationModel& m) {
  Canvas c;
  DrawTestSite(c, m);
  return c;
}

struct PixelCase {
  int x, y;
  Rgb colour;
  const char* what;
};

// `picture` names the drawing being checked in each failure message, and a 9 x 7 ASCII patch shows
// the neighbourhood of the pixel.
void ExpectPixels(const Canvas& c, const std::vector<PixelCase>& cases, const char* picture) {
  for (const PixelCase& p : cases)
    EXPECT_EQ(c.Pixel(p.x, p.y), static_cast<long long>(p.colour))
        << picture << ": " << p.what << " at (" << p.x << ", " << p.y << ")\n"
        << test::Ascii(c, p.x - 4, p.y - 3, p.x + 5, p.y + 4);
}

// ---------------------------------------------------------------- model

TEST(H74Model, SiteOfTheStandardArea) {
  // For 332 x 195 the lower layer starts at yg = 156, which is 195 - 195 / 5. The tall-area test
  // relies on the same rule.
  const ConeSite s = ConeSite::Of(332, 195);
  EXPECT_EQ(s.cx, cx);
  EXPECT_EQ(s.yp, yp);
  EXPECT_EQ(s.yg, yg);
}

TEST(H74Model, ActivationStartsWithOneRodAndAFullPile) {
  ConePenetrationModel m;
  m.Activate();
  // The first timer interval after a restart is 200.
  EXPECT_EQ(m.Restart(), 200);
  // The state starts with one rod of length 10 in the string, the first bundle already taken, the
  // test running and the pile top at (190, 28).
  EXPECT_EQ(State(m), std::make_tuple(10, 0, 0, 10, 1, 1, 0, 1, cx + 24, yp - 20, false));
  // The tip starts at yp - 5 = 43.
  EXPECT_EQ(m.Tip(), yp - 5) << "the cone starts 5 pixels above the ground";
  EXPECT_EQ(m.Crosshead(), m.StringTop());
  // At the start the pile holds 11 bundles.
  EXPECT_EQ(m.PileCount(), 11);
}

// One rod takes 19 ticks: 9 push steps that each lower the tip by a pixel, 9 fetch steps, and a
// joining step that lowers the tip once more. For example, the tip goes from 43 to 52 by tick 9
// and to 53 at tick 19. The interval becomes 1000 after the last push and after the last fetch. A
// fetch takes a bundle from the pile only when OddRod is 0 (ticks 10 and 48, but not 29), so
// BundlesTaken rises every second rod.
TEST(H74Model, TickCycleOfTheFirstRods) {
  struct Row {
    int tick, push, carry, rods, bundles, odd, interval, tip, pile;
    bool carrying;
  };
  // One rod: push steps 1 .. 9 (a pause after the last), fetch steps 1 .. 9
  // (a pause when the rod stands on the string), then the joining step.
  const Row rows[] = {
      {1, 1, 0, 1, 1, 0, 200, 44, 11, false},   {8, 8, 0, 1, 1, 0, 200, 51, 11, false},
      {9, 9, 0, 1, 1, 0, 1000, 52, 11, false},  {10, 9, 1, 1, 1, 0, 200, 52, 10, true},
      {17, 9, 8, 1, 1, 0, 200, 52, 10, true},   {18, 9, 9, 1, 1, 0, 1000, 52, 10, true},
      {19, 0, 0, 2, 1, 1, 1000, 53, 10, false}, {20, 1, 0, 2, 1, 1, 200, 54, 10, false},
      {27, 8, 0, 2, 1, 1, 200, 61, 10, false},  {28, 9, 0, 2, 1, 1, 1000, 62, 10, false},
      {29, 9, 1, 2, 1, 1, 200, 62, 10, true},   {36, 9, 8, 2, 1, 1, 200, 62, 10, true},
      {37, 9, 9, 2, 1, 1, 1000, 62, 10, true},  {38, 0, 0, 3, 2, 0, 1000, 63, 10, false},
      {39, 1, 0, 3, 2, 0, 200, 64, 10, false},  {40, 2, 0, 3, 2, 0, 200, 65, 10, false},
      {48, 9, 1, 3, 2, 0, 200, 72, 9, true},    {57, 0, 0, 4, 2, 1, 1000, 73, 9, false},
  };
  ConePenetrationModel m = Started();
  int done = 0;
  for (const Row& r : rows) {
    std::optional<int> interval;
    // Advances the shared model up to this row's tick and keeps only the interval returned by the
    // latest tick.
    while (done < r.tick) {
      interval = m.Tick();
      ++done;
    }
    SCOPED_TRACE(testing::Message() << "after tick " << r.tick);
    // Every tick of a running test returns an interval.
    ASSERT_TRUE(interval.has_value());
    EXPECT_EQ(*interval, r.interval);
    EXPECT_EQ(m.PushStep, r.push);
    EXPECT_EQ(m.CarryStep, r.carry);
    EXPECT_EQ(m.RodCount, r.rods);
    // Each rod adds 10 pixels to the string.
    EXPECT_EQ(m.StringLength, 10 * r.rods);
    EXPECT_EQ(m.BundlesTaken, r.bundles);
    EXPECT_EQ(m.OddRod, r.odd);
    EXPECT_EQ(m.Tip(), r.tip);
    EXPECT_EQ(m.PileCount(), r.pile);
    EXPECT_EQ(m.Carrying, r.carrying);
    EXPECT_EQ(m.TestRunning, 1);
  }
}

TEST(H74Model, CrossheadRisesWhileTheRodIsFetched) {
  ConePenetrationModel m = Started();
  TickTimes(m, 9);
  // After the 9 pushes the crosshead is at yp - 7 = 41. During the fetch it rises a pixel per step
  // while the string stays put.
  EXPECT_EQ(m.Crosshead(), yp - 7);
  for (int carry = 1; carry <= 9; ++carry) {
    m.Tick();
    EXPECT_EQ(m.Crosshead(), yp - 7 - carry);
    EXPECT_EQ(m.StringTop(), yp - 7) << "the string stands still";
  }
}

// The run is 11 full cycles of 19 ticks (209) plus 3 pushes, which makes 212 ticks. The tip goes
// 43 + 11 * 10 + 3 = 156 = yg. Rods 2 to 12 were fetched, and six of those fetches took a bundle,
// so 11 - 6 = 5 bundles remain.
TEST(H74Model, TestEndsWhenTheTipReachesTheLowerLayer) {
  ConePenetrationModel m = Started();
  for (int tick = 1; tick < 212; ++tick) {
    ASSERT_TRUE(m.Tick().has_value());
    ASSERT_EQ(m.TestRunning, 1) << "tick " << tick << ", tip at " << m.Tip();
  }
  // The ending tick still returns an interval; the test stops only after it.
  EXPECT_EQ(m.Tick(), std::optional<int>(200));
  EXPECT_EQ(m.TestRunning, 0);
  EXPECT_EQ(m.Tip(), yg);
  EXPECT_EQ(m.RodCount, 12);
  EXPECT_EQ(m.PushStep, 3);
  EXPECT_EQ(m.PileCount(), 5);
  EXPECT_FALSE(m.Carrying);

  const auto end = State(m);
  // After the end, every tick returns nothing and the state stays frozen.
  for (int i = 0; i < 100; ++i) EXPECT_FALSE(m.Tick().has_value());
  EXPECT_EQ(State(m), end) << "ticks after the end change nothing";
}

// A model that was never activated ignores ticks completely.
TEST(H74Model, TicksBeforeActivationDoNothing) {
  ConePenetrationModel m;
  const auto created = State(m);
  EXPECT_EQ(m.TestRunning, 0);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(m.Tick().has_value());
  EXPECT_EQ(State(m), created);
}

// Activate and Restart restore the fresh state from the middle of the run, at the end and long
// after it.
TEST(H74Model, ActivationRestartsFromOneRod) {
  const auto fresh = State(Started());
  for (int ticks : {27, 212, 300}) {
    ConePenetrationModel m = Started();
    TickTimes(m, ticks);
    m.Activate();
    m.Restart();
    EXPECT_EQ(State(m), fresh) << "after " << ticks << " ticks";
  }
}

TEST(H74Model, PileTopFollowsTheTopBundle) {
  struct Case {
    int ticks;
    Point top;
  };
  // Bundles lie two pixels apart, every other one a pixel to the right.
  const Case cases[] = {{0, {cx + 24, yp - 20}},   // 11 bundles
                        {10, {cx + 25, yp - 18}},  // 10 while the first rod is fetched
                        {48, {cx + 24, yp - 16}},  // 9
                        {212, {cx + 24, yp - 8}}}; // 5 at the end
  for (const Case& c : cases) {
    ConePenetrationModel m = Started();
    TickTimes(m, c.ticks);
    EXPECT_EQ(m.PileTop, c.top) << "after " << c.ticks << " ticks";
  }
}

TEST(H74Model, EmptyPileInATallArea) {
  // A deep lower layer needs more rods than the pile holds: once it is empty
  // the rods come from beside the string's foot, and nothing breaks.
  ConePenetrationModel m(332, 800);
  m.Activate();
  m.Restart();
  int ticks = 0;
  // The 10000-tick cap ends the loop even if the pile never empties.
  while (m.TestRunning && m.PileCount() > 0 && ticks < 10000) {
    m.Tick();
    ++ticks;
  }
  ASSERT_EQ(m.PileCount(), 0);
  // With the pile empty, the pile top sits at cx + 24 level with the string's foot, StringTop +
  // StringLength.
  EXPECT_EQ(m.PileTop, (Point{332 / 2 + 24, m.StringTop() + m.StringLength}));
  Canvas c;
  // Drawing with an empty pile must work; the result is not checked.
  DrawTestSite(c, m);
  while (m.Tick()) ++ticks;
  // The run still ends at yg = 800 - 800 / 5 = 640.
  EXPECT_EQ(m.Tip(), 800 - 800 / 5);
}

// --------------------------------------------------------------- figure

TEST(H74Figure, FirstPictureAfterActivation) {
  // The standard model, just restarted, before any tick.
  const Canvas c = Picture(Started());
  ASSERT_EQ(c.Width(), 332);
  ASSERT_EQ(c.Height(), 195);
  ExpectPixels(c,
               {
                   {0, 0, clBlack, "border"},
                   {1, 1, clWhite, "sky"},
                   {5, yp, clBlack, "ground surface"},
                   {5, yp + 1, clOlive, "upper soil"},
                   {5, yg, clBlack, "top of the lower layer"},
                   {5, yg + 1, clYellow, "lower layer"},
                   {5, 194, clBlack, "border"},
                   {cx - 9, yp - 2, clRed, "rig base"},
                   {cx - 10, yp - 2, clBlack, "rig base outline"},
                   {cx + 10, yp - 2, clWhite, "right of the rig base"},
                   {cx - 5, yp - 30, clSilver, "left column"},
                   {cx - 6, yp - 30, clBlack, "left column outline"},
                   {cx + 5, yp - 30, clSilver, "right column"},
                   {cx, yp - 35, clSilver, "top bar"},
                   {cx, yp - 37, clWhite, "above the top bar"},
                   {cx, 27, clSilver, "crosshead"},
                   {cx, 26, clBlack, "crosshead outline"},
                   {cx, 30, clBlack, "clamp"},
                   {cx + 3, 30, clWhite, "right of the clamp"},
                   {cx, 35, clSilver, "rod"},
                   {cx - 1, 35, clBlack, "rod outline"},
                   {cx + 2, 35, clWhite, "right of the rod"},
                   {cx, yp - 5, clSilver, "the rod's foot at the tip"},
                   {cx, yp - 2, clBlack, "cone point"},
                   {cx + 1, yp - 2, clRed, "beside the cone point"},
                   {cx + 33, yp - 21, clSilver, "top bundle: 11 on the pile"},
                   {cx + 33, yp - 23, clWhite, "no twelfth bundle"},
                   {cx + 12, yp - 1, clMaroon, "standing worker's shoes"},
                   {cx + 16, yp - 7, clBlue, "his trousers under the hand"},
                   {cx + 16, yp - 8, clRed, "his hand"},
                   {cx + 16, yp - 1, clMaroon, "no gap between his shoes"},
                   {cx - 8, yp - 24, clRed, "left worker's hand on the rig"},
                   {cx - 8, yp - 26, clWhite, "above his hand"},
               },
               "first picture");
}

TEST(H74Figure, ConeStandsStillWhileTheRodIsFetched) {
  ConePenetrationModel m = Started();
  TickTimes(m, 9);
  const Canvas pushed = Picture(m);
  // The cone position after the pushes, which must hold through every fetch step.
  const int tip = m.Tip();
  // Below the crosshead the string and the cone look the same at every
  // fetch step; the pile has one bundle fewer from the first one on.
  auto stringPart = [&](const Canvas& c) { return test::Ascii(c, cx - 2, yp - 5, cx + 3, tip + 5); };
  // yp - 21 is the top row of the eleventh bundle; it goes white at the first fetch step.
  EXPECT_EQ(pushed.Pixel(cx + 33, yp - 21), static_cast<long long>(clSilver));
  for (int carry = 1; carry <= 9; ++carry) {
    m.Tick();
    const Canvas c = Picture(m);
    EXPECT_EQ(m.Tip(), tip);
    EXPECT_EQ(stringPart(c), stringPart(pushed)) << "fetch step " << carry;
    EXPECT_EQ(c.Pixel(cx + 33, yp - 21), static_cast<long long>(clWhite)) << "fetch step " << carry;
    EXPECT_EQ(c.Pixel(cx + 33, yp - 19), static_cast<long long>(clSilver)) << "fetch step " << carry;
  }
}

TEST(H74Figure, CarriedRodFromThePileToTheString) {
  struct Case {
    int ticks;
    // The four corners of the carried rod, as CarriedRod returns them.
    std::array<Point, 4> corners;
  };
  // The pile's top bundle lies at (191, 30) during the first fetch; the rod
  // ends standing on the string, x 165 .. 167, y 32 .. 42.
  const Case cases[] = {
      {10, {{{188, 28}, {188, 27}, {197, 28}, {197, 30}}}},  // first step
      {14, {{{177, 30}, {178, 29}, {182, 35}, {181, 36}}}},  // half way
      {18, {{{165, 32}, {167, 32}, {167, 42}, {165, 42}}}},  // on the string
  };
  for (const Case& c : cases) {
    ConePenetrationModel m = Started();
    TickTimes(m, c.ticks);
    // Checks the corners at the first fetch step, half way and on the string, after 10, 14 and 18
    // ticks.
    EXPECT_EQ(CarriedRod(m, cx + 22, yp), c.corners) << "after " << c.ticks << " ticks";
  }

  ConePenetrationModel m = Started();
  TickTimes(m, 10);
  ExpectPixels(Picture(m),
               {
                   {192, 28, clRed, "holding hand at the rod's middle"},
                   {197, 29, clBlack, "the rod's end lying on the pile"},
                   {177, 39, clRed, "free hand on the far side"},
                   {176, 30, clGreen, "free arm"},
                   {182, 47, clWhite, "gap between the walking feet"},
                   {183, 47, clMaroon, "front shoe"},
                   {181, 47, clMaroon, "back shoe"},
                   {cx - 8, yp - 27, clRed, "left worker lifts his hand"},
                   {cx - 8, yp - 24, clWhite, "where it rested"},
               },
               "first fetch step");
  // Eight more ticks reach tick 18, the last fetch step, where the rod stands on the string.
  TickTimes(m, 8);
  ExpectPixels(Picture(m),
               {
                   {cx, 33, clSilver, "new rod on the string"},
                   {cx - 1, 33, clBlack, "its outline"},
                   {cx, 36, clRed, "holding hand"},
                   {186, 39, clRed, "free hand behind him"},
                   {187, 30, clGreen, "free arm"},
               },
               "last fetch step");
}

// After 212 ticks the test has just ended.
TEST(H74Figure, EndPicture) {
  ConePenetrationModel m = Started();
  TickTimes(m, 212);
  ASSERT_EQ(m.TestRunning, 0);
  ExpectPixels(Picture(m),
               {
                   {cx, yg, clSilver, "rod's foot at the lower layer"},
                   {cx, yg + 3, clBlack, "cone point in the lower layer"},
                   {cx, yg + 4, clYellow, "below the point"},
                   {cx - 18, yp - 10, clRed, "left worker's hand hangs down"},
                   {cx - 18, yp - 11, clGreen, "his arm"},
                   {cx - 8, yp - 24, clWhite, "nothing on the rig any more"},
                   {cx + 33, yp - 9, clSilver, "top bundle: 5 left"},
                   {cx + 33, yp - 11, clWhite, "no sixth bundle"},
                   {cx + 16, yp - 8, clRed, "standing worker's hand"},
               },
               "end");
}

// The smallest box holding every pixel that is not white.
struct Bounds {
  // The starting extremes are beyond any pixel, so the first non-white pixel sets all four bounds.
  // On an all-white canvas r and b stay at -1.
  int l = 1 << 20, t = 1 << 20, r = -1, b = -1;
};
// Scans every pixel of the canvas and widens the box to include each non-white one.
Bounds Drawn(const Canvas& c) {
  Bounds s;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      if (c.Pixel(x, y) != static_cast<long long>(clWhite)) {
        s.l = std::min(s.l, x), s.r = std::max(s.r, x);
        s.t = std::min(s.t, y), s.b = std::max(s.b, y);
      }
  return s;
}

// A white 40 x 40 canvas, so a figure can be measured on its own.
Canvas Blank() {
  Canvas c;
  c.SetSize(40, 40);
  c.Brush.Color = clWhite;
  c.FillRect(0, 0, 40, 40);
  return c;
}

TEST(H74Figure, StandingWorker) {
  Canvas c = Blank();
  // With these arguments the figure's left edge is at x 10, its shoes are on row 34 and its hand
  // is at (14, 27). It fills 9 columns and the 31 rows 4 to 34.
  DrawStandingWorker(c, 10, 35, 14, 27);
  const Bounds s = Drawn(c);
  EXPECT_EQ(s.r - s.l + 1, 9);
  EXPECT_EQ(s.b - s.t + 1, 31);
  EXPECT_EQ(s.l, 10);
  EXPECT_EQ(s.b, 34);
  ExpectPixels(c,
               {
                   {10, 34, clMaroon, "shoes"},
                   {18, 34, clWhite, "past the shoes"},
                   {14, 32, clOlive, "ankle"},
                   {13, 32, clWhite, "beside the ankle"},
                   {12, 31, clBlue, "trousers"},
                   {11, 22, clGreen, "jacket"},
                   {12, 14, clGreen, "shoulder line"},
                   {11, 14, clWhite, "beside the shoulder line"},
                   {11, 9, clRed, "nose"},
                   {10, 9, clWhite, "before the nose"},
                   {13, 4, clMaroon, "top of the hair"},
                   {12, 4, clWhite, "beside the hair"},
                   {14, 26, clRed, "hand"},
                   {14, 27, clRed, "hand"},
                   {14, 28, clBlue, "below the hand"},
                   {13, 25, clGreen, "arm"},
               },
               "arm down");

  // A mostly horizontal arm is thickened above and below.
  c = Blank();
  // The hand at (26, 11) makes the arm almost horizontal, so it is drawn three rows thick, rows 11
  // to 13.
  DrawStandingWorker(c, 10, 35, 26, 11);
  ExpectPixels(c,
               {
                   {21, 10, clWhite, "above the arm"},
                   {21, 11, clGreen, "arm, upper line"},
                   {21, 12, clGreen, "arm"},
                   {21, 13, clGreen, "arm, lower line"},
                   {21, 14, clWhite, "below the arm"},
                   {26, 10, clRed, "hand"},
               },
               "arm out");
}

TEST(H74Figure, LeftWorkerIsMirrored) {
  Canvas c = Blank();
  // The mirrored figure runs from x 22 to 29, with its nose on the right. When the flag is true
  // the hand is held at (26, 27).
  DrawLeftWorker(c, 30, 35, 26, 27, true);
  const Bounds s = Drawn(c);
  EXPECT_EQ(s.r - s.l + 1, 9);
  EXPECT_EQ(s.b - s.t + 1, 31);
  ExpectPixels(c,
               {
                   {29, 34, clMaroon, "shoes"},
                   {30, 34, clWhite, "past the shoes"},
                   {22, 34, clMaroon, "shoes"},
                   {29, 9, clRed, "nose"},
                   {30, 9, clWhite, "before the nose"},
                   {27, 4, clMaroon, "top of the hair"},
                   {23, 4, clWhite, "beside the hair"},
                   {26, 27, clRed, "hand"},
                   {24, 25, clBlue, "trousers"},
               },
               "running");

  c = Blank();
  // When the flag is false the hand hangs down at (24, 25) and (24, 26).
  DrawLeftWorker(c, 30, 35, 26, 27, false);
  ExpectPixels(c,
               {
                   {24, 25, clRed, "hand hanging down"},
                   {24, 26, clRed, "hand hanging down"},
                   {23, 24, clGreen, "arm"},
                   {25, 24, clGreen, "arm"},
                   {26, 27, clBlue, "no hand where it was held"},
               },
               "test over");
}

TEST(H74Figure, CarryingWorker) {
  ConePenetrationModel m = Started();
  TickTimes(m, 10);
  // At tick 10, the first fetch step, the carrying worker is walking.
  Canvas c = Picture(m);
  // Feet at (188, 48); the body from x 177 to 187.
  ExpectPixels(c,
               {
                   {186, 47, clMaroon, "front shoe"},
                   {187, 47, clWhite, "before the front shoe"},
                   {178, 47, clMaroon, "back shoe"},
                   {183, 45, clOlive, "front ankle"},
                   {179, 45, clOlive, "back ankle"},
                   {182, 45, clWhite, "between the ankles"},
                   {180, 40, clBlue, "trousers"},
                   {186, 34, clGreen, "jacket"},
                   {180, 22, clRed, "face"},
                   {183, 17, clMaroon, "top of the hair"},
                   {184, 17, clWhite, "beside the hair"},
               },
               "carrying worker");
}

// ----------------------------------------------------------------- form

// The form made from its row, as the course makes it at start-up: never
// opened.
class H74Form : public test::LessonFormTest<TFH74> {
 protected:
  // The form is built from its "FH74" row and never opened.
  H74Form() : LessonFormTest("FH74") {}
};

TEST_F(H74Form, TicksBeforeTheFirstActivationDoNothing) {
  TFH74& window = Form();
  // Before the first activation no paint handler is connected, and the timer already runs at 1000
  // ms.
  EXPECT_FALSE(window.PaintConnected());
  ASSERT_TRUE(window.Timer()->Running());
  EXPECT_EQ(window.Timer()->Interval(), 1000);
  for (int i = 0; i < 5; ++i) window.Timer()->Fire();
  EXPECT_EQ(window.Model().TestRunning, 0);
  EXPECT_EQ(window.Model().RodCount, 0);
  EXPECT_EQ(window.Timer()->Interval(), 1000);
  // Ticks before any activation leave the model idle, the interval unchanged and the bitmap empty.
  EXPECT_EQ(window.CanvasBitmap().Width(), 0) << "nothing was drawn";
}

}  // namespace
}  // namespace kavenor
