/*
 * Undrained triaxial test lesson. CircleTestsLesson supplies the timer, the circle drawing and the
 * reset at each opening. This class passes kUndrainedTests and writes the theory pane once, in the
 * constructor, so an opening does not compose the pane again.
 */
#include "lessons/shear/H55.h"

#include "core/TheoryText.h"

namespace kavenor {

TFH55::TFH55(const LessonEntry& entry)
    : CircleTestsLesson(entry, kUndrainedTests) {
  TheoryText& pane = *RichEdit();
  pane.ResetPaneStyle();
  pane.SetHeading("Undrained triaxial test.");
  pane.AppendLine(" ");
  pane.AppendLine(
      "In an undrained triaxial test pore water pressures may develop during the loading of "
      "the sample. These pore water pressures can be measured by an electronic pore pressure "
      "meter.");
  pane.AppendLine(" ");
  pane.AppendLine(
      "The usual procedure is to perform two tests, at different levels of the cell pressure. "
      "During each test the vertical total stress is increased up to a maximum level, while "
      "the horizontal total stress remains equal to the cell pressure. The effective stresses, "
      "which determine the mechanical behaviour of the sample, follow from the total stresses "
      "by subtraction of the pore water pressure.");
  pane.AppendLine(" ");
  pane.AppendLine(
      "The two critical circles determine a failure line, from which the cohesion c and the "
      "friction angle ");
  // The letter f here is set in the Symbol face.
  pane.AppendPieces({{"f can be determined.", PaneStyle::SymbolFace}});
  pane.HomeCaret();
}

std::unique_ptr<LessonForm> MakeFH55(const LessonEntry& entry) {
  return std::make_unique<TFH55>(entry);
}

}  // namespace kavenor
