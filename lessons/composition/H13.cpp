/*
 * Runs the volumetric weight lesson like the density lesson, but without a button. Activation
 * restarts the volume model, sets the timer to its interval and draws. Each tick that changes the
 * model may take over a new positive interval, then redraws. No paint handler is connected, so the
 * figure appears only through activation and ticks. AtRest passes the model's state to the base
 * form.
 */
#include "lessons/composition/H13.h"

#include "lessons/composition/CylinderWindow.h"
#include "core/LessonTimer.h"
#include "core/TheoryText.h"

namespace kavenor {

// Only the theory text is written here; the model starts its fill on the first activation.
TFH13::TFH13(const LessonEntry& entry) : LessonForm(entry) { ComposeTheory(); }

void TFH13::ComposeTheory() {
  TheoryText& p = *RichEdit();
  p.ResetPaneStyle();
  p.SetHeading("Volumetric weigth of soil particles.");
  p.AppendLine(" ");
  p.AppendLine(
      "The volumetric weight (or unit weight) of soil particles can be determined by carefully "
      "sprinkling a handful of particles in a measuring glass, originally filled with some "
      "water.");
  p.AppendLine(" ");
  p.AppendLine(
      "If no air is entrapped during the sprinkling, the total volume of the particles is shown "
      "by the rise of the water level in the glass. This is the principle of Archimedes, who is "
      "said to have cried \"Eureka !\" when he found it. The total weight of the particles "
      "follows from the increase of the weight of the glass, and the volumetric weight of the "
      "particles is the ratio of their weight and their volume.");
  p.AppendLine(" ");
  p.AppendLine(
      "In the test the porosity (or the void ratio) of the soil can also be determined, because "
      "the level of the sand in the glass shows the total volume of the particles and the "
      "pores. The volume of the pores is this total volume minus the volume of the particles, "
      "which is given by the rise of the water level. The porosity is the volume of the pores "
      "divided by the total volume, and the void ratio is the volume of the pores divided by "
      "the volume of the particles.");
  // The caret stays after the last character.
}

void TFH13::FormActivate() {
  model_.Activate();
  // This is read after Activate, so the timer uses the interval of the restarted fill.
  Timer()->SetInterval(model_.Interval);
  ShowCylinder();
}

void TFH13::TimerTimer() {
  // A tick that changes nothing would draw the picture already shown.
  if (!model_.Tick()) return;
  // A zero or negative interval is ignored, and an interval equal to the timer's is not set again.
  if (model_.Interval > 0 && Timer()->Interval() != model_.Interval)
    Timer()->SetInterval(model_.Interval);
  ShowCylinder();
}

void TFH13::ShowCylinder() {
  // The scene is worked out for the drawing area's glass, and the figure captures it as it stands
  // now.
  ShowFigure(CylinderFigure(model_.Scene(AreaGlass())));
}

bool TFH13::AtRest() const { return model_.AtRest(); }

std::unique_ptr<LessonForm> MakeFH13(const LessonEntry& entry) {
  return std::make_unique<TFH13>(entry);
}

}  // namespace kavenor
