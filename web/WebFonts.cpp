#include "web/WebFonts.h"

#include <cmath>
#include <strings.h>

#include "core/FaceNames.h"

namespace kavenor::web {

namespace {
bool same(std::string_view a, const char* b) {
  return a.size() == std::char_traits<char>::length(b) &&
         strncasecmp(a.data(), b, a.size()) == 0;
}
}  // namespace

std::string CssFamily(std::string_view family) {
  // The page's faces (kavenor.css): the desktop's faces, renamed.
  if (same(family, kSansFamily)) return "'Kavenor Sans', 'Kavenor Signs', sans-serif";
  if (same(family, kGaramondFamily)) return "'Kavenor Garamond', serif";
  // Symbol's letters are shown as the Greek letters of a serif face.
  if (same(family, kSymbolFamily)) return "'Kavenor Serif', serif";
  return "'" + std::string(family) + "', sans-serif";
}

int PointsToPixels(int points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

std::string CssFont(std::string_view family, int points, bool bold, bool italic) {
  std::string font;
  if (italic) font += "italic ";
  if (bold) font += "bold ";
  return font + std::to_string(PointsToPixels(points)) + "px " + CssFamily(family);
}

}  // namespace kavenor::web
