/*
 * Implements the bitmap storage and the box, span and text drawing of Canvas; lines come from
 * MoveTo and LineTo. Every painting step converts window coordinates to bitmap pixels by taking
 * off origin_, clips to the bitmap and writes opaque pixels. Rectangle fills through FillRect and
 * then outlines with LineTo. Text drawing and measuring go through one process-wide CanvasText
 * pointer, so they paint nothing and return 0 until SetCanvasText installs one.
 */
#include "core/Canvas.h"

#include <algorithm>

#include "core/CanvasText.h"

namespace kavenor {
namespace {
// Shared by every Canvas in the process and not owned; null until SetCanvasText is called.
CanvasText* canvasText = nullptr;
}

void SetCanvasText(CanvasText* text) { canvasText = text; }
CanvasText* CurrentCanvasText() { return canvasText; }

void Canvas::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  // A bitmap with no pixels has no size either way.
  if (width == 0 || height == 0) width = height = 0;
  // The origin is reset even when the size is unchanged.
  origin_ = {};
  // An unchanged size returns here and keeps the last picture.
  if (width_ == width && height_ == height) return;
  width_ = width;
  height_ = height;
  // A new bitmap starts opaque white; the product is taken in size_t so a large width times height
  // does not overflow int.
  pixels_.assign(static_cast<std::size_t>(width) * height, 0xFFFFFFFFu);
}

void Canvas::plot(int x, int y, Rgb c) {
  x -= origin_.x;
  y -= origin_.y;
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // The colour is 0xRRGGBB, and the top byte is forced to 0xFF so every painted pixel is opaque.
  pixels_[static_cast<std::size_t>(y) * width_ + x] = 0xFF000000u | c;
}

void Canvas::fillSpan(int y, int x0, int x1, Rgb c) {
  y -= origin_.y;
  x0 -= origin_.x;
  x1 -= origin_.x;
  if (y < 0 || y >= height_) return;
  x0 = std::max(x0, 0);
  // Clipping to [0, width_) keeps the fill inside this row.
  x1 = std::min(x1, width_);
  if (x0 >= x1) return;
  std::uint32_t* row = pixels_.data() + static_cast<std::size_t>(y) * width_;
  std::fill(row + x0, row + x1, 0xFF000000u | c);
}

void Canvas::order(int& l, int& t, int& r, int& b) {
  if (l > r) std::swap(l, r);
  if (t > b) std::swap(t, b);
}

void Canvas::FillRect(int l, int t, int r, int b) {
  order(l, t, r, b);
  if (Brush.Style == BrushStyle::Clear) return;
  // Rows t to b-1 get columns l to r-1, for example FillRect(2, 3, 5, 5) fills rows 3 and 4 at
  // columns 2, 3 and 4.
  for (int y = t; y < b; ++y) fillSpan(y, l, r, Brush.Color);
}

void Canvas::Rectangle(int l, int t, int r, int b) {
  order(l, t, r, b);
  // After ordering, a box with no width or height paints nothing, for example Rectangle(5, 5, 5,
  // 9).
  if (r <= l || b <= t) return;
  FillRect(l, t, r, b);
  if (Pen.Style == PenStyle::Clear) return;
  // The outline runs round the filled pixels, closed at its start.
  MoveTo(l, t);
  // Each LineTo leaves out its end pixel, so each corner is painted once and the last LineTo(l, t)
  // closes the outline without painting the start twice.
  LineTo(r - 1, t);
  LineTo(r - 1, b - 1);
  LineTo(l, b - 1);
  LineTo(l, t);
}

void Canvas::TextOut(int x, int y, const std::string& text) {
  if (text.empty() || pixels_.empty() || !canvasText) return;
  // The origin is taken off here because CanvasText draws straight into the bitmap's own pixels.
  canvasText->Draw(pixels_.data(), width_, height_, x - origin_.x, y - origin_.y, Font, Brush,
                   text);
}

int Canvas::TextWidth(const std::string& text) const {
  return canvasText ? canvasText->Width(Font, text) : 0;
}

int Canvas::TextHeight(const std::string& text) const {
  return canvasText ? canvasText->Height(Font, text) : 0;
}

long long Canvas::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
  // The alpha byte is masked off; the lookup ignores the origin.
  return pixels_[static_cast<std::size_t>(y) * width_ + x] & 0xFFFFFFu;
}

}  // namespace kavenor
