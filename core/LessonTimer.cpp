#include "core/LessonTimer.h"

#include <algorithm>
#include <chrono>

namespace kavenor {
namespace {
bool manualMode = false;
LessonTimer::Clock clockSet = nullptr;
RealTimerMaker realTimers = nullptr;

std::int64_t steadyNow() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

void SetRealTimers(RealTimerMaker maker) { realTimers = maker; }

LessonTimer::LessonTimer() {
  if (realTimers) real_ = realTimers([this] { realTick(); });
  countdownStart_ = Now();
}

LessonTimer::~LessonTimer() = default;

void LessonTimer::SetManual(bool manual) { manualMode = manual; }
bool LessonTimer::Manual() { return manualMode; }
void LessonTimer::SetClock(Clock clock) { clockSet = clock; }

std::int64_t LessonTimer::Now() {
  if (clockSet) return clockSet();
  return manualMode ? 0 : steadyNow();
}

int LessonTimer::effectiveInterval() const {
  // An interval below 10 ms runs at 10 ms: a shorter tick would run an
  // animation faster than it can be watched and wake the processor for
  // nothing. Interval() still reports what the lesson set.
  return std::max(interval_, kShortestInterval);
}

std::int64_t LessonTimer::settingTime() const { return inOwedTick_ ? owedTickTime_ : Now(); }

void LessonTimer::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  restart();
}

void LessonTimer::SetInterval(int milliseconds) {
  interval_ = milliseconds < 0 ? 0 : milliseconds;
  restart();
}

void LessonTimer::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  restart();
}

void LessonTimer::SetHidden(bool hidden) {
  if (hidden_ == hidden) return;
  hidden_ = hidden;
  if (hidden_) {
    startReal(0);  // stops it
    // With no real timer, the time shown had no ticks of its own: only the
    // time hidden from now on is owed.
    if (manualMode) countdownStart_ = Now();
    return;
  }
  // The countdown goes on where it stands: the first tick comes when the
  // interval since its start is up (at once where the ticks owed were not
  // taken).
  const std::int64_t due = countdownStart_ + effectiveInterval() - Now();
  startReal(static_cast<int>(std::clamp<std::int64_t>(due, 0, effectiveInterval())));
}

void LessonTimer::restart() {
  countdownStart_ = settingTime();
  startReal(effectiveInterval());
}

void LessonTimer::startReal(int firstIn) {
  const bool run = real_ && Running() && !manualMode && !paused_ && !hidden_;
  if (run) {
    // After a first countdown cut short, the whole interval again.
    real_->Start(firstIn, effectiveInterval());
  } else if (realRunning_) {
    real_->Stop();
  }
  realRunning_ = run;
}

void LessonTimer::realTick() {
  countdownStart_ = Now();
  Fire();
}

void LessonTimer::Fire() {
  if (Running() && handler_) handler_();
}

std::uint64_t LessonTimer::Owed() const {
  if (!hidden_ || !Running()) return 0;
  const std::int64_t elapsed = (takingOwed_ ? owedUntil_ : Now()) - countdownStart_;
  return elapsed > 0 ? static_cast<std::uint64_t>(elapsed / effectiveInterval()) : 0;
}

void LessonTimer::BeginOwedTicks() {
  takingOwed_ = true;
  owedUntil_ = Now();
}

void LessonTimer::StartOwedTick() {
  countdownStart_ += effectiveInterval();
  owedTickTime_ = countdownStart_;
  inOwedTick_ = true;
}

void LessonTimer::SkipOwed(std::uint64_t ticks) {
  countdownStart_ += static_cast<std::int64_t>(ticks) * effectiveInterval();
  owedTickTime_ = countdownStart_;
}

void LessonTimer::EndOwedTicks() {
  takingOwed_ = false;
  inOwedTick_ = false;
}

}  // namespace kavenor
