#pragma once
// The canvas's pixels for tests of the core, without the toolkit.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/Canvas.h"

namespace kavenor::test {

// One character a pixel of [l, r) x [t, b), one line a row: k black, . white,
// b blue, y yellow, r red, g green, l lime, o olive, m maroon, a grey,
// s silver, a space outside the bitmap, ? any other colour.
inline std::string Ascii(const Canvas& canvas, int l, int t, int r, int b) {
  static const std::map<long long, char> names = {
      {0x000000, 'k'}, {0xFFFFFF, '.'}, {0x0000FF, 'b'}, {0xFFFF00, 'y'}, {0xFF0000, 'r'},
      {0x008000, 'g'}, {0x00FF00, 'l'}, {0x808000, 'o'}, {0x800000, 'm'}, {0x808080, 'a'},
      {0xC0C0C0, 's'}, {-1, ' '}};
  std::string out;
  for (int y = t; y < b; ++y) {
    for (int x = l; x < r; ++x) {
      const auto it = names.find(canvas.Pixel(x, y));
      out += it == names.end() ? '?' : it->second;
    }
    out += '\n';
  }
  return out;
}

// Every pixel of the bitmap, as stored.
inline std::vector<std::uint32_t> PixelsOf(const Canvas& canvas) {
  const std::uint32_t* p = canvas.Pixels();
  return p ? std::vector<std::uint32_t>(p, p + canvas.Width() * canvas.Height())
           : std::vector<std::uint32_t>();
}

}  // namespace kavenor::test
