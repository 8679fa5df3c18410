/*
 * Coulomb's passive lesson: the shared Coulomb window in its passive case, where the wedge rises,
 * with the theory written once at construction.
 */
#include "lessons/earthpressure/H65.h"

#include "core/TheoryText.h"

namespace kavenor {

TFH65::TFH65(const LessonEntry& entry) : CoulombWindow(entry, CoulombCase::Passive) {
  ComposeTheory();
  // Starts the animation at step 0 and draws it, because CoulombWindow's FormPaint restarts; the
  // theory is already in the pane by then.
  FormPaint();
}

void TFH65::ComposeTheory() {
  TheoryText& pane = *RichEdit();
  pane.ResetPaneStyle();
  pane.SetHeading("Coulomb's method for passive lateral stresses.");
  pane.AppendLine(" ");

  pane.AppendLine(
      "The lateral stresses against a vertical supporting wall depend upon the motion of the "
      "wall relative to the soil body. If the wall is pushed into the soil the lateral stress "
      "will gradually increase, until after sufficient ");
  pane.AppendPieces({"deformation, the lateral stress reaches its maximum, the ",
                     {"passive  lateral stress.", PaneStyle::Emphasis, 7}});

  pane.AppendLine(
      "Coulomb supposed that when the wall moves into the soil a wedge of soil will slide up "
      "along a straight line. This involves ");
  // This paragraph stops at "It is further", which AppendCoulombsLaw completes; the shear here
  // acts downward, as in the passive drawing.
  pane.AppendPieces({"two assumptions : the homogeneous upward movement of the wedge and the ",
                     "straight shape of the slip line. As the wedge slides up, a shear stress "
                     "will develop along the slip line, with the stress acting in downward "
                     "direction. It is further "});
  AppendCoulombsLaw(pane);

  pane.AppendLine(
      "For a given slope of the slip line the force against the wall can be determined from the "
      "equations of equilibrium of the wedge. The critical slip line is the one ");
  // Unlike the active case, the critical line gives the smallest force and the angle's second term
  // is subtracted. AppendWallForce then adds the passive coefficient and the plus sign.
  pane.AppendPieces({"giving the smallest value of the lateral force. ",
                     "The critical slope angle is found to be ",
                     {"p/4 - ", PaneStyle::Greek},
                     {"f/2. For a perfectly smooth vertical wall ", PaneStyle::Greek},
                     "of height h, and a horizontal soil surface, the corresponding horizontal ",
                     "force is "});

  AppendWallForce(pane);
  pane.HomeCaret();
}

// Factory for the lesson entry; the caller owns the returned window.
std::unique_ptr<LessonForm> MakeFH65(const LessonEntry& entry) {
  return std::make_unique<TFH65>(entry);
}

}  // namespace kavenor
