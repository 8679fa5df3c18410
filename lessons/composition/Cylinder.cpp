/*
 * Runs the measuring cylinder's animations and draws any frame of them. SandFill counts the fill's
 * ticks and places the falling grains; ShakeModel and VolumeModel each hold one, and
 * RisingWaterModel works without it. Each model's Tick copies the whole state, advances it and
 * reports whether the copy still equals it, and AtRest runs Tick on a copy, so a state with no
 * further change is found without changing the model. Scene turns a state into a CylinderScene,
 * and DrawCylinder draws only from that scene and the area's size.
 */
#include "lessons/composition/Cylinder.h"

#include <algorithm>

#include "core/Random.h"
#include "core/Rounding.h"
#include "core/Extended.h"

namespace kavenor {

// With W = 400 and H = 300: dx = 40, dy = 30, yG = 270, xa = 160, xb = 240, InnerLeft = 165,
// InnerRight = 235, yI = 267, Top = 30.
CylinderGeometry CylinderGeometry::Of(int width, int height) {
  CylinderGeometry g;
  g.W = width;
  g.H = height;
  g.dx = width / 10;
  g.dy = height / 10;
  g.yG = height - g.dy;
  g.xa = 4 * g.dx;
  g.xb = 6 * g.dx;
  g.InnerLeft = g.xa + 5;
  g.InnerRight = g.xb - 5;
  g.yI = g.yG - 3;
  g.Top = g.dy;
  return g;
}

void GrainField::Scatter() {
  for (int k = 0; k < kFallingGrains; ++k) {
    X[k] = static_cast<double>(Random(100) * 0.01L);
    Y[k] = static_cast<double>(Random(100) * 0.01L);
  }
}

// ------------------------------------------------------------------ fill

void SandFill::Restart() {
  Tick = 0;
  Falling = 0;
  Grains.Scatter();
}

bool SandFill::Step() {
  // Ticks 1 to 120 return true; every call after that returns false.
  if (Tick < kFillTicks) {
    ++Tick;
    Falling = 1;
    return true;
  }
  Falling = 0;
  return false;
}

int SandFill::WaterTop(const CylinderGeometry& g) const {
  // After the full 120 ticks the water has risen nearest(24) = 24 pixels and the sand nearest(48)
  // = 48; with dy = 30 the water stands at 66.
  return g.InitialWater() - nearest(0.2L * Tick);
}

int SandFill::SandTop(const CylinderGeometry& g) const { return g.yI - nearest(0.4L * Tick); }

CylinderScene SandFill::Scene(const CylinderGeometry& g, int sandTop) const {
  CylinderScene s;
  s.WaterTop = WaterTop(g);
  s.SandTop = sandTop;
  s.Falling = Falling > 0;
  s.Tick = Tick;
  if (s.Falling) s.Grains = Grains;
  return s;
}

// ----------------------------------------------------------------- shake

void ShakeModel::Activate() {
  // The generator is seeded before Scatter, so the grains' places come from the freshly seeded
  // generator.
  Randomize();
  Interval = kFillInterval;
  Fill.Tick = 0;
  Fill.Falling = 0;
  Shaking = 0;
  Compaction = 0;
  ShakeTicks = 0;
  NextStep = setup_.FirstStep;
  Jiggle = 3;
  Fill.Grains.Scatter();
  ButtonVisible = false;
  ButtonEnabled = false;
  ButtonShift = 0;
}

bool ShakeModel::Tick() {
  const ShakeModel before = *this;
  advance();
  return !(*this == before);
}

void ShakeModel::advance() {
  // The fill steps only while the button has not been pressed; once Shaking is set the fill is
  // skipped.
  if (Shaking == 0 && Fill.Step()) return;
  Fill.Falling = 0;
  // Once the compaction is complete nothing changes any more, so nothing is
  // counted either: a lesson left open for months keeps its counters.
  if (Done()) return;
  // Once the fill is over, the timer drops to 10 ms and the button shows; setting these again on
  // later ticks changes nothing.
  Interval = kWaitInterval;
  ButtonVisible = true;
  ButtonEnabled = true;
  if (Shaking > 0) {
    ++ShakeTicks;
    Jiggle = -Jiggle;
    ButtonShift += Jiggle;
    // Step n takes FirstStep + (n-1) x StepGrowth shake ticks: for kDeformationShake that is 2, 4,
    // ..., 20, 110 ticks in all; for kDensityShake 10, 15, ..., 105, 1150 ticks.
    if (Compaction < setup_.Steps && ShakeTicks == NextStep) {
      ++Compaction;
      ShakeTicks = 0;
      NextStep += setup_.StepGrowth;
    }
  }
  if (Compaction == setup_.Steps) {
    // A Jiggle of zero is what Done() tests, so every later tick returns early.
    Jiggle = 0;
    if (setup_.HideWhenDone) ButtonVisible = false;
  }
}

bool ShakeModel::AtRest() const {
  ShakeModel next = *this;
  return !next.Tick();
}

CylinderScene ShakeModel::Scene(const CylinderGeometry& g) const {
  // y grows downwards, so each compaction step lowers the sand surface one pixel, at most ten.
  return Fill.Scene(g, Fill.SandTop(g) + std::min(Compaction, 10));
}

// ---------------------------------------------------------------- volume

void VolumeModel::Activate() {
  Randomize();
  Interval = kFillInterval;
  Fill.Restart();
}

bool VolumeModel::Tick() {
  const VolumeModel before = *this;
  if (!Fill.Step()) Interval = kWaitInterval;
  return !(*this == before);
}

bool VolumeModel::AtRest() const {
  VolumeModel next = *this;
  return !next.Tick();
}

CylinderScene VolumeModel::Scene(const CylinderGeometry& g) const {
  CylinderScene s = Fill.Scene(g, Fill.SandTop(g));
  s.InitialLevel = g.InitialWater();
  // The labels appear only in the fill's last ten ticks, from tick 111.
  s.VolumeLabels = Fill.Tick > 110;
  return s;
}

// ---------------------------------------------------------- rising water

void RisingWaterModel::Activate() {
  Randomize();
  Count = 0;
  Filling = 0;
  ButtonVisible = true;
  ButtonEnabled = true;
}

bool RisingWaterModel::Tick() {
  const RisingWaterModel before = *this;
  // The water rises only after the button is pressed, and stops at 80 pixels.
  if (Filling > 0 && Count < kRise) ++Count;
  if (Count == kRise) ButtonVisible = false;
  return !(*this == before);
}

bool RisingWaterModel::AtRest() const {
  RisingWaterModel next = *this;
  return !next.Tick();
}

CylinderScene RisingWaterModel::Scene(const CylinderGeometry& g) const {
  CylinderScene s;
  // The sand stays 38 pixels above the bottom; the water starts 60 above it and ends 140 above it.
  s.WaterTop = g.yI - 60 - Count;
  s.SandTop = g.yI - 38;
  return s;
}

// --------------------------------------------------------------- drawing

void DrawCylinder(Canvas& c, const CylinderScene& s, int W, int H) {
  const CylinderGeometry g = CylinderGeometry::Of(W, H);
  const int left = g.InnerLeft, right = g.InnerRight;

  c.SetSize(W, H);
  // Pen, brush and font go back to their defaults, so nothing set by an earlier drawing carries
  // into this one.
  c.Pen = CanvasPen{};
  c.Brush = CanvasBrush{};
  c.Font = CanvasFont{};
  c.Rectangle(0, 0, W, H);

  c.MoveTo(g.dx, g.yG);
  c.LineTo(W - g.dx, g.yG);
  // The foot slopes from 5 pixels outside the walls on the ground line up to the inner bottom.
  const Point foot[] = {{g.xa - 5, g.yG}, {left, g.yI}, {right, g.yI}, {g.xb + 5, g.yG}};
  c.Polyline(foot);
  c.MoveTo(left, g.yI);
  c.LineTo(left, g.Top);
  c.MoveTo(right, g.yI);
  c.LineTo(right, g.Top);

  if (s.InitialLevel) {
    for (const int y : {g.yI, *s.InitialLevel, s.WaterTop, s.SandTop}) {
      c.MoveTo(right + 5, y);
      c.LineTo(right + 45, y);
    }
  }

  c.Brush.Color = clBlue;
  // Starting one pixel right of the left wall leaves the wall's line showing; the water fills down
  // to the sand, the sand down to the bottom.
  c.FillRect(left + 1, s.WaterTop, right, s.SandTop);
  c.Brush.Color = clYellow;
  c.FillRect(left + 1, s.SandTop, right, g.yI);

  if (s.Falling) {
    // The grains sink one pixel a tick and vanish in the sand.
    for (int k = 0; k < kFallingGrains; ++k) {
      const int px = nearest(Extended(right - left) * s.Grains.X[k]) + left;
      // A grain sits at its fraction of the fall height below the top, moved down Tick pixels: Y =
      // 0.5, a fall height of 200 and Tick 10 give nearest(110) + dy.
      const int py =
          nearest(Extended(s.SandTop - g.dy) * s.Grains.Y[k] + s.Tick) + g.dy;
      // A grain that has reached the sand surface is not drawn, which is how it vanishes.
      if (py < s.SandTop) c.FillRect(px, py, px + 2, py + 2);
    }
  }

  // Short marks 5 pixels long every 2 pixels over 150 pixels; the loop below adds 10-pixel marks
  // every 10 pixels.
  for (int i = 1; i <= 75; ++i) {
    c.MoveTo(right - 5, g.yI - 2 * i);
    c.LineTo(right, g.yI - 2 * i);
  }
  for (int i = 1; i <= 15; ++i) {
    c.MoveTo(right - 10, g.yI - 10 * i);
    c.LineTo(right, g.yI - 10 * i);
  }

  if (s.VolumeLabels && s.InitialLevel) {
    // The labels are written with a white brush behind the text.
    c.Brush.Color = clWhite;
    c.TextOut(right + 10, g.yI - 30, "Volume of soil");
    c.TextOut(right + 10, *s.InitialLevel - 20, "Volume of particles");
  }
}

}  // namespace kavenor
