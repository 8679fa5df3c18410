#pragma once
// Extended: the precision the layout rules and figures form their products
// in before nearest() rounds them: the 80-bit extended format of x86-64's
// long double, a 64-bit significand, every operation rounded to nearest with
// ties to even. Where long double is that format, Extended is long double
// itself. Where it is not (the browser's build, whose long double is the
// 128-bit IEEE format), SoftExtended does the same arithmetic in software, so
// that 0.01 x 5 x 30, a hair below 1.5 in 64 bits, rounds to 1 in every
// build and not to 2.
//
// SoftExtended covers what the figures need: finite numbers of moderate size
// (no infinities, NaNs or numbers below 2^-16000), built from integers and
// from long double constants, with + - * / and comparisons.

#include <cfloat>
#include <cmath>
#include <cstdint>

#include "core/Rounding.h"

namespace kavenor {

class SoftExtended {
 public:
  constexpr SoftExtended() = default;
  SoftExtended(long double x) { *this = fromLongDouble(x); }  // NOLINT: as a literal would
  SoftExtended(double x) : SoftExtended(static_cast<long double>(x)) {}  // exact
  SoftExtended(int x) : SoftExtended(static_cast<long long>(x)) {}
  SoftExtended(long long x);

  // The significand (its top bit set, or 0 for zero), the power of two of
  // its lowest bit and the sign: the value is (-1)^negative x sig x 2^exp.
  std::uint64_t Significand() const { return sig_; }
  int Exponent() const { return exp_; }
  bool Negative() const { return neg_; }

  // Exact: 64 bits fit in any long double this program meets.
  long double ToLongDouble() const;

  friend SoftExtended operator+(SoftExtended a, SoftExtended b) { return add(a, b, false); }
  friend SoftExtended operator-(SoftExtended a, SoftExtended b) { return add(a, b, true); }
  friend SoftExtended operator*(SoftExtended a, SoftExtended b);
  friend SoftExtended operator/(SoftExtended a, SoftExtended b);
  SoftExtended operator-() const {
    SoftExtended r = *this;
    if (r.sig_ != 0) r.neg_ = !r.neg_;
    return r;
  }
  SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
  SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
  SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
  SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }
  friend bool operator==(SoftExtended a, SoftExtended b) {
    return a.sig_ == b.sig_ && (a.sig_ == 0 || (a.exp_ == b.exp_ && a.neg_ == b.neg_));
  }
  friend bool operator<(SoftExtended a, SoftExtended b) {
    return a.ToLongDouble() < b.ToLongDouble();  // exact, as both are
  }
  friend bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
  friend bool operator<=(SoftExtended a, SoftExtended b) { return !(b < a); }
  friend bool operator>=(SoftExtended a, SoftExtended b) { return !(a < b); }

 private:
  // A magnitude of up to 128 bits, times 2^exp, rounded to 64 bits.
  static SoftExtended rounded(bool negative, unsigned __int128 magnitude, int exp);
  static SoftExtended fromLongDouble(long double x);
  static SoftExtended add(SoftExtended a, SoftExtended b, bool subtract);

  std::uint64_t sig_ = 0;
  int exp_ = 0;
  bool neg_ = false;
};

#if LDBL_MANT_DIG == 64
using Extended = long double;
#else
using Extended = SoftExtended;
#endif

// nearest() for a product formed in Extended, whichever type that is.
inline long double AsLongDouble(long double x) { return x; }
inline long double AsLongDouble(SoftExtended x) { return x.ToLongDouble(); }
inline int nearest(SoftExtended x) { return nearest(x.ToLongDouble()); }

}  // namespace kavenor
