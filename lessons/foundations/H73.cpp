/*
 * Shows the Brinch Hansen lesson: the inclined strip load beside the bearing-capacity formula with
 * its inclination and shape factors. The constructor composes the pane once and connects painting.
 * Activation and every paint draw the same figure at the current layout size, with no state kept
 * between them.
 */
#include "lessons/foundations/H73.h"

#include "lessons/foundations/StripLoad.h"
#include "core/LayoutMetrics.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH73::TFH73(const LessonEntry& entry) : LessonForm(entry) {
  ComposeTheory();
  ConnectPaint();
}

void TFH73::ComposeTheory() {
  TheoryText& p = *RichEdit();
  constexpr PaneStyle I = PaneStyle::Index;
  constexpr PaneStyle G = PaneStyle::Greek;
  constexpr PaneStyle S = PaneStyle::SmallGreekIndex;
  p.ResetPaneStyle();
  p.SetHeading("Brinch Hansen's correction coefficients");
  p.AppendLine(" ");
  p.AppendLine("The bearing capacity formula has been extended by Brinch Hansen ");
  p.AppendPieces({"(and others) to include the effect of an inclined load, of the shape of ",
                  "the loaded area and of some other factors. For an inclined load on an ",
                  "area of rectangular shape the corrected formula is "});
  p.AppendLine("    p = i");
  // Each factor letter is followed by a piece in index or Greek style, so every i, s and N carries
  // the c, q or g of its own term.
  p.AppendPieces({{"c s", I}, {"c c N", I}, {"c + i", I}, {"q s", I}, {"q q N", I},
                  {"q + ½ ", I}, {"g B i", G}, {"g s", S}, {"g N", S}, {"g.", S}});
  p.AppendLine(" ");
  p.AppendLine("The inclination factors are usually assumed to be ");
  p.AppendLine("    i");
  // The inclination factor for c is written out in full. The q and g factors below are its square
  // and cube.
  p.AppendPieces({{"c = 1 - t/(c + p tan ", I}, {"f),", G}});
  p.AppendLine("    i");
  p.AppendPieces({{"q = i", I}, {"c²,", I}});
  p.AppendLine("    i");
  p.AppendPieces({{"g = i", S}, {"c³,", I}});
  p.AppendLine("where t and p are the horizontal and the ");
  p.AppendPieces({"vertical components of the load."});
  p.AppendLine(" ");
  p.AppendLine("The shape factors are usually assumed to be ");
  p.AppendLine("    s");
  p.AppendPieces({{"c = 1 + 0.2 (B/L) ,", I}});
  p.AppendLine("    s");
  p.AppendPieces({{"q = 1 + (B/L) sin ", I}, {"f,", G}});
  p.AppendLine("    s");
  p.AppendPieces({{"g = 1 - 0.3 (B/L) ,", S}});
  p.AppendLine("where B and L are the width and the length of ");
  p.AppendPieces({"the loaded area, with B < L."});
  p.EndLine("");
  p.AppendLine("");  // an empty line
  // The closing remark is the last text in the pane, after the blank line.
  p.AppendPiece("These factors are first approximations only.");
  // The caret is moved home only after all text is in place.
  p.HomeCaret();
}

// Activation repaints at once, because the figure takes only the direction and the layout area.
void TFH73::FormActivate() { FormPaint(); }

void TFH73::FormPaint() {
  const LayoutMetrics& m = Layout();
  ShowFigure([w = m.AreaWidth, h = m.AreaHeight](Canvas& c) {
    // The Inclined direction is what sets this figure apart from the bearing capacity window,
    // which draws the same strip load.
    DrawStripLoad(c, StripLoadDirection::Inclined, w, h);
  });
}

std::unique_ptr<LessonForm> MakeFH73(const LessonEntry& entry) {
  return std::make_unique<TFH73>(entry);
}

}  // namespace kavenor
