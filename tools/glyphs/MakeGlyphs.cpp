// Writes the glyph table of the canvas's fonts (core/GlyphTable.h) as a C++
// source file: each font as the desktop draws it (desktop/CanvasTextQt.h,
// after the program's own font set-up), its cell, the advance and 1-bit mask
// of each character it shows for printable ASCII (the Symbol face: the Greek
// letters and signs of those codes), and the kerning of every pair of them.
// Before writing, it draws every pair of characters both ways, with the
// toolkit and from the table (core/GlyphText.h), and refuses to write a table
// that draws or measures any of them otherwise.
//   kavenor-make-glyphs FILE.cpp

#include <QGuiApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QSaveFile>
#include <QTextLayout>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <vector>

#include "core/Canvas.h"
#include "core/FaceNames.h"
#include "core/GlyphText.h"
#include "desktop/Application.h"
#include "desktop/CanvasTextQt.h"
#include "desktop/Fonts.h"

namespace kavenor {
namespace {

// The fonts the course's figures write in.
const CanvasFont kFonts[] = {
    {kSansFamily, 8, false, false, false, clBlack},
    {kSansFamily, 8, true, false, false, clBlack},
    {kSymbolFamily, 8, false, false, false, clBlack},
};

struct MadeFont {
  CanvasFont font;
  QString real;  // the face that draws it
  int pixelSize = 0, height = 0, ascent = 0;
  std::vector<Glyph> glyphs;
  std::vector<GlyphKerning> kernings;
  std::vector<std::uint8_t> bits;
  int bitCount = 0;
  std::vector<char> missing;  // codes whose character the face has no glyph for
};

[[noreturn]] void fail(const QString& message) {
  std::fprintf(stderr, "kavenor-make-glyphs: %s\n", qPrintable(message));
  std::exit(1);
}

// A number in the table's narrower type, or no table.
template <typename T>
T narrow(long value) {
  if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
    fail(QStringLiteral("%1 does not fit the glyph table").arg(value));
  return static_cast<T>(value);
}

void appendBit(MadeFont& made, bool on) {
  if (made.bitCount % 8 == 0) made.bits.push_back(0);
  if (on) made.bits.back() |= static_cast<std::uint8_t>(0x80 >> (made.bitCount % 8));
  ++made.bitCount;
}

// One character's pixels as CanvasTextQt lays out a text: drawn without
// antialiasing on transparency, with room around its cell.
void addGlyph(MadeFont& made, const QFont& font, const QRawFont& raw, QChar c) {
  const QFontMetrics metrics(font);
  const QString shown(c);
  const int advance = metrics.horizontalAdvance(shown);
  const int marginX = 2 * made.height + 8, marginY = made.height + 8;
  QImage scratch(advance + 2 * marginX, made.height + 2 * marginY,
                 QImage::Format_ARGB32_Premultiplied);
  scratch.fill(Qt::transparent);
  {
    QPainter painter(&scratch);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(marginX, marginY + metrics.ascent(), shown);
  }
  int left = scratch.width(), top = scratch.height(), right = -1, bottom = -1;
  for (int y = 0; y < scratch.height(); ++y)
    for (int x = 0; x < scratch.width(); ++x) {
      const int alpha = qAlpha(scratch.pixel(x, y));
      if (alpha == 0) continue;
      if (alpha != 255 || x == 0 || y == 0 || x == scratch.width() - 1 ||
          y == scratch.height() - 1)
        fail(QStringLiteral("U+%1 of %2 is not drawn in whole pixels")
                 .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                 .arg(made.real));
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  Glyph g{};
  g.code = c.unicode();
  const QList<quint32> index = raw.glyphIndexesForString(shown);
  if (index.size() != 1) fail(QStringLiteral("U+%1 is not one glyph").arg(c.unicode(), 4, 16));
  g.advance = narrow<std::int16_t>(std::lround(64 * raw.advancesForGlyphIndexes(index)[0].x()));
  g.bits = made.bitCount;
  if (right >= 0) {
    g.left = narrow<std::int8_t>(left - marginX), g.top = narrow<std::int8_t>(top - marginY);
    g.width = narrow<std::uint8_t>(right - left + 1);
    g.height = narrow<std::uint8_t>(bottom - top + 1);
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) appendBit(made, qAlpha(scratch.pixel(x, y)) == 255);
  }
  made.glyphs.push_back(g);
}

MadeFont makeFont(const CanvasFont& canvasFont) {
  MadeFont made;
  made.font = canvasFont;
  const QFont font = CanvasQFont(canvasFont);
  const QRawFont raw = QRawFont::fromFont(font);
  const QFontMetrics metrics(font);
  made.real = raw.familyName() + (font.bold() ? QStringLiteral(" Bold") : QString());
  made.pixelSize = font.pixelSize();
  made.height = metrics.height();
  made.ascent = metrics.ascent();
  // The characters the font shows for printable ASCII, in the order of
  // their codes; those its face has no glyph for are left out.
  std::map<char16_t, QChar> shown;
  for (char c = 32; c < 127; ++c) {
    const QString one = CanvasShownText(canvasFont, std::string(1, c));
    if (one.size() == 1 && raw.supportsCharacter(one[0])) shown[one[0].unicode()] = one[0];
    else made.missing.push_back(c);
  }
  for (const auto& [code, c] : shown) addGlyph(made, font, raw, c);
  // The kerning of each pair: where the toolkit puts the second glyph of the
  // two, less the first's advance.
  for (const Glyph& a : made.glyphs)
    for (const Glyph& b : made.glyphs) {
      const QString two = QString(QChar(a.code)) + QChar(b.code);
      QTextLayout layout(two, font);
      layout.beginLayout();
      layout.createLine();
      layout.endLayout();
      const QList<QGlyphRun> runs = layout.glyphRuns();
      if (runs.size() != 1 || runs[0].glyphIndexes() != raw.glyphIndexesForString(two))
        fail(QStringLiteral("the pair U+%1 U+%2 is not drawn as its two glyphs")
                 .arg(a.code, 4, 16).arg(b.code, 4, 16));
      const auto positions = runs[0].positions();
      const int second =
          static_cast<int>(std::lround(64 * (positions[1].x() - positions[0].x())));
      if (second != a.advance)
        made.kernings.push_back({a.code, b.code, narrow<std::int16_t>(second - a.advance)});
    }
  return made;
}

// Every pair of the font's characters, and each alone, drawn and measured by
// the toolkit and from the table.
void check(const GlyphTable& table, const MadeFont& made, CanvasTextQt& qt) {
  GlyphText fromTable(table);
  CanvasFont font = made.font;
  font.Color = clBlack;
  CanvasBrush clear;
  clear.Style = BrushStyle::Clear;
  const int width = 60, height = 3 * made.height;
  std::vector<std::uint32_t> a(width * height), b(width * height);
  // The codes that are written for the shown characters.
  std::vector<std::string> written;
  for (char c = 32; c < 127; ++c)
    if (FindGlyph(*FindGlyphFont(table, font),
                  CanvasShownText(font, std::string(1, c))[0].unicode()))
      written.emplace_back(1, c);
  std::vector<std::string> texts = written;
  for (const std::string& first : written)
    for (const std::string& second : written) texts.push_back(first + second);
  for (const std::string& text : texts) {
    std::fill(a.begin(), a.end(), 0xFFFFFFFFu);
    std::fill(b.begin(), b.end(), 0xFFFFFFFFu);
    qt.Draw(a.data(), width, height, 20, made.height, font, clear, text);
    fromTable.Draw(b.data(), width, height, 20, made.height, font, clear, text);
    if (a != b || qt.Width(font, text) != fromTable.Width(font, text) ||
        qt.Height(font, text) != fromTable.Height(font, text))
      fail(QStringLiteral("\"%1\" in %2 is drawn otherwise from the table")
               .arg(CanvasShownText(font, text), made.real));
  }
}

QByteArray codeComment(char16_t code) {
  if (code >= 32 && code < 127) return QByteArray("'") + char(code) + '\'';
  return "U+" + QByteArray::number(code, 16).toUpper().rightJustified(4, '0');
}

QByteArray hex(unsigned value, int digits) {
  return "0x" + QByteArray::number(value, 16).rightJustified(digits, '0');
}

QByteArray source(const std::vector<MadeFont>& fonts) {
  QByteArray out =
      "// Generated by kavenor-make-glyphs (tools/glyphs/MakeGlyphs.cpp) from the\n"
      "// desktop's faces; do not edit. Made again, from the build directory, with\n"
      "//   ./kavenor-make-glyphs ../core/GlyphTable.cpp\n"
      "// The desktop's tests check that it is what the tool writes now.\n"
      "#include \"core/GlyphTable.h\"\n\n"
      "namespace kavenor {\n"
      "namespace {\n";
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    const MadeFont& f = fonts[i];
    const QByteArray n = QByteArray::number(static_cast<int>(i));
    out += "\n// " + QByteArray(f.font.Name.c_str()) + ' ' + QByteArray::number(f.font.Size) +
           " pt" + (f.font.Bold ? " bold" : "") + ": " + f.real.toUtf8() + ' ' +
           QByteArray::number(f.pixelSize) + " px.\n";
    if (!f.missing.empty()) {
      out += "// Left out, the face has no glyph for what they show:";
      for (char c : f.missing) out += ' ' + codeComment(static_cast<unsigned char>(c));
      out += ".\n";
    }
    out += "// code, advance (1/64 px), left, top, width, height, first bit\n";
    out += "const Glyph kGlyphs" + n + "[] = {\n";
    for (const Glyph& g : f.glyphs)
      out += "    {" + hex(g.code, 4) + ", " + QByteArray::number(g.advance) + ", " +
             QByteArray::number(g.left) + ", " + QByteArray::number(g.top) + ", " +
             QByteArray::number(g.width) + ", " + QByteArray::number(g.height) + ", " +
             QByteArray::number(g.bits) + "},  // " + codeComment(g.code) + '\n';
    out += "};\n";
    if (!f.kernings.empty()) {
      out += "const GlyphKerning kKernings" + n + "[] = {\n";
      for (const GlyphKerning& k : f.kernings)
        out += "    {" + hex(k.first, 4) + ", " + hex(k.second, 4) + ", " +
               QByteArray::number(k.adjust) + "},  // " + codeComment(k.first) + ' ' +
               codeComment(k.second) + '\n';
      out += "};\n";
    }
    out += "const std::uint8_t kBits" + n + "[] = {";
    for (std::size_t b = 0; b < f.bits.size(); ++b)
      out += QByteArray(b % 12 == 0 ? "\n    " : " ") + hex(f.bits[b], 2) + ',';
    out += "\n};\n";
  }
  out += "\n}  // namespace\n\nconst GlyphTable& CourseGlyphs() {\n"
         "  static const GlyphFont fonts[] = {\n";
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    const MadeFont& f = fonts[i];
    const QByteArray n = QByteArray::number(static_cast<int>(i));
    out += "      {\"" + QByteArray(f.font.Name.c_str()) + "\", " +
           QByteArray::number(f.font.Size) + ", " + (f.font.Bold ? "true" : "false") + ", " +
           (f.font.Italic ? "true" : "false") + ", " + QByteArray::number(f.height) + ", " +
           QByteArray::number(f.ascent) + ",\n       kGlyphs" + n + ", " +
           QByteArray::number(static_cast<int>(f.glyphs.size())) + ", " +
           (f.kernings.empty() ? QByteArray("nullptr") : "kKernings" + n) + ", " +
           QByteArray::number(static_cast<int>(f.kernings.size())) + ", kBits" + n + "},\n";
  }
  out += "  };\n  static const GlyphTable table{fonts, " +
         QByteArray::number(static_cast<int>(fonts.size())) +
         "};\n  return table;\n}\n\n}  // namespace kavenor\n";
  return out;
}

}  // namespace
}  // namespace kavenor

int main(int argc, char* argv[]) {
  using namespace kavenor;
  if (argc != 2) {
    std::fprintf(stderr, "usage: kavenor-make-glyphs FILE.cpp\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QuietenPlatformNotices();
  QGuiApplication application(argc, argv);
  InstallFontFaces();
  std::vector<MadeFont> made;
  for (const CanvasFont& font : kFonts) made.push_back(makeFont(font));

  std::vector<GlyphFont> fonts;
  for (const MadeFont& f : made)
    fonts.push_back({f.font.Name.c_str(), f.font.Size, f.font.Bold, f.font.Italic, f.height,
                     f.ascent, f.glyphs.data(), static_cast<int>(f.glyphs.size()),
                     f.kernings.data(), static_cast<int>(f.kernings.size()), f.bits.data()});
  const GlyphTable table{fonts.data(), static_cast<int>(fonts.size())};
  CanvasTextQt qt;
  for (const MadeFont& f : made) check(table, f, qt);

  QSaveFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly) || file.write(source(made)) < 0 || !file.commit()) {
    std::fprintf(stderr, "kavenor-make-glyphs: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
