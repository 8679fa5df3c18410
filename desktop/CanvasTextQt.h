#pragma once
// The canvas's text on the desktop: the toolkit draws the glyphs straight
// into the canvas's own bitmap, in the course's faces (desktop/Fonts.h), with
// antialiasing off and the hinting of scale 1.

#include <QFont>
#include <QImage>
#include <QString>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/Canvas.h"
#include "core/CanvasText.h"

namespace kavenor {

class CanvasTextQt final : public CanvasText {
 public:
  void Draw(std::uint32_t* pixels, int width, int height, int x, int y, const CanvasFont& font,
            const CanvasBrush& brush, const std::string& text) override;
  int Width(const CanvasFont& font, const std::string& text) override;
  int Height(const CanvasFont& font, const std::string& text) override;

 private:
  // A text in a font as the toolkit draws it without antialiasing: the
  // pixels it sets, from the cell's top left, and the cell's size. Figures
  // write the same few labels on every tick; laying them out once each and
  // setting their pixels after that draws the same picture.
  struct Glyphs {
    int advance = 0, height = 0;
    bool exact = false;  // every pixel set or left alone, none in between
    std::vector<std::pair<short, short>> set;
  };
  using Key = std::tuple<std::string, int, bool, bool, bool, std::string>;
  const Glyphs& glyphs(const CanvasFont& font, const std::string& text);
  void drawWithPainter(std::uint32_t* pixels, int width, int height, int x, int y,
                       const CanvasFont& font, const CanvasBrush& brush, const std::string& text);

  // The image over the last bitmap drawn on, kept for the paint engine the
  // toolkit makes for it once: most figures write many labels on one bitmap.
  QImage target_;
  std::map<Key, Glyphs> glyphs_;
};

// Installs the one CanvasTextQt for the rest of the run; called with the
// faces at start-up.
void InstallCanvasText();

// The toolkit's font and the text it shows for a canvas font and its UTF-8
// text (Symbol-face text as its Greek letters).
QFont CanvasQFont(const CanvasFont& font);
QString CanvasShownText(const CanvasFont& font, const std::string& text);

}  // namespace kavenor
