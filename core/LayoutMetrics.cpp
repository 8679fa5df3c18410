/*
 * Computes the screen layout from the window's outer size and the title panel's height. SetLayout
 * stores the result in the single copy every window reads through Layout, which holds zeros until
 * then.
 */
#include "core/LayoutMetrics.h"

#include "core/Rounding.h"
#include "core/Extended.h"

namespace kavenor {
namespace {
LayoutMetrics layout;
}

LayoutRules ComputeLayout(int windowWidth, int windowHeight, int panelHeight) {
  LayoutRules rules;
  LayoutMetrics& m = rules.metrics;
  m.FormHeight = kFormHeight;
  m.FormWidth = kFormWidth;
  m.PanelHeight = 32;
  m.SpeedTop = 4;
  m.SpeedHeight = nearest(Extended(windowHeight) / 25);
  m.SpeedWidth = m.SpeedHeight;
  m.Margin = 10;
  m.ButtonWidth = nearest(Extended(windowWidth) / 8);
  m.ButtonHeight = nearest(Extended(windowHeight) / 20);
  // Leaves half a button's height between the menu column and the window's right edge.
  m.MenuColumnX = windowWidth - m.ButtonWidth - m.ButtonHeight / 2;
  // Twelve button rows share what the title panel leaves: 3 x 12 + 2 gaps.
  const int rest = m.FormHeight - panelHeight;
  // Integer division rounds down: a panel of 32 leaves 528 and gives a gap of 13.
  rules.Gap = rest / 38;
  rules.FirstButtonTop = panelHeight + rules.Gap;
  m.ContentBottom = rules.FirstButtonTop + 10 * (m.ButtonHeight + rules.Gap);
  m.AreaTop = rules.Gap + panelHeight;
  m.AreaHeight = nearest(Extended(rest) / 2.2L) - m.AreaTop;
  m.AreaLeft = m.Margin;
  m.AreaWidth = nearest(Extended(windowWidth) / 2.1L) - 3 * m.AreaLeft;
  return rules;
}

const LayoutMetrics& Layout() { return layout; }
void SetLayout(const LayoutMetrics& metrics) { layout = metrics; }

}  // namespace kavenor
