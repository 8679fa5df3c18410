/*
 * Tests of the core Canvas without the toolkit: which pixels rectangles, fills, lines, dotted and
 * wide pens, polygons and ellipses paint, how drawing is clipped and sized, where arrow heads end,
 * how the bitmap is laid out, and how text goes to an installed CanvasText. Most tests start from
 * the CanvasTest fixture's white 10 x 10 bitmap and compare a test::Ascii picture or single Pixel
 * reads. The text test installs a process-wide CanvasText with SetCanvasText and removes it again
 * before checking, because the recorder is a local that dies with the test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/Canvas.h"
#include "core/CanvasText.h"
#include "core/FaceNames.h"
#include "core/Primitives.h"
#include "tests/core/CanvasAscii.h"

namespace kavenor {
namespace {

// A 10 x 10 white bitmap with a black pen and a white brush.
class CanvasTest : public ::testing::Test {
 protected:
  // SetSize to the same size keeps the old picture, so the FillRect is what makes a repeated call
  // (as in the line cases) start from white again.
  void SetUp() override {
    c.SetSize(10, 10);
    c.Brush.Color = clWhite;
    c.FillRect(0, 0, 10, 10);
  }
  std::string ascii() const { return test::Ascii(c, 0, 0, 10, 10); }
  Canvas c;
};

// Rectangle(2, 3, 6, 7) covers columns 2..5 and rows 3..6: a 4 x 4 black outline around a 2 x 2
// yellow inside.
TEST_F(CanvasTest, RectangleLeavesOutItsRightAndBottomEdges) {
  c.Brush.Color = clYellow;
  c.Rectangle(2, 3, 6, 7);
  EXPECT_EQ(ascii(),
            "..........\n"
            "..........\n"
            "..........\n"
            "..kkkk....\n"
            "..kyyk....\n"
            "..kyyk....\n"
            "..kkkk....\n"
            "..........\n"
            "..........\n"
            "..........\n");
}

// FillRect(1, 1, 3, 4) paints columns 1..2 and rows 1..3; a Rectangle with a clear pen paints the
// same 2 x 3 block at columns 5..6.
TEST_F(CanvasTest, FillRectAndAClearPenPaintTheSamePixelsAsTheOutline) {
  c.Brush.Color = clBlue;
  c.FillRect(1, 1, 3, 4);
  c.Pen.Style = PenStyle::Clear;
  c.Rectangle(5, 1, 7, 4);
  EXPECT_EQ(test::Ascii(c, 0, 0, 8, 5),
            "........\n"
            ".bb..bb.\n"
            ".bb..bb.\n"
            ".bb..bb.\n"
            "........\n");
}

TEST_F(CanvasTest, LinesLeaveOutTheirEndPixel) {
  struct Case {
    Point from, to;
    std::vector<Point> painted;
  };
  // The diagonal (0, 0) to (4, 2) steps one row on every other column; the last case shows a
  // zero-length line paints nothing.
  const Case cases[] = {
      {{1, 1}, {5, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
      {{5, 5}, {5, 2}, {{5, 5}, {5, 4}, {5, 3}}},
      {{0, 0}, {3, 3}, {{0, 0}, {1, 1}, {2, 2}}},
      {{0, 0}, {4, 2}, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},
      {{2, 2}, {2, 2}, {}},
  };
  for (const Case& k : cases) {
    SetUp();
    c.MoveTo(k.from.x, k.from.y);
    c.LineTo(k.to.x, k.to.y);
    // Counting every black pixel proves nothing beyond the listed ones was painted.
    int black = 0;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) black += c.Pixel(x, y) == clBlack;
    EXPECT_EQ(black, static_cast<int>(k.painted.size())) << ascii();
    for (const Point& p : k.painted) EXPECT_EQ(c.Pixel(p.x, p.y), clBlack) << ascii();
    // The pen ends at the target even though its pixel is left out.
    EXPECT_EQ(c.PenPos(), k.to);
  }
}

// From x = 0 to 7 the pixels 0..6 are visited: even ones black, odd ones brush-coloured while the
// brush is solid, untouched once the brush is clear.
TEST_F(CanvasTest, DottedLinePaintsEveryOtherPixelWithBrushColouredGaps) {
  c.Brush.Color = clYellow;
  c.Pen.Style = PenStyle::Dot;
  c.MoveTo(0, 1);
  c.LineTo(7, 1);
  c.Brush.Style = BrushStyle::Clear;
  c.MoveTo(0, 3);
  c.LineTo(7, 3);
  EXPECT_EQ(test::Ascii(c, 0, 0, 8, 4),
            "........\n"
            "kykykyk.\n"
            "........\n"
            "k.k.k.k.\n");
}

// The clear pen is used for a line, a polygon and an ellipse; the red brush still fills, but no
// black may appear anywhere.
TEST_F(CanvasTest, AClearPenDrawsNoOutline) {
  c.Pen.Style = PenStyle::Clear;
  c.MoveTo(0, 0);
  c.LineTo(9, 9);
  c.Brush.Color = clRed;
  const Point triangle[] = {{1, 1}, {8, 1}, {1, 8}};
  c.Polygon(triangle);
  c.Ellipse(0, 0, 4, 4);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) ASSERT_NE(c.Pixel(x, y), clBlack) << ascii();
}

// Stamps at y = 2..5 (the end row 6 left out), each three wide and high around the point, cover
// columns 4..6 and rows 1..6.
TEST_F(CanvasTest, WidePenStampsASquare) {
  c.Pen.Width = 3;
  c.MoveTo(5, 2);
  c.LineTo(5, 6);
  EXPECT_EQ(test::Ascii(c, 3, 0, 8, 8),
            ".....\n"
            ".kkk.\n"
            ".kkk.\n"
            ".kkk.\n"
            ".kkk.\n"
            ".kkk.\n"
            ".kkk.\n"
            ".....\n");
}

// Corners (2, 2) to (6, 5) give a 5 x 4 outline, where Rectangle with those corners would give 4 x
// 3.
TEST_F(CanvasTest, PolygonFillsPixelCentresInsideThenOutlinesClosed) {
  c.Brush.Color = clYellow;
  const Point box[] = {{2, 2}, {6, 2}, {6, 5}, {2, 5}};
  c.Polygon(box);
  // The outline runs through every vertex, so a polygon covers one pixel more
  // to the right and below than the rectangle of the same corners.
  EXPECT_EQ(test::Ascii(c, 0, 0, 8, 7),
            "........\n"
            "........\n"
            "..kkkkk.\n"
            "..kyyyk.\n"
            "..kyyyk.\n"
            "..kkkkk.\n"
            "........\n");
  // With the pen clear the fill alone covers columns 2..5 and rows 2..4, whose pixel centres lie
  // inside; column 6 and row 5 keep the first outline.
  c.Pen.Style = PenStyle::Clear;
  c.Brush.Color = clBlue;
  c.Polygon(box);
  EXPECT_EQ(c.Pixel(2, 2), clBlue);
  EXPECT_EQ(c.Pixel(5, 4), clBlue);
  EXPECT_EQ(c.Pixel(6, 4), clBlack);  // the old outline, beyond the fill
  EXPECT_EQ(c.Pixel(5, 5), clBlack);
}

// Ellipse(1, 1, 8, 8) stays within columns and rows 1..7, like Rectangle leaving out its right and
// bottom edges.
TEST_F(CanvasTest, EllipseStaysInsideItsBoxWithAnOutlinedRim) {
  c.Brush.Color = clBlue;
  c.Ellipse(1, 1, 8, 8);
  EXPECT_EQ(test::Ascii(c, 0, 0, 9, 9),
            ".........\n"
            "...kkk...\n"
            "..kbbbk..\n"
            ".kbbbbbk.\n"
            ".kbbbbbk.\n"
            ".kbbbbbk.\n"
            "..kbbbk..\n"
            "...kkk...\n"
            ".........\n");
}

TEST_F(CanvasTest, BoxCornersMayComeInEitherOrder) {
  Canvas straight;
  straight.SetSize(10, 10);
  straight.Brush.Color = clRed;
  straight.Rectangle(2, 3, 7, 8);
  straight.Ellipse(0, 0, 4, 5);
  straight.FillRect(8, 0, 10, 2);
  c.Brush.Color = clRed;
  c.Rectangle(7, 8, 2, 3);
  c.Ellipse(4, 0, 0, 5);
  c.FillRect(10, 2, 8, 0);
  // Swapped corners must give bit-for-bit the same bitmap.
  EXPECT_EQ(test::PixelsOf(c), test::PixelsOf(straight)) << ascii();
}

// The rectangle's outline reaches column and row 2 and its inside fills (0, 0); Pixel outside the
// bitmap reads -1.
TEST_F(CanvasTest, DrawingOutsideTheBitmapIsClipped) {
  c.Brush.Color = clRed;
  c.Rectangle(-5, -5, 3, 3);
  c.MoveTo(-20, 5);
  c.LineTo(30, 5);
  c.Ellipse(8, 8, 14, 14);
  EXPECT_EQ(c.Pixel(0, 0), clRed);
  EXPECT_EQ(c.Pixel(2, 2), clBlack);
  EXPECT_EQ(c.Pixel(9, 5), clBlack);
  EXPECT_EQ(c.Pixel(-1, 0), -1);
  EXPECT_EQ(c.Pixel(10, 0), -1);
}

TEST(CanvasSize, ANewSizeStartsWhiteAndTheSameSizeKeepsThePicture) {
  Canvas c;
  EXPECT_EQ(c.Pixel(0, 0), -1);
  c.SetSize(3, 3);
  EXPECT_EQ(c.Pixel(2, 2), clWhite);
  c.Brush.Color = clRed;
  c.FillRect(0, 0, 3, 3);
  c.SetSize(3, 3);
  EXPECT_EQ(c.Pixel(1, 1), clRed);
  // A negative width leaves a bitmap of width 0 that drawing calls accept.
  c.SetSize(-4, 2);
  EXPECT_EQ(c.Width(), 0);
  c.Rectangle(0, 0, 5, 5);  // nothing to draw on, nothing breaks
}

struct ArrowCase {
  const char* name;
  Point from, tip;
  bool wide;
  bool hasHead;
  Point left, right;
};

// A shaft of length 5 or less, including zero, gets no head; a wide head reaches one pixel further
// to the sides.
TEST(Arrows, HeadStrokesEndTwoPixelsEitherSideFiveBehindTheTip) {
  const ArrowCase cases[] = {
      {"length 5, no head", {0, 0}, {3, 4}, false, false, {}, {}},
      {"zero length", {4, 4}, {4, 4}, false, false, {}, {}},
      {"short to the right", {0, 0}, {6, 0}, false, true, {1, -2}, {1, 2}},
      {"to the right", {60, 50}, {100, 50}, false, true, {95, 48}, {95, 52}},
      {"to the right, wide", {60, 50}, {100, 50}, true, true, {95, 47}, {95, 53}},
      {"downwards", {50, 60}, {50, 100}, false, true, {52, 95}, {48, 95}},
      {"downwards, wide", {50, 60}, {50, 100}, true, true, {52, 94}, {48, 96}},
  };
  for (const ArrowCase& k : cases) {
    ArrowHead head;
    EXPECT_EQ(ArrowHeadEnds(k.from.x, k.from.y, k.tip.x, k.tip.y, k.wide, head), k.hasHead)
        << k.name;
    if (!k.hasHead) continue;
    EXPECT_EQ(head.left, k.left) << k.name;
    EXPECT_EQ(head.right, k.right) << k.name;
  }
}

TEST(Arrows, AreDrawnWithTheCurrentPenAndLeaveItAsItWas) {
  Canvas c;
  c.SetSize(20, 20);
  c.Pen.Color = clRed;
  // The shaft paints x = 2..13; the head strokes start at the tip (14, 10).
  DrawArrow(c, 2, 10, 14, 10);
  EXPECT_EQ(c.Pixel(2, 10), clRed);
  EXPECT_EQ(c.Pixel(13, 10), clRed);
  EXPECT_EQ(c.Pixel(12, 9), clRed);   // the head stroke from the tip up to (9, 8)
  EXPECT_EQ(c.Pixel(10, 8), clRed);
  EXPECT_EQ(c.Pixel(9, 8), clWhite);  // its end pixel left out
  EXPECT_EQ(c.Pixel(10, 12), clRed);  // ... and down to (9, 12)
  EXPECT_EQ(c.Pen.Color, clRed);
  EXPECT_EQ(c.Pen.Style, PenStyle::Solid);

  Canvas bare;
  bare.SetSize(10, 10);
  DrawArrow(bare, 1, 1, 4, 5);  // length 5: a plain line
  DrawLine(bare, 0, 9, 5, 9);
  int black = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) black += bare.Pixel(x, y) == clBlack;
  // The length-5 arrow paints 4 pixels (max of 3 and 4 steps, end left out) and the 5-long line
  // paints 5.
  EXPECT_EQ(black, 4 + 5);
}

// The bitmap is the canvas's own: row after row from the top left, each
// pixel 0xFFRRGGBB, as faces and tests read it.
TEST(CanvasPixels, RowAfterRowOpaqueFromTheTopLeft) {
  Canvas c;
  EXPECT_EQ(c.Pixels(), nullptr);
  c.SetSize(3, 2);
  ASSERT_NE(c.Pixels(), nullptr);
  EXPECT_EQ(test::PixelsOf(c), std::vector<std::uint32_t>(6, 0xFFFFFFFFu));
  c.Pen.Color = 0x123456;
  c.MoveTo(2, 1);
  c.LineTo(3, 1);
  c.Brush.Color = clRed;
  c.FillRect(0, 0, 1, 1);
  // Row-major order puts (2, 1) at index 1 * 3 + 2 = 5; the line from (2, 1) to (3, 1) paints only
  // that pixel, in the pen colour.
  EXPECT_EQ(test::PixelsOf(c), (std::vector<std::uint32_t>{0xFFFF0000u, 0xFFFFFFFFu, 0xFFFFFFFFu,
                                                           0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF123456u}));
  EXPECT_EQ(c.Pixel(2, 1), 0x123456);
}

TEST(CanvasSize, ABitmapWithoutPixelsHasNoSizeEitherWay) {
  Canvas c;
  // A zero in either dimension leaves both dimensions 0 and no pixel buffer.
  c.SetSize(0, 5);
  EXPECT_EQ(c.Width(), 0);
  EXPECT_EQ(c.Height(), 0);
  EXPECT_EQ(c.Pixels(), nullptr);
  c.SetSize(4, 0);
  EXPECT_EQ(c.Height(), 0);
  c.SetSize(2, 2);
  EXPECT_EQ(c.Pixel(1, 1), clWhite);
}

// What the canvas hands its text: the bitmap, the cell's place on it with
// the origin taken off, the font, the brush and the text as given.
struct RecordedText final : CanvasText {
  // Records what it is given and writes one blue pixel at (x, y), so the test can see the write
  // land in the canvas's own bitmap.
  void Draw(std::uint32_t* pixels, int width, int height, int x, int y, const CanvasFont& font,
            const CanvasBrush& brush, const std::string& text) override {
    ++draws;
    at = {x, y};
    size = {width, height};
    family = font.Name;
    brushColor = brush.Color;
    shown = text;
    pixels[y * width + x] = 0xFF0000FFu;
  }
  // Length times font size: "ab" at the default size 8 measures 16, and Height gives 8 + 3 = 11.
  int Width(const CanvasFont& font, const std::string& text) override {
    return static_cast<int>(text.size()) * font.Size;
  }
  int Height(const CanvasFont& font, const std::string&) override { return font.Size + 3; }
  int draws = 0;
  Point at, size;
  std::string family, shown;
  Rgb brushColor = 0;
};

TEST(CanvasText, GoesToTheFacesTextWithTheOriginTakenOff) {
  Canvas c;
  c.SetSize(20, 10);
  // With no CanvasText installed, text draws nothing and measures 0.
  c.TextOut(1, 1, "no face yet");
  EXPECT_EQ(c.TextWidth("abc"), 0);
  EXPECT_EQ(c.TextHeight("abc"), 0);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(c.Pixel(x, y), clWhite);

  RecordedText recorded;
  SetCanvasText(&recorded);
  // Origin (100, 50) turns TextOut(103, 52) into (3, 2) for Draw.
  c.SetOrigin({100, 50});
  c.Font.Name = kSymbolFamily;
  c.Brush.Color = clYellow;
  c.TextOut(103, 52, "s\xC3\x96");  // sigma and the radical sign, as UTF-8
  // Empty text does not reach Draw, so draws stays 1.
  c.TextOut(103, 52, "");             // nothing to draw
  EXPECT_EQ(c.TextWidth("ab"), 2 * 8);
  EXPECT_EQ(c.TextHeight("ab"), 11);
  // Removed before the checks so no later test is left with a pointer to this local.
  SetCanvasText(nullptr);
  EXPECT_EQ(recorded.draws, 1);
  EXPECT_EQ(recorded.at, (Point{3, 2}));
  EXPECT_EQ(recorded.size, (Point{20, 10}));
  EXPECT_EQ(recorded.family, "Symbol");
  EXPECT_EQ(recorded.brushColor, clYellow);
  EXPECT_EQ(recorded.shown, "s\xC3\x96");
  // The pixel Draw wrote as 0xFF0000FF reads back through Pixel as clBlue.
  EXPECT_EQ(c.Pixel(3, 2), clBlue);
}

}  // namespace
}  // namespace kavenor
