#pragma once
// The load arrows of the limit analysis lesson (H71), read from any picture
// of its drawing area: a canvas here, the window's surface in the window's
// tests.

#include <gtest/gtest.h>

#include <functional>

#include "core/Canvas.h"

namespace kavenor::test {

// A pixel of the drawing area, in figure coordinates.
using PixelAt = std::function<long long(int, int)>;

inline PixelAt OnCanvas(const Canvas& canvas) {
  return [&canvas](int x, int y) { return canvas.Pixel(x, y); };
}

// The eleven load arrows, 4 pixels apart around x = 166, each n pixels long
// down to the surface at y = 65, with or without heads.
inline testing::AssertionResult ShowsLoad(const PixelAt& at, int n, bool heads) {
  for (int i = 0; i <= 10; ++i) {
    const int x = 146 + 4 * i;
    if (at(x, 65 - n - 1) != clWhite)
      return testing::AssertionFailure() << "arrow " << i << " longer than " << n;
    for (int y = 65 - n; y < 65; ++y)
      if (at(x, y) != clBlack) return testing::AssertionFailure() << "arrow " << i << " gap at " << y;
    for (int side : {-1, 1}) {
      bool black = false;
      for (int y = 61; y < 65; ++y) black = black || at(x + side, y) == clBlack;
      if (black != heads)
        return testing::AssertionFailure()
               << "arrow " << i << (heads ? " lacks" : " has") << " a head stroke on side " << side;
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace kavenor::test
