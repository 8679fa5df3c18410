/*
 * Runs the Darcy lesson window by bringing the apparatus model up to date on each timer tick, each
 * batch of owed ticks and each repaint, then handing a copy of it to ShowFigure for DrawApparatus.
 * The model's Settle, reached through Tick or called directly from FormPaint, starts the stream
 * from an empty vessel whenever it is not ready. WayOut therefore only clears the ready flag, and
 * the next tick or repaint does the rest.
 */
#include "lessons/flow/H31.h"

#include "core/LayoutMetrics.h"
#include "core/LessonTimer.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH31::TFH31(const LessonEntry& entry) : LessonForm(entry) {
  ComposeTheory();
  // With FlowReady cleared, the first tick or repaint sets the drops to their start heights and
  // empties the vessel.
  model_.Restart();
  // The drops move one pixel every 50 ms, whatever the stored interval.
  Timer()->SetInterval(50);
  ConnectPaint();
}

void TFH31::ComposeTheory() {
  TheoryText& p = *RichEdit();
  p.ResetPaneStyle();
  p.SetHeading("Groundwater flow.");
  p.AppendLine(" ");
  p.AppendLine("The flow of a fluid through a ");
  p.AppendPieces({"porous medium can be described by Darcy", "'", "s law,"});
  p.AppendLine("   q");
  p.AppendPieces({{"x = - k ", PaneStyle::Index}, {"dh/", PaneStyle::Greek},
                  {"dx, ", PaneStyle::Greek}});
  p.AppendLine("   q");
  p.AppendPieces({{"y = - k ", PaneStyle::Index}, {"dh/", PaneStyle::Greek},
                  {"dy, ", PaneStyle::Greek}});
  p.AppendLine("   q");
  p.AppendPieces({{"z = - k ", PaneStyle::Index}, {"dh/", PaneStyle::Greek},
                  {"dz. ", PaneStyle::Greek}});
  p.AppendLine("The groundwater head h is the sum of ");
  p.AppendPieces({"elevation head and pressure head,"});
  p.AppendLine("   h = z + p/");
  p.AppendPieces({{"g", PaneStyle::Greek}, {"w.", PaneStyle::Index}});
  p.AppendLine("The permeability coefficient k ");
  p.AppendPieces({"depends upon the properties of the porous material, and of the fluid,"});
  p.AppendLine("   k = ");
  p.AppendPieces({{"kg", PaneStyle::Greek, 2}, {"w/", PaneStyle::Index},
                  {"m.", PaneStyle::Greek}});
  p.AppendLine("The intrinsic permeability ");
  p.AppendPieces({{"k is proportional to the square ", PaneStyle::Greek},
                  "of the particle diameter d."});
  p.HomeCaret();
}

void TFH31::ShowApparatus() {
  const LayoutMetrics& m = Layout();
  // The lambda captures the model by value along with the area size, so the figure is drawn from
  // the state at this call.
  ShowFigure([model = model_, w = m.AreaWidth, h = m.AreaHeight](Canvas& c) {
    DrawApparatus(c, model, w, h);
  });
}

void TFH31::TimerTimer() {
  model_.Tick(Layout().AreaHeight);
  ShowApparatus();
}

// Once the vessel is full and the stream has run dry, ticks change nothing.
bool TFH31::AtRest() const { return model_.AtRest(Layout().AreaHeight); }

std::uint64_t TFH31::TakeOwedTicks(std::uint64_t owed) {
  model_.Advance(owed, Layout().AreaHeight);
  ShowApparatus();
  // Advance has applied every owed tick, so all of them are reported as taken.
  return owed;
}

void TFH31::FormPaint() {
  // Settle rather than Tick: a repaint can start the stream and send back drops at the bottom, but
  // it moves nothing down.
  model_.Settle(Layout().AreaHeight);
  ShowApparatus();
}

void TFH31::WayOut() { model_.Restart(); }

std::unique_ptr<LessonForm> MakeFH31(const LessonEntry& entry) {
  return std::make_unique<TFH31>(entry);
}

}  // namespace kavenor
