#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/Random.h"
#include "core/Rounding.h"

namespace kavenor {
namespace {

TEST(Nearest, TiesGoToTheEvenNeighbourInExtendedPrecision) {
  struct Case {
    long double x;
    int expected;
  };
  const Case cases[] = {
      {0.1L * 45, 4},   {0.9L * 45, 40},  {0.3L * 45, 14},   {0.5L, 0},
      {1.5L, 2},        {2.5L, 2},        {-2.5L, -2},       {-0.5L, 0},
      {2.4999L, 2},     {2.5001L, 3},     {560.0L / 25, 22}, {528.0L / 2.2L, 240},
      {760.0L / 2.1L, 362}, {0.84L * 560, 470}, {0.6L * 401, 241},
  };
  for (const Case& c : cases) EXPECT_EQ(nearest(c.x), c.expected) << static_cast<double>(c.x);
}

std::vector<int> draws(int count, int n) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(Random(n));
  return out;
}

TEST(RandomGenerator, SeededSequencesRepeatAndStayInRange) {
  SeedRandom(42);
  const std::vector<int> first = draws(200, 12);
  SeedRandom(42);
  EXPECT_EQ(draws(200, 12), first);
  std::set<int> seen(first.begin(), first.end());
  EXPECT_EQ(*seen.begin(), 0);
  EXPECT_EQ(*seen.rbegin(), 11);
  for (int i = 0; i < 1000; ++i) {
    const double r = Random();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(Random(-3), 0);
  EXPECT_EQ(Random(1), 0);
}

TEST(RandomGenerator, TwoReseedsInARowGiveDifferentSequences) {
  SeedRandom(7);
  Randomize();
  const std::vector<int> a = draws(50, 1000);
  Randomize();
  EXPECT_NE(draws(50, 1000), a);
  // ... and a seeded run reseeds the same way every time.
  SeedRandom(7);
  Randomize();
  EXPECT_EQ(draws(50, 1000), a);
}

// A seed gives the same numbers on every machine and in every build (the
// browser's too), so a seeded picture is the same wherever it is drawn.
TEST(RandomGenerator, ASeedGivesTheSameNumbersInEveryBuild) {
  SeedRandom(7);
  EXPECT_EQ(draws(6, 1000), (std::vector<int>{389, 16, 900, 582, 452, 249}));
  EXPECT_EQ(Random(), 0.46795300422287345);
  Randomize();
  EXPECT_EQ(Random(1 << 30), 774713509);
}

// What is set aside comes back whole: the draws and the reseeds go on as if
// another seeded course had drawn nothing between.
TEST(RandomGenerator, ASetAsideStateComesBackWhole) {
  SeedRandom(11);
  draws(3, 100);
  const RandomState saved = SaveRandom();
  const std::vector<int> before = draws(20, 1000);
  Randomize();
  const std::vector<int> reseeded = draws(20, 1000);

  RestoreRandom(saved);
  SeedRandom(99);  // the other course's own seed and draws
  Randomize();
  draws(50, 1000);
  RestoreRandom(saved);
  EXPECT_EQ(draws(20, 1000), before);
  Randomize();
  EXPECT_EQ(draws(20, 1000), reseeded);
}

}  // namespace
}  // namespace kavenor
