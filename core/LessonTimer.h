#pragma once
// LessonTimer: a lesson's timer, with the semantics the lessons are written
// for: an enabled flag and an interval in milliseconds; setting the interval
// restarts the countdown; an interval of 0 delivers no ticks. Ticks come on
// the thread of the face's event loop, from the real timer the face provides
// (RealTimer): the core keeps no time of its own.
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

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace kavenor {

// A face's real timer: started, it calls back first after `firstIn`
// milliseconds and then every `every` milliseconds until stopped.
class RealTimer {
 public:
  virtual ~RealTimer() = default;
  virtual void Start(int firstIn, int every) = 0;
  virtual void Stop() = 0;
};
// Makes the real timer of a lesson timer, calling `timeout` at each expiry.
using RealTimerMaker = std::unique_ptr<RealTimer> (*)(std::function<void()> timeout);
// Process-wide; the face sets it before any lesson timer is made. Without one
// a timer behaves as in manual mode: Fire() is the only source of ticks.
void SetRealTimers(RealTimerMaker maker);

class LessonTimer {
 public:
  LessonTimer();
  ~LessonTimer();
  LessonTimer(const LessonTimer&) = delete;
  LessonTimer& operator=(const LessonTimer&) = delete;

  // The name the lesson gives its timer ("Timer" unless it says otherwise).
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // The shortest interval the timer really runs at, in milliseconds.
  static constexpr int kShortestInterval = 10;
  // The interval the running timer counts down, or -1 when it is stopped.
  int RunningInterval() const { return realRunning_ ? effectiveInterval() : -1; }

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

  std::unique_ptr<RealTimer> real_;
  bool realRunning_ = false;
  std::string name_ = "Timer";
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
