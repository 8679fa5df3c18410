/*
 * Sets up the FH62 window. The pane gets the half-space font, the theory is written once at
 * construction, and each repaint draws the strip-load picture at the area size read at that
 * moment.
 */
#include "lessons/earthpressure/H62.h"

#include "lessons/earthpressure/HalfSpace.h"
#include "core/LayoutMetrics.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH62::TFH62(const LessonEntry& entry) : LessonForm(entry) {
  RichEdit()->SetFont(HalfSpacePaneFont());
  ComposeTheory();
  ConnectPaint();
}

void TFH62::FormPaint() {
  const LayoutMetrics& m = Layout();
  // Width and height are captured by value at this repaint.
  ShowFigure([w = m.AreaWidth, h = m.AreaHeight](Canvas& c) { DrawStripLoad(c, w, h); });
}

void TFH62::ComposeTheory() {
  TheoryText& p = *RichEdit();
  p.ResetPaneStyle();
  p.SetHeading("Stresses and displacements in layered soils.");
  p.AppendLine(" ");
  p.AppendLine("The stresses and displacements in a non-homogeneous ");
  p.AppendPieces({"soil, for instance a layered soil, can only be ",
                  "calculated accurately by numerical methods, and only if the properties ",
                  "of the layers are well known."});
  // Paragraphs are separated by blank lines, given either as one space or as empty strings.
  p.AppendLine(" ");
  p.AppendLine("");
  // This paragraph has no AppendLine of its own opening words; the empty line before it takes that
  // place.
  p.AppendPieces({"In engineering practice a simplified method may ",
                  "often be used, in which the vertical normal stresses are calculated ",
                  "with a solution for a homogeneous elastic material, and the vertical ",
                  "deformations are found by summing the deformations of all layers, each ",
                  "with its own properties. This is usually acceptable for a system of ",
                  "approximately horizontal layers with a vertical load only."});
  p.AppendLine("");
  p.AppendLine("");
  p.AppendPieces({"In this way the variable properties of the ",
                  "layers, and creep, can be taken into account, while their ",
                  "effects on the stress distribution itself ",
                  "are ignored."});
}

// Factory for the lesson entry; the caller owns the returned window.
std::unique_ptr<LessonForm> MakeFH62(const LessonEntry& entry) {
  return std::make_unique<TFH62>(entry);
}

}  // namespace kavenor
