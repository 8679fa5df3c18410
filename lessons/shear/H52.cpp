/*
 * Shows the elementary triangle with its stresses beside the transformation formulas for the
 * normal and shear stress on a turned plane. The constructor writes the pane and sets a 20 ms
 * interval once; activation only resets the model. Single ticks and batches of owed ticks redraw
 * only when the model reports a change. The drawing does not take the model, so every redraw gives
 * the same picture.
 */
#include "lessons/shear/H52.h"

#include "core/LessonTimer.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH52::TFH52(const LessonEntry& entry) : LessonForm(entry) {
  composeTheory();
  // The interval is never changed after this; whether a tick draws is decided by the model.
  Timer()->SetInterval(20);
}

void TFH52::composeTheory() {
  TheoryText& pane = *RichEdit();
  pane.ResetPaneStyle();
  pane.SetHeading("Transformation formulas.");
  pane.AppendLine(" ");

  constexpr PaneStyle G = PaneStyle::Greek;
  constexpr PaneStyle I = PaneStyle::Index;
  constexpr PaneStyle A = PaneStyle::SymbolFace;  // alpha at the default size
  pane.AppendLine("When the stress components ");
  pane.AppendPieces({{"s", G}, {"xx, ", I, 2},
                     {"s", G}, {"xy, ", I, 2},
                     {"s", G}, {"yx, and ", I, 2},
                     {"s", G}, {"yy in a ", I, 2},
                     "cartesian coordinate system with axes x and y are given, the ",
                     "stress components on a rotated plane (with axes n and t)  can be ",
                     "determined by considering equilibrium in the direction of ",
                     "the axis n or the axis t."});
  pane.AppendLine(" ");

  pane.AppendLine("If the angle of the inclined plane with the x-axis is ");
  pane.AppendPieces({{"a (in the figure : 30 degrees), and the area ", A},
                     "of the inclined plane is ",
                     "A, the area of the horizontal plane is A cos(",
                     {"a), and the area of the vertical plane is ", A},
                     "A sin(",
                     {"a).", A}});
  pane.AppendLine("  ");

  pane.AppendLine("The stress component ");
  pane.AppendPieces({{"s", G}, {"nn follows from ", I, 2},
                     "equilibrium of forces in the n-direction :"});
  pane.AppendLine("  ");
  pane.AppendPieces({{"s", G}, {"nn = ", I, 2},
                     {"s", G}, {"xx sin²(", I, 2}, {"a) + ", A},
                     {"s", G}, {"yy cos²(", I, 2}, {"a) +", A}});
  pane.AppendLine("     ");
  pane.AppendPieces({{"s", G}, {"xy sin(", I, 2}, {"a) cos(", A}, {"a) + ", A},
                     {"s", G}, {"yx cos(", I, 2}, {"a) sin(", A}, {"a).", A}});
  pane.AppendLine("  ");

  pane.AppendLine("The stress component ");
  pane.AppendPieces({{"s", G}, {"nt ", I, 2},
                     "follows from equilibrium of forces in the t-direction :"});
  pane.AppendLine("  ");
  pane.AppendPieces({{"s", G}, {"nt = ", I, 2},
                     {"s", G}, {"yy cos(", I, 2}, {"a) sin(", A}, {"a) - ", A},
                     {"s", G}, {"xx sin(", I, 2}, {"a) cos(", A}, {"a) +", A}});
  pane.AppendLine("     ");
  pane.AppendPieces({{"s", G}, {"xy sin²(", I, 2}, {"a) - ", A},
                     {"s", G}, {"yx cos²(", I, 2}, {"a).", A}});
  pane.AppendLine("");
  pane.HomeCaret();
}

// Nothing is drawn here; the next tick that the model counts as a change draws the picture.
void TFH52::FormActivate() { model_.Activate(); }

void TFH52::TimerTimer() {
  // The callback captures nothing, because DrawStress does not depend on the model.
  if (model_.Tick()) ShowFigure([](Canvas& c) { DrawStress(c); });
}

std::uint64_t TFH52::TakeOwedTicks(std::uint64_t owed) {
  // A batch advances the model in one call and draws at most once. Every owed tick is reported as
  // taken, whether or not anything changed.
  if (model_.Advance(owed)) ShowFigure([](Canvas& c) { DrawStress(c); });
  return owed;
}

std::unique_ptr<LessonForm> MakeFH52(const LessonEntry& entry) {
  return std::make_unique<TFH52>(entry);
}

}  // namespace kavenor
