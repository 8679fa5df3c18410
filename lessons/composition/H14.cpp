/*
 * Runs the water content lesson around one WaterContentModel built from the drawing area's
 * geometry. Paint and activation both wet the sample afresh, draw it and set the timer to the
 * heater interval. Each tick then lets the model dry specks while the heater is on, and redraws
 * only when the picture may have changed. The heater button and the way back to the menu only flip
 * HeaterOn, so a heater switched on stays on through repaints until the window is left.
 */
#include "lessons/composition/H14.h"

#include "core/LayoutMetrics.h"
#include "core/LessonTimer.h"
#include "core/TheoryText.h"

namespace kavenor {
namespace {

// The interval the wet sample sets for the heater (the timer runs it at its
// shortest interval).
constexpr int kHeaterInterval = 1;

// The geometry comes from the drawing area's position and size; the model sizes its speck grid
// from it once, at construction.
WaterContentGeometry standardGeometry() {
  const LayoutMetrics& m = Layout();
  return WaterContentLayout(m.AreaLeft, m.AreaTop, m.AreaWidth, m.AreaHeight);
}

}  // namespace

// model_ is built from the layout before the body runs, so its grid is fixed for the window's
// lifetime.
TFH14::TFH14(const LessonEntry& entry) : LessonForm(entry), model_(standardGeometry()) {
  Timer()->SetName("Timer1");
  buttonHeater_ = AddPushButton("ButtonHeater", "Heater ON");
  // Placed by the window's outer size, as every layout rule is.
  const LayoutMetrics& m = Layout();
  // For a form 880 wide and 660 high, the button's left is 880/5 - 880/44 = 176 - 20 = 156 and its
  // top is 330 - 33 = 297.
  buttonHeater_->SetGeometry(m.FormWidth / 5 - m.FormWidth / 44,
                             m.FormHeight / 2 - m.FormHeight / 20, 75, 25);
  buttonHeater_->OnClick([this] { ButtonHeaterClick(); });
  ComposeTheory();
  ConnectPaint();
}

void TFH14::ComposeTheory() {
  TheoryText& p = *RichEdit();
  p.ResetPaneStyle();
  p.SetHeading("Water content.");
  p.AppendLine(" ");
  p.AppendLine(
      "The water content of a soil sample is defined as the ratio of the weight of the water "
      "and the weight of the particles. It can be determined by weighing a sample in its "
      "natural state, and then weighing it again after the water has evaporated, for instance "
      "by drying it in an oven. The temperature in the oven must not be so high that particles "
      "such as peat are burned, but it must be high enough to let all the free water "
      "evaporate. ");
  p.AppendLine(" ");
  p.AppendLine(
      "If the volume of the original sample is known, the porosity can also be determined, "
      "using the unit weight of the particles (see Lesson 3). The weight of the particles "
      "divided by their unit weight gives the volume of the particles, and the volume of the "
      "pores is the total volume minus the volume of the particles.");
  p.AppendLine(" ");
  p.AppendLine(
      "Even the degree of saturation can be determined, because the volume of the water follows "
      "from its weight, with a unit weight of water of 10 kN/m³. The degree of saturation is "
      "the volume of the water divided by the volume of the pores. Because these values are "
      "found by subtracting and dividing measured quantities, the result may be rather "
      "inaccurate.");
  // The caret stays after the last line.
}

void TFH14::ShowSample() {
  const LayoutMetrics& m = Layout();
  // The figure holds a copy of the model and is placed at the drawing area's corner, matching the
  // window coordinates the bitmap is drawn in.
  ShowFigure([model = model_](Canvas& c) { DrawWaterContent(c, model); },
             Point{m.AreaLeft, m.AreaTop});
}

void TFH14::ShowWetSample() {
  // Wet reseeds, lays 2000 fresh water specks and clears Hot, but leaves HeaterOn, so a heater
  // that is on dries the new sample again.
  model_.Wet();
  ShowSample();
  // The interval is set on every wetting, heater on or not; with the heater off, Tick returns
  // false and nothing is drawn.
  Timer()->SetInterval(kHeaterInterval);
}

void TFH14::TimerTimer() {
  // Redraws only when Tick reports a possible change; once every reachable pixel is dry, ticks no
  // longer redraw.
  if (model_.Tick()) ShowSample();
}

// Only the flag is set; the next tick turns the plate red and starts the drying.
void TFH14::ButtonHeaterClick() { model_.HeaterOn = true; }

void TFH14::WayOut() { model_.HeaterOn = false; }

// With the heater off a tick does nothing (on the way back it is switched off).
bool TFH14::AtRest() const { return !model_.HeaterOn; }

std::unique_ptr<LessonForm> MakeFH14(const LessonEntry& entry) {
  return std::make_unique<TFH14>(entry);
}

}  // namespace kavenor
