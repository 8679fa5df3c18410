/*
 * Turns a window's pane rule into the theory pane's height from the shared layout, and makes the
 * plain frame for a lesson without a form of its own.
 */
#include "core/LessonTable.h"

#include "core/LessonForm.h"
#include "core/Extended.h"
#include "core/Rounding.h"

namespace kavenor {

int PaneHeight(const PaneRule& rule, const LayoutMetrics& m) {
  const int standard = m.ContentBottom - nearest(Extended(1.2L) * m.AreaTop);
  const Extended factor = rule.factor;
  switch (rule.kind) {
    case PaneRule::BelowContent: return m.ContentBottom - nearest(factor * m.AreaTop);
    case PaneRule::OfWindow: return nearest(factor * m.FormHeight);
    case PaneRule::OfStandard: return nearest(factor * standard);
  }
  // A kind outside the three named ones gets the standard height.
  return standard;
}

std::unique_ptr<LessonForm> MakeFrame(const LessonEntry& entry) {
  return std::make_unique<LessonForm>(entry);
}

}  // namespace kavenor
