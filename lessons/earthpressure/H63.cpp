/*
 * Shows the Rankine lesson as two pictures stacked in the drawing area and writes its theory once.
 * Draw renders the soil element and the Mohr diagram each into a member bitmap, then copies that
 * bitmap onto the figure's canvas at its place. The constructor draws once right after connecting
 * the paint handler, and activation and each repaint draw again.
 */
#include "lessons/earthpressure/H63.h"

#include "lessons/earthpressure/Rankine.h"
#include "core/LayoutMetrics.h"
#include "core/TheoryText.h"

namespace kavenor {

TFH63::TFH63(const LessonEntry& entry) : LessonForm(entry) {
  ComposeTheory();
  ConnectPaint();
  Draw();
}

void TFH63::Draw() {
  const LayoutMetrics& m = Layout();
  // Both pictures share the area width and a height that RankinePictureHeight derives from the
  // area height.
  const int w = m.AreaWidth, h = RankinePictureHeight(m.AreaHeight);
  // Each picture is drawn into its own bitmap, which is then what the
  // window's bitmap copies to its place. The window owns both bitmaps, so a
  // figure kept until the window is shown may refer to them.
  ShowFigure(
      [this, w, h](Canvas& c) {
        DrawRankineSoil(soilBitmap_, w, h);
        c = soilBitmap_;
      },
      Point{m.AreaLeft, m.AreaTop});
  // The Mohr picture sits one full area height below the soil picture, not one picture height.
  ShowFigure(
      [this, w, h](Canvas& c) {
        DrawRankineMohr(mohrBitmap_, w, h);
        c = mohrBitmap_;
      },
      Point{m.AreaLeft, m.AreaTop + m.AreaHeight});
}

void TFH63::ComposeTheory() {
  TheoryText& p = *RichEdit();
  // Short aliases: Greek pieces carry the symbols, Index pieces carry the subscripts and the text
  // after them, and SymbolFace covers the pieces that follow sin or cot.
  constexpr PaneStyle G = PaneStyle::Greek;
  constexpr PaneStyle I = PaneStyle::Index;
  constexpr PaneStyle S = PaneStyle::SymbolFace;
  p.ResetPaneStyle();
  p.SetHeading("Rankine.");
  p.AppendLine(" ");
  p.AppendLine("In a homogeneous soil mass with a horizontal upper ");
  p.AppendPieces({"surface the vertical normal stress increases linearly with depth. ",
                  "For a given vertical stress the smallest and the largest horizontal ",
                  "stress that can exist in the soil without failure ",
                  "can be found ",
                  "by considering the extreme state of stress in a Mohr",
                  "'",
                  "s circle."});
  p.AppendLine(" ");
  p.AppendLine("The radius of the circle is (");
  p.AppendPieces({{"s", G}, {"1-", I}, {"s", G}, {"3)/2, and the ", I},
                  "distance from the vertex to the center ",
                  "of the circle is c cot ",
                  {"f + (", S}, {"s", G}, {"1+", I}, {"s", G}, {"3)/2. This means that :", I}});
  p.AppendLine("  sin ");
  p.AppendPieces({{"f = (", S}, {"s", G}, {"1-", I}, {"s", G}, {"3)/(", I}, {"s", G},
                  {"1+", I}, {"s", G}, {"3 + 2 c cot ", I}, {"f).", S}});
  p.AppendLine("It follows that :    ");
  p.AppendPieces({{"s", G}, {"3 = Ka ", I}, {"s", G}, {"1 - 2 c ", I}, {"Ö", G}, "Ka,"});
  p.AppendLine("where Ka = (1-sin ");
  p.AppendPieces({{"f)/(1+sin ", S}, {"f), the coefficient of active earth pressure.", S}});
  p.AppendLine("Conversely :       ");
  p.AppendPieces({{"s", G}, {"1 = Kp ", I}, {"s", G}, {"3 + 2 c ", I}, {"Ö", G}, "Kp,"});
  p.AppendLine("where Kp = (1+sin ");
  p.AppendPieces({{"f)/(1-sin ", S}, {"f), the coefficient of passive earth pressure.", S}});
  // Returns the caret to the start once all the text is in.
  p.HomeCaret();
}

std::unique_ptr<LessonForm> MakeFH63(const LessonEntry& entry) {
  return std::make_unique<TFH63>(entry);
}

}  // namespace kavenor
