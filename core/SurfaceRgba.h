#pragma once
// A surface's pixels as a browser's canvas takes them: the premultiplied
// 0xAARRGGBB words the forms draw, turned into the straight RGBA bytes of an
// ImageData (R, G, B, A in memory order).

#include <cstdint>
#include <vector>

#include "core/Controls.h"

namespace kavenor {

// The rectangle `r` of `pixels` (rows `stride` words apart; `r` lies inside
// them) into `out`, r.width * r.height words whose bytes are R, G, B, A, row
// after row. An opaque pixel keeps its colour; a clear one is all zero; a
// translucent one has each colour divided by its alpha, rounded half up and
// kept at most 255.
void ToRgba(const std::uint32_t* pixels, int stride, const Rect& r, std::vector<std::uint32_t>& out);

}  // namespace kavenor
