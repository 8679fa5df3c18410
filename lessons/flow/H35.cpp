/*
 * Shows the layer lesson. The constructor composes the theory text and connects painting. Each
 * paint passes ShowFigure a lambda that draws the three-layer cross-section at the drawing area's
 * current width and height. Only FormPaint is overridden, and nothing is kept between paints.
 */
#include "lessons/flow/H35.h"

#include "lessons/flow/Layers.h"
#include "core/LayoutMetrics.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH35::TFH35(const LessonEntry& entry) : LessonForm(entry) {
  ComposeTheory();
  ConnectPaint();
}

void TFH35::ComposeTheory() {
  constexpr PaneStyle G = PaneStyle::Greek;
  TheoryText& p = *RichEdit();
  p.ResetPaneStyle();
  p.SetHeading("Flow through a soil layer.");
  p.AppendLine(" ");
  // The adjacent string literals are joined at compile time, so the whole paragraph reaches
  // AppendLine as a single string.
  p.AppendLine(
      "In a layered soil, consisting of very permeable sand layers and not so permeable clay "
      "layers, the sand layers may have different groundwater levels. For instance, one sand "
      "layer may be drained naturally, while another has a lower groundwater level because "
      "water is pumped from it for the water supply, or a higher level because it is "
      "connected to open water at a higher level.");
  p.AppendLine(" ");
  p.AppendLine(
      "The figure shows a case in which there will be an upward flow through the clay layer. "
      "Because of continuity the flow rate is the same over the whole thickness of the clay "
      "layer, and if the permeability of the clay is constant it follows from Darcy's law "
      "that the gradient ");
  // The list mixes styled pairs with plain strings. Only the first two pieces carry the Greek
  // style; the rest of the sentence stays plain.
  p.AppendPieces({{"dh/", G}, {"dz is also constant. This ", G},
                  "means that the groundwater head varies linearly ",
                  "over the thickness of the clay layer. ",
                  "The head in the middle of the layer is the average ",
                  "of the heads at its top and at its bottom. ",
                  "This determines the pressure in the groundwater."});
  p.HomeCaret();
}

void TFH35::FormPaint() {
  const LayoutMetrics& m = Layout();
  // The area's width and height are captured by value, as in the other static lessons.
  ShowFigure([w = m.AreaWidth, h = m.AreaHeight](Canvas& c) { DrawLayers(c, w, h); });
}

std::unique_ptr<LessonForm> MakeFH35(const LessonEntry& entry) {
  return std::make_unique<TFH35>(entry);
}

}  // namespace kavenor
