#pragma once
// TheoryText: the rich text of theory beside each figure, as a document of
// characters and their styles that any face can show.
//
// A lesson composes its text once with these operations: ResetPaneStyle, then
// the lines top to bottom (SetHeading, AppendLine, AppendPiece, EndLine),
// taking marks where a later character needs a style, then StyleRun for each
// styled run, then HomeCaret. A mark is a position in the composed text in
// which every line break counts as two characters (CR LF); StyleRun converts
// it to the position in the document, where a line break is one character.
// Greek runs show their Latin letters as the Greek letters of the Symbol face;
// each character keeps the letter the lesson wrote, so restyling it to
// another face shows that letter again, and styling it Symbol twice maps it
// once.
//
// Positions count UTF-16 code units, as the toolkits' text does; the lessons
// write their text in UTF-8.
//
// A composition ends at HomeCaret (or when the window that composes it has
// finished its handler, or when it is shown: EndComposition); the face shows
// the document as it stands then, laid out once.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kavenor {

enum class PaneStyle {
  Greek,            // "Symbol" 10 pt
  Index,            // "Garamond" 8 pt
  SmallGreekIndex,  // "Symbol" 6 pt
  SymbolFace,       // typeface "Symbol" only; the size stays
  GaramondFace,     // typeface "Garamond" only; the size stays
  Emphasis,         // italic and underlined; typeface and size stay
};

// One piece of a line; a styled piece gives its first `count` characters the
// style (the mark is taken just before the piece).
struct Piece {
  Piece(const char* text) : text(text) {}
  Piece(std::string text) : text(std::move(text)) {}
  Piece(const char* text, PaneStyle style, int count = 1)
      : text(text), style(style), count(count) {}
  std::string text;
  std::optional<PaneStyle> style;
  int count = 1;
};

// The style of one character of the document: the family name the lesson
// asked for (one of kSansFamily, kGaramondFamily, kSymbolFamily, which it
// points at: a style is copied for every character), its size in points,
// italic and underlined.
struct CharStyle {
  std::string_view family;
  int size = 8;
  bool italic = false;
  bool underline = false;
  friend bool operator==(const CharStyle&, const CharStyle&) = default;
};

// The pane's own font, which the composed text replaces with its styles
// (most panes: the sans face, 8 pt).
struct PaneFont {
  std::string family;
  int size = 8;
  bool bold = false;
  friend bool operator==(const PaneFont&, const PaneFont&) = default;
};

class TheoryText {
 public:
  TheoryText();

  void ResetPaneStyle();
  void SetHeading(std::string_view text);
  void AppendLine(std::string_view text);
  void AppendPiece(std::string_view text);
  void EndLine(std::string_view text);
  int TakeMark() const { return static_cast<int>(composed_.size()); }
  void StyleRun(int mark, int length, PaneStyle style);
  void HomeCaret();
  // Ends the composition under way, if any: the face is told once.
  void EndComposition();
  // Whether a composition is under way (begun by the first change after the
  // last one ended).
  bool Composing() const { return composing_; }
  // Counts the compositions ended (and the carets sent home), so a face can
  // tell a change of the text from a change of the font alone.
  std::uint64_t Compositions() const { return compositions_; }

  // AppendPiece for each piece, with StyleRun at the mark before each styled
  // one; the result is the same as taking the marks and styling afterwards.
  void AppendPieces(std::initializer_list<Piece> pieces);

  // The composed text, line breaks as CR LF (the space marks count in).
  const std::u16string& ComposedText() const { return composed_; }

  // The document: the characters shown, line breaks as '\n' (one each), and
  // the style of each (line breaks have the default style).
  const std::u16string& Text() const { return text_; }
  const std::vector<CharStyle>& Styles() const { return styles_; }
  // The letter the lesson wrote for each character of Text(), where a face
  // may show another (a Greek letter of the Symbol face for its Latin code).
  const std::u16string& Written() const { return written_; }
  // Whether the caret goes home (to the start) when the face shows the
  // document, or stays after the last character appended.
  bool CaretHome() const { return caretHome_; }

  struct Run {
    int start = 0;  // in Text(), where a line break is one character
    int length = 0;
    std::string family;  // the family name the lesson asked for
    int size = 0;        // points
    bool italic = false;
    bool underline = false;
    friend bool operator==(const Run&, const Run&) = default;
  };
  // The text's runs of equal style, as displayed, in order (line breaks are
  // not part of any run).
  std::vector<Run> Runs() const;
  // The document's lines as shown, UTF-8.
  std::vector<std::string> Lines() const;

  // What changed in the document since the face last took it: the characters
  // before `from` are as they were, and so are the last Text().size() - `to`
  // ones (a document cleared since shows them all anew). A face that shows
  // the document replaces what it shows between those by Text()[from, to).
  // Nothing changed: from == to == Text().size().
  struct Change {
    int from = 0;
    int to = 0;
    friend bool operator==(const Change&, const Change&) = default;
  };
  Change TakeChange();

  const PaneFont& Font() const { return font_; }
  void SetFont(const PaneFont& font);

  // Told when a composition ends, and when the font changes: the face shows
  // the document again.
  void OnChanged(std::function<void()> changed) { changed_ = std::move(changed); }
  // Counts every change told, so a face can tell whether it is up to date.
  std::uint64_t Version() const { return version_; }

 private:
  void appendRaw(std::u16string_view text);
  int documentPosition(int mark) const;
  void clearText();
  void beginComposition();
  void changed(int from, int to);
  void told();

  std::u16string composed_;
  std::u16string text_;
  std::vector<CharStyle> styles_;
  std::u16string written_;  // the letter the lesson wrote, for each character
  mutable int countedUpTo_ = 0;
  mutable int countedBreaks_ = 0;
  bool composing_ = false;
  bool caretHome_ = false;
  std::uint64_t compositions_ = 0;
  // The range TakeChange reports; none while from > to.
  int changedFrom_ = 0;
  int changedTo_ = 0;
  PaneFont font_;
  std::function<void()> changed_;
  std::uint64_t version_ = 0;
};

// The character the Symbol face shows for a code (a -> alpha, ...); codes it
// has no sign for show as themselves.
char16_t SymbolChar(char16_t c);

// UTF-8 to UTF-16 and back.
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

}  // namespace kavenor
