#include "desktop/CanvasImage.h"

#include <QPainter>

namespace kavenor {
namespace {

// The canvas's pixels seen as an image, without a copy; valid while the
// canvas is neither resized nor destroyed.
QImage view(const Canvas& canvas) {
  if (!canvas.Pixels()) return QImage();
  return QImage(reinterpret_cast<const uchar*>(canvas.Pixels()), canvas.Width(), canvas.Height(),
                canvas.Width() * 4, QImage::Format_RGB32);
}

}  // namespace

void CopyCanvas(const Canvas& canvas, QImage& target, int x, int y) {
  CopyCanvas(canvas, target, x, y, 0, 0, canvas.Width(), canvas.Height());
}

void CopyCanvas(const Canvas& canvas, QImage& target, int x, int y, int l, int t, int r, int b) {
  if (target.isNull() || !canvas.Pixels() || r <= l || b <= t) return;
  QPainter painter(&target);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QPoint(x, y), view(canvas), QRect(l, t, r - l, b - t));
}

QImage CanvasImage(const Canvas& canvas) { return view(canvas).copy(); }

}  // namespace kavenor
