/*
 * Shows the Archimedes lesson. The form holds no state of its own, and all its work happens in
 * FormPaint. FormPaint draws the block under water for the current area size, places the theory
 * pane and then writes the text. The constructor only connects painting, so the pane has no text
 * until the first paint.
 */
#include "lessons/stress/H24.h"

#include "lessons/stress/UnderWater.h"
#include "core/LayoutMetrics.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH24::TFH24(const LessonEntry& entry) : LessonForm(entry) { ConnectPaint(); }

void TFH24::FormPaint() {
  const LayoutMetrics& m = Layout();
  // Only the size is captured, and the layout derives everything from it. For example, W = 300 and
  // H = 240 put the water surface at 80 and the block at x 120..180, y 120..160, its bottom lying
  // H/3 above the floor.
  ShowFigure([w = m.AreaWidth, h = m.AreaHeight](Canvas& c) { DrawArchimedes(c, w, h); });
  PlacePane();
  ComposeTheory();
}

void TFH24::ComposeTheory() {
  TheoryText& p = *RichEdit();
  p.ResetPaneStyle();
  p.SetHeading("Archimedes.");
  p.EndLine("");
  p.EndLine(" ");
  p.AppendPieces({"Terzaghi's effective stress ",
                  "principle is an application and a generalization of the ",
                  "principle of Archimedes for the force on a body submerged in ", "water."});
  p.EndLine("");
  p.EndLine(" ");
  p.EndLine(
      "Archimedes' principle can be illustrated by considering a rectangular block at rest "
      "under water. Two assumptions are made. The first is that the pressure in the fluid is "
      "the same in all directions, because a fluid at rest can not transmit shear stresses. The "
      "second is that the pressure increases linearly with depth, as follows from the "
      "equilibrium of a vertical column of water .");
  p.EndLine(" ");
  p.AppendPiece(
      "The forces on the left and the right sides of the block cancel. The force on the bottom "
      "of the block is larger than the force on its top, by the weight of a column of water as "
      "high as the block. The resultant force, this difference in pressure times the horizontal "
      "area of the block, is therefore equal to the weight of a volume of water equal to the "
      "volume of the block. This is Archimedes' principle.");
  // The caret stays where the composition ends.
}

std::unique_ptr<LessonForm> MakeFH24(const LessonEntry& entry) {
  return std::make_unique<TFH24>(entry);
}

}  // namespace kavenor
