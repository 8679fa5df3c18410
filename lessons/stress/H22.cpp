/*
 * Drives the shake experiment of the deformation lesson. A ShakeModel built with kDeformationShake
 * holds all the state, and the form forwards activation, timer ticks and the Shake click to it.
 * Activation restarts the model, takes the model's interval for the timer, updates the button and
 * paints at once. A tick that changes the model updates the button and repaints; a tick that
 * changes nothing draws nothing. The button's shift, visibility and enabled state come from the
 * model through SyncButton, which runs before each paint the form starts itself.
 */
#include "lessons/stress/H22.h"

#include "lessons/composition/CylinderWindow.h"
#include "core/LessonTimer.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH22::TFH22(const LessonEntry& entry) : LessonForm(entry) {
  buttonShake_ = MakeCylinderButton(AddPushButton("ButtonShake", "Shake"));
  buttonShake_->OnClick([this] { ButtonShakeClick(); });
  ComposeTheory();
  ConnectPaint();
}

void TFH22::ComposeTheory() {
  TheoryText& p = *RichEdit();
  const std::string gap = "    ";
  p.ResetPaneStyle();
  p.SetHeading("Deformation of soft soils.");
  // Paragraphs are separated by a line of four spaces rather than an empty line.
  p.AppendLine(gap);
  p.AppendLine(
      "Experiments with soft soils, such as sand and clay, indicate that they are highly "
      "deformable. The small stresses caused by walking on a soil often lead to considerable "
      "deformations. A new road usually must be given a new surface after a few years because "
      "of the large settlements.");
  p.AppendLine(gap);
  p.AppendLine(
      "The large deformations of a soil can not be caused by deformations of the particles "
      "themselves, because these particles are eroded pieces of rock, such as quartz, which are "
      "as stiff as the rock itself, with a modulus of elasticity of the order of magnitude of "
      "20 GPa.");
  p.AppendLine(gap);
  p.AppendLine(
      "The explanation of the large deformations of soils is that the arrangement of the "
      "particles changes, so that the shape and the size of the pore space change. This is "
      "confirmed by a test in which soil under water is shaken: the surface of the soil goes "
      "down, while the water level remains at the same height, so that the total volume "
      "remains constant.");
  p.AppendLine(gap);
  p.AppendLine(
      "If the theory that soil deformations consist of a rearrangement of the particles is "
      "accepted, it follows that the deformations are the sliding and rolling of particles "
      "over each other, caused by the forces transmitted in the contact points between the "
      "particles.");
  // The caret stays after the last character.
}

void TFH22::FormActivate() {
  model_.Activate();
  // Uses the model's interval as it stands after Activate; TimerTimer picks up any later change.
  Timer()->SetInterval(model_.Interval);
  SyncButton();
  FormPaint();
}

void TFH22::FormPaint() { ShowFigure(CylinderFigure(model_.Scene(AreaGlass()))); }

void TFH22::TimerTimer() {
  // Once the compaction is complete the timer runs on and draws nothing; the
  // tick that completes it still shows its last step.
  if (!model_.Tick()) return;
  // A zero interval from the model is never passed on, so the timer keeps its last pace. An
  // unchanged interval is not set again either.
  if (model_.Interval > 0 && Timer()->Interval() != model_.Interval)
    Timer()->SetInterval(model_.Interval);
  SyncButton();
  FormPaint();
}

void TFH22::SyncButton() {
  // Unlike H23, the button's shift comes from the model.
  SetCylinderButton(buttonShake_, model_.ButtonShift, model_.ButtonVisible, model_.ButtonEnabled);
}

void TFH22::ButtonShakeClick() {
  model_.Shake();
  // SyncButton is not called here, so the button's new state appears only at the next tick that
  // changes the model.
  FocusControl(ReturnButton());
}

bool TFH22::AtRest() const { return model_.AtRest(); }

std::unique_ptr<LessonForm> MakeFH22(const LessonEntry& entry) {
  return std::make_unique<TFH22>(entry);
}

}  // namespace kavenor
