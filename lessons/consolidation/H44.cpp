/*
 * Runs the consolidation lesson as an animation of one IsochroneModel. The constructor fills the
 * theory pane, sets T to 0.001 over 40 depth intervals and asks for 20 ms ticks; FormActivate
 * resets T to 0 at each showing. Each tick, or each batch of owed ticks, raises T and recomputes
 * the pressures, and when T moved it hands a drawing to ShowFigure. From T = 10 on, AtRest reports
 * the model still. Going from 0 to 10 in steps of 0.001 takes about 10 000 ticks, some 200 seconds
 * at the 20 ms interval.
 */
#include "lessons/consolidation/H44.h"

#include "core/LayoutMetrics.h"
#include "core/LessonTimer.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH44::TFH44(const LessonEntry& entry) : LessonForm(entry) {
  ComposeTheory();
  model_.TimeFactor = 0.001;
  model_.PointCount = 40;
  Timer()->SetInterval(20);
}

void TFH44::FormActivate() { model_.Activate(); }

void TFH44::TimerTimer() {
  if (model_.Tick()) ShowIsochrone();
}

std::uint64_t TFH44::TakeOwedTicks(std::uint64_t owed) {
  // Advance computes the pressures once, however many ticks are owed. Every owed tick is reported
  // as taken, including those past T = 10 that change nothing.
  if (model_.Advance(owed)) ShowIsochrone();
  return owed;
}

void TFH44::ShowIsochrone() {
  const int W = Layout().AreaWidth, H = Layout().AreaHeight;
  // The model is captured by value, so the figure shows the pressures of this moment even if later
  // ticks change model_ before it is drawn.
  ShowFigure([m = model_, W, H](Canvas& c) { DrawIsochrone(c, m, W, H); });
}

void TFH44::ComposeTheory() {
  TheoryText& p = *RichEdit();
  constexpr PaneStyle I = PaneStyle::Index;
  constexpr PaneStyle G = PaneStyle::Greek;
  p.ResetPaneStyle();
  p.SetHeading("Consolidation.");
  p.AppendLine("");
  p.AppendLine(" ");
  p.AppendPieces({"Consolidation is the name given to the process of ",
                  "deformation of saturated soils of low permeability, in which the ",
                  "deformation is retarded by the outflow of pore water."});
  p.EndLine("");
  p.AppendLine("");
  p.AppendLine("The differential equation for one-dimensional consolidation is :");
  p.AppendPieces({"   ", {"dp/", G}, {"dt=c", G}, {"v ", I}, {"d²p/", G}, {"dz²,", G}});
  p.EndLine("");
  p.AppendPieces({"where c", {"v is the consolidation coefficient, defined by", I}});
  p.EndLine("");
  p.AppendPieces({"   c", {"v = k/m", I}, {"v", I}, {"g", G}, {"w.", I}});
  p.EndLine("");
  p.AppendLine("k is the permeability of the soil,");
  p.AppendPieces({"m", {"v is the compressibility of the soil,", I}});
  p.EndLine("");
  p.AppendPieces({{"g", G}, {"w is the volumetric weight of the pore water.", I}});
  p.EndLine("");
  p.AppendLine(" ");
  p.AppendLine(
      "The initial values of the pore pressures must be determined separately. When a clay "
      "layer is loaded instantaneously, no water can be expelled from it at the moment of "
      "loading, because its permeability is so low that the outflow of pore water takes time. "
      "If the pore water may be considered incompressible, the volume of the soil cannot "
      "change at that moment, and therefore the vertical effective stress cannot change "
      "either. The initial pore pressure is then equal to the difference of the total stress "
      "and the effective stress: the full increment of the load is carried by the pore "
      "water.");
  p.HomeCaret();
}

bool TFH44::AtRest() const { return model_.AtRest(); }

std::unique_ptr<LessonForm> MakeFH44(const LessonEntry& entry) {
  return std::make_unique<TFH44>(entry);
}

}  // namespace kavenor
