/*
 * Builds the compressibility lesson window. The constructor hands OptionWindow the group caption,
 * two option captions and DrawCompressibilityOption, then fills the theory pane once.
 * DrawCompressibilityOption draws item 0 as the apparatus and every other item as the test result
 * with its two red chords. ComposeTheory derives the pane's text step by step: the logarithmic
 * law, its base-10 form, the small-increment linearisation and the compressibility. Each formula
 * line is closed with EndLine.
 */
#include "lessons/consolidation/H42.h"

#include "lessons/consolidation/Oedometer.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH42::TFH42(const LessonEntry& entry)
    : OptionWindow(entry,
                   {"Graphics Options",
                    {"Compression test ", "Test results"},
                    130, 46, 10},
                   DrawCompressibilityOption) {
  ComposeTheory();
}

void TFH42::ComposeTheory() {
  TheoryText& p = *RichEdit();
  constexpr PaneStyle G = PaneStyle::Greek;
  constexpr PaneStyle I = PaneStyle::Index;
  p.ResetPaneStyle();
  p.SetHeading("Compression.");
  p.AppendLine("");
  p.AppendLine("");
  p.AppendLine("The one-dimensional compression of a soil as a result of stress "
                              "changes can be approximated by a logarithmic formula :");
  p.AppendPieces({"   ", {"e=-(1/C)ln(", G}, {"s", G}, "'", "/", {"s", G}, "'", {"1).", I}});
  p.EndLine("");
  p.AppendLine("An alternative form is : ");
  // The base-10 form follows from ln x = 2.303 log x, so only the constant in front changes.
  p.AppendPieces({"   ", {"e=-(1/C", G}, {"10)log(", I, 2}, {"s", G}, "'", "/", {"s", G}, "'",
                  {"1).", I}});
  p.EndLine("");
  p.AppendLine("");
  p.AppendPieces({"For a small increment of stress, from ", {"s", G}, "'", " to ", {"s", G}, "'",
                  "+", {"Ds", G, 2}, "'", ", ", "the first formula may be written as"});
  p.EndLine("");
  // This uses ln(1 + x) ≈ x for a small x = Δσ'/σ'. For a 10 % increment, ln 1.1 is 0.0953 against
  // 0.1.
  p.AppendPieces({"   ", {"e=-(1/C)ln(1+", G}, {"Ds", G, 2}, "'", "/", {"s", G}, "'", ")",
                  {"@-(1/C)(", G}, {"Ds", G, 2}, "'", "/", {"s", G}, "'", ")=-", {"Ds", G, 2},
                  "'", "/(C", {"s", G}, "'", ")."});
  p.EndLine("");
  p.AppendPieces({"This is a linear relation between the ", "deformation ",
                  {"e and the incremental effective stress ", G}, {"Ds", G, 2}, "'", ","});
  p.EndLine("");
  p.AppendPieces({"   ", {"e=-", G}, {"Ds", G, 2}, "'", "/E."});
  p.EndLine("");
  p.AppendPieces({"It appears that a linear relation between ",
                  "small incremental effective stresses and ", "strains may ",
                  "be used, but the elastic modulus is ",
                  "proportional to the initial effective stress. ",
                  "The inverse of the elastic modulus is sometimes ",
                  "denoted as the compressibility m", {"v,", I}});
  p.EndLine("");
  // Worked number: doubling σ' halves mv, because E = Cσ' grows in proportion to the stress.
  p.AppendPieces({"   m", {"v=1/E=1/(C", I}, {"s", G}, "'", ")."});
  p.EndLine("");
  p.HomeCaret();
}

std::unique_ptr<LessonForm> MakeFH42(const LessonEntry& entry) {
  return std::make_unique<TFH42>(entry);
}

}  // namespace kavenor
