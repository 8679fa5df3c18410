/*
 * Runs the numerical-consolidation lesson with the same isochrone animation as the consolidation
 * lesson, on its own IsochroneModel. The constructor fills the pane with the finite-difference
 * scheme, sets T to 0.001 over 40 depth intervals and asks for 20 ms ticks; FormActivate restarts
 * T from 0. Ticks and owed-tick batches raise T by 0.001 each and redraw only while T is below 10.
 */
#include "lessons/consolidation/H45.h"

#include "core/LayoutMetrics.h"
#include "core/LessonTimer.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH45::TFH45(const LessonEntry& entry) : LessonForm(entry) {
  ComposeTheory();
  model_.TimeFactor = 0.001;
  model_.PointCount = 40;
  Timer()->SetInterval(20);
}

void TFH45::FormActivate() { model_.Activate(); }

void TFH45::TimerTimer() {
  if (model_.Tick()) ShowIsochrone();
}

std::uint64_t TFH45::TakeOwedTicks(std::uint64_t owed) {
  if (model_.Advance(owed)) ShowIsochrone();
  return owed;
}

void TFH45::ShowIsochrone() {
  const int W = Layout().AreaWidth, H = Layout().AreaHeight;
  ShowFigure([m = model_, W, H](Canvas& c) { DrawIsochrone(c, m, W, H); });
}

void TFH45::ComposeTheory() {
  TheoryText& p = *RichEdit();
  constexpr PaneStyle G = PaneStyle::Greek;
  constexpr PaneStyle I = PaneStyle::Index;
  p.ResetPaneStyle();
  p.SetHeading("Numerical analysis of consolidation.");
  p.AppendLine("");
  p.AppendLine(" ");
  p.AppendPieces({"The process of one-dimensional consolidation can be ",
                  "analyzed numerically by a finite difference method. Using a forward ",
                  "finite difference in time and a central finite difference in z-direction ",
                  "this leads to the algorithm"});
  p.EndLine("");
  p.AppendPieces({"   p(z,t+", {"Dt) = p(z,t) +", G}});
  p.EndLine("");
  p.AppendPieces({"    ", "    ", {"a [p(z+", G}, {"Dz,t)-2p(z,t)+p(z-", G}, {"Dz,t)],", G}});
  p.EndLine("");
  p.AppendLine("where ");
  // Worked number: with cv Δt = 0.001 and Δz = 0.05, α is 0.001 / 0.0025 = 0.4, inside the stated
  // limit of 0.5.
  p.AppendPieces({"      ", {"a = c", G}, {"v ", I}, {"Dt/(", G}, {"Dz)².", G}});
  p.EndLine("");
  p.AppendPieces({"The process ", "is stable only if ", {"a < 0.5.", G}});
  p.EndLine("");
  p.AppendLine("");
  p.HomeCaret();
}

bool TFH45::AtRest() const { return model_.AtRest(); }

std::unique_ptr<LessonForm> MakeFH45(const LessonEntry& entry) {
  return std::make_unique<TFH45>(entry);
}

}  // namespace kavenor
