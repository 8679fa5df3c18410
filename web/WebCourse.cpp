// The course in the page: the menu, created first, then the 36 lessons in
// lesson order, each in a window of the page; at every moment exactly one of
// them is shown. The page reaches it only through the kv_ functions below.

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Canvas.h"
#include "core/CanvasText.h"
#include "core/Controls.h"
#include "core/FaceNames.h"
#include "core/GlyphText.h"
#include "core/LayoutMetrics.h"
#include "core/LessonTimer.h"
#include "core/Random.h"
#include "core/TheoryText.h"
#include "core/MenuForm.h"
#include "course/Lessons.h"
#include "course/StepLanguage.h"
#include "course/WindowWidgets.h"
#include "web/Page.h"
#include "web/WebFaces.h"
#include "web/WebFonts.h"

namespace kavenor::web {

namespace {

// A lesson's real timer: the page's setTimeout, then setInterval. The page
// calls kv_timer with the timer's number at each expiry.
class PageTimer final : public RealTimer {
 public:
  explicit PageTimer(std::function<void()> timeout) : timeout_(std::move(timeout)) {
    id_ = static_cast<int>(timers().size());
    timers().push_back(this);
  }
  ~PageTimer() override {
    Stop();
    timers()[id_] = nullptr;
  }
  void Start(int firstIn, int every) override {
    running_ = true;
    page::TimerStart(id_, firstIn, every);
  }
  void Stop() override {
    if (!running_) return;
    running_ = false;
    page::TimerStop(id_);
  }
  static void Fire(int id) {
    if (id < 0 || id >= static_cast<int>(timers().size())) return;
    PageTimer* timer = timers()[id];
    // An expiry the page had queued before the timer stopped is dropped.
    if (timer && timer->running_) timer->timeout_();
  }

 private:
  static std::vector<PageTimer*>& timers() {
    static std::vector<PageTimer*> all;
    return all;
  }
  std::function<void()> timeout_;
  int id_ = 0;
  bool running_ = false;
};

std::unique_ptr<RealTimer> makeTimer(std::function<void()> timeout) {
  return std::make_unique<PageTimer>(std::move(timeout));
}

// The labels' sizes as the page measures them, in the faces it shows. The
// figures' own text is drawn from the glyph table, as the desktop draws it.
class PageMetrics final : public ControlMetrics {
 public:
  Point LabelSize(const std::string& text) override {
    int size[2] = {0, 0};
    page::Measure(CssFont(kSansFamily, 8, true, false), text, size);
    return {size[0], size[1]};
  }
};

class WebCourse final : public Navigator {
 public:
  WebCourse() : menu_(Lessons()) {
    menu_.Form().OnLessonButton([this](int number) { OpenLesson(number); });
    menu_.Form().OnExit([this] { end(); });
    for (const LessonEntry& e : Lessons()) {
      auto lesson = std::make_unique<LessonPage>(e.make(e));
      lesson->Form().EndComposition();
      lesson->Form().SetNavigator(this);
      lessons_[e.number - 1] = std::move(lesson);
    }
  }

  bool Ended() const { return ended_; }
  MenuPage& Menu() { return menu_; }
  LessonPage* Lesson(int number) {
    return number >= 1 && number <= kLessonCount ? lessons_[number - 1].get() : nullptr;
  }

  // What a lesson button does: hide the menu, open the lesson; its showing
  // then asks for its first repaint, as a window system does.
  void OpenLesson(int number) {
    LessonPage* lesson = Lesson(number);
    if (!lesson || ended_) return;
    menu_.Show(false);
    lesson->Form().Open();
    lesson->Form().SystemRepaint();
  }
  void ShowMenu() override {
    if (!ended_) menu_.Show(true);
  }

 private:
  void end() {
    ended_ = true;
    menu_.Show(false);
    page::Ended();
  }

  MenuPage menu_;
  std::array<std::unique_ptr<LessonPage>, kLessonCount> lessons_;
  bool ended_ = false;
};

std::unique_ptr<WebCourse>& course() {
  static std::unique_ptr<WebCourse> made;
  return made;
}

// The course, while it runs: input after its end goes nowhere.
WebCourse* running() {
  WebCourse* c = course().get();
  return c && !c->Ended() ? c : nullptr;
}

// A course made beside the one shown, for one picture: the menu's form, then
// the lessons' forms in lesson order, as the desktop's course makes them, but
// with no face of the page; nothing of it is ever shown. While it lives the
// shown course's random draws are set aside and its timers have no real time
// (manual, as in the snapshot tool): it runs only on the steps it is given,
// within one call, so the shown course never sees it.
class AsideCourse {
 public:
  explicit AsideCourse(std::uint64_t seed) : random_(SaveRandom()), manual_(LessonTimer::Manual()) {
    LessonTimer::SetManual(true);
    SetRealTimers(nullptr);
    // Seeded before anything is made, as --seed seeds the desktop's course.
    SeedRandom(seed);
    menu_ = std::make_unique<MenuForm>(Lessons());
    for (const LessonEntry& e : Lessons()) {
      lessons_[e.number - 1] = e.make(e);
      lessons_[e.number - 1]->EndComposition();
    }
  }
  ~AsideCourse() {
    for (auto& lesson : lessons_) lesson.reset();
    menu_.reset();
    SetRealTimers(makeTimer);
    LessonTimer::SetManual(manual_);
    RestoreRandom(random_);
  }
  AsideCourse(const AsideCourse&) = delete;
  AsideCourse& operator=(const AsideCourse&) = delete;

  MenuForm& Menu() { return *menu_; }
  LessonForm& Lesson(int number) { return *lessons_.at(number - 1); }

 private:
  RandomState random_;
  bool manual_;
  std::unique_ptr<MenuForm> menu_;
  std::array<std::unique_ptr<LessonForm>, kLessonCount> lessons_;
};

// What a window shows of its pictures: not where a control or the theory
// lies over them (a button's edge over a figure's frame, the welcome over the
// tower). Every widget but `picture` is cleared.
void clearUnder(std::vector<std::uint32_t>& pixels, int width, int height,
                const std::vector<WidgetEntry>& widgets, const std::string& picture = {}) {
  for (const WidgetEntry& w : widgets) {
    if (!w.visible || w.name == picture) continue;
    const Rect r = w.geometry.Intersected({0, 0, width, height});
    if (r.Empty()) continue;
    for (int y = r.y; y < r.y + r.height; ++y)
      std::fill_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width + r.x, r.width, 0u);
  }
}

// The menu's picture and controls after `steps`: they do not change, but the
// steps are checked and run as the desktop runs them.
void menuSnapshot(AsideCourse& aside, const std::vector<StepText>& steps) {
  MenuForm& menu = aside.Menu();
  MenuSteps runner(menu);
  runner.Check(steps);
  runner.Open();
  RunSteps(runner, steps);
  const std::vector<WidgetEntry> widgets = MenuWidgets(menu);
  std::vector<std::uint32_t> pixels = TowerSurface(menu.TowerGeometry());
  clearUnder(pixels, kClientWidth, kClientHeight, widgets, "Image");
  page::Snapshot(pixels.data(), kClientWidth, kClientHeight, WidgetsJson(widgets));
}

// The picture and controls of `window` after `steps` (comma-separated, as
// --steps takes them) in a fresh course seeded with `seed`, given to the
// page; a bad step throws StepError with the step's complaint.
void snapshot(const std::string& window, std::uint64_t seed, const std::string& steps) {
  std::vector<StepText> parsed;
  if (!steps.empty())
    for (std::size_t start = 0;;) {
      const std::size_t comma = steps.find(',', start);
      parsed.push_back(ParseStepText(steps.substr(start, comma - start)));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  const bool menu = window == "FMainKavenor";
  const LessonEntry* entry = menu ? nullptr : FindLesson(window.c_str());
  if (!menu && !entry) throw StepError{"unknown window " + window};

  AsideCourse aside(seed);
  if (menu) {
    menuSnapshot(aside, parsed);
    return;
  }
  LessonForm& form = aside.Lesson(entry->number);
  FormSteps runner(form);
  runner.Check(parsed);
  // Opened as the menu opens it (WebCourse::OpenLesson): a showing asks for
  // its first repaint, as the desktop's window system does; so does each
  // showing again after Menu.
  runner.Open();
  form.SystemRepaint();
  bool shown = true;
  for (const StepText& step : parsed) {
    runner.Run(step);
    if (step.verb == Verb::Menu) {
      shown = false;
    } else if (step.verb == Verb::Open) {
      if (!shown) form.SystemRepaint();
      shown = true;
    }
  }
  // A radio group's caption: one line of the window's font.
  const std::vector<WidgetEntry> widgets =
      LessonWidgets(form, page::LineHeight(CssFont(kSansFamily, 8, true, false)));
  const FormSurface& s = form.Surface();
  if (s.Empty()) {
    page::Snapshot(nullptr, kClientWidth, kClientHeight, WidgetsJson(widgets));
    return;
  }
  std::vector<std::uint32_t> pixels = s.pixels;
  clearUnder(pixels, s.width, s.height, widgets);
  page::Snapshot(pixels.data(), s.width, s.height, WidgetsJson(widgets));
}

}  // namespace
}  // namespace kavenor::web

using kavenor::web::running;

extern "C" {

// Seeds the random arrangements (the grains, the drops) with the 64-bit seed
// high:low, as --seed does on the desktop. Only before kv_start: the course
// made, its draws have begun.
EMSCRIPTEN_KEEPALIVE int kv_seed(unsigned high, unsigned low) {
  using namespace kavenor::web;
  if (course()) return 0;
  kavenor::SeedRandom((static_cast<std::uint64_t>(high) << 32) | low);
  return 1;
}

// Makes the course and shows the menu. Once only.
EMSCRIPTEN_KEEPALIVE void kv_start() {
  using namespace kavenor::web;
  if (course()) return;
  static PageMetrics metrics;
  kavenor::SetRealTimers(makeTimer);
  kavenor::SetControlMetrics(&metrics);
  kavenor::InstallGlyphText();
  course() = std::make_unique<WebCourse>();
  course()->ShowMenu();
}

// The picture and controls of a window in a fresh course beside the one
// shown (the steps as the snapshot tool's --steps), given to the page's
// snapshot or, for a bad window or step, its complaint to snapshotFailed.
// 1 when taken.
EMSCRIPTEN_KEEPALIVE int kv_snapshot(const char* window, unsigned seedHigh, unsigned seedLow,
                                     const char* steps) {
  using namespace kavenor::web;
  if (!course()) {
    kavenor::page::SnapshotFailed("the course has not started");
    return 0;
  }
  try {
    snapshot(window, (static_cast<std::uint64_t>(seedHigh) << 32) | seedLow, steps);
    return 1;
  } catch (const kavenor::StepError& error) {
    kavenor::page::SnapshotFailed(error.message);
    return 0;
  }
}

EMSCRIPTEN_KEEPALIVE void kv_click(int window, int control) {
  if (auto* c = running()) {
    if (window == 0) c->Menu().Click(control);
    else if (auto* lesson = c->Lesson(window)) lesson->Click(control);
  }
}

EMSCRIPTEN_KEEPALIVE void kv_check(int window, int control, int checked) {
  if (auto* c = running())
    if (auto* lesson = c->Lesson(window)) lesson->Check(control, checked != 0);
}

EMSCRIPTEN_KEEPALIVE void kv_select(int window, int control, int item) {
  if (auto* c = running())
    if (auto* lesson = c->Lesson(window)) lesson->Select(control, item);
}

EMSCRIPTEN_KEEPALIVE void kv_scroll(int window, int control, int position) {
  if (auto* c = running())
    if (auto* lesson = c->Lesson(window)) lesson->Scroll(control, position);
}

// The lesson tools of window `window` (1 .. 36): hold or let go (on 1 or 0),
// one tick while held, start again. Each does nothing unless the lesson is
// shown and the form takes it (Pause only where the picture moves).
EMSCRIPTEN_KEEPALIVE void kv_pause(int window, int on) {
  if (auto* c = running())
    if (auto* lesson = c->Lesson(window)) lesson->SetHeld(on != 0);
}

EMSCRIPTEN_KEEPALIVE void kv_step(int window) {
  if (auto* c = running())
    if (auto* lesson = c->Lesson(window)) lesson->StepHeld();
}

EMSCRIPTEN_KEEPALIVE void kv_restart(int window) {
  if (auto* c = running())
    if (auto* lesson = c->Lesson(window)) lesson->Restart();
}

// Gives the page the state of window `window`'s tools (its tools function)
// now; the face gives it again whenever the form says it changed.
EMSCRIPTEN_KEEPALIVE void kv_tools(int window) {
  if (auto* c = running())
    if (auto* lesson = c->Lesson(window)) lesson->SendTools();
}

EMSCRIPTEN_KEEPALIVE void kv_timer(int timer) {
  if (running()) kavenor::web::PageTimer::Fire(timer);
}

// For make bench alone: `n` ticks of lesson `window`'s timer at once, each
// what the timer delivers (the model step, the drawing and the page's
// canvas), as the desktop's benchmark fires the timer of the lesson shown.
// Only while that lesson is shown; a timer at rest delivers nothing, as on
// the desktop. 1 when the lesson's timer runs, 0 when its ticks did nothing.
EMSCRIPTEN_KEEPALIVE int kv_bench_ticks(int window, int n) {
  auto* c = running();
  auto* lesson = c ? c->Lesson(window) : nullptr;
  kavenor::LessonTimer* timer = lesson ? lesson->Form().Timer() : nullptr;
  if (!timer || timer->Hidden()) return 0;
  for (int i = 0; i < n; ++i) timer->Fire();
  return timer->Running() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void kv_help_closed() {
  if (auto* c = running()) c->Menu().HelpClosed();
}

EMSCRIPTEN_KEEPALIVE void kv_exit_answered(int yes) {
  if (auto* c = running()) c->Menu().ExitAnswered(yes != 0);
}

}  // extern "C"
