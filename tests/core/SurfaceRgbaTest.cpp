#include "core/SurfaceRgba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace kavenor {
namespace {

struct Bytes {
  std::uint8_t r, g, b, a;
  friend bool operator==(const Bytes&, const Bytes&) = default;
};

// The bytes of each word of `out`, in memory order, as the canvas reads them.
std::vector<Bytes> bytes(const std::vector<std::uint32_t>& out) {
  std::vector<Bytes> b(out.size());
  std::memcpy(b.data(), out.data(), out.size() * 4);
  return b;
}

Bytes one(std::uint32_t premultiplied) {
  std::vector<std::uint32_t> out;
  ToRgba(&premultiplied, 1, {0, 0, 1, 1}, out);
  return bytes(out).at(0);
}

TEST(SurfaceRgba, EachKindOfPixel) {
  struct Case {
    std::uint32_t pixel;
    Bytes expected;
  } cases[] = {
      {0xFF123456, {0x12, 0x34, 0x56, 0xFF}},  // opaque: the colour as it is
      {0xFF000000, {0, 0, 0, 0xFF}},
      {0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF}},
      {0x00000000, {0, 0, 0, 0}},              // clear
      {0x00FFFFFF, {0, 0, 0, 0}},              // clear, whatever its colour words hold
      {0x80808080, {0xFF, 0xFF, 0xFF, 0x80}},  // half white
      {0x80400000, {0x80, 0, 0, 0x80}},        // 64 * 255 / 128 = 127.5, half up
      {0x02010000, {0x80, 0, 0, 0x02}},        // 1 * 255 / 2 = 127.5, half up
      {0x03010101, {0x55, 0x55, 0x55, 0x03}},  // 85 exactly
      {0x7F010203, {2, 4, 6, 0x7F}},           // 2.007.., 4.01.., 6.02..
      {0x10FF2011, {0xFF, 0xFF, 0xFF, 0x10}},  // colours above alpha kept at 255
      {0x01000001, {0, 0, 0xFF, 0x01}},
      {0xFE010000, {1, 0, 0, 0xFE}},           // 1.0039..
  };
  for (const Case& c : cases) EXPECT_EQ(one(c.pixel), c.expected) << std::hex << c.pixel;
}

// Every colour under every translucent alpha, as the page's canvas once
// took them: Math.round(c * 255 / a), at most 255.
TEST(SurfaceRgba, EveryTranslucentColourRoundsAsThePageDid) {
  std::vector<std::uint32_t> pixels;
  for (std::uint32_t a = 1; a < 255; ++a)
    for (std::uint32_t c = 0; c < 256; ++c) pixels.push_back(a << 24 | c << 16 | c << 8 | (255 - c));
  std::vector<std::uint32_t> out;
  ToRgba(pixels.data(), 256, {0, 0, 256, 254}, out);
  const std::vector<Bytes> got = bytes(out);
  ASSERT_EQ(got.size(), pixels.size());
  const auto expected = [](std::uint32_t c, std::uint32_t a) {
    return static_cast<std::uint8_t>(std::min(255.0, std::floor(c * 255.0 / a + 0.5)));
  };
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const std::uint32_t a = pixels[i] >> 24, c = pixels[i] >> 16 & 0xFF;
    ASSERT_EQ(got[i], (Bytes{expected(c, a), expected(c, a), expected(255 - c, a),
                             static_cast<std::uint8_t>(a)}))
        << "alpha " << a << ", colour " << c;
  }
}

TEST(SurfaceRgba, TakesTheRectangleAloneRowByRow) {
  // 4 x 3, each pixel opaque with its column and row in red and green; one
  // translucent and one clear pixel inside the rectangle.
  std::vector<std::uint32_t> pixels;
  for (std::uint32_t y = 0; y < 3; ++y)
    for (std::uint32_t x = 0; x < 4; ++x) pixels.push_back(0xFF000000u | x << 16 | y << 8 | 7);
  pixels[1 * 4 + 2] = 0x80404040;
  pixels[2 * 4 + 1] = 0;
  std::vector<std::uint32_t> out(50, 0xDEADBEEF);  // what an earlier picture left
  ToRgba(pixels.data(), 4, {1, 1, 2, 2}, out);
  EXPECT_EQ(bytes(out), (std::vector<Bytes>{{1, 1, 7, 0xFF}, {0x80, 0x80, 0x80, 0x80},
                                            {0, 0, 0, 0}, {2, 2, 7, 0xFF}}));
  ToRgba(pixels.data(), 4, {0, 0, 0, 3}, out);
  EXPECT_TRUE(out.empty());
}

}  // namespace
}  // namespace kavenor
