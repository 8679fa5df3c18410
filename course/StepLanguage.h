#pragma once
// The step language a headless run takes in a lesson, in one strict form, as
// the snapshot tool, the handout, the browser's gallery and the tests give
// it: open the lesson the way the menu does, then, for example,
// "tick:121,click:ButtonShake,tick:1150".
//   tick:N               N timer ticks of the lesson (none while its timer is off)
//   click:OBJECT         a click on a button
//   select:OBJECT=INDEX  the radio button INDEX of a radio group
//   check:OBJECT=0|1     a check box off or on
//   set:OBJECT=VALUE     a scroll bar's position
//   expose               a repaint asked by the window system
//   menu                 back to the menu
//   open                 open the lesson again
//   pause, resume        hold the lesson's animation, let it go on (Pause / Resume)
//   step                 one tick of the held lesson (Step)
//   restart              start the lesson again in its window (Restart)
//   answer:Yes|No|OK     answers the message box the step before opened
// N, INDEX and VALUE are plain unsigned decimal numbers.
//
// FormSteps runs them on a lesson form, with no face but the one it brings
// along (always shown), for every build: the desktop's and the browser's
// runs of a moment agree step for step.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/LessonForm.h"
#include "core/MenuForm.h"

namespace kavenor {

struct StepError {
  std::string message;
};

// A plain unsigned decimal number no greater than `max`.
std::optional<std::uint64_t> PlainDecimal(std::string_view text, std::uint64_t max);

enum class Verb {
  Tick, Click, Select, Check, Set, Expose, Menu, Open, Answer,
  Pause, Resume, StepHeld, Restart
};
enum class Answer { None, Yes, No, Ok };

struct StepText {
  std::string text;  // as given, for messages
  Verb verb = Verb::Expose;
  std::string object;
  int number = 0;
  Answer answer = Answer::None;
};
// One step from its text; throws StepError for anything that is not a step.
StepText ParseStepText(std::string_view text);

// One line of the course's moments (course/moments): a picture's file name,
// its window and the steps after opening it.
struct MomentText {
  std::string picture;  // FH12-start.png
  std::string window;   // FH12
  std::vector<StepText> steps;
};
// The lines of a list of moments, in order; blank lines and lines starting
// with # are left out. Throws StepError for a bad line.
std::vector<MomentText> ParseMoments(std::string_view list);

// Runs steps on one lesson form. The form is shown by the runner's own face
// while open; what it copies to its surface is the picture.
class FormSteps {
 public:
  explicit FormSteps(LessonForm& form);
  ~FormSteps();
  FormSteps(const FormSteps&) = delete;
  FormSteps& operator=(const FormSteps&) = delete;

  // Finds each step's control and checks its number against it: pause only
  // where the lesson's timer moves its picture, step and resume only while it
  // is paused; no answers (a lesson asks nothing). Throws StepError.
  void Check(const std::vector<StepText>& steps) const;
  // Opens the form as the menu does.
  void Open();
  void Run(const StepText& step);

 private:
  class Face;
  template <class T>
  T* control(const StepText& step, Control::Kind kind) const;
  void needShown(const StepText& step) const;

  LessonForm& form_;
  std::unique_ptr<Face> face_;
};

// Runs steps on the menu's form, with a face of its own that shows the
// menu and answers its message boxes as the steps say: the help (OK) and the
// exit question (Yes or No); Yes ends the program. A step that opens a box is
// followed by its answer, and nothing follows the end. A lesson button
// leaves the menu hidden until "open" shows it again. The menu has no timer,
// no animation and nothing to check, select or set.
class MenuSteps {
 public:
  explicit MenuSteps(MenuForm& menu);
  ~MenuSteps();
  MenuSteps(const MenuSteps&) = delete;
  MenuSteps& operator=(const MenuSteps&) = delete;

  // Finds each step's control; throws StepError.
  void Check(const std::vector<StepText>& steps) const;
  // Shows the menu, as at start-up.
  void Open();
  // Runs one step; `answer` is the step after, when it answers a box.
  // Throws StepError where the boxes and the answers do not match.
  void Run(const StepText& step, const StepText* answer);

 private:
  class Face;
  Button* button(const StepText& step) const;

  MenuForm& menu_;
  std::unique_ptr<Face> face_;
  bool shown_ = false;
  bool ended_ = false;
};

// Runs `steps` on the menu as the snapshot tool does: each step that an
// answer follows takes the answer along.
void RunSteps(MenuSteps& runner, const std::vector<StepText>& steps);

}  // namespace kavenor
