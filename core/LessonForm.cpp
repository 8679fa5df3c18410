#include "core/LessonForm.h"

#include <algorithm>
#include <cstring>

#include "core/LayoutMetrics.h"
#include "core/LessonTimer.h"

namespace kavenor {

template <class T, class... Args>
T* LessonForm::add(Args&&... args) {
  auto control = std::make_unique<T>(std::forward<Args>(args)...);
  T* made = control.get();
  controls_.push_back(std::move(control));
  return made;
}

LessonForm::LessonForm(const LessonEntry& entry) : entry_(entry) {
  const LayoutMetrics& m = Layout();
  panel_ = add<Label>("Panel", entry.panel);
  panel_->SetGeometry(0, 0, kClientWidth, m.PanelHeight);

  // On the panel: its place is in the panel's coordinates.
  returnSpeed_ = add<Button>(Control::Kind::SpeedButton, "ReturnSpeed", "", Button::Glyph::Back);
  returnSpeed_->SetToolTip("Menu");
  returnSpeed_->SetAccessibleName("Back to the menu");
  returnSpeed_->SetGeometry(panel_->Width() - m.SpeedWidth - m.Margin, m.SpeedTop, m.SpeedWidth,
                            m.SpeedHeight);
  returnSpeed_->OnClick([this] { ReturnButtonClick(); });

  returnButton_ =
      add<Button>(Control::Kind::PushButton, "ReturnButton", "Menu", Button::Glyph::Back);
  returnButton_->SetGeometry(m.Margin, m.FormHeight - 3 * m.ButtonHeight, m.ButtonWidth,
                             m.ButtonHeight);
  returnButton_->SetAccessibleDescription("Back to the menu");
  returnButton_->OnClick([this] { ReturnButtonClick(); });

  if (entry.placement != PanePlacement::Paint) PlacePane();

  if (entry.timer.exists) {
    timer_ = std::make_unique<LessonTimer>();
    timer_->OnTick([this] { tick(); });
    timer_->SetHidden(true);  // made hidden: its ticks are owed until shown
    timer_->SetInterval(entry.timer.interval);
    timer_->SetEnabled(entry.timer.enabled);
  }
}

LessonForm::~LessonForm() = default;

Button* LessonForm::AddPushButton(std::string name, std::string caption) {
  return add<Button>(Control::Kind::PushButton, std::move(name), std::move(caption));
}

CheckBox* LessonForm::AddCheckBox(std::string name, std::string caption) {
  return add<CheckBox>(std::move(name), std::move(caption));
}

RadioGroup* LessonForm::AddRadioGroup(std::string name, std::string caption,
                                      std::vector<std::string> items, Rgb color, int width,
                                      int height) {
  RadioGroup* group = add<RadioGroup>(std::move(name), std::move(caption), std::move(items), color);
  group->SetGeometry(0, 0, width, height);
  return group;
}

ScrollBar* LessonForm::AddScrollBar(std::string name) { return add<ScrollBar>(std::move(name)); }

Label* LessonForm::AddLabel(std::string name, std::string caption) {
  return add<Label>(std::move(name), std::move(caption));
}

Control* LessonForm::AddPicture(std::string name) {
  return add<Control>(Control::Kind::Picture, std::move(name));
}

void LessonForm::PlacePane() {
  const LayoutMetrics& m = Layout();
  paneGeometry_ = {m.FormWidth - m.AreaWidth - 2 * m.AreaLeft, m.AreaTop, m.AreaWidth,
                   PaneHeight(entry_.pane, m)};
  if (face_) face_->PanePlaced();
}

void LessonForm::FocusControl(const Control* control) {
  if (face_ && control) face_->FocusControl(*control);
}

void LessonForm::Open() {
  CatchUp();
  SetHeld(false);  // a lesson opens running
  // The opening's activation draws the first picture, whether or not the
  // window system gives the window the focus. What the hidden ticks left
  // pending is drawn with it, only where the activation draws nothing, so
  // each place is drawn once and the old picture is never copied first.
  opening_ = true;
  if (face_) face_->ShowForm();
  Activate();
  opening_ = false;
  if (!deferring()) drawPending();
}

void LessonForm::Activate() {
  if (entry_.placement == PanePlacement::CreateAndActivate) PlacePane();
  FormActivate();
  richEdit_.EndComposition();
}

void LessonForm::CatchUp() {
  if (!timer_ || catchingUp_) return;
  catchingUp_ = true;
  timer_->BeginOwedTicks();
  for (std::uint64_t owed; (owed = timer_->Owed()) > 0;) {
    // At rest the ticks owed would do nothing: the countdown goes on.
    if (AtRest()) {
      timer_->SkipOwed(owed);
      break;
    }
    timer_->StartOwedTick();
    const std::uint64_t took = std::clamp<std::uint64_t>(TakeOwedTicks(owed), 1, owed);
    timer_->SkipOwed(took - 1);
  }
  timer_->EndOwedTicks();
  catchingUp_ = false;
  richEdit_.EndComposition();
}

std::uint64_t LessonForm::TakeOwedTicks(std::uint64_t) {
  TimerTimer();
  return 1;
}

void LessonForm::tick() {
  if (held_) return;
  TimerTimer();
  // What the tick wrote into the theory shows at once.
  richEdit_.EndComposition();
}

void LessonForm::SetHeld(bool held) {
  if (held && !Animated(entry_)) return;
  if (held_ == held) return;
  held_ = held;
  // The real timer sleeps while held; the ticks a manual timer still
  // delivers do nothing.
  if (timer_) timer_->SetPaused(held_);
  if (face_) face_->ToolsChanged();
}

void LessonForm::StepHeld() {
  if (!held_ || !timer_ || !timer_->Running()) return;
  TimerTimer();
  richEdit_.EndComposition();
}

void LessonForm::Restart() {
  // Leaving and opening again, without the window going away: the way back
  // (some lessons start their animation again there), the activation, and
  // the repaint a showing brings.
  SetHeld(false);
  WayOut();
  Activate();
  SystemRepaint();
}

void LessonForm::ReturnButtonClick() {
  if (face_) face_->HideForm();
  SetHeld(false);
  WayOut();
  if (navigator_) navigator_->ShowMenu();
}

void LessonForm::SystemRepaint() {
  if (entry_.placement == PanePlacement::Paint) PlacePane();
  if (paintConnected_) FormPaint();
  richEdit_.EndComposition();
  if (face_) face_->SurfaceChanged({0, 0, kClientWidth, kClientHeight});
}

void LessonForm::ShowFigure(std::function<void(Canvas&)> figure) {
  const LayoutMetrics& m = Layout();
  ShowFigure(std::move(figure), Point{m.AreaLeft, m.AreaTop});
}

void LessonForm::ShowFigure(std::function<void(Canvas&)> figure, Point at) {
  PendingFigure pending{std::move(figure), at};
  std::erase_if(pending_, [at](const PendingFigure& p) { return p.at == at; });
  if (!deferring())
    drawNow(pending);
  else
    pending_.push_back(std::move(pending));
}

void LessonForm::drawNow(const PendingFigure& pending) {
  pending.figure(canvasBitmap_);
  if (surface_.Empty()) {
    // Made on the first drawing: most forms are never opened in a run.
    surface_.width = kClientWidth;
    surface_.height = kClientHeight;
    surface_.pixels.assign(static_cast<std::size_t>(kClientWidth) * kClientHeight, 0u);
  }
  const Rect copied = Rect{pending.at.x, pending.at.y, canvasBitmap_.Width(),
                           canvasBitmap_.Height()}
                          .Intersected({0, 0, surface_.width, surface_.height});
  if (!copied.Empty() && canvasBitmap_.Pixels()) {
    // One block copy, row by row: the canvas's pixels are opaque already.
    const std::size_t row = static_cast<std::size_t>(copied.width) * sizeof(std::uint32_t);
    for (int y = copied.y; y < copied.Bottom(); ++y) {
      const std::uint32_t* from =
          canvasBitmap_.Pixels() +
          static_cast<std::size_t>(y - pending.at.y) * canvasBitmap_.Width() +
          (copied.x - pending.at.x);
      std::memcpy(surface_.pixels.data() + static_cast<std::size_t>(y) * surface_.width + copied.x,
                  from, row);
    }
  }
  const bool first = pictureRect_.Empty();
  pictureRect_ = pictureRect_.United(copied);
  if (face_) {
    if (first) face_->ToolsChanged();
    face_->SurfaceChanged(copied);
  }
}

// Owed ticks draw nothing either, even where the form is already visible (a
// minimised window shown again): their last picture is drawn after them.
bool LessonForm::deferring() const {
  return !visible() || opening_ || drawingDeferred_ || catchingUp_;
}

void LessonForm::SetDrawingDeferred(bool deferred) {
  drawingDeferred_ = deferred;
  if (!deferring()) drawPending();
}

void LessonForm::Shown() {
  if (timer_) {
    // Shown other than by Open (which has taken them already): the ticks owed
    // first, then real time.
    CatchUp();
    timer_->SetHidden(false);
  }
  if (!deferring()) drawPending();
}

void LessonForm::Hidden() {
  if (timer_) timer_->SetHidden(true);
}

void LessonForm::drawPending() {
  const std::vector<PendingFigure> pending = std::move(pending_);
  pending_.clear();
  for (const PendingFigure& figure : pending) drawNow(figure);
}

}  // namespace kavenor
