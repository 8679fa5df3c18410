#include "core/GlyphText.h"

#include <algorithm>

#include "core/Canvas.h"
#include "core/FaceNames.h"
#include "core/TheoryText.h"

namespace kavenor {
namespace {

bool sameFamily(const char* a, const std::string& b) {
  std::size_t i = 0;
  for (; a[i] && i < b.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return !a[i] && i == b.size();
}

// The characters the font shows for a UTF-8 text (the Symbol face's Greek
// letters for its Latin codes).
std::u16string shownText(const CanvasFont& font, const std::string& text) {
  std::u16string shown = ToUtf16(text);
  if (sameFamily(kSymbolFamily, font.Name))
    for (char16_t& c : shown) c = SymbolChar(c);
  return shown;
}

// Rounds down, for pens left of the cell's start too.
int floorDiv64(long long value) {
  return static_cast<int>(value >= 0 ? value / 64 : -((-value + 63) / 64));
}

// Calls place(glyph, x) with each glyph of the text and the pixel its pen
// reached, from 0; returns the pen's end in 1/64 pixel. Characters the font
// lacks are skipped, with no kerning of their own.
template <typename Place>
long long layOut(const GlyphFont& font, const std::u16string& shown, Place place) {
  long long pen = 0;
  const Glyph* previous = nullptr;
  for (const char16_t c : shown) {
    const Glyph* glyph = FindGlyph(font, c);
    if (!glyph) continue;
    if (previous) pen += previous->advance + KerningOf(font, previous->code, c);
    place(*glyph, floorDiv64(pen));
    previous = glyph;
  }
  return previous ? pen + previous->advance : 0;
}

// The toolkit's rounding of a length in 1/64 pixel: to the nearest pixel,
// halves up.
int roundedWidth(long long advance) { return floorDiv64(advance + 32); }

}  // namespace

const GlyphFont* FindGlyphFont(const GlyphTable& table, const CanvasFont& font) {
  if (font.Underline) return nullptr;
  for (int i = 0; i < table.fontCount; ++i) {
    const GlyphFont& f = table.fonts[i];
    if (f.size == font.Size && f.bold == font.Bold && f.italic == font.Italic &&
        sameFamily(f.name, font.Name))
      return &f;
  }
  return nullptr;
}

const Glyph* FindGlyph(const GlyphFont& font, char16_t code) {
  const Glyph* end = font.glyphs + font.glyphCount;
  const Glyph* found = std::lower_bound(font.glyphs, end, code,
                                        [](const Glyph& g, char16_t c) { return g.code < c; });
  return found != end && found->code == code ? found : nullptr;
}

int KerningOf(const GlyphFont& font, char16_t first, char16_t second) {
  const GlyphKerning* end = font.kernings + font.kerningCount;
  const GlyphKerning* found = std::lower_bound(
      font.kernings, end, std::pair{first, second}, [](const GlyphKerning& k, auto pair) {
        return k.first != pair.first ? k.first < pair.first : k.second < pair.second;
      });
  return found != end && found->first == first && found->second == second ? found->adjust : 0;
}

void GlyphText::Draw(std::uint32_t* pixels, int width, int height, int x, int y,
                     const CanvasFont& font, const CanvasBrush& brush, const std::string& text) {
  if (!pixels || width <= 0 || height <= 0) return;
  const GlyphFont* f = FindGlyphFont(table_, font);
  if (!f) return;
  const std::u16string shown = shownText(font, text);
  // The cell, as wide as the text measures and as high as the font.
  if (brush.Style == BrushStyle::Solid) {
    const int advance = roundedWidth(layOut(*f, shown, [](const Glyph&, int) {}));
    const std::uint32_t fill = 0xFF000000u | brush.Color;
    const int x0 = std::max(x, 0), x1 = std::min(x + advance, width);
    const int y0 = std::max(y, 0), y1 = std::min(y + f->height, height);
    for (int row = y0; row < y1; ++row)
      if (x1 > x0) std::fill(pixels + static_cast<std::size_t>(row) * width + x0,
                             pixels + static_cast<std::size_t>(row) * width + x1, fill);
  }
  const std::uint32_t ink = 0xFF000000u | font.Color;
  layOut(*f, shown, [&](const Glyph& g, int pen) {
    for (int gy = 0; gy < g.height; ++gy) {
      const int py = y + g.top + gy;
      if (py < 0 || py >= height) continue;
      for (int gx = 0; gx < g.width; ++gx) {
        const int px = x + pen + g.left + gx;
        if (px >= 0 && px < width && GlyphBit(*f, g, gx, gy))
          pixels[static_cast<std::size_t>(py) * width + px] = ink;
      }
    }
  });
}

int GlyphText::Width(const CanvasFont& font, const std::string& text) {
  const GlyphFont* f = FindGlyphFont(table_, font);
  return f ? roundedWidth(layOut(*f, shownText(font, text), [](const Glyph&, int) {})) : 0;
}

int GlyphText::Height(const CanvasFont& font, const std::string&) {
  const GlyphFont* f = FindGlyphFont(table_, font);
  return f ? f->height : 0;
}

void InstallGlyphText() {
  static GlyphText text;
  SetCanvasText(&text);
}

}  // namespace kavenor
