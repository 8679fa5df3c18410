/*
 * Runs the triaxial test window. Activation resets the model, sets a 100 ms timer, rewrites the
 * pane's first lines and draws. "Next " only advances the model; the matching pane line is
 * appended at the next drawing, after the picture, from the model's pending lines.
 */
#include "lessons/shear/H53.h"

#include "core/LessonTimer.h"
#include "core/Rounding.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH53::TFH53(const LessonEntry& entry)
    : LessonForm(entry), model_(Layout().AreaHeight) {
  const LayoutMetrics& m = Layout();
  buttonNext_ = AddPushButton("ButtonNext", "Next ");
  // Centred under the figure, 10 pixels below 1.5 area heights: with AreaTop 20 and AreaHeight 300
  // its top is at 480.
  buttonNext_->SetGeometry(m.AreaLeft + (m.AreaWidth - m.ButtonWidth) / 2,
                           m.AreaTop + nearest(1.5L * m.AreaHeight) + 10, m.ButtonWidth,
                           m.ButtonHeight);
  buttonNext_->OnClick([this] { ButtonNextClick(); });
  composeTheory();
}

void TFH53::composeTheory() {
  TheoryText& pane = *RichEdit();
  pane.ResetPaneStyle();
  pane.SetHeading("Triaxial test.");
  pane.AppendLine(" ");
  pane.AppendLine("The phases of a triaxial test are : ");
  pane.AppendLine(" ");
  pane.AppendLine("1. Placement of the bottom plate.");
  // The phase lines follow below as the test goes on; the caret stays at the end.
}

void TFH53::FormActivate() {
  model_.Activate();
  Timer()->SetInterval(100);
  composeTheory();
  drawApparatus();
}

void TFH53::TimerTimer() {
  model_.Tick();
  drawApparatus();
}

// Nothing is drawn here; the next tick's drawing shows the new part and its line.
void TFH53::ButtonNextClick() { model_.Next(); }

void TFH53::drawApparatus() {
  ShowFigure([m = model_](Canvas& c) { DrawTriaxial(c, m); });
  for (const std::string& line : model_.TakePendingLines())
    RichEdit()->AppendLine(line);
}

std::unique_ptr<LessonForm> MakeFH53(const LessonEntry& entry) {
  return std::make_unique<TFH53>(entry);
}

}  // namespace kavenor
