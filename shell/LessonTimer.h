#pragma once
// LessonTimer: a lesson's timer, with the semantics the lessons are written
// for: an enabled flag and an interval in milliseconds; setting the interval
// restarts the countdown; an interval of 0 delivers no ticks (a plain QTimer
// would fire continuously). Ticks come on the GUI thread.
//
// While its window is hidden the real timer does not run: the ticks it would
// deliver are owed, counted on a monotonic clock at the interval it has from
// the start of its countdown (the last tick, or the last change of its
// settings), and the window takes them when it is shown or read. So a hidden
// lesson wakes the processor for nothing, and on opening it is what its ticks
// would have made of it.
//
// In manual mode (tests, the snapshot tool) no real timer runs: Fire() is the
// only source of ticks, and the clock stands still unless a test sets one, so
// every sequence of ticks is reproducible.

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace kavenor {

class LessonTimer : public QObject {
  Q_OBJECT

 public:
  explicit LessonTimer(QObject* parent = nullptr);

  // The shortest interval the timer really runs at, in milliseconds.
  static constexpr int kShortestInterval = 10;
  // The interval the running timer counts down, or -1 when it is stopped.
  int RunningInterval() const { return timer_.isActive() ? effectiveInterval() : -1; }

  static void SetManual(bool manual);
  static bool Manual();
  // The monotonic clock owed ticks are counted on, in milliseconds. Null
  // restores the default: the steady clock, or in manual mode a clock that
  // stands still.
  using Clock = std::int64_t (*)();
  static void SetClock(Clock clock);
  static std::int64_t Now();

  bool Enabled() const { return enabled_; }
  int Interval() const { return interval_; }
  void SetEnabled(bool enabled);
  void SetInterval(int milliseconds);
  void OnTick(std::function<void()> handler) { handler_ = std::move(handler); }

  // Whether a tick would be delivered now: enabled, with a positive interval.
  bool Running() const { return enabled_ && interval_ > 0; }
  // A paused timer keeps its settings but its real timer sleeps: for a held
  // lesson, whose ticks do nothing.
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  // Delivers one tick exactly as the timer would; nothing when not running.
  void Fire();

  // Hidden, the real timer does not run and the ticks it would deliver are
  // owed; shown again, it goes on from where its countdown stands.
  void SetHidden(bool hidden);
  bool Hidden() const { return hidden_; }
  // The ticks owed now: the whole intervals since the countdown began, while
  // hidden and running.
  std::uint64_t Owed() const;
  // Taking the owed ticks, between Begin and End (the clock is read once, at
  // Begin): StartOwedTick before each tick taken, so that its countdown, and
  // a change of the interval in it, count from that tick's own time;
  // SkipOwed for the ticks taken together with it, or let go at rest, which
  // leave the interval as it is.
  void BeginOwedTicks();
  void StartOwedTick();
  void SkipOwed(std::uint64_t ticks);
  void EndOwedTicks();

 private:
  int effectiveInterval() const;
  // The time a change of the settings counts from: the owed tick being
  // taken, or now.
  std::int64_t settingTime() const;
  void restart();
  void startReal(int firstIn);
  void realTick();

  QTimer timer_;
  bool enabled_ = false;
  bool paused_ = false;
  bool hidden_ = false;
  int interval_ = 1000;
  std::int64_t countdownStart_ = 0;
  bool takingOwed_ = false;
  std::int64_t owedUntil_ = 0;
  bool inOwedTick_ = false;
  std::int64_t owedTickTime_ = 0;
  std::function<void()> handler_;
};

}  // namespace kavenor
