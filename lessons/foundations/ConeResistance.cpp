/*
 * Builds and draws a cone resistance plot. ConeResistancePlot::Of turns the bitmap size, layer
 * depth and jump into pixel lines. Sample fills CurveX with one random x per row from the top to
 * the bottom of the frame. DrawConeResistance draws the frame, grid, curve and labels. Sample must
 * run before drawing, since the drawing reads W, H2 and CurveX from the model and rebuilds the
 * plot from them.
 */
#include "lessons/foundations/ConeResistance.h"

#include "core/Colors.h"
#include "core/Primitives.h"
#include "core/Random.h"
#include "core/Rounding.h"
#include "core/Extended.h"

namespace kavenor {

ConeResistancePlot ConeResistancePlot::Of(int W, int H2, int layerDepth, int layerJump) {
  ConeResistancePlot p;
  p.xl = W / 10;
  p.xr = W - p.xl;
  p.yt = H2 / 10;
  p.yb = H2 - p.yt;
  // The row at layerDepth on the 20 m scale, less two. For example, yt 10, yb 90 and depth 16 give
  // 10 + nearest(80 * 16 / 20) - 2 = 72.
  p.yl = p.yt + nearest(Extended(p.yb - p.yt) * layerDepth / 20) - 2;
  // The width is first cut to whole pixels per MPa, so the jump is a multiple of that. For
  // example, a 266-pixel frame gives 13 * 12 = 156.
  p.jump = ((p.xr - p.xl) / 20) * layerJump;
  return p;
}

int ConeResistanceModel::Trend(int y) const {
  const ConeResistancePlot p = Plot();
  const int depth = p.yb - p.yt;
  if (depth <= 0) return 0;  // an area too small for a plot has no trend
  // The frame width spans 20 MPa, so an eighth of it is 2.5 MPa, reached at yb. For example, width
  // 266 and depth 80 give nearest(33.25) = 33 at yb.
  return nearest(Extended(p.xr - p.xl) * (y - p.yt) / (8.0L * depth));
}

void ConeResistanceModel::Sample(int width, int height2) {
  W = width;
  H2 = height2;
  const ConeResistancePlot p = Plot();
  CurveX.clear();
  for (int y = p.yt; y <= p.yb; ++y) {
    // Random(15) is always drawn before the optional Random(12), so each row takes its numbers
    // from the shared generator in a fixed order.
    int x = p.xl + Trend(y) + Random(15);
    if (y > p.yl) x += p.jump + Random(12);
    CurveX.push_back(x);
  }
}

void DrawConeResistance(Canvas& canvas, const ConeResistanceModel& model) {
  const int W = model.W, H2 = model.H2;
  const ConeResistancePlot p = model.Plot();
  canvas.SetSize(W, H2);
  canvas.Pen = CanvasPen{clBlack, PenStyle::Solid, 1};
  canvas.Brush = CanvasBrush{clWhite, BrushStyle::Solid};
  canvas.Font = CanvasFont{};
  canvas.Rectangle(0, 0, W, H2);
  canvas.Rectangle(p.xl, p.yt, p.xr, p.yb);

  const int g = p.xr - p.xl, h = p.yb - p.yt;
  for (const int x : {p.xl + g / 4, p.xl + g / 2, p.xl + 3 * g / 4}) DrawLine(canvas, x, p.yt, x, p.yb);
  for (const int y : {p.yt + h / 4, p.yt + h / 2, p.yt + 3 * h / 4}) DrawLine(canvas, p.xl, y, p.xr, y);

  // One segment a row, from the surface at 0 MPa down.
  canvas.MoveTo(p.xl, p.yt);
  int y = p.yt;
  // Each CurveX entry belongs to the next row from yt down. An empty CurveX leaves only the
  // MoveTo.
  for (const int x : model.CurveX) canvas.LineTo(x, y++);

  canvas.TextOut(nearest(0.3L * W), 6, "Cone resistance (MPa)");
  canvas.TextOut(p.xl - 3, p.yt - 12, "0");
  canvas.TextOut(W / 2 - 6, p.yt - 12, "10");
  canvas.TextOut(W - p.xl - 6, p.yt - 12, "20");
  canvas.TextOut(2, H2 / 2 - 45, "z (m)");
  canvas.TextOut(16, p.yt - 6, "0");
  canvas.TextOut(16, p.yt + h / 4 - 6, "5");
  canvas.TextOut(12, p.yt + h / 2 - 6, "10");
  canvas.TextOut(12, p.yt + 3 * h / 4 - 6, "15");
  canvas.TextOut(12, p.yb - 6, "20");
}

}  // namespace kavenor
