/*
 * Shows the well lesson. The constructor composes the theory text and connects painting. Each
 * paint hands ShowFigure a lambda that draws the well cross-section at the drawing area's current
 * width and height. Only FormPaint is overridden, and no state is kept between paints.
 */
#include "lessons/flow/H34.h"

#include "lessons/flow/Well.h"
#include "core/LayoutMetrics.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH34::TFH34(const LessonEntry& entry) : LessonForm(entry) {
  ComposeTheory();
  ConnectPaint();
}

void TFH34::ComposeTheory() {
  constexpr PaneStyle G = PaneStyle::Greek;
  constexpr PaneStyle I = PaneStyle::Index;
  TheoryText& p = *RichEdit();
  p.ResetPaneStyle();
  p.SetHeading("Flow to a well.");
  p.AppendLine(" ");
  p.AppendLine("In the case of radial flow of groundwater ");
  p.AppendPieces({"to a well in the center of a homogeneous circular island, the ",
                  "solution of the Laplace equation is :"});
  p.AppendLine("   h = h");
  // The formula is split into pieces so that its subscripted parts can carry the Index style and
  // its tail the Greek style. The leading "o" follows the "h" that ends the line above.
  p.AppendPieces({{"o + (Q", I}, {"o/2", I}, {"pkH) ln(r/R),", G}});
  p.AppendLine("where");
  p.AppendLine("   h    : groundwater head in aquifer,");
  p.AppendLine("   h");
  // As with the formula, the symbol line "h" is followed by a piece in Index style that begins
  // with "o"; the discharge line "Q" below follows the same pattern.
  p.AppendPieces({{"o  : water level in lake surrounding the island,", I}});
  p.AppendLine("   Q");
  p.AppendPieces({{"o  : discharge of well,", I}});
  p.AppendLine("   k    : permeability,");
  p.AppendLine("   H   : thickness of aquifer,");
  p.AppendLine("   r    : variable distance from the well,");
  p.AppendLine("   R   : radius of island.");
  p.AppendLine("   ");
  p.AppendLine("The quantity T = kH is called the transmissivity of the aquifer.");
  p.HomeCaret();
}

void TFH34::FormPaint() {
  const LayoutMetrics& m = Layout();
  // Width and height are copied into the lambda, so when it runs it does not read the layout
  // again.
  ShowFigure([w = m.AreaWidth, h = m.AreaHeight](Canvas& c) { DrawWell(c, w, h); });
}

std::unique_ptr<LessonForm> MakeFH34(const LessonEntry& entry) {
  return std::make_unique<TFH34>(entry);
}

}  // namespace kavenor
