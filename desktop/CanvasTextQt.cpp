/*
 * Draws canvas text by laying out each distinct font-and-text pair once, with the toolkit, into a
 * transparent scratch image and recording the pixels it fully sets. After that, those pixels are
 * stamped in the font's colour straight into the canvas bitmap. Width and Height read the same
 * cache, so measuring and drawing always agree. When a layout leaves partly covered pixels or
 * touches the scratch's edge, Draw falls back to a QPainter working over the canvas's own memory.
 * InstallCanvasText registers one static instance for the whole run.
 */
#include "desktop/CanvasTextQt.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "desktop/Fonts.h"

namespace kavenor {

QFont CanvasQFont(const CanvasFont& f) {
  QFont font = Face(QString::fromStdString(f.Name), f.Size, f.Bold);
  font.setItalic(f.Italic);
  font.setUnderline(f.Underline);
  // With antialiasing off, every glyph pixel is either fully set or left alone, which is what the
  // cached stamp depends on.
  font.setStyleStrategy(QFont::NoAntialias);
  HintAsAtScaleOne(font);
  return font;
}

QString CanvasShownText(const CanvasFont& f, const std::string& text) {
  const QString decoded = QString::fromStdString(text);
  return IsSymbolFamily(QString::fromStdString(f.Name)) ? SymbolText(decoded) : decoded;
}

const CanvasTextQt::Glyphs& CanvasTextQt::glyphs(const CanvasFont& f, const std::string& text) {
  Key key{f.Name, f.Size, f.Bold, f.Italic, f.Underline, text};
  const auto found = glyphs_.find(key);
  if (found != glyphs_.end()) return found->second;
  // A bounded cache: the labels of the figures are few, but a figure may
  // write numbers that change.
  if (glyphs_.size() >= 4096) glyphs_.clear();

  const QFont font = CanvasQFont(f);
  const QString shown = CanvasShownText(f, text);
  const QFontMetrics metrics(font);
  Glyphs g;
  g.advance = metrics.horizontalAdvance(shown);
  g.height = metrics.height();
  // Drawn with room around the cell for what reaches out of it (italics,
  // overhangs), onto transparency, as the canvas's painter would draw it.
  const int marginX = 2 * g.height + 8, marginY = g.height + 8;
  QImage scratch(g.advance + 2 * marginX, g.height + 2 * marginY,
                 QImage::Format_ARGB32_Premultiplied);
  scratch.fill(Qt::transparent);
  {
    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // The baseline sits at the margin plus the ascent, so the recorded offsets are measured from
    // the cell's top left, the same point Draw is given as (x, y).
    painter.drawText(marginX, marginY + metrics.ascent(), shown);
  }
  g.exact = true;
  for (int y = 0; y < scratch.height() && g.exact; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
    for (int x = 0; x < scratch.width(); ++x) {
      const int alpha = qAlpha(row[x]);
      if (alpha == 0) continue;
      // Any partial alpha, or any ink on the outermost ring (where the glyph may have been cut
      // off), makes the recorded set unusable.
      if (alpha != 255 || (x == 0 || y == 0 || x == scratch.width() - 1 ||
                           y == scratch.height() - 1)) {
        g.exact = false;  // partly set, or reaching the scratch's edge
        break;
      }
      // Offsets can be negative when ink reaches left of or above the cell.
      g.set.emplace_back(static_cast<short>(x - marginX), static_cast<short>(y - marginY));
    }
  }
  // An inexact entry keeps its advance and height but no pixels, so every later Draw of it takes
  // the painter path.
  if (!g.exact) g.set.clear();
  return glyphs_.emplace(std::move(key), std::move(g)).first->second;
}

void CanvasTextQt::Draw(std::uint32_t* pixels, int width, int height, int x, int y,
                        const CanvasFont& f, const CanvasBrush& brush, const std::string& text) {
  if (!pixels || width <= 0 || height <= 0) return;
  const Glyphs& g = glyphs(f, text);
  if (!g.exact) {
    drawWithPainter(pixels, width, height, x, y, f, brush, text);
    return;
  }
  if (brush.Style == BrushStyle::Solid) {
    // The background covers exactly the advance-by-height cell, clipped to the bitmap, with the
    // alpha byte forced opaque.
    const std::uint32_t fill = 0xFF000000u | brush.Color;
    const int x0 = std::max(x, 0), x1 = std::min(x + g.advance, width);
    const int y0 = std::max(y, 0), y1 = std::min(y + g.height, height);
    for (int row = y0; row < y1; ++row)
      if (x1 > x0) std::fill(pixels + static_cast<std::size_t>(row) * width + x0,
                             pixels + static_cast<std::size_t>(row) * width + x1, fill);
  }
  const std::uint32_t ink = 0xFF000000u | f.Color;
  // Each pixel is clipped on its own, so text that lies partly off the bitmap still draws its
  // visible part.
  for (const auto& [dx, dy] : g.set) {
    const int px = x + dx, py = y + dy;
    if (px >= 0 && px < width && py >= 0 && py < height)
      pixels[static_cast<std::size_t>(py) * width + px] = ink;
  }
}

void CanvasTextQt::drawWithPainter(std::uint32_t* pixels, int width, int height, int x, int y,
                                   const CanvasFont& f, const CanvasBrush& brush,
                                   const std::string& text) {
  const QFont font = CanvasQFont(f);
  const QString shown = CanvasShownText(f, text);
  const QFontMetrics metrics(font);
  // Over the canvas's own pixels: the painter writes them in place. The same
  // address and size are the same memory laid out the same way.
  if (target_.constBits() != reinterpret_cast<const uchar*>(pixels) || target_.width() != width ||
      target_.height() != height)
    target_ = QImage(reinterpret_cast<uchar*>(pixels), width, height, width * 4,
                     QImage::Format_RGB32);
  QPainter painter(&target_);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  if (brush.Style == BrushStyle::Solid)
    painter.fillRect(x, y, metrics.horizontalAdvance(shown), metrics.height(),
                     QColor::fromRgb(brush.Color));
  painter.setFont(font);
  painter.setPen(QColor::fromRgb(f.Color));
  painter.drawText(x, y + metrics.ascent(), shown);
}

int CanvasTextQt::Width(const CanvasFont& f, const std::string& text) {
  return glyphs(f, text).advance;
}

int CanvasTextQt::Height(const CanvasFont& f, const std::string& text) {
  return glyphs(f, text).height;
}

void InstallCanvasText() {
  // Because this is a function-local static, the instance lives until exit, and repeated installs
  // register the same object.
  static CanvasTextQt text;
  SetCanvasText(&text);
}

}  // namespace kavenor
