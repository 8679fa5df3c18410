#pragma once
// The canvas's text drawn from the glyph table (core/GlyphTable.h), in whole
// pixels and integer arithmetic only, so that every build draws the same
// pixels: the same ones the desktop's toolkit draws for the course's fonts
// (tests/desktop/GlyphTextTest.cpp holds the two together). For a build
// without the toolkit (the browser's, and the tests without a face).
//
// A font the table does not hold draws nothing and measures 0, as without a
// face. In a font it holds, a character it lacks is left out: nothing is
// drawn for it and it takes no room, and the text's other characters are
// drawn and measured as if it were not there.

#include "core/CanvasText.h"
#include "core/GlyphTable.h"

namespace kavenor {

class GlyphText final : public CanvasText {
 public:
  explicit GlyphText(const GlyphTable& table = CourseGlyphs()) : table_(table) {}
  void Draw(std::uint32_t* pixels, int width, int height, int x, int y, const CanvasFont& font,
            const CanvasBrush& brush, const std::string& text) override;
  int Width(const CanvasFont& font, const std::string& text) override;
  int Height(const CanvasFont& font, const std::string& text) override;

 private:
  const GlyphTable& table_;
};

// Installs one GlyphText over the course's table for the rest of the run.
void InstallGlyphText();

}  // namespace kavenor
