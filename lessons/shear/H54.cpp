/*
 * Drained triaxial test lesson. The timer, the circles and the reset at each opening all come from
 * CircleTestsLesson. This class only chooses kDrainedTests and writes the theory pane once, in the
 * constructor.
 */
#include "lessons/shear/H54.h"

#include "core/TheoryText.h"

namespace kavenor {

TFH54::TFH54(const LessonEntry& entry)
    : CircleTestsLesson(entry, kDrainedTests) {
  TheoryText& pane = *RichEdit();
  pane.ResetPaneStyle();
  pane.SetHeading("Drained triaxial test.");
  pane.AppendLine(" ");
  pane.AppendLine(
      "In a drained triaxial test the sample is loaded so slowly that the drainage of the pore "
      "water prevents any pore water pressures from developing. Such a test makes sense only "
      "for soils of a relatively high permeability.");
  pane.AppendLine(" ");
  pane.AppendLine(
      "The usual procedure is to perform two tests, at different levels of the cell pressure. "
      "During each test the vertical stress is increased up to a maximum level, while the "
      "horizontal stress remains equal to the cell pressure.");
  pane.AppendLine(" ");
  pane.AppendLine(
      "The two critical circles determine a failure line, from which the cohesion c and the "
      "friction angle ");
  // Only the friction angle's letter is set in the Symbol face.
  pane.AppendPieces({{"f can be determined.", PaneStyle::SymbolFace}});
  pane.HomeCaret();
}

std::unique_ptr<LessonForm> MakeFH54(const LessonEntry& entry) {
  return std::make_unique<TFH54>(entry);
}

}  // namespace kavenor
