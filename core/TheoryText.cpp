/*
 * Converts text between UTF-8 and UTF-16, maps Symbol-font codes to Unicode, and keeps the theory
 * pane's styled text. TheoryText holds composed_, the text as appended with its CR LF pairs,
 * beside text_, the shown text with each break as one '\n', written_, the same letters before any
 * Symbol mapping, and one CharStyle per shown character. Appends and StyleRun widen a pending
 * changed range that TakeChange hands out and resets, while EndComposition, HomeCaret and SetFont
 * raise the version and call the listener. Marks into composed_ become positions in text_ by
 * counting the CR LF pairs before them.
 */
#include "core/TheoryText.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/FaceNames.h"

namespace kavenor {
namespace {

constexpr std::u16string_view kBreak = u"\r\n";

// The published Symbol-font encoding for codes 32 .. 255. Zero means "shows the
// same character".
constexpr std::array<char16_t, 224> kSymbolTable = [] {
  std::array<char16_t, 224> t{};
  auto set = [&t](unsigned code, char16_t u) { t[code - 32] = u; };
  set(0x22, u'\u2200'); set(0x24, u'\u2203'); set(0x27, u'\u220B');
  set(0x2A, u'\u2217'); set(0x2D, u'\u2212'); set(0x40, u'\u2245');
  set(0x5C, u'\u2234'); set(0x5E, u'\u22A5'); set(0x60, u'\u203E');
  set(0x7E, u'\u223C');
  const char16_t upper[26] = {u'\u0391', u'\u0392', u'\u03A7', u'\u0394', u'\u0395', u'\u03A6',
                              u'\u0393', u'\u0397', u'\u0399', u'\u03D1', u'\u039A', u'\u039B',
                              u'\u039C', u'\u039D', u'\u039F', u'\u03A0', u'\u0398', u'\u03A1',
                              u'\u03A3', u'\u03A4', u'\u03A5', u'\u03C2', u'\u03A9', u'\u039E',
                              u'\u03A8', u'\u0396'};
  const char16_t lower[26] = {u'\u03B1', u'\u03B2', u'\u03C7', u'\u03B4', u'\u03B5', u'\u03C6',
                              u'\u03B3', u'\u03B7', u'\u03B9', u'\u03D5', u'\u03BA', u'\u03BB',
                              u'\u03BC', u'\u03BD', u'\u03BF', u'\u03C0', u'\u03B8', u'\u03C1',
                              u'\u03C3', u'\u03C4', u'\u03C5', u'\u03D6', u'\u03C9', u'\u03BE',
                              u'\u03C8', u'\u03B6'};
  for (unsigned i = 0; i < 26; ++i) {
    set('A' + i, upper[i]);
    set('a' + i, lower[i]);
  }
  const char16_t high[] = {
      // 0xA0 .. 0xAF
      u'\u20AC', u'\u03D2', u'\u2032', u'\u2264', u'\u2044', u'\u221E', u'\u0192', u'\u2663',
      u'\u2666', u'\u2665', u'\u2660', u'\u2194', u'\u2190', u'\u2191', u'\u2192', u'\u2193',
      // 0xB0 .. 0xBF
      u'\u00B0', u'\u00B1', u'\u2033', u'\u2265', u'\u00D7', u'\u221D', u'\u2202', u'\u2022',
      u'\u00F7', u'\u2260', u'\u2261', u'\u2248', u'\u2026', u'\u23D0', u'\u23AF', u'\u21B5',
      // 0xC0 .. 0xCF
      u'\u2135', u'\u2111', u'\u211C', u'\u2118', u'\u2297', u'\u2295', u'\u2205', u'\u2229',
      u'\u222A', u'\u2283', u'\u2287', u'\u2284', u'\u2282', u'\u2286', u'\u2208', u'\u2209',
      // 0xD0 .. 0xDF
      u'\u2220', u'\u2207', u'\u00AE', u'\u00A9', u'\u2122', u'\u220F', u'\u221A', u'\u22C5',
      u'\u00AC', u'\u2227', u'\u2228', u'\u21D4', u'\u21D0', u'\u21D1', u'\u21D2', u'\u21D3',
      // 0xE0 .. 0xEF
      u'\u25CA', u'\u2329', u'\u00AE', u'\u00A9', u'\u2122', u'\u2211', u'\u239B', u'\u239C',
      u'\u239D', u'\u23A1', u'\u23A2', u'\u23A3', u'\u23A7', u'\u23A8', u'\u23A9', u'\u23AA',
      // 0xF0 .. 0xFF
      u'\u20AC', u'\u232A', u'\u222B', u'\u2320', u'\u23AE', u'\u2321', u'\u239E', u'\u239F',
      u'\u23A0', u'\u23A4', u'\u23A5', u'\u23A6', u'\u23AB', u'\u23AC', u'\u23AD', u'\u0020'};
  for (unsigned i = 0; i < sizeof high / sizeof high[0]; ++i) set(0xA0 + i, high[i]);
  return t;
}();

// A single static value, so all new characters carry equal styles, which Runs can merge.
const CharStyle& defaultStyle() {
  static const CharStyle style{kSansFamily, 8, false, false};
  return style;
}

// Equal only when both names have the same length and the same letters, ignoring ASCII case.
bool isSymbolFamily(std::string_view family) {
  const std::string_view symbol = kSymbolFamily;
  return std::equal(family.begin(), family.end(), symbol.begin(), symbol.end(),
                    [](char a, char b) {
                      auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
                      return lower(a) == lower(b);
                    });
}

// Restyles one character; returns whether its face is Symbol.
bool applyStyle(CharStyle& s, PaneStyle style) {
  // Greek, Index and SmallGreekIndex set face and size; SymbolFace and GaramondFace keep the size;
  // Emphasis keeps both, adds italic and underline, and reports Symbol only if the face already
  // was.
  switch (style) {
    case PaneStyle::Greek: s.family = kSymbolFamily; s.size = 10; return true;
    case PaneStyle::Index: s.family = kGaramondFamily; s.size = 8; return false;
    case PaneStyle::SmallGreekIndex: s.family = kSymbolFamily; s.size = 6; return true;
    case PaneStyle::SymbolFace: s.family = kSymbolFamily; return true;
    case PaneStyle::GaramondFace: s.family = kGaramondFamily; return false;
    case PaneStyle::Emphasis:
      s.italic = true;
      s.underline = true;
      return isSymbolFamily(s.family);
  }
  return false;
}

// How many line breaks (CR LF) lie wholly within `text`.
int countBreaks(std::u16string_view text) {
  int n = 0;
  for (std::size_t at = text.find(kBreak); at != std::u16string_view::npos;
       at = text.find(kBreak, at + kBreak.size()))
    ++n;
  return n;
}

// The toolkits start a new line at CR LF, at a CR or LF of its own and at the
// paragraph separator; the document shows each as one line break.
bool startsLine(char16_t c) { return c == u'\r' || c == u'\n' || c == u'\u2029'; }

}  // namespace

// Codes below 32 or above 255, and codes the table leaves at zero, come back unchanged.
char16_t SymbolChar(char16_t c) {
  if (c < 32 || c > 255) return c;
  const char16_t mapped = kSymbolTable[c - 32];
  return mapped ? mapped : c;
}

// Each invalid or cut-off sequence gives U+FFFD for its first byte and decoding resumes at the
// next byte, so a truncated "\xE2\x82" at the end gives two. Code points from 0x10000 become a
// surrogate pair: U+1F600 less 0x10000 is 0xF600, giving 0xD83D and 0xDE00.
std::u16string ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
      out += static_cast<char16_t>(lead);
      ++i;
      continue;
    }
    int extra = 0;
    char32_t code = 0, least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) extra = 1, code = lead & 0x1F, least = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) extra = 2, code = lead & 0x0F, least = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) extra = 3, code = lead & 0x07, least = 0x10000;
    bool valid = extra > 0 && i + extra < text.size();
    for (int k = 1; valid && k <= extra; ++k) {
      valid = (byte(i + k) & 0xC0) == 0x80;
      code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and codes past the last plane are not UTF-8.
    if (valid && (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)))
      valid = false;
    if (!valid) {
      out += u'\uFFFD';  // as the toolkits read a byte that starts no character
      ++i;
      continue;
    }
    if (code >= 0x10000) {
      code -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (code >> 10));
      out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      out += static_cast<char16_t>(code);
    }
    i += extra + 1;
  }
  return out;
}

// A high surrogate followed by a low one is joined into one code point; a surrogate without its
// partner becomes U+FFFD; then each code takes one to four bytes.
std::string ToUtf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (code >= 0xD800 && code <= 0xDFFF) {
      code = 0xFFFD;  // a surrogate without its other half
    }
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

TheoryText::TheoryText() : font_{kSansFamily, 8, false} {}

// The pending range is set to 0 .. 0 rather than empty, so the next change taken starts at 0 even
// when only text was appended after the clear.
void TheoryText::clearText() {
  composed_.clear();
  text_.clear();
  styles_.clear();
  written_.clear();
  countedUpTo_ = countedBreaks_ = 0;
  changedFrom_ = changedTo_ = 0;
}

// caretHome_ is cleared only when a new composition begins, not on every append within one.
void TheoryText::beginComposition() {
  if (composing_) return;
  composing_ = true;
  caretHome_ = false;
}

void TheoryText::changed(int from, int to) {
  changedFrom_ = std::min(changedFrom_, from);
  changedTo_ = std::max(changedTo_, to);
}

void TheoryText::told() {
  ++version_;
  if (changed_) changed_();
}

// With no change since the last take it returns an empty range at the text's end; afterwards from
// is set above to, which marks the range empty.
TheoryText::Change TheoryText::TakeChange() {
  const int size = static_cast<int>(text_.size());
  const Change change =
      changedFrom_ <= changedTo_ ? Change{changedFrom_, changedTo_} : Change{size, size};
  changedFrom_ = std::numeric_limits<int>::max();
  changedTo_ = std::numeric_limits<int>::min();
  return change;
}

// The current composition is ended, and the listener told, before the clear, so the cleared text
// starts a composition of its own.
void TheoryText::ResetPaneStyle() {
  EndComposition();
  clearText();
  beginComposition();
}

void TheoryText::SetHeading(std::string_view text) {
  clearText();
  appendRaw(ToUtf16(text));
}

// A CR LF pair inside this text counts as one break, and so do a lone CR, a lone LF and a
// paragraph separator; every new character gets the default style. So "a\r\nb" adds 4 characters
// to composed_ and 3 to text_.
void TheoryText::appendRaw(std::u16string_view text) {
  beginComposition();
  const int from = static_cast<int>(text_.size());
  composed_ += text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    if (startsLine(c)) {
      if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      c = u'\n';
    }
    text_ += c;
    written_ += c;
  }
  styles_.resize(text_.size(), defaultStyle());
  changed(from, static_cast<int>(text_.size()));
}

// Into an empty text, or after one ending in CR LF, the line is followed by a break; otherwise the
// break comes first, so "a" then the line "x" gives "a\r\nx" with no break after it.
void TheoryText::AppendLine(std::string_view text) {
  const std::u16string line = ToUtf16(text);
  const std::u16string_view composed = composed_;
  if (composed.empty() || composed.ends_with(kBreak))
    appendRaw(line + std::u16string(kBreak));
  else
    appendRaw(std::u16string(kBreak) + line);
}

void TheoryText::AppendPiece(std::string_view text) { appendRaw(ToUtf16(text)); }

void TheoryText::EndLine(std::string_view text) {
  appendRaw(ToUtf16(text) + std::u16string(kBreak));
}

// With composed_ "ab\r\ncd", mark 4 (the c) has one pair before it and maps to 3. A mark below the
// last one asked for restarts the count from 0.
int TheoryText::documentPosition(int mark) const {
  // Marks mostly come in order, so the breaks are counted on from the last
  // mark asked for (the composed text only grows between two clears). A
  // break that straddles that mark was not counted yet, so the count goes on
  // from the character before it.
  if (mark < countedUpTo_) countedUpTo_ = countedBreaks_ = 0;
  const int from = std::max(0, countedUpTo_ - 1);
  countedBreaks_ += countBreaks(std::u16string_view(composed_).substr(from, mark - from));
  countedUpTo_ = mark;
  return mark - countedBreaks_;
}

void TheoryText::StyleRun(int mark, int length, PaneStyle style) {
  const int composed = static_cast<int>(composed_.size());
  // A mark outside the composed text, or a length of zero or less, changes nothing; a run past the
  // end is cut there, so mark 8 with length 5 in 10 characters styles only marks 8 and 9.
  if (mark < 0 || length <= 0 || mark >= composed) return;
  const int end = mark + std::min(length, composed - mark);
  const int from = documentPosition(mark), to = documentPosition(end);
  beginComposition();
  for (int pos = from; pos < to; ++pos) {
    if (text_[pos] == u'\n') continue;
    const bool symbol = applyStyle(styles_[pos], style);
    // Restyling starts from the letter written, so a letter always shows
    // what its last face makes of it.
    text_[pos] = symbol ? SymbolChar(written_[pos]) : written_[pos];
  }
  if (from < to) changed(from, to);
}

// Each mark is taken before its piece is appended, so the piece's count is styled from its own
// first character.
void TheoryText::AppendPieces(std::initializer_list<Piece> pieces) {
  for (const Piece& piece : pieces) {
    const int mark = TakeMark();
    AppendPiece(piece.text);
    if (piece.style) StyleRun(mark, piece.count, *piece.style);
  }
}

void TheoryText::EndComposition() {
  if (!composing_) return;
  composing_ = false;
  ++compositions_;
  told();
}

// Unlike EndComposition, it counts a composition and tells the listener whether composing or not.
void TheoryText::HomeCaret() {
  composing_ = false;
  caretHome_ = true;
  ++compositions_;
  told();
}

void TheoryText::SetFont(const PaneFont& font) {
  if (font == font_) return;
  font_ = font;
  told();
}

// A run is a stretch of equal styles within one line; breaks belong to no run. "ab\ncd" in one
// style gives runs at 0 and 3, each 2 long.
std::vector<TheoryText::Run> TheoryText::Runs() const {
  std::vector<Run> runs;
  const int size = static_cast<int>(text_.size());
  for (int pos = 0; pos < size;) {
    if (text_[pos] == u'\n') {
      ++pos;
      continue;
    }
    const CharStyle& s = styles_[pos];
    int end = pos + 1;
    while (end < size && text_[end] != u'\n' && styles_[end] == s) ++end;
    runs.push_back({pos, end - pos, std::string(s.family), s.size, s.italic, s.underline});
    pos = end;
  }
  return runs;
}

// There is always at least one line: an empty text gives one empty string, and a text ending in
// '\n' ends with an empty line. At the last line find returns npos, and substr cuts the length to
// what remains.
std::vector<std::string> TheoryText::Lines() const {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (;;) {
    const std::size_t to = text_.find(u'\n', from);
    lines.push_back(ToUtf8(std::u16string_view(text_).substr(from, to - from)));
    if (to == std::u16string::npos) break;
    from = to + 1;
  }
  return lines;
}

}  // namespace kavenor
