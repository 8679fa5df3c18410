/*
 * Sets up the FH61 window. The pane gets the half-space font and the theory is written once at
 * construction. The point-load picture is drawn by each repaint through ShowFigure, at the drawing
 * area's size as the layout gives it at that moment.
 */
#include "lessons/earthpressure/H61.h"

#include "lessons/earthpressure/HalfSpace.h"
#include "core/LayoutMetrics.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH61::TFH61(const LessonEntry& entry) : LessonForm(entry) {
  RichEdit()->SetFont(HalfSpacePaneFont());
  ComposeTheory();
  ConnectPaint();
}

void TFH61::FormPaint() {
  const LayoutMetrics& m = Layout();
  // Width and height are copied into the figure, so it draws at the size the area had at this
  // repaint.
  ShowFigure([w = m.AreaWidth, h = m.AreaHeight](Canvas& c) { DrawPointLoad(c, w, h); });
}

void TFH61::ComposeTheory() {
  TheoryText& p = *RichEdit();
  p.ResetPaneStyle();
  p.SetHeading("Stress distributions in continua.");
  // Each paragraph opens with an AppendLine of its first words and goes on with AppendPieces. A
  // line holding one space separates paragraphs.
  p.AppendLine(" ");
  p.AppendLine("The stresses in a soil mass must satisfy : ");
  p.AppendLine("1. Equilibrium conditions.");
  p.AppendLine("2. Compatibility of strains and displacements. ");
  p.AppendLine("3. The stress-strain relations.");
  p.AppendLine(" ");
  p.AppendLine("Because the stress-strain relations of soil are so ");
  p.AppendPieces({"complicated, a solution in which the soil is assumed to behave as a ",
                  "linear elastic material is often used as a first approximation. ",
                  "Well known examples are the solutions of Boussinesq and Flamant for a ",
                  "point load and a line load on the surface of an elastic half space, and ",
                  "the many solutions that have been derived from them by superposition. ",
                  "These solutions at least satisfy the first two requirements, ",
                  "equilibrium and compatibility."});
  p.AppendLine(" ");
  p.AppendLine("It should be noted that in such an analysis many ");
  p.AppendPieces({"soil characteristics are ignored, for instance the important effect ",
                  "that the stiffness of a soil usually increases with depth, and the ",
                  "creep of the soil. At best the results may be considered ",
                  "as a first approximation ",
                  "of the stresses in the soil."});
  p.AppendLine(" ");
  p.AppendLine("More realistic computations may be made by a numerical ");
  p.AppendPiece("method.");
}

// Factory for the lesson entry; the caller owns the returned window.
std::unique_ptr<LessonForm> MakeFH61(const LessonEntry& entry) {
  return std::make_unique<TFH61>(entry);
}

}  // namespace kavenor
