#pragma once
// Tables of a figure's worked values and decisive pixels, and their checks;
// whole pictures compared. Without the toolkit: the lessons' tests of both
// builds use them.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <span>
#include <vector>

#include "core/Canvas.h"
#include "tests/core/CanvasAscii.h"

namespace kavenor::test {

// A value of a layout against its worked value.
struct WorkedValue {
  const char* name;
  int actual, expected;
};
inline void ExpectWorkedValues(std::span<const WorkedValue> cases) {
  for (const WorkedValue& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
}

// A pixel of a figure and its colour; a failure shows the pixels around it.
struct NamedPixel {
  const char* what;
  int x, y;
  Rgb colour;
};
inline void ExpectNamedPixels(const Canvas& c, std::span<const NamedPixel> cases) {
  for (const NamedPixel& p : cases)
    EXPECT_EQ(c.Pixel(p.x, p.y), p.colour)
        << p.what << " at (" << p.x << ", " << p.y << ")\n"
        << Ascii(c, p.x - 3, p.y - 3, p.x + 4, p.y + 4);
}

// A canvas's picture: its size and every pixel. Two canvases draw the same
// picture when these are equal.
struct CanvasPicture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  friend bool operator==(const CanvasPicture&, const CanvasPicture&) = default;
  // A failure names the sizes, not every pixel.
  friend void PrintTo(const CanvasPicture& p, std::ostream* out) {
    *out << p.width << " x " << p.height << " picture";
  }
};
inline CanvasPicture PictureOf(const Canvas& c) { return {c.Width(), c.Height(), PixelsOf(c)}; }

}  // namespace kavenor::test
