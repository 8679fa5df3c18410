/*
 * Shows the bearing capacity lesson: a fixed vertical strip load beside the formula and its three
 * coefficients. The constructor writes the pane once. Activation and paint both draw the same
 * figure at the current layout size, with no state kept between them.
 */
#include "lessons/foundations/H72.h"

#include "lessons/foundations/StripLoad.h"
#include "core/LayoutMetrics.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH72::TFH72(const LessonEntry& entry) : LessonForm(entry) {
  ComposeTheory();
  ConnectPaint();
}

void TFH72::ComposeTheory() {
  TheoryText& p = *RichEdit();
  // Short aliases for the pane styles keep the piece lists below readable. A piece given one of
  // them is shown in that style.
  constexpr PaneStyle I = PaneStyle::Index;
  constexpr PaneStyle G = PaneStyle::Greek;
  constexpr PaneStyle S = PaneStyle::SmallGreekIndex;
  p.ResetPaneStyle();
  p.SetHeading("Bearing capacity");
  p.AppendLine(" ");
  p.AppendLine("The maximum load that a soil body can carry ");
  p.AppendPieces({"is called the bearing capacity. The bearing capacity of a ",
                  "homogeneous soil mass with a horizontal upper surface, loaded ",
                  "by a uniform strip load is "});
  p.AppendLine("    p = c N");
  // The formula goes out as a plain line followed by styled pieces, so each index or Greek symbol
  // keeps its own style.
  p.AppendPieces({{"c + q N", I}, {"q + ½ ", I}, {"g B N", G}, {"g,", S}});
  p.AppendLine("where c is the cohesion, q is the surcharge on the soil next to ");
  p.AppendPieces({"the load, and ", {"g is the unit weight of the soil.", G}});
  p.AppendLine(" ");
  p.AppendLine("The coefficients are ");
  p.AppendLine("    N");
  p.AppendPieces({{"q = (1 + sin ", I}, {"f)/(1 - sin ", G}, {"f) exp(", G}, {"p tan ", G},
                  {"f),", G}});
  p.AppendLine("    N");
  p.AppendPieces({{"c = (N", I}, {"q - 1) cot ", I}, {"f,", G}});
  p.AppendLine("    N");
  p.AppendPieces({{"g = 2(N", S}, {"q - 1) tan ", I}, {"f.", G}});
  // Unlike the limit analysis and cone penetration panes, this one moves the caret home once the
  // text is complete.
  p.HomeCaret();
}

// Activation just paints, since the figure depends only on the layout size.
void TFH72::FormActivate() { FormPaint(); }

void TFH72::FormPaint() {
  const LayoutMetrics& m = Layout();
  ShowFigure([w = m.AreaWidth, h = m.AreaHeight](Canvas& c) {
    DrawStripLoad(c, StripLoadDirection::Vertical, w, h);
  });
}

std::unique_ptr<LessonForm> MakeFH72(const LessonEntry& entry) {
  return std::make_unique<TFH72>(entry);
}

}  // namespace kavenor
