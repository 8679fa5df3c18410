#pragma once
// The faces the page shows the program's families in: the same free faces
// the desktop maps them onto, renamed as kavenor.css declares them (their
// licences forbid a face cut down the original names), as CSS font values.

#include <string>
#include <string_view>

namespace kavenor::web {

// The CSS font-family list for one of the program's family names.
std::string CssFamily(std::string_view family);
// Points to CSS pixels, rounded as the desktop rounds them (96 dpi).
int PointsToPixels(int points);
// A whole CSS font value: "italic bold 11px 'Kavenor Sans', ...".
std::string CssFont(std::string_view family, int points, bool bold, bool italic);

}  // namespace kavenor::web
