/*
 * Draws arrows, segments and an outlined white drawing area with MoveTo, LineTo and FillRect.
 * ArrowHeadEnds works out the head's two points from the line's direction, and drawArrow, shared
 * by DrawArrow and DrawArrowWide, draws the shaft first and then the two head strokes from the
 * tip.
 */
#include "core/Primitives.h"

#include <cmath>

#include "core/Rounding.h"

namespace kavenor {

// The head's base lies 5 pixels back from the tip along the line, and each end 2 pixels off it on
// the perpendicular. For (0,0) to (10,0) the base is (5,0), left (5,-2) and right (5,2); wide
// gives (5,-3) and (5,3), always shifting y, even for a vertical arrow.
bool ArrowHeadEnds(int x1, int y1, int x2, int y2, bool wide, ArrowHead& head) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (!(length > 5)) return false;
  const double bx = x2 - 5 * dx / length, by = y2 - 5 * dy / length;
  head.left = {nearest(bx + 2 * dy / length), nearest(by - 2 * dx / length)};
  head.right = {nearest(bx - 2 * dy / length), nearest(by + 2 * dx / length)};
  if (wide) {
    head.left.y -= 1;
    head.right.y += 1;
  }
  return true;
}

namespace {

void drawArrow(Canvas& canvas, int x1, int y1, int x2, int y2, bool wide) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
  ArrowHead head;
  // The shaft is drawn even when the arrow is too short for a head.
  if (!ArrowHeadEnds(x1, y1, x2, y2, wide, head)) return;
  canvas.MoveTo(x2, y2);
  canvas.LineTo(head.left.x, head.left.y);
  canvas.MoveTo(x2, y2);
  canvas.LineTo(head.right.x, head.right.y);
}

}  // namespace

void DrawArrow(Canvas& canvas, int x1, int y1, int x2, int y2) {
  drawArrow(canvas, x1, y1, x2, y2, false);
}

void DrawArrowWide(Canvas& canvas, int x1, int y1, int x2, int y2) {
  drawArrow(canvas, x1, y1, x2, y2, true);
}

void DrawLine(Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

void DrawAreaOutline(Canvas& canvas, int L, int T, int W, int H) {
  canvas.Pen = CanvasPen{clBlack, PenStyle::Solid, 1};
  canvas.Brush = CanvasBrush{clWhite, BrushStyle::Solid};
  canvas.MoveTo(L, T);
  canvas.LineTo(L, T + H);
  canvas.LineTo(L + W, T + H);
  canvas.LineTo(L + W, T);
  canvas.LineTo(L, T);
  // The fill starts one pixel inside the left and top lines, so those outline pixels are kept.
  canvas.FillRect(L + 1, T + 1, L + W, T + H);
}

}  // namespace kavenor
