/*
 * Builds the oedometer lesson window. The constructor hands OptionWindow the group caption, three
 * option captions and DrawOedometerOption, then fills the theory pane once. DrawOedometerOption
 * draws item 0 as the apparatus, item 1 as the linear result and any other item as the logarithmic
 * one. ComposeTheory writes the pane in reading order, and MakeFH41 returns the window as a
 * LessonForm.
 */
#include "lessons/consolidation/H41.h"

#include "lessons/consolidation/Oedometer.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH41::TFH41(const LessonEntry& entry)
    : OptionWindow(entry,
                   {"Graphic Options",
                    {"Compression test", "Results on linear scale",
                     "Results on logarithmic scale"},
                    189, 59, 12},
                   DrawOedometerOption) {
  // This is the only place the pane is written; no other shown method of TFH41 touches it.
  ComposeTheory();
}

void TFH41::ComposeTheory() {
  TheoryText& p = *RichEdit();
  constexpr PaneStyle G = PaneStyle::Greek;
  p.ResetPaneStyle();
  p.SetHeading("Compression.");
  p.AppendLine("");
  p.AppendLine("");
  p.AppendLine("In one-dimensional compression many materials (for instance "
                              "metals) show a linear relation between stress and strain :");
  // Plain strings keep the pane's default style, while each pair carries its own style; the Greek
  // pieces hold the symbols of the law.
  p.AppendPieces({"   ", {"s=E", G}, {"e.", G}});
  // EndLine closes the line that the preceding AppendPieces left open.
  p.EndLine("");
  p.AppendLine("");
  p.AppendPieces({"Soils, however, have some special ",
                  "properties. They can transfer only compressive stresses, ",
                  "and no tensile stresses: a soil can not be pulled. ",
                  "Furthermore the stiffness of the system of particles ",
                  "is not a constant, but increases with the stress that ",
                  "already exists in the soil, ",
                  "because the contact forces between the particles are then larger, ",
                  "and large contact forces give a greater resistance to ",
                  "deformation."});
  p.EndLine("");
  p.AppendLine("");
  p.AppendPieces({"For soils a good approximation is a ",
                  "logarithmic relation between stress and ", "strain :"});
  p.EndLine("");
  p.AppendPieces({"   ", {"e = - (1/C)ln(", G}, {"s", G}, "'", "/", {"s", G}, "'",
                  {"1).", PaneStyle::GaramondFace, 2}});
  p.EndLine("");
  // The worked number: ln 2 is about 0.693, so each doubling of the effective stress adds the same
  // strain of -0.693/C.
  p.AppendPieces({"This means that the strain is ", {"e = - (1/C)ln 2 = - 0.693/C when ", G},
                  "the effective stress is doubled, ", " and the same strain occurs ",
                  "for each next factor 2 in the effective stress."});
  p.EndLine("");
  p.HomeCaret();
}

std::unique_ptr<LessonForm> MakeFH41(const LessonEntry& entry) {
  return std::make_unique<TFH41>(entry);
}

}  // namespace kavenor
