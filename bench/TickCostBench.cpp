// What one tick of a shown lesson costs, its drawing and the copy to the
// window included, beside the least any picture costs: filling a bitmap the
// size of the drawing area and copying it to the window's image. Every
// lesson with a timer, opened from the menu first.

#include <benchmark/benchmark.h>

#include <QImage>
#include <string>

#include "bench/BenchCourse.h"
#include "core/Canvas.h"
#include "core/LayoutMetrics.h"
#include "course/Lessons.h"
#include "desktop/CanvasImage.h"
#include "core/LessonTimer.h"

namespace {

using namespace kavenor;

void BM_FillAndCopyArea(benchmark::State& state) {
  bench::BenchCourse();  // the layout the window is made with
  const LayoutMetrics& m = Layout();
  Canvas canvas;
  QImage window(m.FormWidth, m.FormHeight, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    canvas.SetSize(m.AreaWidth, m.AreaHeight);
    canvas.Brush.Color = clWhite;
    canvas.FillRect(0, 0, m.AreaWidth, m.AreaHeight);
    CopyCanvas(canvas, window, m.AreaLeft, m.AreaTop);
    benchmark::DoNotOptimize(window.constBits());
  }
}

void shownTick(benchmark::State& state, int number) {
  Course& course = bench::BenchCourse();
  course.OpenLesson(number);
  LessonTimer* timer = course.Lesson(number).Timer();
  for (auto _ : state) timer->Fire();
  course.Lesson(number).ReturnButtonClick();
}

const bool registered = [] {
  benchmark::RegisterBenchmark("BM_FillAndCopyArea", BM_FillAndCopyArea)
      ->Unit(benchmark::kMicrosecond);
  for (const LessonEntry& e : Lessons()) {
    if (!e.timer.exists) continue;
    benchmark::RegisterBenchmark((std::string("BM_ShownTick/") + e.window).c_str(),
                                 [number = e.number](benchmark::State& s) { shownTick(s, number); })
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
