// What a hidden lesson costs when it is opened again: the ticks it owes for
// an hour, and for a week, hidden behind the menu, taken at once on a clock
// of the benchmark's own. Every lesson with a timer, opened and left as a
// person would before it is hidden.
//
// And the handout, as the program writes it (the pictures of its moments
// alone drawn) beside the same handout with every tick before a moment
// drawn as on a screen.

#include <benchmark/benchmark.h>

#include <QString>
#include <cstdint>
#include <string>

#include "bench/BenchCourse.h"
#include "desktop/Handout.h"
#include "course/Lessons.h"
#include "desktop/Steps.h"
#include "core/LessonTimer.h"

namespace {

std::int64_t simulatedNow = 0;
std::int64_t simulatedClock() { return simulatedNow; }

void catchUp(benchmark::State& state, int number, std::int64_t hiddenMs) {
  kavenor::Course& c = kavenor::bench::BenchCourse();
  kavenor::LessonWindow& lesson = c.Lesson(number);
  kavenor::LessonTimer::SetClock(simulatedClock);
  for (auto _ : state) {
    state.PauseTiming();
    c.OpenLesson(number);
    lesson.ReturnButtonClick();
    simulatedNow += hiddenMs;
    state.ResumeTiming();
    lesson.CatchUp();
  }
  kavenor::LessonTimer::SetClock(nullptr);
}

void handout(benchmark::State& state, kavenor::MomentDrawing drawing) {
  for (auto _ : state) {
    QString error;
    if (!kavenor::HandoutPdf(1, &error, {}, drawing)) state.SkipWithError("no handout");
  }
}

const bool registered = [] {
  constexpr std::int64_t kHour = 3600LL * 1000, kWeek = 7 * 24 * kHour;
  for (const kavenor::LessonEntry& e : kavenor::Lessons()) {
    if (!e.timer.exists) continue;
    for (const auto& [name, ms] : {std::pair{"hour", kHour}, std::pair{"week", kWeek}})
      benchmark::RegisterBenchmark(
          (std::string("BM_CatchUp/") + e.window + "/" + name).c_str(),
          [number = e.number, ms = ms](benchmark::State& s) { catchUp(s, number, ms); })
          ->Unit(benchmark::kMicrosecond)
          // Each iteration opens and leaves the lesson untimed first.
          ->Iterations(50);
  }
  benchmark::RegisterBenchmark("BM_Handout/last-picture", [](benchmark::State& s) {
    handout(s, kavenor::MomentDrawing::LastPicture);
  })->Unit(benchmark::kMillisecond)->Iterations(1);
  benchmark::RegisterBenchmark("BM_Handout/every-picture", [](benchmark::State& s) {
    handout(s, kavenor::MomentDrawing::EveryPicture);
  })->Unit(benchmark::kMillisecond)->Iterations(1);
  return true;
}();

}  // namespace
