#include "core/TheoryText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FaceNames.h"

namespace kavenor {
namespace {

using Lines = std::vector<std::string>;

// The position in Text() of a line and column of the shown text.
int positionOf(const TheoryText& text, int line, int column) {
  const Lines lines = text.Lines();
  int pos = 0;
  for (int i = 0; i < line && i < static_cast<int>(lines.size()); ++i)
    pos += static_cast<int>(ToUtf16(lines[i]).size()) + 1;
  return pos + column;
}

CharStyle StyleAt(const TheoryText& text, int line, int column) {
  const int pos = positionOf(text, line, column);
  for (const TheoryText::Run& run : text.Runs())
    if (pos >= run.start && pos < run.start + run.length) {
      // The style names one of the faces; a run's name is its own copy.
      std::string_view family;
      for (const char* face : {kSansFamily, kGaramondFamily, kSymbolFamily})
        if (run.family == face) family = face;
      return {family, run.size, run.italic, run.underline};
    }
  return {};
}

// The characters of one line that are not in the default style, each as
// "<column>:<char>:<family>:<size>[:iu]", joined by blanks.
std::string Dressing(const TheoryText& text, int line) {
  const Lines lines = text.Lines();
  if (line >= static_cast<int>(lines.size())) return {};
  const std::u16string shown = ToUtf16(lines[line]);
  std::string out;
  for (int c = 0; c < static_cast<int>(shown.size()); ++c) {
    const CharStyle s = StyleAt(text, line, c);
    if (s.family == kSansFamily && s.size == 8 && !s.italic && !s.underline) continue;
    if (!out.empty()) out += ' ';
    out += std::to_string(c) + ':' + ToUtf8(shown.substr(c, 1)) + ':' + std::string(s.family) + ':' +
           std::to_string(s.size);
    if (s.italic || s.underline) out += ":iu";
  }
  return out;
}

TEST(TheoryText, PorosityLineDressesItsTwoIndexLetters) {
  TheoryText t;
  t.ResetPaneStyle();
  t.SetHeading("Porosity and Volumetric Weight.");
  t.AppendLine("");
  t.AppendPiece("Porosity : n=V");
  const int m1 = t.TakeMark();
  t.AppendPiece("p/V");
  const int m2 = t.TakeMark();
  t.EndLine("t.");
  t.StyleRun(m1, 1, PaneStyle::Index);
  t.StyleRun(m2, 1, PaneStyle::Index);
  t.HomeCaret();

  // Marks count each line break as two characters.
  EXPECT_EQ(m1, 31 + 2 + 14);
  EXPECT_EQ(t.Lines()[1], "Porosity : n=Vp/Vt.");
  EXPECT_EQ(Dressing(t, 1), "14:p:Garamond:8 17:t:Garamond:8");
  EXPECT_EQ(Dressing(t, 0), "");
}

TEST(TheoryText, GreekLetterFollowedByAnIndexLetterMakesTwoRuns) {
  TheoryText t;
  t.ResetPaneStyle();
  t.AppendPieces({"Mass density of water : ", {"r", PaneStyle::Greek},
                  {"w=1000 kg/m³.", PaneStyle::Index}});
  t.EndLine("");
  EXPECT_EQ(t.Lines()[0], "Mass density of water : ρw=1000 kg/m³.");
  EXPECT_EQ(Dressing(t, 0), "24:ρ:Symbol:10 25:w:Garamond:8");
  // ³ stays in the default face.
  EXPECT_EQ(StyleAt(t, 0, 36).family, "MS Sans Serif");
  const std::vector<TheoryText::Run> runs = t.Runs();
  ASSERT_GE(runs.size(), 4u);
  EXPECT_EQ(runs[1], (TheoryText::Run{24, 1, "Symbol", 10, false, false}));
  EXPECT_EQ(runs[2], (TheoryText::Run{25, 1, "Garamond", 8, false, false}));
}

TEST(TheoryText, AppendLineEndsANonEmptyLineAndTwoEmptyCallsLeaveOneEmptyLine) {
  TheoryText t;
  t.ResetPaneStyle();
  t.SetHeading("Heading");
  t.AppendLine("");
  EXPECT_EQ(t.ComposedText(), u"Heading\r\n");
  t.AppendLine("");
  EXPECT_EQ(t.ComposedText(), u"Heading\r\n\r\n");
  t.AppendPiece("open");
  t.AppendLine("next");
  EXPECT_EQ(t.ComposedText(), u"Heading\r\n\r\nopen\r\nnext");
  EXPECT_EQ(t.Lines(), (Lines{"Heading", "", "open", "next"}));
  EXPECT_EQ(t.Text(), u"Heading\n\nopen\nnext");
  t.SetHeading("Again");
  EXPECT_EQ(t.ComposedText(), u"Again");
  EXPECT_EQ(t.Text(), u"Again");
}

TEST(TheoryText, StylesChangeOnlyWhatTheySay) {
  TheoryText t;
  t.ResetPaneStyle();
  t.AppendPieces({"x", {"abc", PaneStyle::SmallGreekIndex, 2}, {"def", PaneStyle::SymbolFace},
                  {"ghi", PaneStyle::GaramondFace, 3}, {"active", PaneStyle::Emphasis, 6}});
  EXPECT_EQ(t.Lines()[0], "xαβcδefghiactive");
  struct Case {
    int column;
    const char* family;
    int size;
    bool emphasis;
  };
  const Case cases[] = {{0, "MS Sans Serif", 8, false}, {1, "Symbol", 6, false},
                        {2, "Symbol", 6, false},        {3, "MS Sans Serif", 8, false},
                        {4, "Symbol", 8, false},        {7, "Garamond", 8, false},
                        {9, "Garamond", 8, false},      {10, "MS Sans Serif", 8, true},
                        {15, "MS Sans Serif", 8, true}};
  for (const Case& c : cases) {
    const CharStyle s = StyleAt(t, 0, c.column);
    EXPECT_EQ(s.family, c.family) << c.column;
    EXPECT_EQ(s.size, c.size) << c.column;
    EXPECT_EQ(s.italic && s.underline, c.emphasis) << c.column;
  }
  // A typeface-only run keeps a size given before.
  t.ResetPaneStyle();
  t.AppendPieces({{"g", PaneStyle::Greek}});
  t.StyleRun(0, 1, PaneStyle::GaramondFace);
  EXPECT_EQ(StyleAt(t, 0, 0).size, 10);
}

// Whatever styles a letter went through, it shows what its last face makes of
// the letter the lesson wrote.
TEST(TheoryText, ALetterShowsWhatItsLastFaceShows) {
  struct Case {
    char16_t written;
    std::vector<PaneStyle> styles;
    char16_t shown;
  };
  using S = PaneStyle;
  const Case cases[] = {
      {u'g', {S::Greek, S::GaramondFace}, u'g'},
      {u'g', {S::Greek, S::Index}, u'g'},
      {u'g', {S::Greek, S::Greek}, u'\u03B3'},
      {u'g', {S::Index, S::SymbolFace}, u'\u03B3'},
      {u'\u00B4', {S::Greek, S::Emphasis}, u'\u00D7'},
      {u'\u00B4', {S::Greek, S::SymbolFace}, u'\u00D7'},
      {u'\u00D6', {S::Greek}, u'\u221A'},
      {u'r', {S::SmallGreekIndex, S::Emphasis, S::GaramondFace}, u'r'},
  };
  for (const Case& c : cases) {
    TheoryText t;
    t.ResetPaneStyle();
    t.AppendPiece(ToUtf8(std::u16string(1, c.written) + u"x"));
    for (PaneStyle style : c.styles) t.StyleRun(0, 1, style);
    EXPECT_EQ(t.Text().at(0), c.shown) << int(c.written) << ' ' << c.styles.size();
    EXPECT_EQ(t.Text().at(1), u'x');
    // The letter written stays, whatever shows.
    EXPECT_EQ(t.Written(), std::u16string(1, c.written) + u"x");
  }
}

TEST(TheoryText, ResetClearsTextAndStyle) {
  TheoryText t;
  t.AppendPieces({{"g", PaneStyle::Greek}, "x"});
  t.ResetPaneStyle();
  EXPECT_EQ(t.Text(), u"");
  EXPECT_EQ(t.ComposedText(), u"");
  EXPECT_TRUE(t.Runs().empty());
  EXPECT_EQ(t.Lines(), Lines{""});
  t.AppendPiece("plain");
  EXPECT_EQ(Dressing(t, 0), "");
}

// The composition of the pane tests: Greek and index letters, a
// typeface-only run and many lines.
void Compose(TheoryText& t) {
  t.ResetPaneStyle();
  t.SetHeading("Heading.");
  t.EndLine("");
  for (int i = 0; i < 12; ++i) {
    t.AppendPieces({"The volumetric weight of water is ", {"g", PaneStyle::Greek},
                    {"w, of the particles ", PaneStyle::Index}, {"g", PaneStyle::Greek},
                    {"p, and ", PaneStyle::Index}, {"S g", PaneStyle::SymbolFace, 3},
                    " the sum."});
    t.EndLine("");
  }
  t.AppendPiece("Last line.");
}

TEST(TheoryText, AComposedLineIsDressedWhereverItComes) {
  TheoryText t;
  Compose(t);
  for (int line : {1, 2, 12})
    EXPECT_EQ(Dressing(t, line), "34:γ:Symbol:10 35:w:Garamond:8 55:γ:Symbol:10 "
                                 "56:p:Garamond:8 63:Σ:Symbol:8 64: :Symbol:8 65:γ:Symbol:8");
  EXPECT_EQ(t.Lines().size(), 14u);
  EXPECT_EQ(t.Lines().back(), "Last line.");
  // Line breaks are no run's, and each has the default style.
  for (const TheoryText::Run& run : t.Runs())
    for (int pos = run.start; pos < run.start + run.length; ++pos) EXPECT_NE(t.Text()[pos], u'\n');
  for (std::size_t pos = 0; pos < t.Text().size(); ++pos) {
    if (t.Text()[pos] != u'\n') continue;
    EXPECT_EQ(t.Styles()[pos], (CharStyle{kSansFamily, 8}));
  }
}

// Marks out of the text, runs of nothing and runs past its end restyle only
// what there is; a run across a line break leaves the break alone.
TEST(TheoryText, RunsOutOfTheTextRestyleOnlyWhatThereIs) {
  struct Case {
    const char* name;
    int mark, length;
    const char* dressing0;
    const char* dressing1;
  };
  const Case cases[] = {
      {"before the start", -1, 3, "", ""},
      {"of nothing", 1, 0, "", ""},
      {"at the end", 7, 2, "", ""},
      {"past the end", 4, 10, "", "0:δ:Symbol:10"},
      {"across the break", 1, 4, "1:β:Symbol:10", "0:δ:Symbol:10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TheoryText t;
    t.AppendPiece("ab\r\nd");  // composed: a b CR LF d, 5 characters; 3 shown with the break
    t.EndLine("");
    t.StyleRun(c.mark, c.length, PaneStyle::Greek);
    EXPECT_EQ(Dressing(t, 0), c.dressing0);
    EXPECT_EQ(Dressing(t, 1), c.dressing1);
    EXPECT_EQ(t.Text().size(), 5u);
  }
}

// The Symbol face's codes: letters as Greek, the signs the lessons use, and
// codes without a sign as themselves.
TEST(TheoryText, SymbolFaceShowsItsSigns) {
  struct Case {
    char16_t code, shown;
  };
  const Case cases[] = {
      {u'a', u'\u03B1'}, {u'z', u'\u03B6'}, {u'A', u'\u0391'}, {u'S', u'\u03A3'},
      {u'D', u'\u0394'}, {u'F', u'\u03A6'}, {u'J', u'\u03D1'}, {u'V', u'\u03C2'},
      {u'j', u'\u03D5'}, {u'v', u'\u03D6'}, {u'W', u'\u03A9'}, {0xD6, u'\u221A'},
      {0xB4, u'\u00D7'}, {0xBB, u'\u2248'}, {0xA3, u'\u2264'}, {0xB3, u'\u2265'},
      {u'-', u'\u2212'}, {u'@', u'\u2245'}, {u'1', u'1'},      {u' ', u' '},
      {u'=', u'='},      {0x1F, 0x1F},      {0x100, 0x100},    {0xFF, u' '},
  };
  for (const Case& c : cases) EXPECT_EQ(SymbolChar(c.code), c.shown) << int(c.code);
}

TEST(TheoryText, Utf8AndUtf16RoundTrip) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"", u""},
      {"plain", u"plain"},
      {"m³ ½ ρ", u"m\u00B3 \u00BD \u03C1"},
      {"\xE2\x88\x9A", u"\u221A"},
      {"\xF0\x9D\x9C\x8E", u"\U0001D70E"},  // beyond the first plane: two code units
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToUtf16(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(ToUtf8(c.utf16), c.utf8) << c.utf8;
  }
  // What is not UTF-8 reads as the replacement character, a byte at a time.
  const Case broken[] = {
      {"a\xFF" "b", u"a\uFFFDb"},
      {"\xC3", u"\uFFFD"},                  // cut short
      {"\xC0\xAF", u"\uFFFD\uFFFD"},        // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // a surrogate
  };
  for (const Case& c : broken) EXPECT_EQ(ToUtf16(c.utf8), c.utf16);
  EXPECT_EQ(ToUtf8(u"x\xD800y"), "x\xEF\xBF\xBDy");  // half a pair
}

// The face is told once a composition, when it ends, and when the font
// changes; it learns what changed since it last looked.
TEST(TheoryText, TellsItsFaceOnceACompositionAndWhatChanged) {
  TheoryText t;
  int told = 0;
  t.OnChanged([&] { ++told; });
  Compose(t);
  EXPECT_TRUE(t.Composing());
  EXPECT_EQ(told, 0);
  t.HomeCaret();
  EXPECT_EQ(told, 1);
  EXPECT_FALSE(t.Composing());
  EXPECT_TRUE(t.CaretHome());
  const int size = static_cast<int>(t.Text().size());
  EXPECT_EQ(t.TakeChange(), (TheoryText::Change{0, size}));
  EXPECT_EQ(t.TakeChange(), (TheoryText::Change{size, size}));
  t.EndComposition();  // none under way
  EXPECT_EQ(told, 1);

  // A line appended later: a composition of its own, the caret at its end.
  t.AppendLine("More.");
  EXPECT_FALSE(t.CaretHome());
  t.EndComposition();
  EXPECT_EQ(told, 2);
  EXPECT_EQ(t.TakeChange(), (TheoryText::Change{size, size + 6}));

  // A restyle in the middle changes that character alone.
  const int mark = static_cast<int>(t.ComposedText().size()) - 5;
  t.StyleRun(mark, 1, PaneStyle::Greek);
  t.EndComposition();
  EXPECT_EQ(t.TakeChange(), (TheoryText::Change{size + 1, size + 2}));
  EXPECT_EQ(t.Compositions(), 3u);

  // The font: told when it changes, and not a composition.
  t.SetFont({kSansFamily, 8, false});
  EXPECT_EQ(told, 3);
  t.SetFont({"Bookshelf Symbol 2", 9, true});
  EXPECT_EQ(told, 4);
  EXPECT_EQ(t.Font(), (PaneFont{"Bookshelf Symbol 2", 9, true}));
  EXPECT_EQ(t.Compositions(), 3u);
  EXPECT_EQ(t.Version(), 4u);

  // Cleared and composed again: all of it is new, none of what was shown stays.
  t.ResetPaneStyle();
  t.SetHeading("New.");
  t.EndComposition();
  EXPECT_EQ(t.TakeChange(), (TheoryText::Change{0, 4}));
}

}  // namespace
}  // namespace kavenor
