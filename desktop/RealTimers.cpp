/*
 * Gives each lesson timer a coarse QTimer on the event loop that fires first after firstIn
 * milliseconds, then every `every` milliseconds, calling the given callback each time.
 */
#include "desktop/RealTimers.h"

#include <QTimer>
#include <functional>
#include <memory>

#include "core/LessonTimer.h"

namespace kavenor {
namespace {

class ToolkitTimer final : public RealTimer {
 public:
  explicit ToolkitTimer(std::function<void()> timeout) : timeout_(std::move(timeout)) {
    timer_.setTimerType(Qt::CoarseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      // After a first countdown cut short, the whole interval again.
      if (timer_.interval() != every_) timer_.setInterval(every_);
      timeout_();
    });
  }
  // The first countdown uses firstIn; every_ takes over at the first timeout.
  void Start(int firstIn, int every) override {
    every_ = every;
    timer_.start(firstIn);
  }
  void Stop() override { timer_.stop(); }

 private:
  QTimer timer_;
  int every_ = 0;
  std::function<void()> timeout_;
};

std::unique_ptr<RealTimer> makeTimer(std::function<void()> timeout) {
  return std::make_unique<ToolkitTimer>(std::move(timeout));
}

}  // namespace

void InstallRealTimers() { SetRealTimers(makeTimer); }

}  // namespace kavenor
