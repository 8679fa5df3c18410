#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "core/Extended.h"
#include "core/Rounding.h"

namespace kavenor {
namespace {

// Products formed as the figures form them, each a hair off a half in 64
// bits where a wider long double lands on the half itself and rounds the
// other way: (c x k) x m, and (k x m) x c. The results are those of x86-64's
// extended precision, and every build must give them.
TEST(Extended, ProductsNearAHalfRoundAsInExtendedPrecision) {
  struct Case {
    long double c;
    int k, m;
    int stepwise, whole;
  };
  const Case cases[] = {
      {0.01L, 5, 30, 1, 2}, {0.1L, 3, 15, 4, 4},  {0.22L, 3, 75, 49, 50}, {0.3L, 1, 95, 29, 29},
      {0.7L, 1, 45, 32, 32}, {0.9L, 3, 5, 13, 14}, {1.1L, 1, 55, 60, 60},  {2.1L, 1, 15, 31, 31},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<double>(t.c) << " " << t.k << " " << t.m);
    const Extended c = t.c;
    const Extended stepwise = c * Extended(t.k) * Extended(t.m);
    const Extended whole = Extended(t.k) * Extended(t.m) * c;
    EXPECT_EQ(nearest(AsLongDouble(stepwise)), t.stepwise);
    EXPECT_EQ(nearest(AsLongDouble(whole)), t.whole);
  }
}

// The software arithmetic against the processor's own, where long double is
// the extended format: sums, differences, products and quotients of
// integers, of the figures' constants and of their results, bit for bit.
#if LDBL_MANT_DIG == 64
TEST(Extended, SoftwareArithmeticIsTheProcessorsBitForBit) {
  std::mt19937_64 random(1);
  const std::vector<long double> constants = {0.01L, 0.1L, 0.22L, 0.25L, 0.2L, 0.3L,
                                              0.4L,  0.5L, 0.6L,  0.7L,  0.84L, 0.9L,
                                              1.1L,  1.2L, 1.5L,  2.1L,  2.2L, 3.1415926L};
  auto pick = [&]() -> long double {
    switch (random() % 4) {
      case 0: return constants[random() % constants.size()];
      case 1: return static_cast<long double>(static_cast<int>(random() % 4001) - 2000);
      case 2: return static_cast<long double>(random() % 1000000) / 997.0L;
      default: return std::ldexp(static_cast<long double>(random()), -static_cast<int>(random() % 80));
    }
  };
  for (int i = 0; i < 200000; ++i) {
    const long double a = pick(), b = pick();
    const SoftExtended x = a, y = b;
    ASSERT_EQ(x.ToLongDouble(), a);
    ASSERT_EQ((x + y).ToLongDouble(), a + b) << static_cast<double>(a) << " + " << static_cast<double>(b);
    ASSERT_EQ((x - y).ToLongDouble(), a - b) << static_cast<double>(a) << " - " << static_cast<double>(b);
    ASSERT_EQ((x * y).ToLongDouble(), a * b) << static_cast<double>(a) << " * " << static_cast<double>(b);
    if (b != 0) {
      ASSERT_EQ((x / y).ToLongDouble(), a / b) << static_cast<double>(a) << " / " << static_cast<double>(b);
    }
    ASSERT_EQ(x < y, a < b);
  }
  for (const long long n : {0LL, 1LL, -1LL, 12345LL, -(1LL << 62), std::numeric_limits<long long>::max(),
                            std::numeric_limits<long long>::min()}) {
    EXPECT_EQ(SoftExtended(n).ToLongDouble(), static_cast<long double>(n)) << n;
  }
}
#endif

}  // namespace
}  // namespace kavenor
