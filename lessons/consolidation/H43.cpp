/*
 * Builds the creep lesson window. The constructor hands OptionWindow the "Scale" caption, two
 * option captions and DrawCreepOption, then fills the theory pane once. DrawCreepOption draws item
 * 0 on the linear time axis and any other item, none selected included, on the logarithmic one.
 * ComposeTheory states the logarithmic creep law and its reference time.
 */
#include "lessons/consolidation/H43.h"

#include "lessons/consolidation/Creep.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH43::TFH43(const LessonEntry& entry)
    : OptionWindow(entry,
                   {"Scale",
                    {"Linear scale", "Logarithmic scale"},
                    145, 57, 8},
                   DrawCreepOption) {
  // The pane is filled once, here; no shown method of TFH43 rewrites it.
  ComposeTheory();
}

void TFH43::ComposeTheory() {
  TheoryText& p = *RichEdit();
  constexpr PaneStyle G = PaneStyle::Greek;
  constexpr PaneStyle I = PaneStyle::Index;
  p.ResetPaneStyle();
  p.SetHeading("Creep.");
  p.AppendLine("");
  p.AppendLine("");
  p.AppendLine(
      "If a soil layer is loaded by a constant load, its deformation may continue to grow "
      "with time, even when the stresses in it do not change any more. This is called creep, "
      "and it is caused by slow sliding and rearrangement of the particles on a microscale, "
      "at their contact points. In sands the effect is very small, and it can usually be "
      "disregarded. In clays, however, it can be large, and it is the main cause of the "
      "continuing subsidence of soft soils, long after they have been loaded.");
  p.AppendLine("");
  p.AppendLine("Experimental results indicate that creep can be approximated by "
                              "a logarithmic relation with time,");
  // With t0 = 1 day, the law gives a strain of size εp at 1 day, εp + εs at 10 days and εp + 3εs
  // at 1000 days: one εs per decade.
  p.AppendPieces({"   ", {"e = - ", G}, {"e", G}, {"p-", I}, {"e", G}, {"s log(t/t", I},
                  {"o).", I}});
  p.EndLine("");
  // t must exceed t0, because below it log(t/t0) is negative and the strain would fall below εp.
  p.AppendPieces({"Here t", {"o is a reference time, usually 1 day. The ", I},
                  "value of time t must be larger than t", {"o.", I}});
  p.EndLine("");
  p.AppendLine("");
  p.AppendPieces({"The formula expresses that there is a ", "deformation ", {"e", G},
                  {"p after 1 day, and that there is an additional ", I}, "deformation ",
                  {"e", G}, {"s after 10 days, and again after 100 days, ", I},
                  "1000 days, etcetera. ", "Of course this can not continue forever, ",
                  "but on a human time scale (say up to 1000 ",
                  "years) the formula remains applicable."});
  p.EndLine("");
  p.AppendLine("");
  p.AppendPieces({"In saturated soils the deformation is ",
                  "retarded by consolidation, especially for ", "small values of time."});
  p.EndLine("");
  p.HomeCaret();
}

std::unique_ptr<LessonForm> MakeFH43(const LessonEntry& entry) {
  return std::make_unique<TFH43>(entry);
}

}  // namespace kavenor
