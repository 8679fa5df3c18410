// The earth-pressure lessons: one animation step and its drawing, or one
// repaint of a static picture, into the lesson's bitmap.

#include <benchmark/benchmark.h>

#include "lessons/earthpressure/CoulombWedge.h"
#include "lessons/earthpressure/HalfSpace.h"
#include "lessons/earthpressure/Rankine.h"
#include "lessons/earthpressure/SheetPile.h"

namespace {

using namespace kavenor;

// When Tick reports false, Reset starts the wedge over, so the loop can run for any number of
// iterations; the drawing is the shared wedge routine with CoulombCase::Passive.
void BM_CoulombPassiveTickAndDraw(benchmark::State& state) {
  Canvas canvas;
  CoulombModel model;
  for (auto _ : state) {
    if (!model.Tick()) model.Reset();
    DrawCoulombWedge(canvas, model, CoulombCase::Passive, 332, 195);
    // DoNotOptimize on the pixels keeps the drawing from being discarded as unused work.
    benchmark::DoNotOptimize(canvas.Pixels());
  }
}
BENCHMARK(BM_CoulombPassiveTickAndDraw);

void BM_ContinuaRepaint(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state) {
    // A static picture: no model, so each iteration times only the drawing into the reused canvas.
    DrawPointLoad(canvas, 332, 195);
    benchmark::DoNotOptimize(canvas.Pixels());
  }
}
BENCHMARK(BM_ContinuaRepaint);

void BM_LayeredSoilRepaint(benchmark::State& state) {
  Canvas canvas;
  for (auto _ : state) {
    DrawStripLoad(canvas, 332, 195);
    benchmark::DoNotOptimize(canvas.Pixels());
  }
}
BENCHMARK(BM_LayeredSoilRepaint);

// Both pictures, as every repaint draws them.
void BM_RankineRepaint(benchmark::State& state) {
  Canvas soil, mohr;
  // Computed once from the 195-pixel area, outside the loop, so only the two drawings are timed.
  const int h = RankinePictureHeight(195);
  for (auto _ : state) {
    DrawRankineSoil(soil, 332, h);
    DrawRankineMohr(mohr, 332, h);
    benchmark::DoNotOptimize(soil.Pixels());
    benchmark::DoNotOptimize(mohr.Pixels());
  }
}
BENCHMARK(BM_RankineRepaint);

void BM_SheetPileTickAndDraw(benchmark::State& state) {
  Canvas canvas;
  SheetPileModel model;
  for (auto _ : state) {
    // Same restart on a false Tick; the drawing call itself takes only the 332 x 195 size.
    if (!model.Tick()) model.Reset();
    DrawSheetPileWall(canvas, 332, 195);
    benchmark::DoNotOptimize(canvas.Pixels());
  }
}
BENCHMARK(BM_SheetPileTickAndDraw);

}  // namespace
