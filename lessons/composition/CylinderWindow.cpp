/*
 * Helpers the cylinder lessons share. Each reads the layout afresh, so the glass, the figure and
 * the button follow the current drawing area. The button has a home left edge centred under the
 * area, and SetCylinderButton measures its shift from that home, so a shift of 0 puts it back.
 */
#include "lessons/composition/CylinderWindow.h"

#include "core/LayoutMetrics.h"

namespace kavenor {
namespace {

int homeLeft() {
  const LayoutMetrics& m = Layout();
  // Centres the button in the drawing area: with AreaLeft 10, AreaWidth 400 and ButtonWidth 80 the
  // left edge is (400 - 80) / 2 + 10 = 170.
  return (m.AreaWidth - m.ButtonWidth) / 2 + m.AreaLeft;
}

}  // namespace

CylinderGeometry AreaGlass() {
  const LayoutMetrics& m = Layout();
  return CylinderGeometry::Of(m.AreaWidth, m.AreaHeight);
}

std::function<void(Canvas&)> CylinderFigure(const CylinderScene& scene) {
  const LayoutMetrics& m = Layout();
  // The area's width and height are captured by value, so the figure draws at the size current
  // when it was made, not when it runs.
  return [scene, w = m.AreaWidth, h = m.AreaHeight](Canvas& c) { DrawCylinder(c, scene, w, h); };
}

Button* MakeCylinderButton(Button* button) {
  const LayoutMetrics& m = Layout();
  button->SetGeometry(homeLeft(), m.AreaTop + m.AreaHeight - 5, m.ButtonWidth, m.ButtonHeight);
  button->Hide();
  button->SetEnabled(false);
  return button;
}

void SetCylinderButton(Button* button, int shift, bool visible, bool enabled) {
  const int left = homeLeft() + shift;
  // Moves only when the left edge differs, and keeps the button's current top.
  if (button->X() != left) button->Move(left, button->Y());
  button->SetEnabled(enabled);
  button->SetVisible(visible);
}

}  // namespace kavenor
