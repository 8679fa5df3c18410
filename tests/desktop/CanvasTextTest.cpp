#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "core/Canvas.h"
#include "desktop/CanvasImage.h"
#include "desktop/CanvasTextQt.h"
#include "desktop/Fonts.h"

namespace kavenor {
namespace {

TEST(CanvasText, IsDrawnOnAnOpaqueBackgroundFromTheTopLeftOfItsCell) {
  Canvas c;
  c.SetSize(60, 30);
  c.Brush.Color = clYellow;
  c.TextOut(10, 5, "Ag");
  const int w = c.TextWidth("Ag"), h = c.TextHeight("Ag");
  ASSERT_GT(w, 0);
  EXPECT_GE(h, 11);  // an 8 pt face is 11 pixels on the 96 dpi grid
  EXPECT_EQ(c.Pixel(10, 5), clYellow);
  EXPECT_EQ(c.Pixel(10 + w - 1, 5 + h - 1), clYellow);
  EXPECT_EQ(c.Pixel(9, 5), clWhite);
  EXPECT_EQ(c.Pixel(10, 5 + h), clWhite);
  int ink = 0;
  for (int y = 5; y < 5 + h; ++y)
    for (int x = 10; x < 10 + w; ++x) ink += c.Pixel(x, y) == clBlack;
  EXPECT_GT(ink, 10);
}

TEST(CanvasText, SymbolFaceShowsGreekLetters) {
  EXPECT_EQ(SymbolText(QStringLiteral("abgdsrtfpq")), QStringLiteral("αβγδσρτφπθ"));
  EXPECT_EQ(SymbolText(QStringLiteral("JVjvW")), QStringLiteral("ϑςϕϖΩ"));
  EXPECT_EQ(SymbolText(QString(QChar(214)) + QStringLiteral("@12")), QStringLiteral("√≅12"));
  Canvas latin, greek;
  for (Canvas* c : {&latin, &greek}) {
    c->SetSize(30, 20);
    c->Font.Name = c == &greek ? "Symbol" : "MS Sans Serif";
    c->TextOut(2, 2, "s");
  }
  EXPECT_NE(CanvasImage(latin), CanvasImage(greek));
  EXPECT_EQ(greek.TextWidth("s"),
            QFontMetrics([] {
              QFont f = Face(QStringLiteral("Symbol"), 8);
              f.setStyleStrategy(QFont::NoAntialias);
              return f;
            }()).horizontalAdvance(QStringLiteral("σ")));
}

// Labels are placed for the narrow Greek letters of the Symbol face: an index
// cell starting 6 pixels right of an 8 pt sigma, on an opaque brush, leaves
// every pixel of the sigma's ink as it was.
TEST(CanvasText, AnIndexCellSixPixelsRightOfASigmaLeavesItWhole) {
  Canvas alone, labelled;
  for (Canvas* c : {&alone, &labelled}) {
    c->SetSize(30, 24);
    c->Font.Name = "Symbol";
    c->TextOut(4, 2, "s");
  }
  labelled.Font.Name = "MS Sans Serif";
  labelled.TextOut(10, 6, "3");
  int ink = 0;
  for (int y = 0; y < 24; ++y)
    for (int x = 0; x < 30; ++x)
      if (alone.Pixel(x, y) == clBlack) {
        ++ink;
        EXPECT_EQ(labelled.Pixel(x, y), clBlack) << x << ',' << y;
      }
  EXPECT_GT(ink, 5);
}

// With an origin, drawing calls take the coordinates of a larger surface: each
// paints the bitmap pixels of the same call without it, shifted by the origin.
TEST(CanvasOrigin, ShiftsEveryDrawingCallAndSetSizePutsItBack) {
  const auto draw = [](Canvas& c, int dx, int dy) {
    c.MoveTo(2 + dx, 3 + dy);
    c.LineTo(17 + dx, 9 + dy);
    c.Brush.Color = clYellow;
    c.Rectangle(4 + dx, 12 + dy, 12 + dx, 18 + dy);
    c.Polygon({{20 + dx, 2 + dy}, {28 + dx, 10 + dy}, {18 + dx, 14 + dy}});
    c.Ellipse(2 + dx, 20 + dy, 10 + dx, 27 + dy);
    c.TextOut(14 + dx, 16 + dy, "Ag");
  };
  Canvas plain, shifted;
  plain.SetSize(40, 30);
  draw(plain, 0, 0);
  shifted.SetSize(40, 30);
  shifted.SetOrigin({100, 50});
  draw(shifted, 100, 50);
  EXPECT_EQ(CanvasImage(shifted), CanvasImage(plain));
  EXPECT_EQ(shifted.PenPos(), (Point{100 + 20, 50 + 2}));

  shifted.SetSize(40, 30);
  EXPECT_EQ(shifted.Origin(), (Point{0, 0}));
}

TEST(CanvasCopy, CopiesTheBitmapOrARectangleOfItInOneBlock) {
  Canvas c;
  c.SetSize(4, 3);
  c.Brush.Color = clBlue;
  c.FillRect(0, 0, 4, 3);
  c.Brush.Color = clRed;
  c.FillRect(1, 1, 2, 2);
  QImage target(10, 10, QImage::Format_ARGB32_Premultiplied);
  target.fill(Qt::transparent);
  CopyCanvas(c, target, 5, 6);
  EXPECT_EQ(target.pixel(5, 6) & 0xFFFFFF, clBlue);
  EXPECT_EQ(target.pixel(6, 7) & 0xFFFFFF, clRed);
  EXPECT_EQ(target.pixel(8, 8) & 0xFFFFFF, clBlue);
  EXPECT_EQ(qAlpha(target.pixel(9, 9)), 0);
  EXPECT_EQ(qAlpha(target.pixel(4, 6)), 0);
  CopyCanvas(c, target, 0, 0, 1, 1, 3, 2);
  EXPECT_EQ(target.pixel(0, 0) & 0xFFFFFF, clRed);
  EXPECT_EQ(target.pixel(1, 0) & 0xFFFFFF, clBlue);
  EXPECT_EQ(qAlpha(target.pixel(0, 1)), 0);
}

// The canvas's text is UTF-8: a Symbol-face code above 127 comes as its
// character ("Ö" is code 214) and shows as that face's sign, as in the pane.
TEST(CanvasText, Utf8CodesAbove127MapAsSymbolCodes) {
  CanvasFont symbol;
  symbol.Name = kSymbolFamily;
  EXPECT_EQ(CanvasShownText(symbol, "\xC3\x96K"), QStringLiteral("√Κ"));
  EXPECT_EQ(CanvasShownText(symbol, "g h\xC2\xB2"), QStringLiteral("γ η″"));
  EXPECT_EQ(CanvasShownText(CanvasFont{}, "\xC3\x96K"), QStringLiteral("ÖK"));
  Canvas radical, fromCode;
  for (Canvas* c : {&radical, &fromCode}) {
    c->SetSize(30, 20);
    c->Font.Name = kSymbolFamily;
  }
  radical.TextOut(2, 2, "\xC3\x96");
  fromCode.TextOut(2, 2, "\xE2\x88\x9A");  // the radical sign itself
  EXPECT_EQ(CanvasImage(radical), CanvasImage(fromCode));
  int ink = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 30; ++x) ink += radical.Pixel(x, y) == clBlack;
  EXPECT_GT(ink, 3);
}

// The glyphs go straight into the canvas's own pixels, exactly as the
// toolkit's painter draws them on an image of its own.
TEST(CanvasText, IsTheToolkitsTextPixelForPixel) {
  Canvas c;
  c.SetSize(80, 30);
  c.SetOrigin({-5, -3});
  c.Brush.Color = clYellow;
  c.Font.Bold = true;
  c.TextOut(2, 4, "Ag 10");
  QImage expected(80, 30, QImage::Format_RGB32);
  expected.fill(Qt::white);
  {
    const QFont font = CanvasQFont(c.Font);
    const QFontMetrics metrics(font);
    QPainter painter(&expected);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.fillRect(7, 7, metrics.horizontalAdvance(QStringLiteral("Ag 10")), metrics.height(),
                     QColor::fromRgb(clYellow));
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(clBlack));
    painter.drawText(7, 7 + metrics.ascent(), QStringLiteral("Ag 10"));
  }
  EXPECT_EQ(CanvasImage(c), expected);
  EXPECT_EQ(c.TextWidth("Ag 10"),
            QFontMetrics(CanvasQFont(c.Font)).horizontalAdvance(QStringLiteral("Ag 10")));
}

}  // namespace
}  // namespace kavenor
