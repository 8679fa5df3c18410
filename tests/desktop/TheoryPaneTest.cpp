#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <functional>
#include <utility>
#include <vector>

#include "desktop/Fonts.h"

#include "desktop/TheoryPane.h"
#include "tests/support/TestSupport.h"

namespace kavenor {
namespace {

using test::Dressing;
using test::PaneLines;
using test::StyleAt;

class PaneTest : public ::testing::Test {
 protected:
  PaneTest() { pane.resize(332, 401); }
  TheoryPane pane;
};

TEST_F(PaneTest, HomeCaretShowsTheFirstLineWithNothingSelected) {
  pane.ResetPaneStyle();
  pane.SetHeading("Top line");
  for (int i = 0; i < 200; ++i) pane.AppendLine(QStringLiteral("line %1").arg(i));
  pane.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(pane.textCursor().position(), pane.document()->characterCount() - 1);
  pane.HomeCaret();
  QCoreApplication::processEvents();
  EXPECT_EQ(pane.textCursor().position(), 0);
  EXPECT_FALSE(pane.textCursor().hasSelection());
  EXPECT_EQ(pane.verticalScrollBar()->value(), 0);
}

TEST_F(PaneTest, WrappingAtThePaneWidthDoesNotMoveMarks) {
  pane.ResetPaneStyle();
  pane.SetHeading("Heading");
  pane.AppendLine("");
  QString longPiece;
  for (int i = 0; i < 40; ++i) longPiece += QStringLiteral("wrapping words ");
  pane.AppendPiece(longPiece);
  const int mark = pane.TakeMark();
  pane.EndLine("g end");
  pane.StyleRun(mark, 1, PaneStyle::Greek);
  pane.show();
  QCoreApplication::processEvents();
  EXPECT_GT(pane.document()->documentLayout()->documentSize().height(), 3 * 13);
  EXPECT_EQ(StyleAt(pane, 1, static_cast<int>(longPiece.size())).family, "Symbol");
  EXPECT_EQ(PaneLines(pane)[1].mid(longPiece.size()), "γ end");
}

TEST_F(PaneTest, PastingAMegabyteChangesOnlyWhatIsShown) {
  pane.ResetPaneStyle();
  pane.SetHeading("Heading");
  pane.AppendLine("");
  pane.AppendPieces({{"r", PaneStyle::Greek}, "w"});
  const QString composed = pane.ComposedText();
  QApplication::clipboard()->setText(QString(1 << 20, QLatin1Char('x')));
  pane.moveCursor(QTextCursor::End);
  pane.paste();
  EXPECT_GE(pane.toPlainText().size(), 1 << 20);
  EXPECT_EQ(pane.ComposedText(), composed);
  EXPECT_EQ(StyleAt(pane, 1, 0).family, "Symbol");
  // Composing again starts from a clean pane.
  pane.ResetPaneStyle();
  pane.SetHeading("Heading");
  EXPECT_EQ(pane.toPlainText(), "Heading");
}

// Compositions that go through every style and restyle, as lessons write them.
using Composition = std::function<void(TheoryPane&)>;
const std::pair<const char*, Composition> kCompositions[] = {
    {"index letters by marks",
     [](TheoryPane& p) {
       p.ResetPaneStyle();
       p.SetHeading("Porosity and Volumetric Weight.");
       p.AppendLine("");
       p.AppendPiece("Porosity : n=V");
       const int m1 = p.TakeMark();
       p.AppendPiece("p/V");
       const int m2 = p.TakeMark();
       p.EndLine("t.");
       p.StyleRun(m1, 1, PaneStyle::Index);
       p.StyleRun(m2, 1, PaneStyle::Index);
       p.HomeCaret();
     }},
    {"every style",
     [](TheoryPane& p) {
       p.ResetPaneStyle();
       p.SetHeading("Styles");
       p.AppendLine("");
       p.AppendPieces({"x", {"abc", PaneStyle::SmallGreekIndex, 2}, {"def", PaneStyle::SymbolFace},
                       {"ghi", PaneStyle::GaramondFace, 3}, {"active", PaneStyle::Emphasis, 6},
                       {"ab", PaneStyle::Greek, 2}, " m³"});
       p.EndLine("");
     }},
    {"restyled twice, from the first character",
     [](TheoryPane& p) {
       p.ResetPaneStyle();
       p.AppendPieces({{"gr", PaneStyle::Greek, 2}, "x", {"Ö", PaneStyle::Greek}});
       p.StyleRun(0, 1, PaneStyle::Emphasis);
       p.StyleRun(1, 1, PaneStyle::GaramondFace);
       p.StyleRun(0, 2, PaneStyle::Greek);
       p.AppendLine("end");
     }},
};

// Each character's format: the installed face for the family asked for, the
// size in pixels, the family and size asked for beside them, the written
// letter where another shows.
void ExpectFormatsOf(const TheoryPane& pane) {
  const TheoryText& text = *pane.Text();
  ASSERT_EQ(pane.toPlainText().toStdU16String(), text.Text());
  const std::u16string& shown = text.Text();
  QTextCursor cursor(pane.document());
  for (int pos = 0; pos < static_cast<int>(shown.size()); ++pos) {
    if (shown[pos] == u'\n') continue;
    cursor.setPosition(pos + 1);
    const QTextCharFormat f = cursor.charFormat();
    const CharStyle& s = text.Styles()[pos];
    SCOPED_TRACE(pos);
    EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{RealFamily(QString::fromStdString(std::string(s.family)))});
    EXPECT_EQ(f.intProperty(QTextFormat::FontPixelSize), PointsToPixels(s.size));
    EXPECT_EQ(f.property(QTextFormat::UserProperty + 1).toString().toStdString(), s.family);
    EXPECT_EQ(f.property(QTextFormat::UserProperty + 2).toInt(), s.size);
    EXPECT_EQ(f.fontWeight(), QFont::Normal);
    EXPECT_EQ(f.fontItalic(), s.italic);
    EXPECT_EQ(f.fontUnderline(), s.underline);
    const QVariant written = f.property(QTextFormat::UserProperty + 3);
    if (text.Written()[pos] == shown[pos])
      EXPECT_FALSE(written.isValid());
    else
      EXPECT_EQ(written.value<char16_t>(), text.Written()[pos]);
  }
}

// The document shows the TheoryText: its characters, its runs and a format
// a character, whether composed through the pane or on the TheoryText while
// the pane waits for the composition's end; both ways give the same formats.
TEST(PaneDocument, ShowsTheTextInItsFormatsWhicheverWayItIsComposed) {
  for (const auto& [name, compose] : kCompositions) {
    SCOPED_TRACE(name);
    TheoryPane through;
    compose(through);
    through.EndComposition();
    ExpectFormatsOf(through);

    TheoryText text;
    {
      TheoryPane composer(nullptr, &text);
      compose(composer);
      composer.EndComposition();
    }
    // Made for a text composed before, a pane shows all of it at once.
    TheoryPane shown(nullptr, &text);
    ExpectFormatsOf(shown);
    EXPECT_EQ(shown.Runs(), through.Runs());
    ASSERT_EQ(shown.toPlainText(), through.toPlainText());
    QTextCursor a(through.document()), b(shown.document());
    for (int pos = 1; pos <= static_cast<int>(text.Text().size()); ++pos) {
      a.setPosition(pos);
      b.setPosition(pos);
      EXPECT_EQ(a.charFormat(), b.charFormat()) << pos;
    }
    EXPECT_EQ(through.ComposedText().toStdU16String(), text.ComposedText());
  }
}

// A text composed on the TheoryText alone shows when its composition ends,
// as one edit out of the undo history, the caret where the text sends it.
TEST(PaneDocument, FollowsATextComposedOnItsOwn) {
  TheoryText text;
  TheoryPane pane(nullptr, &text);
  ASSERT_EQ(pane.Text(), &text);
  text.ResetPaneStyle();
  text.SetHeading("Heading");
  text.AppendLine("");
  text.AppendPieces({"Mass density of water : ", {"r", PaneStyle::Greek},
                     {"w=1000 kg/m³.", PaneStyle::Index}});
  EXPECT_EQ(pane.toPlainText(), "") << "shown when the composition ends";
  text.HomeCaret();
  EXPECT_EQ(PaneLines(pane), QStringList({"Heading", "Mass density of water : ρw=1000 kg/m³."}));
  EXPECT_EQ(Dressing(pane, 1), "24:ρ:Symbol:10 25:w:Garamond:8");
  EXPECT_FALSE(pane.document()->isUndoAvailable());
  test::ExpectCaretAtStart(pane);

  text.AppendLine("More.");
  text.EndComposition();
  EXPECT_EQ(PaneLines(pane).last(), "More.");
  test::ExpectCaretAtEnd(pane);
  EXPECT_FALSE(pane.document()->isUndoAvailable());

  // A pane made for a text composed before shows it at once.
  TheoryPane later(nullptr, &text);
  EXPECT_EQ(later.toPlainText(), pane.toPlainText());
  EXPECT_EQ(later.Runs(), pane.Runs());
}

// The pane's own font is the text's: set on either, it is the other's.
TEST(PaneDocument, TheFontIsTheTexts) {
  TheoryPane pane;
  pane.setFont(Face(QStringLiteral("Bookshelf Symbol 2"), 9, true));
  EXPECT_EQ(pane.Text()->Font(), (PaneFont{"Bookshelf Symbol 2", 9, true}));
  test::ExpectPaneFont(pane, "Bookshelf Symbol 2", 12, true);

  pane.Text()->SetFont({kGaramondFamily, 10, false});
  test::ExpectPaneFont(pane, "EB Garamond", 13, false);
  pane.setFont(Face(QString::fromLatin1(kSymbolFamily), 8));
  EXPECT_EQ(pane.Text()->Font(), (PaneFont{kSymbolFamily, 8, false}));

  // The composed text keeps its own faces.
  pane.ResetPaneStyle();
  pane.SetHeading("Heading");
  pane.HomeCaret();
  test::ExpectPlainRuns(pane);
  test::ExpectPaneFont(pane, "Liberation Serif", 11, false);
}

// A line appended to a shown pane (a lesson's tick names the next phase) is
// laid out and shown once the handler that appends it has finished, without
// anyone ending its composition; what the reader typed stays before it.
TEST(PaneDocument, ALineAppendedToAShownPaneShowsAfterTheHandler) {
  TheoryPane pane;
  pane.resize(332, 200);
  pane.ResetPaneStyle();
  pane.SetHeading("Heading");
  pane.AppendLine("");
  pane.HomeCaret();
  pane.show();
  test::Settle();
  QTextCursor typing = pane.textCursor();
  typing.movePosition(QTextCursor::End);
  typing.insertText(QStringLiteral("typed"));

  const qreal height = pane.document()->documentLayout()->documentSize().height();
  pane.AppendLine("1. Placement of the bottom plate.");
  test::Settle();
  EXPECT_EQ(PaneLines(pane),
            QStringList({"Heading", "typed1. Placement of the bottom plate.", ""}));
  EXPECT_GT(pane.document()->documentLayout()->documentSize().height(), height);
  const QTextBlock last = pane.document()->lastBlock();
  EXPECT_TRUE(last.layout() && last.layout()->lineCount() > 0);
  test::ExpectCaretAtEnd(pane);
  EXPECT_FALSE(pane.document()->isUndoAvailable());
  EXPECT_EQ(pane.Text()->Text(), u"Heading\n1. Placement of the bottom plate.\n");
  EXPECT_FALSE(pane.Text()->Composing());
}

}  // namespace
}  // namespace kavenor
