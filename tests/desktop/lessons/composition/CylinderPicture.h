#pragma once
// The measuring cylinder drawn alone, as a window of the four lessons that
// show it would show it.

#include <QImage>

#include "desktop/CanvasImage.h"
#include "tests/lessons/composition/CylinderCheck.h"
#include "tests/support/TestSupport.h"

namespace kavenor::test {

inline QImage Picture(const CylinderScene& scene) {
  return CanvasImage(Drawn(scene)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace kavenor::test
