#pragma once
// The menu's picture: the leaning tower, 315 x 428 pixels in 256 colours,
// our own drawing (tools/tower), made into data of the program when it is
// built (its colour table and one byte a pixel), so that starting the program
// neither draws nor decodes it.

#include <QImage>

#include "core/TowerData.h"

namespace kavenor {

QImage TowerPicture();

}  // namespace kavenor
