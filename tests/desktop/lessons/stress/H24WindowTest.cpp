/*
 * Tests the Archimedes lesson, a still figure with no timer. The opened window's drawing area must
 * equal DrawArchimedes drawn alone. The pane must have seven lines in one face, with the caret
 * left at the end and the view at the top. Text typed into the pane must be lost on a repaint, on
 * reopening, and when focus comes back from a dialog. The fixture opens the lesson before every
 * test.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>

#include "lessons/stress/H24.h"
#include "lessons/stress/UnderWater.h"
#include "desktop/CanvasImage.h"
#include "tests/support/FigureTables.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

constexpr int W = 332, H = 195;
constexpr int kLessonNumber = 8;

// The window under test is the generic LessonForm.
class H24Window : public test::LessonWindowTest<LessonForm, kLessonNumber> {
 protected:
  void SetUp() override { Open(); }
  TheoryPane& Pane() { return *Desk().RichEdit(); }
};

TEST_F(H24Window, PaintDrawsAndPlacesAndComposesThePane) {
  EXPECT_EQ(Window().Panel()->Caption(), "Archimedes");
  EXPECT_EQ(Window().Timer(), nullptr);
  EXPECT_EQ(Pane().geometry(), QRect(408, 45, 332, 470));

  Canvas expected;
  DrawArchimedes(expected, W, H);
  // The area copied at (10, 45), W by H, is the drawing area. Both sides are converted to RGB32
  // before the comparison.
  EXPECT_EQ(Desk().Surface().copy(10, 45, W, H).convertToFormat(QImage::Format_RGB32),
            CanvasImage(expected).convertToFormat(QImage::Format_RGB32));

  const QStringList lines = test::PaneLines(Pane());
  ASSERT_EQ(lines.size(), 7) << lines.join('|').toStdString();
  const struct {
    int line;
    const char* begins;
  } cases[] = {
      {0, "Archimedes."},
      {1, " "},
      {2, "Terzaghi's effective stress principle is an application and a generalization of the "
          "principle of Archimedes for the force on a body submerged in water."},
      {3, " "},
      {4, "Archimedes' principle can be illustrated by considering a rectangular block at rest "
          "under water."},
      {5, " "},
      {6, "The forces on the left and the right sides of the block cancel."},
  };
  for (const auto& c : cases)
    EXPECT_TRUE(lines[c.line].startsWith(QString::fromUtf8(c.begins))) << c.line;
  EXPECT_EQ(lines[2].toStdString(), cases[2].begins);
  EXPECT_TRUE(lines[4].endsWith(QStringLiteral(" ."))) << lines[4].toStdString();
  for (const TheoryPane::Run& run : Pane().Runs()) {  // no restyled characters
    EXPECT_EQ(run.family.toStdString(), "MS Sans Serif");
    EXPECT_EQ(run.size, 8);
  }
  // The caret stays where the composition ended; the text fits, so the pane
  // still shows its first line.
  EXPECT_EQ(Pane().textCursor().position(), Pane().toPlainText().size());
  EXPECT_EQ(Pane().verticalScrollBar()->value(), 0);
}

TEST_F(H24Window, TypedTextIsLostOnTheNextRepaintOrActivation) {
  const QString composed = Pane().toPlainText();
  enum class Next { Repaint, Reopen, DialogFocus };
  // Types into the pane, then runs one of the three events. SCOPED_TRACE labels any failure with
  // the event's number, 0 to 2.
  for (const Next next : {Next::Repaint, Next::Reopen, Next::DialogFocus}) {
    SCOPED_TRACE(static_cast<int>(next));
    QTest::keyClicks(&Pane(), QStringLiteral("typed"));
    ASSERT_NE(Pane().toPlainText(), composed);
    switch (next) {
      case Next::Repaint:
        Window().SystemRepaint();
        break;
      case Next::Reopen:
        Leave();
        Open();
        break;
      case Next::DialogFocus: {
        test::FocusBackFromADialog(TheCourse(), Desk());
        break;
      }
    }
    // The pane is read only after test::Settle.
    test::Settle();
    // The pane is composed again, so the typed text is gone and the text equals the composed
    // version.
    EXPECT_EQ(Pane().toPlainText(), composed);
  }
}

}  // namespace
}  // namespace kavenor
