/*
 * Runs the limit analysis lesson window. The constructor fills the theory pane and hooks painting.
 * Activation restarts the load model and sets the timer interval. Each timer tick, or each batch
 * of owed ticks, redraws only when the model reports a change.
 */
#include "lessons/foundations/H71.h"

#include "core/LayoutMetrics.h"
#include "core/LessonTimer.h"
#include "core/TheoryText.h"

namespace kavenor {

namespace {
constexpr int kLoadInterval = 200;  // ms per load step once the lesson is open
}  // namespace

TFH71::TFH71(const LessonEntry& entry) : LessonForm(entry) {
  ComposeTheory();
  ConnectPaint();
}

void TFH71::ComposeTheory() {
  TheoryText& pane = *RichEdit();
  pane.ResetPaneStyle();
  pane.SetHeading("Limit Analysis");
  pane.AppendLine(" ");
  pane.AppendLine(
      "The theory of plasticity provides a theoretical basis for the determination of a lower "
      "limit or an upper limit of the failure load of a soil mass, that is the maximum load "
      "that the soil can possibly carry.");
  pane.AppendLine(" ");
  pane.AppendLine(
      "Roughly speaking a lower limit is obtained by giving priority to the conditions of "
      "equilibrium. Such a lower limit is a safe value: the real failure load is at least as "
      "large. An upper limit is obtained by giving priority to the failure mechanism. Such an "
      "upper limit is an unsafe value: the real failure load is not larger, and may well be "
      "smaller.");
  pane.AppendLine(" ");
  pane.AppendLine(
      "Many procedures for the analysis of the safety of a soil mass start from an assumed "
      "failure mechanism, often with circular slip surfaces, and then try to satisfy the "
      "conditions of equilibrium as well as possible, giving priority to the equilibrium of the "
      "failure mode itself and to vertical equilibrium. In such cases it cannot be said whether "
      "the calculated limit load lies on the safe side or on the unsafe side. These methods are "
      "very well suited, however, to compare various failure mechanisms.");
  // The caret stays after the last character of the text.
}

void TFH71::FormActivate() {
  model_.Activate();
  Timer()->SetInterval(kLoadInterval);
}

void TFH71::FormPaint() { Draw(); }

void TFH71::TimerTimer() {
  // Tick's result serves as a flag, so a step that changed nothing leaves the picture as it is.
  if (model_.Tick()) Draw();
}

std::uint64_t TFH71::TakeOwedTicks(std::uint64_t owed) {
  // All owed ticks go to Advance in one call, and one redraw covers the whole batch.
  if (model_.Advance(owed)) Draw();
  // The full count is reported as taken, whatever Advance returned.
  return owed;
}

void TFH71::Draw() {
  const LayoutMetrics& m = Layout();
  // The model and the area size are captured by value, so later ticks cannot alter a figure
  // already handed over.
  ShowFigure([model = model_, w = m.AreaWidth, h = m.AreaHeight](Canvas& canvas) {
    DrawLimitAnalysis(canvas, model, w, h);
  });
}

std::unique_ptr<LessonForm> MakeFH71(const LessonEntry& entry) {
  return std::make_unique<TFH71>(entry);
}

}  // namespace kavenor
