#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdint>

#include "lessons/composition/H12.h"
#include "core/LessonTimer.h"
#include "tests/support/ProbeLesson.h"
#include "tests/support/TestSupport.h"

namespace kavenor {
namespace {

using test::kProbeEntry;
using test::ProbeLesson;

class NullNavigator : public Navigator {
 public:
  void ShowMenu() override { ++shown; }
  int shown = 0;
};

QRgb shownAt(const LessonWindow& w, int x, int y) { return w.Surface().pixel(x, y); }

TEST(LessonEvents, OpeningActivatesOnceAndPaintsWhenShown) {
  test::SharedCourse();
  ProbeLesson probe(kProbeEntry, true);
  NullNavigator menu;
  probe.SetNavigator(&menu);
  probe.Open();
  test::Settle();
  EXPECT_EQ(probe.activations, 1);
  EXPECT_GE(probe.paints, 1);
  const int paints = probe.paints;
  // The program's own copies do not ask for a repaint.
  probe.Draw(clBlue);
  probe.Draw(clGreen);
  test::Settle();
  EXPECT_EQ(probe.paints, paints);
  EXPECT_EQ(shownAt(probe, 10, 45) & 0xFFFFFF, clGreen);
  // The window system's repaint runs the paint handler.
  probe.SystemRepaint();
  EXPECT_EQ(probe.paints, paints + 1);
  EXPECT_EQ(shownAt(probe, 10, 45) & 0xFFFFFF, clRed);
  probe.ReturnButtonClick();
  EXPECT_FALSE(probe.isVisible());
  EXPECT_EQ(probe.wayOuts, 1);
  EXPECT_EQ(menu.shown, 1);
  probe.Open();
  EXPECT_EQ(probe.activations, 2);
  probe.ReturnButtonClick();
}

TEST(LessonEvents, FocusBackFromAnotherApplicationDoesNotActivateButFromADialogDoes) {
  Course& course = test::SharedCourse();
  ProbeLesson probe(kProbeEntry, false);
  probe.Open();
  test::Settle();
  ASSERT_EQ(probe.activations, 1);
  course.FocusMovedTo(probe.windowHandle());
  course.FocusMovedTo(nullptr);  // another application
  course.FocusMovedTo(probe.windowHandle());
  EXPECT_EQ(probe.activations, 1);

  QMessageBox box(QMessageBox::NoIcon, "A dialog", "of the program", QMessageBox::Ok);
  box.show();
  QCoreApplication::processEvents();
  course.FocusMovedTo(box.windowHandle());
  box.hide();
  course.FocusMovedTo(probe.windowHandle());
  EXPECT_EQ(probe.activations, 2);
  probe.hide();
}

// A lesson that resets and draws its first picture on activation.
class DrawingForm : public test::ProbeForm {
 public:
  DrawingForm() : ProbeForm(kProbeEntry, false) {}

 protected:
  void FormActivate() override {
    ProbeForm::FormActivate();
    Draw(clGreen);
  }
};

TEST(LessonEvents, AnOpeningDrawsItsFirstPictureOnce) {
  // The hidden ticks left a picture pending; the opening's activation draws
  // the first picture in its place, and only that one is drawn.
  test::SharedCourse();
  test::ProbeWindow<DrawingForm> probe;
  NullNavigator menu;
  probe.SetNavigator(&menu);
  probe.Draw(clBlue);
  ASSERT_EQ(probe.drawings, 0);
  probe.Open();
  EXPECT_EQ(probe.activations, 1);
  EXPECT_EQ(probe.drawings, 1);
  EXPECT_EQ(shownAt(probe, 15, 50) & 0xFFFFFF, clGreen);
  probe.ReturnButtonClick();
}

TEST(LessonEvents, FocusAfterAnOpeningDoesNotResetEvenWhenADialogLeftNoWindowFocused) {
  // A window manager that withholds the focus: the exit question's end gave
  // it to no window, the lesson opens without it, and a click into the
  // lesson later brings it. The fill goes on from where it was.
  Course& course = test::SharedCourse();
  QMessageBox box(QMessageBox::NoIcon, "A dialog", "of the program", QMessageBox::Ok);
  box.show();
  QCoreApplication::processEvents();
  course.FocusMovedTo(box.windowHandle());
  box.hide();
  course.FocusMovedTo(nullptr);
  course.OpenLesson(2);
  auto& density = dynamic_cast<TFH12&>(course.Lesson(2).Form());
  for (int i = 0; i < 30; ++i) density.Timer()->Fire();
  ASSERT_EQ(density.Model().Fill.Tick, 30);
  course.FocusMovedTo(course.Lesson(2).windowHandle());
  EXPECT_EQ(density.Model().Fill.Tick, 30);
  density.ReturnButtonClick();
}

TEST(LessonEvents, HiddenWindowsDrawOnlyTheLastFigureWhenShown) {
  test::SharedCourse();
  ProbeLesson probe(kProbeEntry, false);
  probe.Draw(clBlue);
  probe.Draw(clYellow);
  EXPECT_EQ(probe.drawings, 0);
  probe.show();
  EXPECT_EQ(probe.drawings, 1);
  EXPECT_EQ(shownAt(probe, 29, 54) & 0xFFFFFF, clYellow);
  EXPECT_EQ(qAlpha(shownAt(probe, 30, 54)), 0);  // outside the 20 x 10 figure
  probe.hide();
}

TEST(LessonEvents, AWindowKeepsItsLastPictureWhenCoveredAndUncovered) {
  test::SharedCourse();
  ProbeLesson probe(kProbeEntry, false);  // no paint handler
  probe.show();
  probe.Draw(clBlue);
  test::Settle();
  probe.SystemRepaint();
  test::Settle();
  const QImage shown = probe.grab().toImage();
  EXPECT_EQ(shown.pixel(15, 50) & 0xFFFFFF, clBlue);
  EXPECT_EQ(probe.drawings, 1);
  probe.hide();
}

TEST(LessonTimers, FireDeliversATickOnlyWhenEnabledWithAPositiveInterval) {
  LessonTimer timer;
  int ticks = 0;
  timer.OnTick([&] { ++ticks; });
  struct Case {
    bool enabled;
    int interval;
    int expected;
  };
  const Case cases[] = {{false, 100, 0}, {true, 0, 0}, {true, 20, 1}, {true, -5, 0}};
  for (const Case& c : cases) {
    ticks = 0;
    timer.SetEnabled(c.enabled);
    timer.SetInterval(c.interval);
    timer.Fire();
    EXPECT_EQ(ticks, c.expected) << c.enabled << ' ' << c.interval;
  }
}

// Real timers, not manual ones: an interval of 0 is no ticks at all; a shown
// window's timer ticks, a hidden one's real timer does not run at all.
TEST(LessonTimers, RealTimersTickWhileShownNeverWhileHiddenNorAtIntervalZero) {
  LessonTimer::SetManual(false);
  {
    LessonTimer zero;
    int zeroTicks = 0;
    zero.OnTick([&] { ++zeroTicks; });
    zero.SetInterval(0);
    zero.SetEnabled(true);

    ProbeLesson probe(kProbeEntry, false);
    ASSERT_FALSE(probe.isVisible());
    EXPECT_EQ(probe.Timer()->RunningInterval(), -1);
    QTest::qWait(60);
    EXPECT_EQ(probe.ticks, 0);

    probe.show();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300 && probe.ticks < 3) QTest::qWait(20);
    EXPECT_GE(probe.ticks, 3);
    EXPECT_EQ(zeroTicks, 0);

    // Interval 0 stops a running timer; a positive one starts it again.
    probe.Timer()->SetInterval(0);
    const int stopped = probe.ticks;
    QTest::qWait(60);
    EXPECT_EQ(probe.ticks, stopped);
    probe.Timer()->SetInterval(10);
    clock.restart();
    while (clock.elapsed() < 300 && probe.ticks == stopped) QTest::qWait(20);
    EXPECT_GT(probe.ticks, stopped);

    probe.hide();
    EXPECT_EQ(probe.Timer()->RunningInterval(), -1);
  }
  LessonTimer::SetManual(true);
}

// A clock the tests move by hand.
std::int64_t simulatedNow = 0;
std::int64_t simulatedClock() { return simulatedNow; }

struct SimulatedClock {
  SimulatedClock() {
    simulatedNow = 1'000'000;
    LessonTimer::SetClock(simulatedClock);
  }
  ~SimulatedClock() { LessonTimer::SetClock(nullptr); }
  void Pass(std::int64_t ms) { simulatedNow += ms; }
};

// A lesson that counts its ticks, which may change its interval, and that
// comes to rest after a number of them.
class CountingForm : public test::ProbeForm {
 public:
  CountingForm() : ProbeForm(kProbeEntry, false) {}
  int restAfter = -1;          // at rest from this many ticks on; -1 never
  int newIntervalAt = -1;      // the tick that sets newInterval
  int newInterval = 0;
  bool drawsEachTick = false;

 protected:
  void TimerTimer() override {
    ProbeForm::TimerTimer();
    if (drawsEachTick) Draw(clBlue);
    if (ticks == newIntervalAt) Timer()->SetInterval(newInterval);
  }
  bool AtRest() const override { return restAfter >= 0 && ticks >= restAfter; }
};

using CountingLesson = test::ProbeWindow<CountingForm>;

// A hidden window's ticks are owed: counted on the clock at the interval the
// timer has from the start of its countdown, and taken when the window is
// shown, before the activation of the opening. A tick that changes the
// interval counts the new one from its own time, not from the showing.
TEST(LessonTimers, AHiddenWindowOwesItsTicksAndTakesThemWhenShown) {
  struct Case {
    const char* what;
    std::int64_t hidden;  // ms between the countdown's start and the showing
    int restAfter, newIntervalAt, newInterval;
    int expected;
  };
  const Case cases[] = {
      {"less than an interval", 9, -1, -1, 0, 0},
      {"just one", 10, -1, -1, 0, 1},
      {"whole intervals only", 95, -1, -1, 0, 9},
      {"at rest after four", 1000, 4, -1, 0, 4},
      {"at rest from the start", 1000, 0, -1, 0, 0},
      // Ticks at 10, 20, 30; the third sets 100 ms: ticks at 130, 230 (of 250).
      {"a tick that changes the interval", 250, -1, 3, 100, 5},
      // Interval 0 set by the second tick: no more ticks owed.
      {"a tick that stops the timer", 1000, -1, 2, 0, 2},
  };
  SimulatedClock clock;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CountingLesson lesson;
    lesson.Probe().restAfter = c.restAfter;
    lesson.Probe().newIntervalAt = c.newIntervalAt;
    lesson.Probe().newInterval = c.newInterval;
    clock.Pass(c.hidden);
    EXPECT_EQ(lesson.ticks, 0);
    lesson.Open();
    EXPECT_EQ(lesson.ticks, c.expected);
    EXPECT_EQ(lesson.activations, 1);
    // Shown, nothing more is owed: the real timer goes on.
    clock.Pass(1000);
    lesson.CatchUp();
    EXPECT_EQ(lesson.ticks, c.expected);
  }
}

// A change of the interval while hidden counts from the change; a countdown
// left with part of an interval goes on from there after the showing; a
// year hidden is a few hundred million ticks of which those at rest are let
// go at once.
TEST(LessonTimers, OwedTicksCountFromTheLastChangeAndLetRestingTicksGo) {
  SimulatedClock clock;
  CountingLesson lesson;
  clock.Pass(25);  // two owed at 10 ms ...
  lesson.Timer()->SetInterval(40);  // ... forgone: the countdown starts again
  clock.Pass(100);
  lesson.CatchUp();
  EXPECT_EQ(lesson.ticks, 2);  // at 40 and 80; 20 ms of the third are gone
  clock.Pass(30);
  lesson.CatchUp();
  EXPECT_EQ(lesson.ticks, 3);

  lesson.Probe().restAfter = 5;
  clock.Pass(365LL * 24 * 3600 * 1000);
  lesson.CatchUp();
  EXPECT_EQ(lesson.ticks, 5);
}

// Shown, a window owes nothing (its ticks are the real timer's, or in manual
// mode the test's own); hidden again, it owes for the time hidden.
TEST(LessonTimers, OnlyHiddenTimeIsOwed) {
  SimulatedClock clock;
  CountingLesson lesson;
  lesson.show();
  clock.Pass(1000);
  lesson.CatchUp();
  EXPECT_EQ(lesson.ticks, 0);  // shown: its ticks come from the real timer
  lesson.hide();
  clock.Pass(15);
  lesson.show();
  EXPECT_EQ(lesson.ticks, 1);  // 15 ms hidden: one tick
}

// The ticks owed draw nothing: only their last picture is drawn, once, when
// the window is shown, whether by an opening or by the window system.
TEST(LessonTimers, OwedTicksDrawOnlyTheirLastPicture) {
  test::SharedCourse();  // the layout that places the drawing area
  SimulatedClock clock;
  for (const bool opened : {true, false}) {
    SCOPED_TRACE(opened ? "opened" : "shown");
    CountingLesson lesson;
    lesson.Probe().drawsEachTick = true;
    clock.Pass(50);
    if (opened)
      lesson.Open();
    else
      lesson.show();
    EXPECT_EQ(lesson.ticks, 5);
    EXPECT_EQ(lesson.drawings, 1);
    EXPECT_EQ(test::ShownPixel(lesson, 0, 0), clBlue);
  }
}

// An interval below 10 ms really runs at 10 ms; 10 ms and more stay exact.
TEST(LessonTimers, IntervalsBelowTenMillisecondsRunAtTen) {
  LessonTimer::SetManual(false);
  {
    LessonTimer timer;
    timer.SetEnabled(true);
    const int cases[][2] = {{1, 10}, {9, 10}, {10, 10}, {20, 20}, {500, 500}};
    for (const auto& [set, runs] : cases) {
      timer.SetInterval(set);
      EXPECT_EQ(timer.Interval(), set);
      EXPECT_EQ(timer.RunningInterval(), runs) << set;
    }
  }
  LessonTimer::SetManual(true);
}

}  // namespace
}  // namespace kavenor
