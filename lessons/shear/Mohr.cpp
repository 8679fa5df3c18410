/*
 * Draws the Mohr's circle lesson and steps its element's angle. MohrLayout derives every position,
 * and the turned stresses sxx, syy and t, from the area size and the angle. DrawMohr clears the
 * canvas and draws, in order, the principal element, the turned element with its normal and shear
 * arrows, the stress axes, the circle, the blue and red stress points, and the pole with the
 * element's axes. Circles are 360 chords through whole-degree points, and these points are kept
 * per radius for radii 0 to 1023.
 */
#include "lessons/shear/Mohr.h"

#include <cmath>
#include <memory>
#include <vector>

#include "core/FaceNames.h"
#include "core/LayoutMetrics.h"
#include "core/Primitives.h"
#include "core/Rounding.h"
#include "core/Extended.h"

namespace kavenor {

void MohrModel::Tick() {
  ElementAngle += kMohrStep;
  // The angle wraps only once it passes a full turn; an angle landing exactly on a full turn is
  // kept.
  if (ElementAngle > kMohrFullTurn) ElementAngle -= kMohrFullTurn;
}

MohrGeometry MohrLayout(int W, int H, double angle) {
  MohrGeometry g;
  g.W = W;
  g.H = H;
  // With W 500: a is 31 (half the element's side), S1 is 100 and S3 is 20. So S1 is five times S3
  // whenever W is a multiple of 25.
  g.a = W / 16;
  g.S1 = W / 5;
  g.S3 = W / 25;
  g.c = std::cos(angle);
  g.s = std::sin(angle);
  // At angle 0, sxx is S3, syy is S1 and t is 0. At 45° with W 500, sxx and syy are both 60 and t
  // is 40.
  g.sxx = g.S1 * g.s * g.s + g.S3 * g.c * g.c;
  g.syy = g.S1 * g.c * g.c + g.S3 * g.s * g.s;
  g.t = g.c * g.s * (g.S1 - g.S3);
  g.u = W / 8;
  // The circle's drawn radius comes from the width, not from S1 - S3: with W 500, u is 62 and R is
  // 124.
  g.R = 2 * g.u;
  g.principal = {W / 4, H / 4};
  g.rotated = {W - W / 4, H / 4};
  g.origin = {W / 10, H - H / 4};
  g.centre = {g.origin.x + 3 * g.u, g.origin.y};
  g.pole = {g.centre.x + g.R, g.centre.y};
  const long double c2 = std::cos(2 * angle), s2 = std::sin(2 * angle);
  // The stress points lie opposite each other at twice the element's angle. At angle 0, blue is on
  // the pole and red is at the circle's left end.
  const int rc2 = nearest(g.R * c2), rs2 = nearest(g.R * s2);
  g.blue = {g.centre.x + rc2, g.centre.y - rs2};
  g.red = {g.centre.x - rc2, g.centre.y + rs2};
  return g;
}

// These are the corners of a square of half-side h, turned about centre. At angle 0 they run
// bottom-left, bottom-right, top-right, top-left in screen coordinates.
std::array<Point, 4> TurnedSquare(const MohrGeometry& g, Point centre, int h) {
  const long double hc = static_cast<long double>(h) * g.c;
  const long double hs = static_cast<long double>(h) * g.s;
  const int x = centre.x, y = centre.y;
  return {{{x - nearest(hc - hs), y + nearest(hs + hc)},
           {x + nearest(hc + hs), y - nearest(hs - hc)},
           {x + nearest(hc - hs), y - nearest(hs + hc)},
           {x - nearest(hc + hs), y + nearest(hs - hc)}}};
}

// Each value is the midpoint from corner i to corner i+1, wrapping to corner 0, with integer
// division. In TurnedSquare's order these are the bottom, right, top and left faces.
std::array<Point, 4> FaceCentres(const std::array<Point, 4>& p) {
  std::array<Point, 4> m;
  for (int i = 0; i < 4; ++i) {
    const Point& p1 = p[i];
    const Point& p2 = p[(i + 1) % 4];
    m[i] = {(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
  }
  return m;
}

std::array<MohrArrow, 4> ShearArrows(const MohrGeometry& g) {
  // The square is 2 pixels larger, so the shear arrows lie just outside the element's faces.
  const std::array<Point, 4> n = FaceCentres(TurnedSquare(g, g.rotated, g.a + 2));
  // Each arrow is t long, half on each side of its face centre; at angle 0 the arrows have no
  // length.
  const int hc = nearest(Extended(g.t) * g.c / 2);
  const int hs = nearest(Extended(g.t) * g.s / 2);
  const auto at = [](Point p, int dx, int dy) { return Point{p.x + dx, p.y + dy}; };
  return {{{at(n[0], -hc, hs), at(n[0], hc, -hs)},
           {at(n[1], -hs, -hc), at(n[1], hs, hc)},
           {at(n[2], hc, -hs), at(n[2], -hc, hs)},
           {at(n[3], hs, hc), at(n[3], -hs, -hc)}}};
}

namespace {

void arrow(Canvas& canvas, Point from, Point to) {
  DrawArrow(canvas, from.x, from.y, to.x, to.y);
}

// A sigma ("s" in the Symbol face) with its index in the default face, 6
// pixels to the right and lower, each on the brush colour.
void sigma(Canvas& canvas, int sx, int sy, int ix, int iy, const char* index) {
  // Both font changes stay on the canvas, so after a call its face is kSansFamily.
  canvas.Font.Name = kSymbolFamily;
  canvas.TextOut(sx, sy, "s");
  canvas.Font.Name = kSansFamily;
  canvas.TextOut(ix, iy, index);
}

void drawPrincipalElement(Canvas& canvas, const MohrGeometry& g) {
  const int x = g.principal.x, y = g.principal.y, a = g.a, S1 = g.S1, S3 = g.S3;
  canvas.Brush.Color = clYellow;
  canvas.Polygon({{x - a, y + a}, {x + a, y + a}, {x + a, y - a}, {x - a, y - a}});
  canvas.Brush.Color = clWhite;

  canvas.Pen.Color = clGreen;
  // The arrows point inward, tail outside and tip on the face: S1 pixels long at the top and
  // bottom, S3 at the sides.
  DrawArrow(canvas, x, y + a + S1, x, y + a);
  DrawArrow(canvas, x, y - a - S1, x, y - a);
  DrawArrow(canvas, x + a + S3, y, x + a, y);
  DrawArrow(canvas, x - a - S3, y, x - a, y);

  // Each label sits 11 pixels beyond its arrow's tail.
  const int bottom = y + a + S1 + 11, top = y - a - S1 - 11;
  const int right = x + a + S3 + 11, left = x - a - S3 - 11;
  sigma(canvas, x - 8, bottom - 16, x - 2, bottom - 12, "1");
  sigma(canvas, right - 8, y - 6, right - 2, y - 2, "3");
  sigma(canvas, x - 8, top - 6, x - 2, top - 2, "1");
  sigma(canvas, left - 2, y - 6, left + 4, y - 2, "3");
  canvas.Pen.Color = clBlack;
}

// The points beyond the face centres m (bottom, right, top, left) at which a
// normal stress of `yy` (horizontal faces) or `xx` (vertical faces) ends.
std::array<Point, 4> normalTails(const MohrGeometry& g, const std::array<Point, 4>& m,
                                 double yy, double xx) {
  // Lengths are split along the turned normal. At angle 0 the bottom tail is yy pixels straight
  // below m[0], and the right tail is xx pixels to the right of m[1].
  const int rs = nearest(Extended(yy) * g.s);
  const int rc = nearest(Extended(yy) * g.c);
  const int qc = nearest(Extended(xx) * g.c);
  const int qs = nearest(Extended(xx) * g.s);
  return {{{m[0].x + rs, m[0].y + rc},
           {m[1].x + qc, m[1].y - qs},
           {m[2].x - rs, m[2].y - rc},
           {m[3].x - qc, m[3].y + qs}}};
}

void drawRotatedElement(Canvas& canvas, const MohrGeometry& g) {
  const std::array<Point, 4> p = TurnedSquare(g, g.rotated, g.a);
  canvas.Brush.Color = clYellow;
  canvas.Polygon(p.data(), 4);
  canvas.Brush.Color = clWhite;

  // Normal stresses: blue on the horizontal faces, red on the vertical ones.
  const std::array<Point, 4> m = FaceCentres(p);
  const std::array<Point, 4> tail = normalTails(g, m, g.syy, g.sxx);
  canvas.Pen.Color = clBlue;
  arrow(canvas, tail[0], m[0]);
  arrow(canvas, tail[2], m[2]);
  canvas.Pen.Color = clRed;
  arrow(canvas, tail[1], m[1]);
  arrow(canvas, tail[3], m[3]);

  canvas.Pen.Color = clBlack;
  // Adding 11 to both stresses puts each label 11 pixels beyond its arrow's tail.
  const std::array<Point, 4> label = normalTails(g, m, g.syy + 11, g.sxx + 11);
  static constexpr const char* kIndex[4] = {"yy", "xx", "yy", "xx"};
  for (int i = 0; i < 4; ++i)
    sigma(canvas, label[i].x - 8, label[i].y - 6, label[i].x - 2, label[i].y - 4, kIndex[i]);

  const std::array<MohrArrow, 4> shear = ShearArrows(g);
  canvas.Pen.Color = clBlue;
  arrow(canvas, shear[0].from, shear[0].to);
  arrow(canvas, shear[2].from, shear[2].to);
  canvas.Pen.Color = clRed;
  arrow(canvas, shear[1].from, shear[1].to);
  arrow(canvas, shear[3].from, shear[3].to);
  canvas.Pen.Color = clBlack;
}

void drawAxes(Canvas& canvas, const MohrGeometry& g) {
  const int x0 = g.origin.x, y0 = g.origin.y;
  const int xe = g.W - g.W / 10, yu = y0 - g.H / 5, yd = y0 + g.H / 5;
  canvas.Pen.Color = clBlack;
  DrawArrow(canvas, x0, y0, xe, y0);
  DrawArrow(canvas, x0, y0, x0, yu);
  DrawArrow(canvas, x0, y0, x0, yd);
  sigma(canvas, xe + 4, y0 - 14, xe + 10, y0 - 12, "xx");
  sigma(canvas, xe + 4, y0 + 2, xe + 10, y0 + 4, "yy");
  sigma(canvas, x0 + 4, yu - 6, x0 + 10, yu - 4, "yx");
  sigma(canvas, x0 + 4, yd - 6, x0 + 10, yd - 4, "xy");
}

void drawCircle(Canvas& canvas, const MohrGeometry& g) {
  DrawDegreeCircle(canvas, g.centre.x, g.centre.y, g.R);
}

void disc(Canvas& canvas, Point p, Rgb colour) {
  canvas.Pen.Color = clBlack;
  canvas.Brush.Color = colour;
  // This leaves the brush in the disc's colour; drawPoleAndAxes sets it back to white.
  canvas.Ellipse(p.x - 3, p.y - 3, p.x + 3, p.y + 3);
}

void drawPoleAndAxes(Canvas& canvas, const MohrGeometry& g) {
  const Point q = g.pole;
  canvas.Brush.Color = clWhite;
  canvas.Pen.Color = clBlack;
  // The dotted lines join both the pole and the centre to the two stress points. The pen goes back
  // to solid before the axis arrows are drawn.
  canvas.Pen.Style = PenStyle::Dot;
  DrawLine(canvas, q.x, q.y, g.blue.x, g.blue.y);
  DrawLine(canvas, q.x, q.y, g.red.x, g.red.y);
  DrawLine(canvas, g.centre.x, g.centre.y, g.blue.x, g.blue.y);
  DrawLine(canvas, g.centre.x, g.centre.y, g.red.x, g.red.y);
  canvas.Pen.Style = PenStyle::Solid;

  // The element's own axes, turned with it, drawn from the pole.
  const long double R = g.R;
  const int rc = nearest(R * g.c), rs = nearest(R * g.s);
  // The x axis leaves the pole at the element's angle, and the y axis a quarter turn further on.
  // At angle 0 they point right and up.
  DrawArrow(canvas, q.x, q.y, q.x + rc, q.y - rs);
  DrawArrow(canvas, q.x, q.y, q.x - rs, q.y - rc);
  const int r1c = nearest(1.1L * R * g.c), r1s = nearest(1.1L * R * g.s);
  canvas.Font.Name = kSansFamily;
  canvas.TextOut(q.x + r1c - 2, q.y - r1s - 6, "x");
  canvas.TextOut(q.x - r1s - 2, q.y - r1c - 6, "y");
}

using CirclePoints = std::array<Point, 361>;

CirclePoints degreePoints(int R) {
  CirclePoints p;
  const long double r = R;
  // The 361st point repeats the first, so the outline closes; screen y grows downward.
  for (int i = 0; i <= 360; ++i) {
    const long double theta = i * static_cast<long double>(kMohrPi) / 180;
    p[i] = {nearest(r * std::cos(theta)), nearest(r * std::sin(theta))};
  }
  return p;
}

// The points of the radii drawn so far, worked out once each: the lessons
// draw a few dozen fixed radii over and over. Radii beyond the cache's reach
// are worked out at every drawing.
constexpr int kCachedRadii = 1024;

const CirclePoints& cachedPoints(int R) {
  // There is one empty slot per radius 0 to 1023, each filled on first use and then kept.
  // DrawDegreeCircle only asks for radii in this range.
  static std::vector<std::unique_ptr<CirclePoints>> cache(kCachedRadii);
  std::unique_ptr<CirclePoints>& slot = cache[static_cast<std::size_t>(R)];
  if (!slot) slot = std::make_unique<CirclePoints>(degreePoints(R));
  return *slot;
}

}  // namespace

void DrawDegreeCircle(Canvas& canvas, int xc, int yc, int R) {
  CirclePoints uncached;
  const bool cached = R >= 0 && R < kCachedRadii;
  // Radii outside the cache, negative ones included, are worked out into a local array on every
  // call.
  if (!cached) uncached = degreePoints(R);
  const CirclePoints& p = cached ? cachedPoints(R) : uncached;
  canvas.MoveTo(xc + p[0].x, yc + p[0].y);
  for (int i = 1; i <= 360; ++i) canvas.LineTo(xc + p[i].x, yc + p[i].y);
}

void DrawMohr(Canvas& canvas, const MohrModel& model, int W, int H) {
  const MohrGeometry g = MohrLayout(W, H, model.ElementAngle);
  // Pen, brush and font are reset at every drawing, so no state left on the canvas by an earlier
  // drawing carries over.
  canvas.SetSize(W, H);
  canvas.Pen = CanvasPen{clBlack, PenStyle::Solid, 1};
  canvas.Brush = CanvasBrush{clWhite, BrushStyle::Solid};
  canvas.Font = CanvasFont{};
  canvas.Rectangle(0, 0, W, H);

  drawPrincipalElement(canvas, g);
  drawRotatedElement(canvas, g);
  drawAxes(canvas, g);
  drawCircle(canvas, g);
  disc(canvas, g.blue, clBlue);
  disc(canvas, g.red, clRed);
  drawPoleAndAxes(canvas, g);
}

void DrawMohr(Canvas& canvas, const MohrModel& model) {
  const LayoutMetrics& m = Layout();
  // The figure is twice the area's height.
  DrawMohr(canvas, model, m.AreaWidth, 2 * m.AreaHeight);
}

}  // namespace kavenor
