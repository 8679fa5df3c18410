/*
 * Builds the porosity lesson window. The constructor writes the theory text once and connects
 * painting. Each paint then repacks the grains at the drawing area's current size and hands a copy
 * of the model to the figure. Repaint reseeds from the clock, so every paint shows a different
 * packing.
 */
#include "lessons/composition/H11.h"

#include "core/LayoutMetrics.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH11::TFH11(const LessonEntry& entry) : LessonForm(entry) {
  ComposeTheory();
  ConnectPaint();
}

void TFH11::FormPaint() {
  model_.Repaint(Layout().AreaWidth, Layout().AreaHeight);
  // The lambda holds a copy of the model, so the figure draws the packing made by this paint,
  // whatever later paints do to model_.
  ShowFigure([m = model_](Canvas& c) { DrawPorosity(c, m); });
}

void TFH11::ComposeTheory() {
  TheoryText& p = *RichEdit();
  constexpr PaneStyle I = PaneStyle::Index;
  constexpr PaneStyle G = PaneStyle::Greek;
  p.ResetPaneStyle();
  p.SetHeading("Porosity and Volumetric Weight.");
  p.AppendLine("");
  p.AppendLine("");
  p.AppendLine("Some definitions and notations.");
  p.AppendLine("");
  // A line built from styled pieces is closed by EndLine, unlike the plain lines written whole by
  // AppendLine.
  p.AppendPieces({"Porosity : n=V", {"p/V", I}, {"t.", I}});
  p.EndLine("");
  p.AppendPieces({"Void ratio : e=V", {"p/V", I}, {"s.", I}});
  p.EndLine("");
  p.AppendPieces({"Because V", {"p+V", I}, {"s=V", I}, {"t :", I}, "e=n/(1-n), n=e/(1+e)."});
  p.EndLine("");
  p.AppendPieces({"Degree of Saturation : S=V", {"w/V", I}, {"p.", I}});
  p.EndLine("");
  p.AppendPieces({"Mass density of water : ", {"r", G}, {"w=1000 kg/m³.", I}});
  p.EndLine("");
  p.AppendPieces({"Mass density of solid particles : ", {"r", G}, {"s=2650 kg/m³.", I}});
  p.EndLine("");
  p.AppendPieces(
      {"Volumetric weight of water : ", {"g", G}, {"w=", I}, {"r", G}, {"wg=10 kN/m³.", I}});
  p.EndLine("");
  p.AppendPieces({"Volumetric weight of soil : ", {"g=Sn", G}, {"r", G}, {"wg+(1-n)", I},
                  {"r", G}, {"sg.", I}});
  p.EndLine("");
  p.AppendPieces({"Water content : w=W", {"w/W", I}, {"s.", I}});
  p.EndLine("");
  p.AppendLine("");
  p.AppendLine("V : Volume.");
  p.AppendLine("W : Weight.");
  p.AppendLine("");
  p.AppendPieces({{"p : pores.", I}});
  p.EndLine("");
  p.AppendPieces({{"s : solids.", I}});
  p.EndLine("");
  p.AppendPieces({{"w : water.", I}});
  p.EndLine("");
  p.AppendPieces({{"t : total.", I}});
  p.EndLine("");
  // The caret goes back home once all the text is written, unlike the other lessons, which leave
  // it after the last character.
  p.HomeCaret();
}

std::unique_ptr<LessonForm> MakeFH11(const LessonEntry& entry) {
  return std::make_unique<TFH11>(entry);
}

}  // namespace kavenor
