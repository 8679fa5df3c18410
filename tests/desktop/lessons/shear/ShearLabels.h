#pragma once
// The place of a shear figure's canvas label, checked with the faces the
// desktop installs.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/Canvas.h"
#include "desktop/Fonts.h"
#include "tests/support/TestSupport.h"

namespace kavenor::shear_test {

// A label as the figure writes it: a letter in the Symbol face (or plain
// text) at (x, y), and where given its index in the default face at (ix, iy),
// both on the opaque white brush.
struct Label {
  const char* what;
  int x, y;
  const char* letter;
  bool greek;
  int ix = 0, iy = 0;
  const char* index = nullptr;
};

// Every pixel the label's own ink covers, drawn alone on a white canvas with
// the faces installed now, is black in the figure. The faces are not pinned:
// the label is drawn again, not compared with stored glyphs.
inline void ExpectLabel(const Canvas& figure, const Label& l) {
  Canvas alone;
  alone.SetSize(figure.Width(), figure.Height());
  alone.Brush = CanvasBrush{clWhite, BrushStyle::Solid};
  alone.Font.Name = l.greek ? kSymbolFamily : kSansFamily;
  alone.TextOut(l.x, l.y, l.letter);
  alone.Font.Name = kSansFamily;
  if (l.index) alone.TextOut(l.ix, l.iy, l.index);
  int ink = 0;
  for (int y = std::max(0, l.y); y < std::min(figure.Height(), l.y + 24); ++y)
    for (int x = std::max(0, l.x); x < std::min(figure.Width(), l.x + 40); ++x) {
      if (alone.Pixel(x, y) != clBlack) continue;
      ++ink;
      ASSERT_EQ(figure.Pixel(x, y), clBlack)
          << l.what << " at (" << x << ", " << y << ")\n"
          << test::Ascii(figure, l.x - 2, std::max(l.y, 0) - 2, l.x + 22, l.y + 16);
    }
  EXPECT_GT(ink, 3) << l.what << ": nothing of it is shown";
}

}  // namespace kavenor::shear_test
