/*
 * Runs the continuity lesson around an ApparatusModel. The constructor composes the theory text,
 * restarts the model, sets the timer interval and connects painting. Each timer tick, each batch
 * of owed ticks and each paint first updates the model with the drawing area's current height and
 * then redraws. Every redraw hands ShowFigure a lambda holding its own copy of the model, so a
 * figure shows the state at the moment it was requested. WayOut restarts the model.
 */
#include "lessons/flow/H33.h"

#include "core/LayoutMetrics.h"
#include "core/LessonTimer.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH33::TFH33(const LessonEntry& entry) : LessonForm(entry) {
  ComposeTheory();
  model_.Restart();
  // The drops move one pixel every 50 ms, whatever the stored interval.
  Timer()->SetInterval(50);
  ConnectPaint();
}

void TFH33::ComposeTheory() {
  constexpr PaneStyle G = PaneStyle::Greek;
  TheoryText& p = *RichEdit();
  p.ResetPaneStyle();
  p.SetHeading("Groundwater flow.");
  p.AppendLine(" ");
  p.AppendLine("The flow of a fluid through a ");
  p.AppendPieces({"porous medium is governed by two basic principles : ", "Darcy", "'",
                  "s law, and the principle of conservation ",
                  "of mass, expressed by the equation of continuity."});
  p.EndLine("");
  p.AppendLine("");
  p.AppendPieces({"In the case of a fluid flowing through a system with ",
                  "two different permeabilities continuity of the flow ",
                  "requires that the outflow from the first element is the ",
                  "inflow in the second element."});
  p.EndLine("");
  p.AppendLine("");
  p.AppendPieces({"In general the combination of Darcy", "'", "s law and ",
                  "the equation of continuity leads to a second order partial ",
                  "differential equation. In the case of a homogeneous porous ",
                  "medium this is Laplace", "'", "s equation,"});
  p.AppendLine("   ");
  // Every piece of Laplace's equation is a pair that carries the Greek pane style, where the lists
  // above pass plain strings.
  p.AppendPieces({{"d²h/", G}, {"dx² + ", G}, {"d²h/", G}, {"dy² + ", G}, {"d²h/", G},
                  {"dz² = 0.", G}});
  p.HomeCaret();
}

void TFH33::ShowApparatus() {
  const LayoutMetrics& m = Layout();
  // The init-capture copies model_ into the lambda, so ticks that come later cannot change a
  // figure that has already been handed over. Width and height are copied from the layout in the
  // same way.
  ShowFigure([model = model_, w = m.AreaWidth, h = m.AreaHeight](Canvas& c) {
    DrawApparatus(c, model, w, h);
  });
}

void TFH33::TimerTimer() {
  model_.Tick(Layout().AreaHeight);
  ShowApparatus();
}

// Once the vessel is full and the stream has run dry, ticks change nothing.
bool TFH33::AtRest() const { return model_.AtRest(Layout().AreaHeight); }

// All owed ticks go to the model in one Advance call, followed by a single redraw rather than one
// per tick. Returning `owed` unchanged reports every owed tick as taken.
std::uint64_t TFH33::TakeOwedTicks(std::uint64_t owed) {
  model_.Advance(owed, Layout().AreaHeight);
  ShowApparatus();
  return owed;
}

// A paint settles the model at the current area height before drawing, so the picture matches the
// present size of the area.
void TFH33::FormPaint() {
  model_.Settle(Layout().AreaHeight);
  ShowApparatus();
}

void TFH33::WayOut() { model_.Restart(); }

std::unique_ptr<LessonForm> MakeFH33(const LessonEntry& entry) {
  return std::make_unique<TFH33>(entry);
}

}  // namespace kavenor
