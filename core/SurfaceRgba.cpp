#include "core/SurfaceRgba.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace kavenor {

namespace {

// The word whose bytes in memory are r, g, b, a.
constexpr std::uint32_t rgbaWord(std::uint32_t r, std::uint32_t g, std::uint32_t b,
                                 std::uint32_t a) {
  if constexpr (std::endian::native == std::endian::little)
    return r | g << 8 | b << 16 | a << 24;
  else
    return r << 24 | g << 16 | b << 8 | a;
}

// A colour of a translucent pixel taken out of its alpha.
std::uint32_t straight(std::uint32_t c, std::uint32_t a) {
  return std::min<std::uint32_t>(255, (2 * c * 255 + a) / (2 * a));
}

std::uint32_t translucent(std::uint32_t p) {
  const std::uint32_t a = p >> 24;
  if (a == 0) return 0;
  return rgbaWord(straight(p >> 16 & 0xFF, a), straight(p >> 8 & 0xFF, a), straight(p & 0xFF, a), a);
}

}  // namespace

void ToRgba(const std::uint32_t* pixels, int stride, const Rect& r, std::vector<std::uint32_t>& out) {
  if (r.Empty()) {
    out.clear();
    return;
  }
  const auto w = static_cast<std::size_t>(r.width);
  out.resize(w * static_cast<std::size_t>(r.height));
  std::uint32_t* o = out.data();
  for (int y = r.y; y < r.Bottom(); ++y, o += w) {
    const std::uint32_t* in = pixels + static_cast<std::size_t>(y) * stride + r.x;
    // Nearly every pixel of a figure is opaque: its bytes moved in one word,
    // the rest mended after.
    bool allOpaque = true;
    for (std::size_t i = 0; i < w; ++i) {
      const std::uint32_t p = in[i];
      allOpaque &= p >= 0xFF000000u;
      if constexpr (std::endian::native == std::endian::little)
        o[i] = (p & 0xFF00FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
      else
        o[i] = p << 8 | 0xFFu;
    }
    if (allOpaque) continue;
    for (std::size_t i = 0; i < w; ++i)
      if (in[i] < 0xFF000000u) o[i] = translucent(in[i]);
  }
}

}  // namespace kavenor
