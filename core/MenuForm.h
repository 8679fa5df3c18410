#pragma once
// MenuForm: the main menu in plain C++. Its creation computes the layout
// every lesson reads; its 36 lesson buttons open the lessons; "End" (and the
// close box) asks before the program ends, and the help button shows what
// the program is. A face shows it (the desktop's TFMainKavenor) and answers
// its two questions (MenuFace), at once or later: the browser's page answers
// them when the person has clicked.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Controls.h"
#include "core/LayoutMetrics.h"
#include "core/LessonTable.h"

namespace kavenor {

// The texts of the menu's two dialogs and its welcome, exactly as shown
// (the help text's line breaks are CRs).
extern const char* const kHelpText;
extern const char* const kExitQuestion;
extern const char* const kWelcome;
// The caption under the picture of the tower, which is also the picture's
// spoken name, and the welcome's spoken name.
extern const char* const kTowerCaption;
extern const char* const kWelcomeName;

// What a screen reader says of a lesson's menu button: the lesson's title,
// after the button's own short caption where the title does not hold it
// ("Vol. weight, Volumetric weight"), so that a person who names a button by
// what it shows (voice control) reaches it too.
std::string LessonButtonName(std::string_view caption, std::string_view title);

// What the menu asks of the face that shows it.
class MenuFace {
 public:
  virtual ~MenuFace() = default;
  // The help text, with an OK button; `done` when it is closed.
  virtual void ShowHelp(const std::string& text, std::function<void()> done) = 0;
  // The exit question, Yes (the default) or No; `answered` with the answer.
  virtual void AskExit(const std::string& question, std::function<void(bool yes)> answered) = 0;
};

class MenuForm {
 public:
  explicit MenuForm(const LessonList& lessons);

  void SetFace(MenuFace* face) { face_ = face; }
  // Called with the lesson number (1 .. 36) when a lesson button is clicked.
  void OnLessonButton(std::function<void(int)> handler) { onLesson_ = std::move(handler); }
  // Called when the person confirms the exit question.
  void OnExit(std::function<void()> handler) { onExit_ = std::move(handler); }
  // Called when a question has been answered (or the help closed).
  void OnAnswered(std::function<void()> handler) { onAnswered_ = std::move(handler); }

  void ButtonLessonClick(int number);
  void SpeedButtonHelpClick();
  void BitBtnEindeClick();

  // The vertical gap between button rows, and the first row's top.
  const LayoutRules& Rules() const { return rules_; }
  Label* Panel() const { return panel_; }
  Button* SpeedButtonEinde() const { return speedButtonEinde_; }
  Button* SpeedButtonHelp() const { return speedButtonHelp_; }
  Button* ButtonLesson(int number) const { return lessonButtons_.at(number - 1); }
  Button* BitBtnEinde() const { return bitBtnEinde_; }
  // The welcome text's place (the memo).
  const Rect& MemoGeometry() const { return memoGeometry_; }
  // The tower picture's place (core/TowerData.h), and the caption on its
  // foot, as big as the face measures its text.
  const Rect& TowerGeometry() const { return towerGeometry_; }
  Label* LabelFig() const { return labelFig_; }

 private:
  template <class T, class... Args>
  T* add(Args&&... args);

  LayoutRules rules_;
  MenuFace* face_ = nullptr;
  std::function<void(int)> onLesson_;
  std::function<void()> onExit_;
  std::function<void()> onAnswered_;
  std::vector<std::unique_ptr<Control>> controls_;
  Label* panel_ = nullptr;
  Button* speedButtonEinde_ = nullptr;
  Button* speedButtonHelp_ = nullptr;
  Button* bitBtnEinde_ = nullptr;
  Label* labelFig_ = nullptr;
  std::array<Button*, kLessonCount> lessonButtons_{};
  Rect memoGeometry_;
  Rect towerGeometry_;
};

}  // namespace kavenor
