// The ticks a hidden lesson owes, taken at once when it is shown: what the
// lesson then is and shows must be exactly what its ticks, delivered one by
// one at their times, would have made of it, and a billion ticks must take
// no longer than a few. The models' shortcuts are checked against single
// ticks without the toolkit (tests/lessons/course).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QTextEdit>
#include <cstdint>
#include <vector>

#include "desktop/Course.h"
#include "course/Lessons.h"
#include "core/LessonTimer.h"
#include "core/Random.h"
#include "tests/support/TestSupport.h"

namespace kavenor {
namespace {

constexpr std::uint64_t kBillion = 1'000'000'000;

// --- Whole lessons ----------------------------------------------------------

std::int64_t simulatedNow = 0;
std::int64_t simulatedClock() { return simulatedNow; }

// What a lesson shows and holds: its picture, and each control's place,
// state and text (the pane's included).
struct Shown {
  QImage picture;
  std::vector<QString> controls;
  bool operator==(const Shown&) const = default;
};

Shown shownBy(LessonWindow& lesson) {
  Shown s{lesson.Surface(), {}};
  for (const QWidget* w : lesson.findChildren<QWidget*>()) {
    if (w->objectName().isEmpty()) continue;
    QString line = QStringLiteral("%1 %2,%3 %4x%5 visible %6 enabled %7")
                       .arg(w->objectName())
                       .arg(w->x())
                       .arg(w->y())
                       .arg(w->width())
                       .arg(w->height())
                       .arg(w->isVisibleTo(&lesson))
                       .arg(w->isEnabled());
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
      line += QStringLiteral(" \"%1\" checked %2").arg(b->text()).arg(b->isChecked());
    if (const auto* s = qobject_cast<const QAbstractSlider*>(w))
      line += QStringLiteral(" at %1").arg(s->value());
    if (const auto* t = qobject_cast<const QTextEdit*>(w)) line += u' ' + t->toPlainText();
    s.controls.push_back(line);
  }
  return s;
}

// Two courses side by side, on a clock of the test's own: in one the hidden
// lesson's ticks are delivered one by one at their times, in the other they
// are owed and taken when it is shown.
class OwedTicks : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    simulatedNow = 0;
    LessonTimer::SetClock(simulatedClock);
    single_ = new Course;
    owed_ = new Course;
  }
  static void TearDownTestSuite() {
    delete single_;
    delete owed_;
    LessonTimer::SetClock(nullptr);
  }

  // Opens and leaves the lesson in both courses, lets it stay hidden for
  // `hidden` ms, then shows it; expects the two alike.
  void Compare(const LessonEntry& e, std::int64_t hidden, std::uint64_t seed) {
    LessonWindow& one = single_->Lesson(e.number);
    LessonWindow& other = owed_->Lesson(e.number);
    const std::int64_t start = simulatedNow;

    SeedRandom(seed);
    single_->OpenLesson(e.number);
    one.ReturnButtonClick();
    // The ticks one by one at their times, each interval counted from the
    // tick before (a tick that changes it starts the new one).
    LessonTimer& timer = *one.Timer();
    for (std::int64_t at = start; timer.Running();) {
      at += std::max(timer.Interval(), LessonTimer::kShortestInterval);
      if (at > start + hidden) break;
      timer.Fire();
    }
    one.show();  // nothing owed: the clock has not moved
    const Shown expected = shownBy(one);

    SeedRandom(seed);
    owed_->OpenLesson(e.number);
    other.ReturnButtonClick();
    simulatedNow = start + hidden;
    other.show();
    const Shown taken = shownBy(other);

    EXPECT_TRUE(taken.picture == expected.picture) << "the picture differs";
    EXPECT_EQ(taken.controls, expected.controls);

    one.ReturnButtonClick();
    other.ReturnButtonClick();
    simulatedNow += 1000;
  }

  static Course* single_;
  static Course* owed_;
};

Course* OwedTicks::single_ = nullptr;
Course* OwedTicks::owed_ = nullptr;

// Every lesson with a timer, hidden for whole and broken intervals, across
// the boundaries of its own animation (counted in its first interval).
TEST_F(OwedTicks, EveryLessonOpensAsItsTicksOneByOneWouldLeaveIt) {
  struct Boundaries {
    const char* window;
    std::vector<std::int64_t> ticks;
  };
  const std::vector<std::int64_t> common = {0, 1, 2, 3, 10, 100, 1000};
  const Boundaries boundaries[] = {
      {"FH31", {194, 195, 196, 390, 391, 9749, 9750, 9751, 9944, 9945, 9946}},
      {"FH33", {194, 195, 196, 19499, 19500, 19501, 19694, 19695, 19696}},
      {"FH44", {9999, 10000, 10001, 10002}},
      {"FH45", {9999, 10000, 10001, 10002}},
      {"FH64", {5, 6, 7}},
      {"FH65", {5, 6, 7}},
      {"FH52", {9999, 10000, 10001, 10002}},
      {"FH66", {5, 6, 7}},
      {"FH71", {44, 45, 46}},
      {"FH76", {360, 361, 362, 722, 723}},
  };
  for (const LessonEntry& e : Lessons()) {
    if (!e.timer.exists) continue;
    SCOPED_TRACE(e.window);
    std::vector<std::int64_t> counts = common;
    for (const Boundaries& b : boundaries)
      if (QLatin1String(b.window) == QLatin1String(e.window))
        counts.insert(counts.end(), b.ticks.begin(), b.ticks.end());
    const std::int64_t interval = std::max(single_->Lesson(e.number).Timer()->Interval(),
                                           LessonTimer::kShortestInterval);
    for (const std::int64_t n : counts) {
      SCOPED_TRACE(testing::Message() << n << " intervals of " << interval << " ms");
      Compare(e, n * interval, 7);
      Compare(e, n * interval + interval / 2, 8);
    }
  }
}

// A billion intervals hidden are taken at once: the lessons come to rest or
// go round whole rounds, and nothing is owed after.
TEST_F(OwedTicks, ABillionIntervalsHiddenIsTakenAtOnce) {
  for (const LessonEntry& e : Lessons()) {
    if (!e.timer.exists) continue;
    SCOPED_TRACE(e.window);
    LessonWindow& lesson = owed_->Lesson(e.number);
    SeedRandom(3);
    owed_->OpenLesson(e.number);
    lesson.ReturnButtonClick();
    const std::int64_t interval =
        std::max(lesson.Timer()->Interval(), LessonTimer::kShortestInterval);
    simulatedNow += static_cast<std::int64_t>(kBillion) * interval;
    lesson.CatchUp();
    EXPECT_EQ(lesson.Timer()->Owed(), 0u);
    lesson.show();
    lesson.ReturnButtonClick();
  }
}

}  // namespace
}  // namespace kavenor
