#pragma once
// LessonForm: the frame every lesson is built on, in plain C++. A title panel
// with its small return button, the "Menu" button, the drawing area at
// (AreaLeft, AreaTop), the theory pane at x = 408 and the lesson's timer.
// A face (the desktop's window, the browser's page) shows a form: it creates
// a control of its own for each of the form's controls, shows its picture,
// delivers the person's input and the timer's ticks, and answers what the
// form asks of it (FormFace). The form never knows which face it has.
//
// A lesson derives from it, adds its controls and composes its theory text in
// its constructor (its FormCreate), and overrides the handlers it connects:
// FormActivate (each opening from the menu), FormPaint (when the window
// system asks for a repaint; connect it with ConnectPaint()), TimerTimer and
// WayOut (run on the way back to the menu, between hiding the lesson and
// showing the menu).
//
// Time: while the form is hidden its timer does not run; the ticks it owes
// are taken when it is shown again (or by CatchUp, for anything that reads
// the lesson), before anything else happens to it, so the lesson opens as its
// ticks would have left it. A lesson whose hidden ticks repeat or run up to a
// limit takes many at once (TakeOwedTicks); one at rest takes none.
//
// Drawing: ShowFigure() draws a figure into CanvasBitmap and copies it to the
// form's surface in one block copy. While the form is hidden (or its drawing
// is deferred) the last figure asked for at each destination is kept and
// drawn only when the form is shown (a lesson with two pictures keeps both),
// so ticks nobody sees cost nothing to draw; a figure therefore captures the
// model state it draws by value. The surface keeps what was last copied to
// it, so covering and uncovering the window shows the last picture.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Canvas.h"
#include "core/Controls.h"
#include "core/LessonTable.h"
#include "core/TheoryText.h"

namespace kavenor {

class LessonTimer;

// Where lessons go back to: the application's menu.
class Navigator {
 public:
  virtual ~Navigator() = default;
  virtual void ShowMenu() = 0;
};

// What a form asks of the face that shows it.
class FormFace {
 public:
  virtual ~FormFace() = default;
  // Whether the person can see the form (its window is shown).
  virtual bool FormVisible() const = 0;
  // Shows the form as the menu opens it: visible, in front, the Menu button
  // focused.
  virtual void ShowForm() = 0;
  virtual void HideForm() = 0;
  // The surface changed in `copied` (form coordinates).
  virtual void SurfaceChanged(const Rect& copied) = 0;
  // The form was held or let go, or showed its first picture: the lesson
  // tools bring their entries up to date.
  virtual void ToolsChanged() = 0;
  virtual void FocusControl(const Control& control) = 0;
  // The theory pane was placed (PaneGeometry).
  virtual void PanePlaced() = 0;
};

// What a form shows of its own drawing: 0xAARRGGBB pixels (premultiplied),
// transparent where nothing was copied yet; empty before the first drawing.
struct FormSurface {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  bool Empty() const { return pixels.empty(); }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  friend bool operator==(const FormSurface&, const FormSurface&) = default;
};

class LessonForm {
 public:
  explicit LessonForm(const LessonEntry& entry);
  virtual ~LessonForm();
  LessonForm(const LessonForm&) = delete;
  LessonForm& operator=(const LessonForm&) = delete;

  const LessonEntry& Entry() const { return entry_; }
  void SetNavigator(Navigator* navigator) { navigator_ = navigator; }
  // The face showing the form (not owned); null while none does.
  void SetFace(FormFace* face) { face_ = face; }
  FormFace* Face() const { return face_; }

  // Shows the form as the menu does: the ticks owed taken, visible, in
  // front, ReturnButton focused, then the activation handler once.
  void Open();
  // Takes the ticks the hidden lesson owes now (see LessonTimer): the model
  // is left as those ticks one by one would leave it, and only the last
  // picture they ask for is kept, to be drawn when the form is shown.
  void CatchUp();
  // While deferred, a shown form keeps the figures asked for as a hidden one
  // does; ending the deferral draws them. For pictures only the last of
  // which anyone sees (the handout's moments).
  void SetDrawingDeferred(bool deferred);
  // The shared handler of ReturnButton and ReturnSpeed.
  void ReturnButtonClick();
  // Activation: the pane placement of its row, then FormActivate.
  void Activate();
  // A repaint asked by the window system (an expose): FormPaint, where
  // connected; the face then shows the surface again.
  void SystemRepaint();
  // The face tells the form it was shown or hidden (also by the window
  // system: a minimised window shown again, a close).
  void Shown();
  void Hidden();
  // A composition of the theory left open by a handler ends.
  void EndComposition() { richEdit_.EndComposition(); }

  bool PaintConnected() const { return paintConnected_; }
  // Whether the lesson is at rest (see AtRest).
  bool Resting() const { return AtRest(); }
  LessonTimer* Timer() const { return timer_.get(); }
  TheoryText* RichEdit() { return &richEdit_; }
  const TheoryText* RichEdit() const { return &richEdit_; }
  Button* ReturnButton() const { return returnButton_; }
  Button* ReturnSpeed() const { return returnSpeed_; }
  Label* Panel() const { return panel_; }
  // The theory pane's place.
  const Rect& PaneGeometry() const { return paneGeometry_; }
  Canvas& CanvasBitmap() { return canvasBitmap_; }
  const FormSurface& Surface() const { return surface_; }
  // Every place a figure was copied to so far (empty before the first
  // drawing), in form coordinates.
  const Rect& PictureRect() const { return pictureRect_; }
  // The controls in the order they were made: the panel, ReturnSpeed (on
  // the panel), ReturnButton, then the lesson's own.
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  // Holding: while held, the lesson's own ticks do nothing and its picture
  // stands still. Only a lesson whose picture moves with its timer is held;
  // leaving the lesson or restarting it lets go.
  void SetHeld(bool held);
  bool Held() const { return held_; }
  // One tick of a held lesson, exactly what its timer's tick does (nothing
  // while the timer is off).
  void StepHeld();
  // What leaving the lesson and opening it again from the menu does to it:
  // the way back, the activation and the repaint of the showing; a held
  // lesson is let go.
  void Restart();

 protected:
  virtual void FormActivate() {}
  virtual void FormPaint() {}
  virtual void TimerTimer() {}
  virtual void WayOut() {}
  // Whether a tick would change nothing that can be seen now, and would go
  // on so until something other than a tick changes the lesson: no picture,
  // no state that a later drawing or opening reads, no random number drawn.
  // A hidden form at rest lets its timer sleep until it is shown again; the
  // ticks it skips are ones that would have done nothing.
  virtual bool AtRest() const { return false; }
  // Takes at least one and at most `owed` ticks of the hidden lesson at once,
  // leaving it exactly as that many TimerTimer calls would, and returns how
  // many it took. A lesson whose ticks repeat in cycles or count up to a
  // limit takes many, asking for its picture once; ticks that change the
  // timer's interval are taken one at a time, so the rest are counted at the
  // new interval. By default one tick.
  virtual std::uint64_t TakeOwedTicks(std::uint64_t owed);

  void ConnectPaint() { paintConnected_ = true; }
  // Places the pane by its row's rule.
  void PlacePane();
  void ShowFigure(std::function<void(Canvas&)> figure);
  void ShowFigure(std::function<void(Canvas&)> figure, Point at);
  // Gives a control the focus.
  void FocusControl(const Control* control);

  // The lesson's controls, made in its constructor, owned by the form.
  Button* AddPushButton(std::string name, std::string caption);
  CheckBox* AddCheckBox(std::string name, std::string caption);
  RadioGroup* AddRadioGroup(std::string name, std::string caption,
                            std::vector<std::string> items, Rgb color, int width, int height);
  ScrollBar* AddScrollBar(std::string name);
  Label* AddLabel(std::string name, std::string caption);
  // An empty picture control: it paints nothing, so the drawing under it
  // shows through.
  Control* AddPicture(std::string name);

 private:
  struct PendingFigure {
    std::function<void(Canvas&)> figure;
    Point at;
  };
  template <class T, class... Args>
  T* add(Args&&... args);
  void drawNow(const PendingFigure& pending);
  void drawPending();
  bool deferring() const;
  bool visible() const { return face_ && face_->FormVisible(); }
  void tick();

  const LessonEntry& entry_;
  Navigator* navigator_ = nullptr;
  FormFace* face_ = nullptr;
  std::vector<std::unique_ptr<Control>> controls_;
  Label* panel_ = nullptr;
  Button* returnSpeed_ = nullptr;
  Button* returnButton_ = nullptr;
  TheoryText richEdit_;
  Rect paneGeometry_;
  std::unique_ptr<LessonTimer> timer_;
  Canvas canvasBitmap_;
  FormSurface surface_;
  Rect pictureRect_;
  bool held_ = false;
  std::vector<PendingFigure> pending_;  // in the order asked, one a destination
  bool paintConnected_ = false;
  bool opening_ = false;  // within Open(): figures wait to be drawn together
  bool drawingDeferred_ = false;
  bool catchingUp_ = false;
};

}  // namespace kavenor
