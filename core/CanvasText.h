#pragma once
// The glyphs of the canvas's text. The core has no fonts of its own: the face
// the program runs in (the toolkit on the desktop) draws and measures text
// for it, and installs itself once at start-up. Until one is installed, text
// paints nothing and measures 0.

#include <cstdint>
#include <string>

namespace kavenor {

struct CanvasFont;
struct CanvasBrush;

class CanvasText {
 public:
  virtual ~CanvasText() = default;
  // Draws text (UTF-8) with its cell's top left at (x, y) of the bitmap
  // (width x height pixels of 0xFFRRGGBB, row after row), in the font and
  // on an opaque background of the brush colour unless the brush is clear.
  virtual void Draw(std::uint32_t* pixels, int width, int height, int x, int y,
                    const CanvasFont& font, const CanvasBrush& brush,
                    const std::string& text) = 0;
  virtual int Width(const CanvasFont& font, const std::string& text) = 0;
  virtual int Height(const CanvasFont& font, const std::string& text) = 0;
};

// Process-wide; the face sets it before any text is drawn. Not owned.
void SetCanvasText(CanvasText* text);
CanvasText* CurrentCanvasText();

}  // namespace kavenor
