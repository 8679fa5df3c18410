/*
 * Shows the turning stress element with Mohr's circle, and a check box that stops and resumes the
 * turning. The constructor places the box, writes the theory pane and connects painting to
 * FormPaint. A 20 ms timer steps the model, and each tick redraws. An opening checks the box
 * again, re-enables the timer, resets the model and draws. WayOut disables the timer until the
 * next opening.
 */
#include "lessons/shear/H51.h"

#include "core/LessonTimer.h"
#include "core/TheoryText.h"

namespace kavenor {
namespace {

// The timer interval while the element turns; 0 holds it still.
constexpr int kTurningInterval = 20;

}  // namespace

TFH51::TFH51(const LessonEntry& entry) : LessonForm(entry) {
  const Button* back = ReturnButton();
  checkBox_ = AddCheckBox("CheckBox", "Rotation On/Off");
  // The box goes 40 pixels to the right of the return button, level with its top.
  checkBox_->SetGeometry(back->X() + back->Width() + 40, back->Y(), 121, 17);
  checkBox_->SetChecked(true);
  checkBox_->OnClick([this] { CheckBoxClick(); });

  composeTheory();
  ConnectPaint();
}

void TFH51::composeTheory() {
  TheoryText& pane = *RichEdit();
  pane.ResetPaneStyle();
  pane.SetHeading("Mohr's Circle.");
  pane.AppendLine(" ");

  // The index letters carry only the Garamond typeface; their size stays.
  constexpr PaneStyle G = PaneStyle::Greek;
  constexpr PaneStyle I = PaneStyle::GaramondFace;
  pane.AppendLine("In a plane the state of stress in a certain point ");
  pane.AppendPieces({"is defined by the quantities ",
                     {"s", G}, {"xx, ", I, 2},
                     {"s", G}, {"yy, ", I, 2},
                     {"s", G}, {"xy and ", I, 2},
                     {"s", G}, {"yx.  ", I, 2},
                     "The stresses on a pair of rotated planes can be ",
                     "determined from the conditions of equilibrium ",
                     "of an elementary triangle. "});
  pane.AppendLine(" ");

  pane.AppendLine("The stresses can be represented graphically using ");
  pane.AppendPieces({"Mohr", "'", "s circle. ",
                     "Two points located diametrically on the circle define ",
                     "the stress components on two perpendicular planes."});
  pane.AppendLine(" ");

  pane.AppendLine("In the figure it has been assumed that the horizontal ");
  pane.AppendPieces({"and vertical directions are the principal ",
                     "directions of stress. The major principal ",
                     "stress (", {"s", G}, {"1) acts in vertical direction, and ", I},
                     "its magnitude is 5 times the minor principal ",
                     "stress (", {"s", G}, {"3).", I}});
  pane.AppendLine(" ");

  pane.AppendLine(
      "Note that in soil mechanics the sign convention for stresses is opposite to the one "
      "usually applied in structural mechanics: compressive stresses are considered "
      "positive, and a shear stress is considered positive when it acts in the negative "
      "coordinate direction on a plane whose outward normal points in the positive "
      "coordinate direction.");
  // After all the text is appended, the caret goes back to the start of the pane.
  pane.HomeCaret();
}

void TFH51::FormActivate() {
  // This undoes an unchecked box left from an earlier visit and the disabling done in WayOut. The
  // interval is set again because unchecking left it at 0.
  checkBox_->SetChecked(true);
  Timer()->SetEnabled(true);
  Timer()->SetInterval(kTurningInterval);
  model_.Activate();
  FormPaint();
}

void TFH51::FormPaint() {
  // The model is copied into the callback, so the figure shows the angle as it was at this call.
  ShowFigure([m = model_](Canvas& c) { DrawMohr(c, m); });
}

void TFH51::TimerTimer() {
  model_.Tick();
  FormPaint();
}

void TFH51::WayOut() { Timer()->SetEnabled(false); }

void TFH51::CheckBoxClick() {
  // Unchecked, the timer stays enabled but delivers no ticks: the element
  // stands still at its angle and turns on from there when checked again.
  Timer()->SetInterval(checkBox_->Checked() ? kTurningInterval : 0);
}

std::unique_ptr<LessonForm> MakeFH51(const LessonEntry& entry) {
  return std::make_unique<TFH51>(entry);
}

}  // namespace kavenor
