/*
 * Runs the cone penetration lesson window around one ConePenetrationModel, sized to the layout
 * area at construction. Activation starts a new test and then calls FormPaint. FormPaint restarts
 * the push of the current rod, sets the timer to the interval Restart returns, and shows the site.
 * Each timer tick advances the model and, while the test runs, adopts the interval that step asks
 * for and redraws. Once Tick returns nothing, the timer and the picture stay as they were.
 */
#include "lessons/foundations/H74.h"

#include "core/LessonTimer.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH74::TFH74(const LessonEntry& entry)
    : LessonForm(entry), model_(Layout().AreaWidth, Layout().AreaHeight) {
  TheoryText& pane = *RichEdit();
  pane.ResetPaneStyle();
  pane.SetHeading("Cone Penetration Test.");
  pane.AppendLine(" ");
  pane.AppendLine(
      "The cone penetration test (CPT) is a field test to determine the bearing capacity of a "
      "soil layer below the soil surface. In this test a number of steel rods is pushed into "
      "the ground, with a cone at the tip of the lowest rod. The rods are usually 1 m long, and "
      "their diameter is usually 3.57 cm, so that the area of the cone is 10 cm². The basic "
      "idea of the test is that the stress on the cone at failure, measured while the cone "
      "moves into the soil, does not depend on the size of the instrument. For a foundation "
      "pile of any diameter the stress at failure is therefore equal to the penetration "
      "resistance of the cone, so that the failure load of a pile can easily be calculated "
      "from the CPT-value.");
  pane.AppendLine(" ");
  pane.AppendLine(
      "It is also possible to measure the friction resistance along the sleeve of the cone, "
      "just above its point. This sleeve friction gives an indication of the friction "
      "resistance that may be expected along the shaft of a foundation pile.");
  pane.AppendLine(" ");
  pane.AppendLine(
      "The CPT can also be used to determine the mechanical properties of the soil, especially "
      "its strength parameters. For this purpose the cone resistance is related to these "
      "properties by theoretical or empirical correlations.");
  // The caret stays after the last character.
}

void TFH74::FormActivate() {
  // Activate has to come first: Restart resets only the push of the current rod, not the rod count
  // or the pile.
  model_.Activate();
  FormPaint();
}

void TFH74::FormPaint() {
  Timer()->SetInterval(model_.Restart());
  ShowTestSite();
}

void TFH74::TimerTimer() {
  const std::optional<int> interval = model_.Tick();
  // Before the first activation or after the end nothing changed, so the interval and the picture
  // are left alone.
  if (!interval) return;
  Timer()->SetInterval(*interval);
  ShowTestSite();
}

void TFH74::ShowTestSite() {
  // The figure gets a copy of the model, so later ticks cannot change a picture already shown.
  ShowFigure([m = model_](Canvas& c) { DrawTestSite(c, m); });
}

std::unique_ptr<LessonForm> MakeFH74(const LessonEntry& entry) {
  return std::make_unique<TFH74>(entry);
}

}  // namespace kavenor
