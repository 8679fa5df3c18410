/*
 * Runs the quicksand lesson window, whose Start button under the drawing area hands the area
 * height to the model. Each timer tick then advances the model for that height, places the button
 * under the area again, and redraws a copy of the model through DrawQuicksand. The constructor
 * draws once so the window is not blank before the first tick. WayOut restarts the model and draws
 * again, so the next opening shows the start.
 */
#include "lessons/flow/H32.h"

#include "core/LayoutMetrics.h"
#include "core/LessonTimer.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH32::TFH32(const LessonEntry& entry) : LessonForm(entry) {
  startButton_ = AddPushButton("StartButton", "Start");
  startButton_->OnClick([this] { StartButtonClick(); });
  // The button is placed from the current layout here, and again on every tick, so a change in
  // Layout() reaches it by the next tick.
  PlaceStartButton();
  ComposeTheory();
  // The reservoir rises one pixel every 500 ms, whatever the stored interval.
  Timer()->SetInterval(500);
  // Until the first tick the window shows the sand at rest rather than an
  // empty drawing area.
  ShowQuicksand();
}

void TFH32::ComposeTheory() {
  // Short names for the two styles that the formula pieces below use again and again.
  constexpr PaneStyle G = PaneStyle::Greek;
  constexpr PaneStyle I = PaneStyle::Index;
  TheoryText& p = *RichEdit();
  p.ResetPaneStyle();
  p.SetHeading("Quicksand.");
  p.AppendLine(" ");
  p.AppendLine("A soil can be brought to liquefaction by ");
  p.AppendPieces({"an upward flow of groundwater. If the thickness of the sand ",
                  "in the container in the figure is D, the total stress at the ", "bottom is :"});
  p.AppendLine("   ");
  p.AppendPieces({{"s = ", G}, {"gD.", G}});
  p.AppendLine("The pore water pressure is :");
  p.AppendLine("   p = ");
  p.AppendPieces({{"g", G}, {"w(D+h),", I}});
  p.AppendLine("where h is the level of the ");
  p.AppendPieces({"water in the water reservoir above the top of the sand. ",
                  "The effective stress at the bottom of the sand is :"});
  p.AppendLine("   ");
  p.AppendPieces({{"s", G}, "'", " = ", {"s-p = (", G}, {"g-", G}, {"g", G}, {"w)D-", I},
                  {"g", G}, {"wh.", I}});
  p.AppendLine("This is zero when");
  p.AppendLine("   h = D(");
  p.AppendPieces({{"g-", G}, {"g", G}, {"w)/", I}, {"g", G}, {"w.", I}});
  p.AppendLine("When the effective stress is ");
  p.AppendPieces({"zero the soil can not carry any load. It behaves as a heavy ",
                  "fluid, with unit weight ", {"g. A human being ", G},
                  "standing on the soil will sink into ",
                  "the liquefied sand (and float in the heavy fluid)."});
  p.HomeCaret();
}

void TFH32::PlaceStartButton() {
  const LayoutMetrics& m = Layout();
  startButton_->SetGeometry(m.AreaLeft + m.AreaWidth / 2 - m.ButtonWidth / 2,
                            m.AreaTop + m.AreaHeight + 20, m.ButtonWidth, m.ButtonHeight);
}

void TFH32::ShowQuicksand() {
  const LayoutMetrics& m = Layout();
  // The lambda captures the model by value along with the area size, so the figure is drawn from
  // the state at this call.
  ShowFigure([model = model_, w = m.AreaWidth, h = m.AreaHeight](Canvas& c) {
    DrawQuicksand(c, model, w, h);
  });
}

// The click only starts the model at the current area height; the timer, already running, makes
// the change show.
void TFH32::StartButtonClick() { model_.Start(Layout().AreaHeight); }

void TFH32::TimerTimer() {
  model_.Tick(Layout().AreaHeight);
  PlaceStartButton();
  ShowQuicksand();
}

void TFH32::WayOut() {
  // Without the redraw, the next opening would show the picture the lesson was left with, since
  // the window has no paint handler.
  model_.Restart();
  // The next opening shows the lesson back at its start, not the picture it
  // was left with.
  ShowQuicksand();
}

std::unique_ptr<LessonForm> MakeFH32(const LessonEntry& entry) {
  return std::make_unique<TFH32>(entry);
}

}  // namespace kavenor
