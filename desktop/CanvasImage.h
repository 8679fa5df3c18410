#pragma once
// The canvas's bitmap on the toolkit's images.

#include <QImage>

#include "core/Canvas.h"

namespace kavenor {

// Copies the whole bitmap, or the rectangle [l, r) x [t, b) of it, to (x, y)
// of the target image in one block (the target's pixels are replaced, alpha
// included).
void CopyCanvas(const Canvas& canvas, QImage& target, int x, int y);
void CopyCanvas(const Canvas& canvas, QImage& target, int x, int y, int l, int t, int r, int b);

// A copy of the bitmap as an RGB32 image; a null image while it is empty.
QImage CanvasImage(const Canvas& canvas);

}  // namespace kavenor
