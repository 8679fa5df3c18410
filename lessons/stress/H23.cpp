/*
 * Runs the rising-water lesson. A RisingWaterModel holds the state of the cylinder, and the form
 * forwards activation, ticks and the Fill click to it. Each activation sets the timer to the fixed
 * kRiseInterval, and ticks never change it. A tick that changes the model updates the button and
 * repaints; any other tick draws nothing.
 */
#include "lessons/stress/H23.h"

#include "lessons/composition/CylinderWindow.h"
#include "core/LessonTimer.h"
#include "core/TheoryText.h"

namespace kavenor {
namespace {

// For example, the 80-pixel rise at one pixel a tick takes 80 × 10 = 800 ms.
constexpr int kRiseInterval = 10;  // ms a pixel of rise

}  // namespace

TFH23::TFH23(const LessonEntry& entry) : LessonForm(entry) {
  buttonFill_ = MakeCylinderButton(AddPushButton("ButtonFill", "Fill"));
  buttonFill_->OnClick([this] { ButtonFillClick(); });
  ComposeTheory();
  ConnectPaint();
}

void TFH23::ComposeTheory() {
  TheoryText& p = *RichEdit();
  p.ResetPaneStyle();
  p.SetHeading("Deformation of soft soils.");
  p.AppendLine(" ");
  p.AppendLine(
      "The commonly accepted theory of soil deformations is that they are caused by the forces "
      "transmitted between the particles, and that they consist of the sliding and rolling of "
      "particles over each other.");
  p.AppendLine("");  // ends the paragraph's line
  p.AppendLine("");  // an empty line
  p.AppendLine(
      "This means that just increasing the pressure of the fluid in the pores will not lead to "
      "appreciable deformations, even though the average stress in the particles increases by "
      "the same amount, because the concentrated forces in the contact points between the "
      "particles do not change.");
  p.AppendLine("");
  p.AppendLine(
      "This is confirmed by a test in which the water level in a container with soil under "
      "water is increased. The total stress and the pore pressure then both increase by the "
      "same amount, the effective stress remains the same, and there are practically no "
      "deformations.");
  // The last line is ended; the caret stays after it.
}

void TFH23::FormActivate() {
  model_.Activate();
  // This runs on every activation; unlike H22, the pace does not come from the model.
  Timer()->SetInterval(kRiseInterval);
  SyncButton();
  FormPaint();
}

void TFH23::FormPaint() { ShowFigure(CylinderFigure(model_.Scene(AreaGlass()))); }

void TFH23::TimerTimer() {
  // A tick that changes nothing would draw the picture already shown.
  if (!model_.Tick()) return;
  SyncButton();
  FormPaint();
}

void TFH23::SyncButton() {
  // The button never shifts: its offset is always 0.
  SetCylinderButton(buttonFill_, 0, model_.ButtonVisible, model_.ButtonEnabled);
}

void TFH23::ButtonFillClick() {
  model_.Fill();
  // As in H22, the button shows its new state only after the next tick that changes the model.
  FocusControl(ReturnButton());
}

bool TFH23::AtRest() const { return model_.AtRest(); }

std::unique_ptr<LessonForm> MakeFH23(const LessonEntry& entry) {
  return std::make_unique<TFH23>(entry);
}

}  // namespace kavenor
