// The canvas's text from a glyph table, on a small table made by hand: where
// each glyph lands, kerning, the width's rounding, the cell, the bitmap's
// edges; and the course's own table is well formed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Canvas.h"
#include "core/GlyphText.h"
#include "tests/core/CanvasAscii.h"

namespace kavenor {
namespace {

// "Test" 8 pt, a cell 6 pixels high:
//   A  advance 100/64 px (1.5625), a 2 x 2 mask one row down:  kk / k.
//   B  advance 96/64 px (1.5), a 1 x 3 column from the top
//   C  advance 64/64 px, one pixel a column left of its pen, on the last row
//   space, advance 128/64 px, no pixels
// and the pair A B kerned by -40/64 px. "Symbol" 8 pt shows its "s" as a
// sigma, one pixel.
const Glyph kTestGlyphs[] = {
    {u' ', 128, 0, 0, 0, 0, 0},
    {u'A', 100, 0, 1, 2, 2, 0},
    {u'B', 96, 0, 0, 1, 3, 4},
    {u'C', 64, -1, 5, 1, 1, 7},
};
const GlyphKerning kTestKernings[] = {{u'A', u'B', -40}};
const std::uint8_t kTestBits[] = {0b11101111, 0b00000000};  // A: 1110, B: 111, C: 1
const Glyph kSymbolGlyphs[] = {{u'\u03C3', 64, 0, 2, 1, 1, 0}};
const std::uint8_t kSymbolBits[] = {0b10000000};
const GlyphFont kFonts[] = {
    {"Test", 8, false, false, 6, 5, kTestGlyphs, 4, kTestKernings, 1, kTestBits},
    {"Symbol", 8, false, false, 6, 5, kSymbolGlyphs, 1, nullptr, 0, kSymbolBits},
};
const GlyphTable kTable{kFonts, 2};

// A 12 x 8 white canvas writing in "Test" on a clear brush, with the table's
// text installed for the test.
class GlyphTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = CurrentCanvasText();
    SetCanvasText(&text_);
    clear();
  }
  void TearDown() override { SetCanvasText(previous_); }
  void clear() {
    c.SetSize(12, 8);
    c.Brush = CanvasBrush{};  // solid white
    c.Font = CanvasFont{};
    c.FillRect(0, 0, 12, 8);
    c.Font.Name = "Test";
    c.Brush.Style = BrushStyle::Clear;
  }
  std::string ascii() const { return test::Ascii(c, 0, 0, 12, 8); }
  GlyphText text_{kTable};
  CanvasText* previous_ = nullptr;
  Canvas c;
};

struct Case {
  const char* text;
  int width;
  const char* picture;  // the text written at (2, 1)
};

TEST_F(GlyphTextTest, EachGlyphLandsWhereItsPenIsRoundedDownAndTheWidthIsRoundedToNearest) {
  const Case cases[] = {
      // 100/64 -> 2 (1.56 rounded)
      {"A", 2,
       "............\n"
       "............\n"
       "..kk........\n"
       "..k.........\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"},
      // the second A at 100/64 -> pixel 1; width 200/64 -> 3
      {"AA", 3,
       "............\n"
       "............\n"
       "..kkk.......\n"
       "..kk........\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"},
      // pens 0, 100, 200 -> 0, 1, 3; width 300/64 -> 5
      {"AAA", 5,
       "............\n"
       "............\n"
       "..kkkkk.....\n"
       "..kk.k......\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"},
      // kerned: B at (100 - 40)/64 -> pixel 0, over the A; width 156/64 -> 2
      {"AB", 2,
       "............\n"
       "..k.........\n"
       "..kk........\n"
       "..k.........\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"},
      // no kerning the other way: A at 96/64 -> pixel 1; width 196/64 -> 3
      {"BA", 3,
       "............\n"
       "..k.........\n"
       "..kkk.......\n"
       "..kk........\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"},
      // a half pixel rounds up: 96/64 -> 2
      {"B", 2,
       "............\n"
       "..k.........\n"
       "..k.........\n"
       "..k.........\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"},
      // a glyph reaching left of its pen: C at pen 1 sets column 0 of the cell
      {"AC", 3,
       "............\n"
       "............\n"
       "..kk........\n"
       "..k.........\n"
       "............\n"
       "............\n"
       "..k.........\n"
       "............\n"},
      // the space takes room and sets nothing: 228/64 -> 4, A at pixel 2
      {" A", 4,
       "............\n"
       "............\n"
       "....kk......\n"
       "....k.......\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"},
      // a character the font lacks is left out, as if not written: as "AB"
      {"A\xC3\xA9" "B", 2,
       "............\n"
       "..k.........\n"
       "..kk........\n"
       "..k.........\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"},
      // a byte that starts no character is left out too
      {"\xFF" "A", 2,
       "............\n"
       "............\n"
       "..kk........\n"
       "..k.........\n"
       "............\n"
       "............\n"
       "............\n"
       "............\n"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    clear();
    c.TextOut(2, 1, k.text);
    EXPECT_EQ(ascii(), k.picture);
    EXPECT_EQ(c.TextWidth(k.text), k.width);
    EXPECT_EQ(c.TextHeight(k.text), 6);
  }
}

TEST_F(GlyphTextTest, ASolidBrushFillsTheCellAsWideAsTheTextMeasuresAndAsHighAsTheFont) {
  c.Brush.Style = BrushStyle::Solid;
  c.Brush.Color = clYellow;
  c.Font.Color = clRed;
  c.TextOut(2, 1, "AA");
  EXPECT_EQ(ascii(),
            "............\n"
            "..yyy.......\n"
            "..rrr.......\n"
            "..rry.......\n"
            "..yyy.......\n"
            "..yyy.......\n"
            "..yyy.......\n"
            "............\n");
}

TEST_F(GlyphTextTest, TheCellAndTheGlyphsAreClippedAtTheBitmapsEdges) {
  c.Brush.Style = BrushStyle::Solid;
  c.Brush.Color = clYellow;
  c.TextOut(-1, -1, "AA");  // the first A's left column and the cell's left are outside
  c.TextOut(9, 4, "AAA");   // the third A and the cell's right and bottom are outside
  c.Brush.Style = BrushStyle::Clear;
  c.TextOut(5, 2, "C");  // its pixel, left of its pen, on the last row
  c.TextOut(0, 0, "C");  // its pixel left of the bitmap: nothing
  EXPECT_EQ(ascii(),
            "kk..........\n"
            "ky..........\n"
            "yy..........\n"
            "yy..........\n"
            "yy.......yyy\n"
            ".........kkk\n"
            ".........kky\n"
            "....k....yyy\n");
}

TEST_F(GlyphTextTest, AFontTheTableLacksDrawsNothingAndMeasuresNothing) {
  const auto before = test::PixelsOf(c);
  for (const auto& change : std::vector<void (*)(CanvasFont&)>{
           [](CanvasFont& f) { f.Name = "Garamond"; },
           [](CanvasFont& f) { f.Size = 10; },
           [](CanvasFont& f) { f.Bold = true; },
           [](CanvasFont& f) { f.Italic = true; },
           [](CanvasFont& f) { f.Underline = true; }}) {
    c.Font = CanvasFont{};
    c.Font.Name = "Test";
    change(c.Font);
    c.Brush.Style = BrushStyle::Solid;
    c.TextOut(2, 1, "AB");
    EXPECT_EQ(test::PixelsOf(c), before);
    EXPECT_EQ(c.TextWidth("AB"), 0);
    EXPECT_EQ(c.TextHeight("AB"), 0);
  }
  c.Font.Name = "test";  // the family's case does not matter
  c.Font.Underline = false;
  c.Font.Size = 8;
  c.Font.Bold = c.Font.Italic = false;
  EXPECT_EQ(c.TextWidth("AB"), 2);
}

TEST_F(GlyphTextTest, TheSymbolFaceShowsItsGreekLetterForTheLatinCode) {
  c.Font.Name = "Symbol";
  c.TextOut(2, 1, "s");
  EXPECT_EQ(c.Pixel(2, 3), clBlack);
  EXPECT_EQ(c.TextWidth("s"), 1);
  EXPECT_EQ(c.TextWidth("S"), 0);  // a capital sigma is not in this table
}

// Lookups search the course's table: its codes and pairs in order, each
// glyph's mask starting where the one before it ends.
TEST(CourseGlyphs, AreSortedAndTheirMasksFollowEachOther) {
  const GlyphTable& table = CourseGlyphs();
  ASSERT_GT(table.fontCount, 0);
  for (int i = 0; i < table.fontCount; ++i) {
    const GlyphFont& f = table.fonts[i];
    SCOPED_TRACE(f.name);
    EXPECT_GT(f.height, 0);
    int bitsUsed = 0;
    for (int g = 0; g < f.glyphCount; ++g) {
      if (g > 0) {
        EXPECT_LT(f.glyphs[g - 1].code, f.glyphs[g].code);
      }
      EXPECT_EQ(f.glyphs[g].bits, bitsUsed);
      bitsUsed += f.glyphs[g].width * f.glyphs[g].height;
      EXPECT_EQ(FindGlyph(f, f.glyphs[g].code), &f.glyphs[g]);
    }
    for (int k = 1; k < f.kerningCount; ++k) {
      const GlyphKerning &a = f.kernings[k - 1], &b = f.kernings[k];
      EXPECT_TRUE(a.first < b.first || (a.first == b.first && a.second < b.second));
    }
    for (int k = 0; k < f.kerningCount; ++k)
      EXPECT_EQ(KerningOf(f, f.kernings[k].first, f.kernings[k].second), f.kernings[k].adjust);
  }
}

}  // namespace
}  // namespace kavenor
