/*
 * Reads a small text language of steps and moments and plays the steps against a lesson form or
 * the menu without showing either. ParseStepText turns one step into a StepText, and ParseMoments
 * splits a list of lines into moments that each hold such steps; every error throws StepError with
 * a message that names the step. FormSteps and MenuSteps install their own face on their form when
 * built and remove it when destroyed. A caller checks a step list with Check, then calls Open and
 * Run step by step; RunSteps feeds the menu runner each step together with the answer step that
 * follows it.
 */
#include "course/StepLanguage.h"

#include <algorithm>
#include <limits>
#include <regex>
#include <utility>

#include "core/LessonTimer.h"

namespace kavenor {
namespace {

// [[noreturn]] lets control and button end on a call to fail without a return statement.
[[noreturn]] void fail(std::string message) { throw StepError{std::move(message)}; }

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

// Accepts only 1 to 19 ASCII digits, so signs, blanks and an empty string give nullopt. Nineteen
// digits stay below 2^64, so the loop cannot overflow. Leading zeros are allowed: "007" gives 7.
// The limit is checked last: "2147483648" with max INT_MAX gives nullopt.
std::optional<std::uint64_t> PlainDecimal(std::string_view text, std::uint64_t max) {
  if (text.empty() || text.size() > 19) return std::nullopt;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : text) value = value * 10 + static_cast<std::uint64_t>(c - '0');
  if (value > max) return std::nullopt;
  return value;
}

// The forms of a step, exactly: anything else is not a step.
StepText ParseStepText(std::string_view text) {
  // Built once, on the first call. regex_match must cover the whole text, and each alternative has
  // its own groups; only the groups of the matched alternative are set. For example,
  // "set:Speed=40" sets group 5 to "set", group 6 to "Speed" and group 7 to "40". Numbers cannot
  // carry a sign.
  static const std::regex form(
      "(?:(tick):([0-9]+)|(click):(\\w+)|(select|check|set):(\\w+)=([0-9]+)|"
      "(expose|menu|open|pause|resume|step|restart)|(answer):(Yes|No|OK))");
  const std::string whole(text);
  std::smatch m;
  if (!std::regex_match(whole, m, form)) fail("unknown step " + quoted(text));
  StepText s;
  s.text = whole;
  // The regex already allows only digits, so this fails only on more than 19 digits or on a value
  // above INT_MAX.
  auto count = [&](const std::string& digits) {
    const auto n = PlainDecimal(digits, std::numeric_limits<int>::max());
    if (!n) fail("the number in step " + whole + " is too large");
    return static_cast<int>(*n);
  };
  if (m[1].matched) {
    s.verb = Verb::Tick;
    s.number = count(m[2]);
  } else if (m[3].matched) {
    s.verb = Verb::Click;
    s.object = m[4];
  } else if (m[5].matched) {
    const std::string verb = m[5];
    s.verb = verb == "select" ? Verb::Select : verb == "check" ? Verb::Check : Verb::Set;
    s.object = m[6];
    s.number = count(m[7]);
    // check:2 parses, but it is refused here because a box is only off or on.
    if (s.verb == Verb::Check && s.number > 1)
      fail("step " + whole + ": a check box is set to 0 or 1");
  } else if (m[8].matched) {
    const std::string verb = m[8];
    s.verb = verb == "expose"   ? Verb::Expose
             : verb == "menu"   ? Verb::Menu
             : verb == "open"   ? Verb::Open
             : verb == "pause"  ? Verb::Pause
             : verb == "resume" ? Verb::Resume
             : verb == "step"   ? Verb::StepHeld
                                : Verb::Restart;
  } else {
    // Only the answer alternative is left, and its group 10 is exactly Yes, No or OK.
    s.verb = Verb::Answer;
    const std::string button = m[10];
    s.answer = button == "Yes" ? Answer::Yes : button == "No" ? Answer::No : Answer::Ok;
  }
  return s;
}

// Splits the list at each '\n'. Because the loop runs while from <= size, the text after the last
// newline is still read; after that line, from passes the size and the loop ends. Each line holds
// up to three fields between blanks, and the third is a comma-separated list of steps: "a b
// tick:2,click:Go" gives a moment with two steps.
std::vector<MomentText> ParseMoments(std::string_view list) {
  std::vector<MomentText> moments;
  std::size_t from = 0;
  while (from <= list.size()) {
    std::size_t end = list.find('\n', from);
    if (end == std::string_view::npos) end = list.size();
    std::string_view line = list.substr(from, end - from);
    from = end + 1;
    // The fields of a line, between blanks.
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at < line.size()) {
      while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
      std::size_t stop = at;
      while (stop < line.size() && !std::isspace(static_cast<unsigned char>(line[stop]))) ++stop;
      if (stop > at) fields.emplace_back(line.substr(at, stop - at));
      at = stop;
    }
    // Skips blank lines and lines whose first field begins with '#'.
    if (fields.empty() || fields[0][0] == '#') continue;
    if (fields.size() > 3) {
      // A line with more than three fields has non-blank text, so first and last both exist. The
      // message shows the line without its outer blanks.
      const std::size_t first = line.find_first_not_of(" \t\r");
      const std::size_t last = line.find_last_not_of(" \t\r");
      fail("bad moment " + quoted(line.substr(first, last - first + 1)));
    }
    MomentText moment{fields[0], fields.size() > 1 ? fields[1] : std::string(), {}};
    if (fields.size() == 3) {
      std::string_view steps = fields[2];
      // When no comma is left, find returns npos and substr takes the rest of the list. An empty
      // step, as in "tick:1,,expose", reaches ParseStepText as "" and fails as unknown.
      for (std::size_t start = 0;;) {
        const std::size_t comma = steps.find(',', start);
        moment.steps.push_back(ParseStepText(steps.substr(start, comma - start)));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
      }
    }
    moments.push_back(std::move(moment));
  }
  return moments;
}

// The runner's face: the form is shown while open, and nothing else.
class FormSteps::Face final : public FormFace {
 public:
  // visible follows ShowForm and HideForm, shown records that ShowForm was ever called, and the
  // other calls are ignored.
  bool FormVisible() const override { return visible; }
  void ShowForm() override {
    visible = true;
    shown = true;
  }
  void HideForm() override { visible = false; }
  void SurfaceChanged(const Rect&) override {}
  void ToolsChanged() override {}
  void FocusControl(const Control&) override {}
  void PanePlaced() override {}
  bool visible = false;
  bool shown = false;
};

// Installs the face at once. The form must outlive this runner, and the destructor takes the face
// off it again.
FormSteps::FormSteps(LessonForm& form) : form_(form), face_(std::make_unique<Face>()) {
  form_.SetFace(face_.get());
}

FormSteps::~FormSteps() { form_.SetFace(nullptr); }

// Returns the first control with the step's name and the requested kind. A PushButton request also
// accepts a SpeedButton, so click steps reach both; the cast relies on that kind test.
template <class T>
T* FormSteps::control(const StepText& step, Control::Kind kind) const {
  for (const auto& c : form_.Controls())
    if (c->Name() == step.object &&
        (c->GetKind() == kind ||
         (kind == Control::Kind::PushButton && c->GetKind() == Control::Kind::SpeedButton)))
      return static_cast<T*>(c.get());
  fail("step " + step.text + ": no such control " + step.object + " in " +
       form_.Entry().window);
}

void FormSteps::needShown(const StepText& step) const {
  if (!face_->visible) fail("step " + step.text + ": " + form_.Entry().window + " is hidden");
}

// Checks the whole list before anything runs, tracking whether the lesson would be paused. Pause
// needs an animated lesson that is not paused yet, resume and step need it paused, and restart,
// menu and open clear the pause. So "pause,step,step,resume" passes, but "step" alone fails. Named
// controls must exist, select numbers must lie below the item count, and set numbers must lie
// within the scroll bar's range.
void FormSteps::Check(const std::vector<StepText>& steps) const {
  bool held = false;
  for (const StepText& s : steps) {
    switch (s.verb) {
      case Verb::Pause:
        if (!Animated(form_.Entry()))
          fail("step " + s.text + ": " + form_.Entry().window + " has no animation to pause");
        if (held) fail("step " + s.text + ": the lesson is paused already");
        held = true;
        break;
      case Verb::Resume:
      case Verb::StepHeld:
        if (!held) fail("step " + s.text + " comes while the lesson is not paused");
        if (s.verb == Verb::Resume) held = false;
        break;
      case Verb::Restart:
      case Verb::Menu:
      case Verb::Open: held = false; break;
      case Verb::Answer: fail("step " + s.text + ": a lesson opens no message box");
      case Verb::Click: control<Button>(s, Control::Kind::PushButton); break;
      case Verb::Check: control<CheckBox>(s, Control::Kind::CheckBox); break;
      case Verb::Select: {
        const RadioGroup* group = control<RadioGroup>(s, Control::Kind::RadioGroup);
        if (s.number >= group->Count())
          fail("step " + s.text + ": " + s.object + " has " + std::to_string(group->Count()) +
               " items");
        break;
      }
      case Verb::Set: {
        const ScrollBar* bar = control<ScrollBar>(s, Control::Kind::ScrollBar);
        if (s.number < bar->Minimum() || s.number > bar->Maximum())
          fail("step " + s.text + ": " + s.object + " runs from " +
               std::to_string(bar->Minimum()) + " to " + std::to_string(bar->Maximum()));
        break;
      }
      default: break;
    }
  }
}

void FormSteps::Open() { form_.Open(); }

void FormSteps::Run(const StepText& s) {
  switch (s.verb) {
    case Verb::Tick: {
      LessonTimer* timer = form_.Timer();
      // Fires the timer the given number of times, or not at all if the form has no timer; tick:0
      // does nothing.
      for (int i = 0; i < s.number && timer; ++i) timer->Fire();
      break;
    }
    case Verb::Click:
      needShown(s);
      control<Button>(s, Control::Kind::PushButton)->Click();
      break;
    case Verb::Check: {
      needShown(s);
      CheckBox* box = control<CheckBox>(s, Control::Kind::CheckBox);
      // Clicks only when the box's state differs from the one asked for, so check:1 on a checked
      // box changes nothing.
      if (box->Checked() != (s.number == 1)) box->Click();
      break;
    }
    case Verb::Select:
      needShown(s);
      control<RadioGroup>(s, Control::Kind::RadioGroup)->ClickItem(s.number);
      break;
    case Verb::Set:
      needShown(s);
      control<ScrollBar>(s, Control::Kind::ScrollBar)->SetPosition(s.number);
      break;
    case Verb::Expose: form_.SystemRepaint(); break;
    case Verb::Menu:
      // On a hidden form this step does nothing.
      if (face_->visible) form_.ReturnButtonClick();
      break;
    case Verb::Open: Open(); break;
    case Verb::Answer: break;
    case Verb::Pause:
    case Verb::Resume:
      needShown(s);
      form_.SetHeld(s.verb == Verb::Pause);
      break;
    case Verb::StepHeld:
      needShown(s);
      form_.StepHeld();
      break;
    case Verb::Restart:
      needShown(s);
      form_.Restart();
      break;
  }
  // Runs after every verb, so whatever a step began is ended before the next step.
  form_.EndComposition();
}


// The menu's boxes as the steps answer them: the box open (its title), and
// what its answer calls.
class MenuSteps::Face final : public MenuFace {
 public:
  // Records the box by title and keeps the callback of its OK button; Run matches on these titles.
  void ShowHelp(const std::string&, std::function<void()> done) override {
    box = "Kavenor";
    help = std::move(done);
  }
  void AskExit(const std::string&, std::function<void(bool)> answered) override {
    box = "Confirm";
    exit = std::move(answered);
  }
  std::string box;  // empty while none is open
  std::function<void()> help;
  std::function<void(bool)> exit;
};

// A lesson button hides the menu. Exit also marks the program as ended, after which every step
// fails.
MenuSteps::MenuSteps(MenuForm& menu) : menu_(menu), face_(std::make_unique<Face>()) {
  menu_.SetFace(face_.get());
  menu_.OnLessonButton([this](int) { shown_ = false; });
  menu_.OnExit([this] {
    ended_ = true;
    shown_ = false;
  });
}

// Clears the face and both callbacks, because the callbacks capture this runner.
MenuSteps::~MenuSteps() {
  menu_.SetFace(nullptr);
  menu_.OnLessonButton(nullptr);
  menu_.OnExit(nullptr);
}

Button* MenuSteps::button(const StepText& step) const {
  Button* buttons[] = {menu_.SpeedButtonEinde(), menu_.SpeedButtonHelp(), menu_.BitBtnEinde()};
  for (Button* b : buttons)
    if (b->Name() == step.object) return b;
  for (int number = 1; number <= kLessonCount; ++number)
    if (menu_.ButtonLesson(number)->Name() == step.object) return menu_.ButtonLesson(number);
  fail("step " + step.text + ": no such control " + step.object + " in FMainKavenor");
}

// The menu has no animation, no lesson and no controls other than buttons, so those verbs fail
// here, and click steps must name a button. Answer steps pass Check and are paired up in RunSteps.
void MenuSteps::Check(const std::vector<StepText>& steps) const {
  for (const StepText& s : steps) {
    switch (s.verb) {
      case Verb::Pause: fail("step " + s.text + ": FMainKavenor has no animation to pause");
      case Verb::Resume:
      case Verb::StepHeld: fail("step " + s.text + " comes while the lesson is not paused");
      case Verb::Restart: fail("step " + s.text + ": the menu is no lesson");
      case Verb::Click: button(s); break;
      case Verb::Check:
      case Verb::Select:
      case Verb::Set: fail("step " + s.text + ": no such control " + s.object + " in FMainKavenor");
      default: break;
    }
  }
}

void MenuSteps::Open() { shown_ = true; }

void MenuSteps::Run(const StepText& step, const StepText* answer) {
  if (ended_) fail("step " + step.text + " comes after the program ended");
  if (step.verb == Verb::Answer)
    fail("step " + step.text + ": the step before opened no message box");
  // Cleared first, so only a box that this step opens counts.
  face_->box.clear();
  switch (step.verb) {
    case Verb::Click:
      if (!shown_) fail("step " + step.text + ": FMainKavenor is hidden");
      button(step)->Click();
      break;
    case Verb::Open: Open(); break;
    default: break;  // no timer, nothing to repaint, no lesson to leave
  }
  const std::string box = std::exchange(face_->box, {});
  if (box.empty()) {
    if (answer) fail("step " + answer->text + ": step " + step.text + " opened no message box");
    return;
  }
  if (!answer)
    fail("step " + step.text + " opened a message box (\"" + box +
         "\"): follow it with answer:Yes, answer:No or answer:OK");
  // The help box accepts only OK, and the exit question accepts only Yes or No, passed on as true
  // or false. Each callback is moved out with exchange before it is called.
  if (box == "Kavenor" && answer->answer == Answer::Ok) {
    std::exchange(face_->help, nullptr)();
  } else if (box == "Confirm" && answer->answer != Answer::Ok) {
    std::exchange(face_->exit, nullptr)(answer->answer == Answer::Yes);
  } else {
    fail("step " + answer->text + ": the message box opened by " + step.text +
         " has no such button");
  }
}

// Pairs each step with an answer step that follows it and skips that answer: click:X, answer:Yes,
// open runs as Run(click:X, answer:Yes), then Run(open, nullptr). An answer with no step before it
// runs alone and fails.
void RunSteps(MenuSteps& runner, const std::vector<StepText>& steps) {
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const StepText* next = i + 1 < steps.size() ? &steps[i + 1] : nullptr;
    const bool answered = next && next->verb == Verb::Answer;
    runner.Run(steps[i], answered ? next : nullptr);
    if (answered) ++i;
  }
}

}  // namespace kavenor
