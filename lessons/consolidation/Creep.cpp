/*
 * Draws two creep graphs of strain against time: one on a linear axis from 0 to 40 days, one on a
 * logarithmic axis from 1 to 1000 days. Each starts from a cleared, outlined bitmap, lays a grid
 * in a CreepFrame, then draws the red strain curve and the labels. The frame, point and column
 * helpers are exposed alongside. DrawCreepOption picks a graph by list item.
 */
#include "lessons/consolidation/Creep.h"

#include <cmath>

#include "core/FaceNames.h"
#include "core/Rounding.h"
#include "core/Extended.h"

namespace kavenor {
namespace {

// Font, pen and brush go back to their defaults, so no style from an earlier drawing carries over;
// then the whole bitmap is outlined.
void startGraph(Canvas& canvas, int W, int H) {
  canvas.SetSize(W, H);
  canvas.Font = CanvasFont{};
  canvas.Pen = CanvasPen{};
  canvas.Brush = CanvasBrush{};
  canvas.Rectangle(0, 0, W, H);
}

void line(Canvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

void text(Canvas& canvas, const char* family, int x, int y, const char* s) {
  canvas.Font.Name = family;
  canvas.TextOut(x, y, s);
}

// Splits span into parts and rounds instead of truncating: share(1, 400, 3) = nearest(133.33) =
// 133, and share(3, 400, 3) lands exactly on 400.
int share(int i, int span, int parts) {
  return nearest(Extended(i) * span / parts);
}

// The strain axis' labels, the same on both graphs.
void strainLabels(Canvas& canvas, const CreepFrame& f) {
  text(canvas, kSymbolFamily, f.left - 18, (f.top + f.bottom) / 2 - 8, "-e");
  text(canvas, kSansFamily, f.left - 10, f.top - 6, "0");
  text(canvas, kSansFamily, f.left - 24, f.bottom - 6, "0.01");
}

}  // namespace

// With W 800 and H 600: top 100, bottom 500, range 400, left 100 and step 160, so four steps reach
// x 740.
CreepFrame CreepLinearFrameOf(int W, int H) {
  CreepFrame f{};
  f.top = H / 6;
  f.bottom = H - H / 6;
  f.range = f.bottom - f.top;
  f.left = W / 8;
  f.step = W / 5;
  return f;
}

// The vertical frame is the same; the wider step spans three decades, ending at left + 3 * step.
CreepFrame CreepLogFrameOf(int W, int H) {
  CreepFrame f = CreepLinearFrameOf(W, H);
  f.step = W / 4;
  return f;
}

// Point i of the 40 days. Day 0 is the top-left corner; from day 1 the strain is a fifth of the
// range plus log10(i) times an eighth of it. With range 400, i = 10 gives top + 80 + 50.
Point CreepLinearPoint(const CreepFrame& f, int i) {
  const int right = f.left + 4 * f.step;
  if (i == 0) return {f.left, f.top};
  return {f.left + share(i, right - f.left, 40),
          f.top + f.range / 5 +
              nearest(std::log10(static_cast<long double>(i)) * (f.range / 8))};
}

std::vector<int> CreepLogColumns(const CreepFrame& f) {
  std::vector<int> columns;
  const long double ln10 = std::log(10.0L);
  for (int i = 1; i <= 10; ++i) {
    // Places i inside a decade at log10(i) times the step, taken as ln(i) / ln(10): i = 1 gives
    // left and i = 10 gives left + step.
    const int o = f.left + nearest(std::log(static_cast<long double>(i)) * f.step / ln10);
    // Each position goes in for three decades in turn, so entry 3 * (i - 1) + k is the line for i
    // in decade k.
    columns.push_back(o);
    columns.push_back(o + f.step);
    columns.push_back(o + 2 * f.step);
  }
  return columns;
}

void DrawCreepLinear(Canvas& canvas, int W, int H) {
  startGraph(canvas, W, H);
  const CreepFrame f = CreepLinearFrameOf(W, H);
  const int d = f.step;
  const int x1 = f.left + d, x2 = f.left + 2 * d, x3 = f.left + 3 * d, right = f.left + 4 * d;
  line(canvas, f.left, f.top, right + 1, f.top);
  // 41 vertical lines, one for each day from 0 to 40.
  for (int i = 0; i <= 40; ++i) {
    const int x = f.left + share(i, right - f.left, 40);
    line(canvas, x, f.top, x, f.bottom);
  }
  // Eleven horizontal lines split the strain range into tenths.
  for (int i = 0; i <= 10; ++i) {
    const int y = f.top + share(i, f.range, 10);
    line(canvas, f.left, y, right, y);
  }

  // Day 0 to day 1 is the primary deformation; log10(1) adds nothing there.
  canvas.Pen.Color = clRed;
  canvas.Pen.Width = 2;
  // The curve starts at day 0 in the corner; the loop begins at day 1, where the primary
  // deformation of a fifth of the range has already occurred.
  canvas.MoveTo(f.left, f.top);
  for (int i = 1; i <= 40; ++i) {
    const Point p = CreepLinearPoint(f, i);
    canvas.LineTo(p.x, p.y);
  }

  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  text(canvas, kSansFamily, f.left - 4, f.top - 15, "0");
  text(canvas, kSansFamily, x1 - 10, f.top - 15, "10");
  text(canvas, kSansFamily, x2 - 10, f.top - 15, "20");
  text(canvas, kSansFamily, x3 - 10, f.top - 15, "30");
  text(canvas, kSansFamily, right - 10, f.top - 15, "40");
  text(canvas, kSansFamily, (2 * x2 + x1) / 3 - 10, f.top - 32, "time (days)");
  strainLabels(canvas, f);
}

void DrawCreepLog(Canvas& canvas, int W, int H) {
  startGraph(canvas, W, H);
  const CreepFrame f = CreepLogFrameOf(W, H);
  const int D = f.step;
  const int x1 = f.left + D, x2 = f.left + 2 * D, x3 = f.left + 3 * D;
  line(canvas, f.left, f.top, x3 + 1, f.top);
  const std::vector<int> columns = CreepLogColumns(f);
  for (int i = 1; i <= 10; ++i) {
    for (int k = 0; k < 3; ++k) {
      // This is the line for value i in decade k, in the order CreepLogColumns pushes them.
      const int x = columns[static_cast<std::size_t>(3 * (i - 1) + k)];
      line(canvas, x, f.top, x, f.bottom);
    }
    const int y = f.top + share(i, f.range, 10);
    line(canvas, f.left, y, x3 + 1, y);
  }

  canvas.Pen.Color = clRed;
  canvas.Pen.Width = 2;
  // On the log axis the creep is straight: from a fifth of the range at day 1 to 1.2 times half
  // the range at day 1000. With range 400 that is top + 80 to top + 240.
  line(canvas, f.left, f.top + f.range / 5, x3,
       f.top + nearest(Extended(f.range / 2) * 1.2L));

  canvas.Pen.Color = clBlack;
  canvas.Pen.Width = 1;
  text(canvas, kSansFamily, f.left - 4, f.top - 15, "1");
  text(canvas, kSansFamily, x1 - 6, f.top - 15, "10");
  text(canvas, kSansFamily, x2 - 8, f.top - 15, "100");
  text(canvas, kSansFamily, x3 - 10, f.top - 15, "1000");
  text(canvas, kSansFamily, (2 * x1 + x2) / 3 - 10, f.top - 32, "time (days)");
  strainLabels(canvas, f);
}

void DrawCreepOption(Canvas& canvas, int item, int W, int H) {
  // Item 0 is the linear graph; any other item gets the log graph.
  if (item == 0)
    DrawCreepLinear(canvas, W, H);
  else
    DrawCreepLog(canvas, W, H);
}

}  // namespace kavenor
