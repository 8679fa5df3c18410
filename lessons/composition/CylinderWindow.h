#pragma once
// What the windows of the measuring cylinder lessons share: the glass in the
// window's drawing area, its figure, and the push button under it ("Shake",
// "Fill"), centred under the drawing area with its top 5 pixels above the
// area's bottom edge, created hidden and disabled.

#include <functional>

#include "core/Controls.h"
#include "lessons/composition/Cylinder.h"

namespace kavenor {

// The cylinder in the drawing area of the layout.
CylinderGeometry AreaGlass();
// The drawing of a scene into the drawing area, for ShowFigure.
std::function<void(Canvas&)> CylinderFigure(const CylinderScene& scene);

// Places a lesson's button below the glass, hidden and disabled.
Button* MakeCylinderButton(Button* button);

// Shows the button as its lesson's model has it: `shift` pixels right of its
// place, visible and enabled or not.
void SetCylinderButton(Button* button, int shift, bool visible, bool enabled);

}  // namespace kavenor
