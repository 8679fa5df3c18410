#include "desktop/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <QGuiApplication>
#include <QHash>
#include <cmath>

#include "core/TheoryText.h"
#include "desktop/CanvasTextQt.h"

namespace kavenor {
namespace {

// The hinting fontconfig chooses for the font's face and size, as the
// toolkit reads it at scale 1 (its hint style; full where it names none).
QFont::HintingPreference fontconfigHinting(const QFont& font) {
  FcPattern* pattern = FcPatternCreate();
  const QByteArray family = font.family().toUtf8();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.constData()));
  FcPatternAddDouble(pattern, FC_PIXEL_SIZE, font.pixelSize());
  FcPatternAddInteger(pattern, FC_WEIGHT, font.bold() ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, font.italic() ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_ANTIALIAS, !(font.styleStrategy() & QFont::NoAntialias));
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  int style = FC_HINT_FULL;
  if (match && FcPatternGetInteger(match, FC_HINT_STYLE, 0, &style) != FcResultMatch)
    style = FC_HINT_FULL;
  if (match) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  switch (style) {
    case FC_HINT_NONE: return QFont::PreferNoHinting;
    case FC_HINT_SLIGHT: return QFont::PreferVerticalHinting;
    default: return QFont::PreferFullHinting;  // medium and full hint alike in one bit a pixel
  }
}

}  // namespace

void HintAsAtScaleOne(QFont& font) {
  if (!qGuiApp || qGuiApp->devicePixelRatio() == 1.0) return;
  // Asked per text drawn: each face and size is looked up once.
  static QHash<QString, QFont::HintingPreference> chosen;
  const QString key = font.key();
  auto found = chosen.constFind(key);
  if (found == chosen.constEnd()) found = chosen.insert(key, fontconfigHinting(font));
  font.setHintingPreference(*found);
}

void InstallFontFaces() {
  for (const char* family : {kSansFamily, kGaramondFamily, kSymbolFamily})
    QFont::insertSubstitution(QString::fromLatin1(family), RealFamily(QString::fromLatin1(family)));
  // The canvas's text is drawn in the same faces.
  InstallCanvasText();
}

QString RealFamily(const QString& family) {
  if (family.compare(QLatin1String(kSansFamily), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Liberation Sans");
  if (family.compare(QLatin1String(kGaramondFamily), Qt::CaseInsensitive) == 0)
    return QStringLiteral("EB Garamond");
  // The Symbol stand-in is the serif whose Greek letters come closest to
  // Symbol's own advance widths, so that labels placed for Symbol's letters
  // (an index cell a few pixels right of a sigma) do not cut them off.
  // Measured over the 26 letters and signs the lessons use (alpha .. zeta,
  // Delta, Sigma, Phi, radical, approximately equal, multiply), against
  // Symbol's widths from its metrics (sigma 603/1000 em, so 6.6 px at 8 pt):
  //   face              8 pt (11 px): mean |diff|, widest excess   10 pt (13 px)
  //   Liberation Serif  0.45 px, +0.5 px (sigma 6 px)              0.58, +1.2
  //   DejaVu Serif      1.19 px, +3.0 px (sigma 8 px)              1.38, +3.9
  //   EB Garamond       0.98 px, +3.0 px                           1.27, +3.9
  // (FreeSerif, of another package, measures 0.44 px but runs up to 1.3 px
  // wider at 8 pt.)
  if (IsSymbolFamily(family)) return QStringLiteral("Liberation Serif");
  return family;
}

int PointsToPixels(int points) {
  return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont Face(const QString& family, int points, bool bold) {
  QFont font(RealFamily(family));
  font.setPixelSize(PointsToPixels(points));
  font.setBold(bold);
  return font;
}

bool IsSymbolFamily(const QString& family) {
  return family.compare(QLatin1String(kSymbolFamily), Qt::CaseInsensitive) == 0;
}

QChar SymbolChar(QChar c) { return QChar(SymbolChar(c.unicode())); }

QString SymbolText(const QString& text) {
  QString out(text);
  for (QChar& c : out) c = SymbolChar(c);
  return out;
}

}  // namespace kavenor
