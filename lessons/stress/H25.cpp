/*
 * Shows the Terzaghi lesson. A TerzaghiModel holds the grain scatter and the area size it was made
 * for. Every paint rescatters the grains for the current area, draws a copy of the model, places
 * the theory pane and rewrites the text, so both the grains and the text are new each time.
 */
#include "lessons/stress/H25.h"

#include "core/LayoutMetrics.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH25::TFH25(const LessonEntry& entry) : LessonForm(entry) { ConnectPaint(); }

void TFH25::FormPaint() {
  const LayoutMetrics& m = Layout();
  // Stores the size in the model and redraws every grain. For example, H = 240 gives half = 120,
  // so the grains fill the lower half of the area.
  model_.Scatter(m.AreaWidth, m.AreaHeight);
  // The capture copies all the grains, so the figure keeps this scatter even if the model is
  // scattered again.
  ShowFigure([model = model_](Canvas& c) { DrawTerzaghi(c, model); });
  PlacePane();
  ComposeTheory();
}

void TFH25::ComposeTheory() {
  TheoryText& p = *RichEdit();
  // Each Greek run is followed by an Index run. That run carries the letter's suffix and the rest
  // of the text up to the next plain or Greek piece.
  constexpr PaneStyle G = PaneStyle::Greek;
  constexpr PaneStyle I = PaneStyle::Index;
  p.ResetPaneStyle();
  p.SetHeading("Terzaghi versus Archimedes.");
  p.EndLine("");
  p.EndLine(" ");
  p.AppendPieces({"Consider a layer of saturated sand, of thickness d, ",
                  "below a water table at a level h above the bottom of the sand (h>d). ",
                  "The volumetric weight of water is ",
                  {"g", G},
                  {"w, the volumetric weight of the particles is ", I},
                  {"g", G},
                  {"p, and the porosity is n, so that the volumetric weight of the soil is ", I},
                  {"g", G},
                  {"s=n", I},
                  {"g", G},
                  {"w+(1-n)", I},
                  {"g", G},
                  {"p. It is required to determine the ", I},
                  "effective stress, i.e. the stress transferred between the particles ",
                  "at the bottom of the layer."});
  p.EndLine("");
  p.EndLine(" ");
  p.AppendPieces({"Using Terzaghi", "'", "s principle the total stress is : "});
  p.EndLine("");
  p.AppendPieces({"   ", {"s=", G}, {"g", G}, {"w(h-d)+", I}, {"g", G}, {"sd.", I}});
  p.EndLine("");
  p.EndLine("The pore pressure is :");
  p.AppendPieces({"   p=", {"g", G}, {"wh.", I}});
  p.EndLine("");
  p.EndLine("This means that the effective stress is :");
  p.AppendPieces({"   ", {"s", G}, "'", "=(", {"g", G}, {"s-", I}, {"g", G}, {"w)d=(1-n)(", I},
                  {"g", G}, {"p-", I}, {"g", G}, {"w).", I}});
  p.EndLine("");
  p.EndLine(" ");
  p.AppendPieces({"Using Archimedes", "'", " principle the apparent volumetric weight ",
                  "of the particles (under water) is ", {"g", G}, {"p-", I}, {"g", G},
                  {"w. Because the relative volume of the ", I},
                  "particles is 1-n, it follows that the stress between the particles is :"});
  p.EndLine("");
  p.AppendPieces({"   ", {"s", G}, "'", "=(1-n)(", {"g", G}, {"p-", I}, {"g", G}, {"w).", I}});
  p.EndLine("");
  p.EndLine("The two expressions are identical.");
  p.EndLine(" ");
  p.AppendPieces({"Terzaghi", "'", "s method is easier to generalize, for instance ",
                  "to the case of flowing groundwater, or to the case of a fluid with ",
                  "variable density."});
  // Unlike H22 and H23, the composition ends with HomeCaret instead of leaving the caret after the
  // text.
  p.HomeCaret();
}

std::unique_ptr<LessonForm> MakeFH25(const LessonEntry& entry) {
  return std::make_unique<TFH25>(entry);
}

}  // namespace kavenor
