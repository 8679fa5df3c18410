#pragma once
// The glyphs of the canvas's fonts, made once from the desktop's faces by
// kavenor-make-glyphs (tools/glyphs) and compiled in as data
// (core/GlyphTable.cpp), so that a build without the toolkit draws the
// canvas's text as the desktop draws it (core/GlyphText.h).
//
// A font's glyphs are keyed by the character it shows (for the Symbol face,
// the Greek letter or sign of the written code). Each glyph has its advance
// in 1/64 pixel and the pixels the face sets for it alone, without
// antialiasing, as a 1-bit mask: `width` x `height` bits row after row, most
// significant bit first, no padding between rows, its top left at (`left`,
// `top`) from the pen's pixel and the cell's top. A text's glyphs follow each
// other at the summed advances plus the kerning of each adjacent pair, each
// placed at the pixel the pen has reached (rounded down).

#include <cstdint>

namespace kavenor {

struct CanvasFont;

struct Glyph {
  char16_t code;
  std::int16_t advance;  // 1/64 pixel
  std::int8_t left, top;
  std::uint8_t width, height;
  std::int32_t bits;  // index of the mask's first bit in the font's bits
};

struct GlyphKerning {
  char16_t first, second;
  std::int16_t adjust;  // 1/64 pixel, added to the first's advance
};

struct GlyphFont {
  const char* name;  // the canvas's family name ("MS Sans Serif", "Symbol")
  int size;          // points
  bool bold, italic;
  int height, ascent;  // the cell's height and its baseline's row, pixels
  const Glyph* glyphs;  // sorted by code
  int glyphCount;
  const GlyphKerning* kernings;  // sorted by (first, second)
  int kerningCount;
  const std::uint8_t* bits;
};

struct GlyphTable {
  const GlyphFont* fonts;
  int fontCount;
};

// The course's fonts (generated: core/GlyphTable.cpp).
const GlyphTable& CourseGlyphs();

// The table's font for a canvas font (family compared regardless of case, as
// the faces name their families), or null: an underlined font and a font the
// table does not hold have none.
const GlyphFont* FindGlyphFont(const GlyphTable& table, const CanvasFont& font);
const Glyph* FindGlyph(const GlyphFont& font, char16_t code);
int KerningOf(const GlyphFont& font, char16_t first, char16_t second);
inline bool GlyphBit(const GlyphFont& font, const Glyph& glyph, int x, int y) {
  const int bit = glyph.bits + y * glyph.width + x;
  return (font.bits[bit >> 3] >> (7 - (bit & 7))) & 1;
}

}  // namespace kavenor
