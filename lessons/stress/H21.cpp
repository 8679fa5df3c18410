/*
 * Builds the effective-stress lesson. The constructor lays out the cross-section for the drawing
 * area, adds an empty picture control, writes the theory text and connects painting. Each paint
 * scatters new water dots and draws the figure from a copy of the model. The geometry is computed
 * only once, at construction, so the dots change on every repaint but their bounds do not.
 */
#include "lessons/stress/H21.h"

#include "core/LayoutMetrics.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH21::TFH21(const LessonEntry& entry) : LessonForm(entry) {
  const LayoutMetrics& m = Layout();
  // Computed from the layout as it stands now; FormPaint reuses it and never recomputes it.
  model_.Geometry = EffectiveStressLayout(m.AreaLeft, m.AreaTop, m.AreaWidth, m.AreaHeight);
  // An empty picture control: it paints nothing, so the drawing under it
  // shows through.
  image_ = AddPicture("Image");
  image_->SetGeometry(16, 48, 249, 145);
  ComposeTheory();
  ConnectPaint();
}

void TFH21::FormPaint() {
  // The scatter comes before the capture, so the figure gets this paint's dots. The lambda copies
  // the whole model, so a later scatter cannot change a figure already handed over.
  model_.Scatter();
  const LayoutMetrics& m = Layout();
  // The bitmap covers the area and its outline and is placed at the area's top-left corner, in
  // window coordinates.
  ShowFigure([model = model_](Canvas& c) { DrawEffectiveStress(c, model); },
             Point{m.AreaLeft, m.AreaTop});
}

void TFH21::ComposeTheory() {
  TheoryText& p = *RichEdit();
  // The restyled runs change the typeface only; the size stays 8 pt.
  constexpr PaneStyle S = PaneStyle::SymbolFace;
  constexpr PaneStyle G = PaneStyle::GaramondFace;
  p.ResetPaneStyle();
  p.SetHeading("Effective stress.");
  p.EndLine("");
  p.EndLine(" ");
  p.AppendPieces({"In case of a system of ",
                  "horizontal layers, with a uniform load on the surface, and ",
                  "stationary groundwater, all stresses depend upon the depth only. ",
                  "The vertical total stress in a point then ",
                  "is equal to the integrated weight of ",
                  "all the layers above that ",
                  "point, plus an eventual surface load,"});
  p.EndLine("");
  p.AppendPieces({"    ", {"s = q + ", S}, {"S g d.", S, 3}});
  p.EndLine("");
  p.EndLine("");
  p.AppendPieces({"If the water is at rest, the pore ",
                  "water pressure follows from the depth below the phreatic surface,"});
  p.EndLine("");
  p.AppendPieces({"    p = ", {"g", S}, {"w h.", G}});
  p.EndLine("");
  p.EndLine("");
  p.AppendPieces({"The effective stress then follows ", "from the relation : ",
                  "Effective stress = Total stress - Pore water pressure, "});
  p.EndLine("");
  p.AppendPieces({"    ", {"s", S}, "'", " = ", {"s - p.", S}});
  p.EndLine("");
  p.EndLine("");
  p.AppendPieces({"The effective stress is zero when ",
                  "there are no forces transmitted between the particles in the ",
                  "contact points. These forces govern the deformations of the ",
                  "soil skeleton. See Lesson 2 and Lesson 3."});
  p.HomeCaret();
}

std::unique_ptr<LessonForm> MakeFH21(const LessonEntry& entry) {
  return std::make_unique<TFH21>(entry);
}

}  // namespace kavenor
