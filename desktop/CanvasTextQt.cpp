#include "desktop/CanvasTextQt.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "desktop/Fonts.h"

namespace kavenor {

QFont CanvasQFont(const CanvasFont& f) {
  QFont font = Face(QString::fromStdString(f.Name), f.Size, f.Bold);
  font.setItalic(f.Italic);
  font.setUnderline(f.Underline);
  font.setStyleStrategy(QFont::NoAntialias);
  HintAsAtScaleOne(font);
  return font;
}

QString CanvasShownText(const CanvasFont& f, const std::string& text) {
  const QString decoded = QString::fromStdString(text);
  return IsSymbolFamily(QString::fromStdString(f.Name)) ? SymbolText(decoded) : decoded;
}

void CanvasTextQt::Draw(std::uint32_t* pixels, int width, int height, int x, int y,
                        const CanvasFont& f, const CanvasBrush& brush, const std::string& text) {
  if (!pixels || width <= 0 || height <= 0) return;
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
  return QFontMetrics(CanvasQFont(f)).horizontalAdvance(CanvasShownText(f, text));
}

int CanvasTextQt::Height(const CanvasFont& f, const std::string&) {
  return QFontMetrics(CanvasQFont(f)).height();
}

void InstallCanvasText() {
  static CanvasTextQt text;
  SetCanvasText(&text);
}

}  // namespace kavenor
