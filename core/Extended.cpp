#include "core/Extended.h"

#include <utility>

namespace kavenor {
namespace {

using u128 = unsigned __int128;

int topBit(u128 m) {
  const auto high = static_cast<std::uint64_t>(m >> 64);
  return high ? 127 - __builtin_clzll(high) : 63 - __builtin_clzll(static_cast<std::uint64_t>(m));
}

}  // namespace

// Every result passes through here. Where a quotient or a sum lost bits
// beyond the magnitude, its lowest bit is set (a sticky bit): the exact value
// lies strictly between two neighbours of the magnitude, so it is never
// taken for a tie, and the callers keep at least one real bit between the
// sticky bit and the half that decides.
SoftExtended SoftExtended::rounded(bool negative, u128 magnitude, int exp) {
  SoftExtended r;
  if (magnitude == 0) return r;
  const int shift = topBit(magnitude) - 63;
  std::uint64_t sig;
  if (shift <= 0) {
    sig = static_cast<std::uint64_t>(magnitude << -shift);
    exp += shift;
  } else {
    sig = static_cast<std::uint64_t>(magnitude >> shift);
    const u128 rest = magnitude & ((u128{1} << shift) - 1);
    const u128 half = u128{1} << (shift - 1);
    exp += shift;
    if (rest > half || (rest == half && (sig & 1))) {
      if (++sig == 0) {  // carried out of the top: 2^64 is 2^63 x 2
        sig = std::uint64_t{1} << 63;
        ++exp;
      }
    }
  }
  r.sig_ = sig;
  r.exp_ = exp;
  r.neg_ = negative;
  return r;
}

SoftExtended::SoftExtended(long long x) {
  if (x == 0) return;
  const bool negative = x < 0;
  const u128 magnitude = negative ? u128(-(x + 1)) + 1 : u128(x);
  *this = rounded(negative, magnitude, 0);
}

SoftExtended SoftExtended::fromLongDouble(long double x) {
  if (x == 0) return {};
  const bool negative = x < 0;
  int e = 0;
  // x = m x 2^e with m in [0.5, 1); m x 2^113 is a whole number of at most
  // 113 bits, as many as the widest long double has.
  const long double m = std::frexp(negative ? -x : x, &e);
  return rounded(negative, static_cast<u128>(std::ldexp(m, 113)), e - 113);
}

long double SoftExtended::ToLongDouble() const {
  const long double magnitude = std::ldexp(static_cast<long double>(sig_), exp_);
  return neg_ ? -magnitude : magnitude;
}

SoftExtended operator*(SoftExtended a, SoftExtended b) {
  if (a.sig_ == 0 || b.sig_ == 0) return {};
  return SoftExtended::rounded(a.neg_ != b.neg_, u128(a.sig_) * b.sig_, a.exp_ + b.exp_);
}

SoftExtended operator/(SoftExtended a, SoftExtended b) {
  if (a.sig_ == 0 || b.sig_ == 0) return {};  // no division by zero is asked for
  // 64 or 65 bits of the quotient, two more, and whether anything is left.
  const u128 n = u128(a.sig_) << 64;
  const u128 q1 = n / b.sig_;
  const u128 r1 = n % b.sig_;
  const u128 q2 = (r1 << 2) / b.sig_;
  const u128 r2 = (r1 << 2) % b.sig_;
  u128 m = (q1 << 2) | q2;
  int exp = a.exp_ - b.exp_ - 64 - 2;
  if (r2 != 0) {
    m = (m << 1) | 1;
    --exp;
  }
  return SoftExtended::rounded(a.neg_ != b.neg_, m, exp);
}

SoftExtended SoftExtended::add(SoftExtended a, SoftExtended b, bool subtract) {
  if (subtract) b = -b;
  if (b.sig_ == 0) return a;
  if (a.sig_ == 0) return b;
  // The larger magnitude first; both significands have their top bit set.
  if (b.exp_ > a.exp_ || (b.exp_ == a.exp_ && b.sig_ > a.sig_)) std::swap(a, b);
  // 62 bits of room below each, so that neither the sum nor the sticky
  // doubling below passes 128 bits.
  u128 big = u128(a.sig_) << 62;
  u128 small = u128(b.sig_) << 62;
  int exp = a.exp_ - 62;
  const int apart = a.exp_ - b.exp_;
  bool lost = false;
  if (apart >= 126) {
    small = 0;
    lost = true;
  } else if (apart > 0) {
    lost = (small & ((u128{1} << apart) - 1)) != 0;
    small >>= apart;
  }
  const bool same = a.neg_ == b.neg_;
  u128 m = same ? big + small : big - small;
  if (lost) {
    // The exact value lies strictly between m and m + 1 (a sum), or between
    // m - 1 and m (a difference): half-way, in units twice as fine.
    m = ((same ? m : m - 1) << 1) | 1;
    --exp;
  }
  return rounded(a.neg_, m, exp);
}

}  // namespace kavenor
