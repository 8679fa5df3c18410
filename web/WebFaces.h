#pragma once
// The browser's faces of the menu and the lessons: each makes an element of
// the page for every control of its form, keeps it as the form says (the
// controls' Watch), shows the form's surface and theory, and passes the
// person's input on to the form. They decide nothing about a lesson.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/LessonForm.h"
#include "core/MenuForm.h"

namespace kavenor::web {

// A control's state as the page takes it (JSON); `glyph` names the picture a
// glyph button shows where the control has none of its own. A window's title
// panel is a label shown in `panelFont`.
std::string ControlState(const Control& control, std::string_view glyph = {},
                         std::string_view panelFont = {});

// The client area of a window (kClientWidth x kClientHeight premultiplied
// 0xAARRGGBB pixels) with the menu's tower picture at `at`, clear elsewhere.
std::vector<std::uint32_t> TowerSurface(const Rect& at);

// Window 0 of the page.
class MenuPage final : public MenuFace {
 public:
  explicit MenuPage(const LessonList& lessons);
  ~MenuPage() override;
  MenuForm& Form() { return form_; }
  bool Visible() const { return visible_; }
  void Show(bool shown);

  // The person's input.
  void Click(int control);
  void HelpClosed();
  void ExitAnswered(bool yes);

 private:
  void ShowHelp(const std::string& text, std::function<void()> done) override;
  void AskExit(const std::string& question, std::function<void(bool yes)> answered) override;

  MenuForm form_;
  std::vector<Control*> controls_;  // in the page's order
  // The button that has the focus when the menu shows again: End at first,
  // then the push button last pressed (the lesson button that opened the
  // lesson left), as the desktop's window keeps its focus while hidden.
  int focused_ = -1;
  bool visible_ = false;
  std::function<void()> helpDone_;
  std::function<void(bool)> exitAnswered_;
};

// Window `number` (1 .. 36) of the page: one lesson form.
class LessonPage final : public FormFace {
 public:
  explicit LessonPage(std::unique_ptr<LessonForm> form);
  ~LessonPage() override;
  LessonForm& Form() { return *form_; }
  int Window() const { return form_->Entry().number; }

  // The person's input to control `control` (its place in the form's list);
  // input that does not fit the control is dropped.
  void Click(int control);
  void Check(int control, bool checked);
  void Select(int control, int item);
  void Scroll(int control, int position);

  // The lesson tools (what the desktop's LessonTools do): holding the
  // animation, one tick of the held lesson, starting the lesson again. Each
  // only while the lesson is shown; the form decides whether it applies.
  void SetHeld(bool held);
  void StepHeld();
  void Restart();
  // Tells the page what its tools menu shows: whether Pause applies, whether
  // the lesson is held, and where the window shows its drawing.
  void SendTools();

 private:
  bool FormVisible() const override { return visible_; }
  void ShowForm() override;
  void HideForm() override;
  void SurfaceChanged(const Rect& copied) override;
  void ToolsChanged() override { SendTools(); }
  void FocusControl(const Control& control) override;
  void PanePlaced() override { sendPane(); }

  Control* control(int index, Control::Kind kind) const;
  void sendPane();

  std::unique_ptr<LessonForm> form_;
  bool visible_ = false;
};

}  // namespace kavenor::web
