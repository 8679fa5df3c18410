#pragma once
// Checks the shear lesson tests share, without the toolkit: expected pixels
// from a table. The labels' places are checked where the faces are installed
// (tests/desktop/lessons/shear/ShearLabels.h).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Canvas.h"
#include "tests/core/CanvasAscii.h"

namespace kavenor::shear_test {

struct PixelCase {
  int x, y;
  Rgb colour;
  const char* what;
};

inline void ExpectPixels(const Canvas& c, const std::vector<PixelCase>& cases,
                         const std::string& picture = {}) {
  for (const PixelCase& p : cases)
    EXPECT_EQ(c.Pixel(p.x, p.y), static_cast<long long>(p.colour))
        << picture << (picture.empty() ? "" : ": ") << p.what << " at (" << p.x << ", " << p.y
        << ")\n"
        << test::Ascii(c, p.x - 5, p.y - 4, p.x + 6, p.y + 5);
}

}  // namespace kavenor::shear_test
