/*
 * Runs the density lesson by mirroring the shake model in the window. Activation restarts the
 * model, sets the timer to its interval and draws. Each tick that changes the model may take over
 * a new interval, syncs the Shake button and redraws. A click only tells the model to shake, so
 * its effects show on later ticks. AtRest passes the model's state to the base form.
 */
#include "lessons/composition/H12.h"

#include "lessons/composition/CylinderWindow.h"
#include "core/LessonTimer.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH12::TFH12(const LessonEntry& entry) : LessonForm(entry) {
  // The button starts hidden and disabled; SyncButton later places and shows it as the model
  // decides.
  buttonShake_ = MakeCylinderButton(AddPushButton("ButtonShake", "Shake"));
  buttonShake_->OnClick([this] { ButtonShakeClick(); });
  ComposeTheory();
}

void TFH12::ComposeTheory() {
  TheoryText& p = *RichEdit();
  p.ResetPaneStyle();
  p.SetHeading("The density of soil.");
  p.AppendLine(" ");
  p.AppendLine(
      "One of the principles of soil mechanics is that the deformability of a soil is mainly "
      "caused by a rearrangement of the solid particles, and not by deformation of the solid "
      "particles themselves or deformation of the water.");
  p.AppendLine(" ");
  p.AppendLine(
      "This can be illustrated by shaking a sample of fully saturated sand. During the shaking "
      "the packing of the particles gradually becomes denser, while the total volume of the "
      "water and the particles remains the same. The porosity decreases, and some of the water "
      "is expelled from the pores into the free water above the sand: the sand level goes "
      "down, while the water level stays where it is. After some time the maximum density has "
      "been reached, and further shaking no longer changes it.");
  // The caret stays after the last character.
}

void TFH12::FormActivate() {
  model_.Activate();
  // This is read after Activate, so the timer runs at the interval of the restarted fill.
  Timer()->SetInterval(model_.Interval);
  SyncButton();
  ShowCylinder();
}

void TFH12::TimerTimer() {
  // A tick that changes nothing would draw the picture already shown.
  if (!model_.Tick()) return;
  // Only a positive interval is passed on, and only when it differs from the timer's, so the timer
  // is set just when the model's interval changes.
  if (model_.Interval > 0 && Timer()->Interval() != model_.Interval)
    Timer()->SetInterval(model_.Interval);
  SyncButton();
  ShowCylinder();
}

void TFH12::SyncButton() {
  SetCylinderButton(buttonShake_, model_.ButtonShift, model_.ButtonVisible, model_.ButtonEnabled);
}

void TFH12::ButtonShakeClick() {
  model_.Shake();
  // After a click, focus moves to the return button, away from Shake.
  FocusControl(ReturnButton());
}

void TFH12::ShowCylinder() {
  ShowFigure(CylinderFigure(model_.Scene(AreaGlass())));
}

bool TFH12::AtRest() const { return model_.AtRest(); }

std::unique_ptr<LessonForm> MakeFH12(const LessonEntry& entry) {
  return std::make_unique<TFH12>(entry);
}

}  // namespace kavenor
