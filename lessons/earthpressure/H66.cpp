/*
 * Sheet pile wall lesson. The theory is written once, then a model is stepped by a 500 ms timer,
 * and each tick that changes the model redraws the sheet pile picture. The picture itself takes
 * only the area size, so every step draws the same figure.
 */
#include "lessons/earthpressure/H66.h"

#include "core/LayoutMetrics.h"
#include "core/LessonTimer.h"
#include "core/TheoryText.h"

namespace kavenor {

namespace {
constexpr int kStepInterval = 500;  // ms
}  // namespace

TFH66::TFH66(const LessonEntry& entry) : LessonForm(entry) {
  ComposeTheory();
  ConnectPaint();
  // Called after ConnectPaint so that the first picture is shown at creation.
  FormPaint();
}

void TFH66::Restart() {
  model_.Reset();
  Timer()->SetInterval(kStepInterval);
  Draw();
}

void TFH66::TimerTimer() {
  // There is no redraw when the tick leaves the model unchanged.
  if (model_.Tick()) Draw();
}

std::uint64_t TFH66::TakeOwedTicks(std::uint64_t owed) {
  if (model_.Advance(owed)) Draw();
  // All owed ticks are consumed at once, with at most one redraw.
  return owed;
}

void TFH66::Draw() {
  const LayoutMetrics& m = Layout();
  // Only the area size is captured; the model's step does not reach the drawing.
  ShowFigure([w = m.AreaWidth, h = m.AreaHeight](Canvas& c) { DrawSheetPileWall(c, w, h); });
}

void TFH66::ComposeTheory() {
  TheoryText& p = *RichEdit();
  p.ResetPaneStyle();
  p.SetHeading("Sheet pile walls.");
  p.AppendLine(" ");
  p.AppendLine("The pressure distributions at a sheet pile wall, in its ultimate ");
  p.AppendPieces({"state of equilibrium, are usually calculated by assuming that the lateral ",
                  "pressures are in the active state on the high side of the wall, and in the ",
                  "passive state on the lower side, over the ",
                  "entire length of the wall."});
  p.AppendLine(" ");
  p.AppendLine("The lateral stresses can be calculated using the following procedure :");
  p.AppendLine("1. Calculate the vertical total stress.");
  p.AppendLine("2. Determine the pore water pressure.");
  p.AppendLine(
      "3. Determine the vertical effective stress, by subtracting the pore water pressure from "
      "the vertical total stress.");
  p.AppendLine(
      "4. Determine the horizontal effective stress, using the active or passive stress "
      "coefficient.");
  p.AppendLine(
      "5. Determine the horizontal total stress, by adding the pore water pressure to the "
      "horizontal effective stress.");
  p.HomeCaret();
}

std::unique_ptr<LessonForm> MakeFH66(const LessonEntry& entry) {
  // Factory for the lesson entry; the caller owns the returned window.
  return std::make_unique<TFH66>(entry);
}

}  // namespace kavenor
