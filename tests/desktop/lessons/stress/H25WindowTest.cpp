/*
 * Tests the Terzaghi lesson. First, the lettering on its figure. Second, the pane's lines, where
 * each Greek letter is in Symbol and its index in Garamond. Third, that every repaint, reopening
 * or return of focus from a dialog draws new random grains and composes the pane again, discarding
 * typed text and putting the caret at the start. The lettering is checked on a canvas drawn from
 * test::UnseenGrains. The window is checked against its own model, drawn again.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>
#include <algorithm>

#include "lessons/stress/H25.h"
#include "lessons/stress/UnderWater.h"
#include "core/Random.h"
#include "tests/lessons/stress/Terzaghi.h"
#include "tests/support/FigureTables.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

constexpr int W = 332, H = 195;
constexpr int kLessonNumber = 9;

using test::Drawn;

// The letters are the face's text: drawn with the desktop's fonts.
TEST(H25Lettering, LettersInBlackOnTheirWhiteCells) {
  // The letters h and d each sit on a white cell with blue just to its left. This fixes the cell's
  // left edge at x 227 for h and x 260 for d.
  const Canvas c = Drawn(test::UnseenGrains());
  const test::NamedPixel cases[] = {
      {"letter h, its cell", 227, 122, clWhite},
      {"left of the letter h", 226, 122, clBlue},
      {"letter d, its cell", 260, 139, clWhite},
      {"left of the letter d", 259, 139, clBlue},
  };
  test::ExpectNamedPixels(c, cases);
  // Black is counted over a small box starting at each cell's corner. At least one black pixel
  // means the letter is drawn.
  EXPECT_GT(test::CountColour(c, clBlack, 227, 122, 236, 136), 0);
  EXPECT_GT(test::CountColour(c, clBlack, 260, 139, 269, 153), 0);
}

TEST(H25Pane, LinesWithTheirGreekAndIndexLetters) {
  LessonWindow& w = test::SharedCourse().Lesson(kLessonNumber);
  // The paint handler composes the pane, so the window is repainted before the pane is read.
  w.SystemRepaint();  // composed by the paint handler
  const TheoryPane& pane = *w.RichEdit();
  // A Greek letter is a Symbol run at size 10, and its index follows as a Garamond run at size 8.
  // In "   σ=γw(h-d)+γsd." σ is at 3 after three spaces, γ at 5 and its index w at 6.
  const test::PaneLine expected[] = {
      {"Terzaghi versus Archimedes.", ""},
      {" ", ""},
      {"Consider a layer of saturated sand, of thickness d, below a water table at a level h "
       "above the bottom of the sand (h>d). The volumetric weight of water is γw, the volumetric "
       "weight of the particles is γp, and the porosity is n, so that the volumetric weight of "
       "the soil is γs=nγw+(1-n)γp. It is required to determine the effective stress, i.e. the "
       "stress transferred between the particles at the bottom of the layer.",
       "155:γ:Symbol:10 156:w:Garamond:8 201:γ:Symbol:10 202:p:Garamond:8 273:γ:Symbol:10 "
       "274:s:Garamond:8 277:γ:Symbol:10 278:w:Garamond:8 285:γ:Symbol:10 286:p:Garamond:8"},
      {" ", ""},
      {"Using Terzaghi's principle the total stress is : ", ""},
      {"   σ=γw(h-d)+γsd.",
       "3:σ:Symbol:10 5:γ:Symbol:10 6:w:Garamond:8 13:γ:Symbol:10 14:s:Garamond:8"},
      {"The pore pressure is :", ""},
      {"   p=γwh.", "5:γ:Symbol:10 6:w:Garamond:8"},
      {"This means that the effective stress is :", ""},
      {"   σ'=(γs-γw)d=(1-n)(γp-γw).",
       "3:σ:Symbol:10 7:γ:Symbol:10 8:s:Garamond:8 10:γ:Symbol:10 11:w:Garamond:8 "
       "21:γ:Symbol:10 22:p:Garamond:8 24:γ:Symbol:10 25:w:Garamond:8"},
      {" ", ""},
      {"Using Archimedes' principle the apparent volumetric weight of the particles (under "
       "water) is γp-γw. Because the relative volume of the particles is 1-n, it follows that "
       "the stress between the particles is :",
       "93:γ:Symbol:10 94:p:Garamond:8 96:γ:Symbol:10 97:w:Garamond:8"},
      {"   σ'=(1-n)(γp-γw).",
       "3:σ:Symbol:10 12:γ:Symbol:10 13:p:Garamond:8 15:γ:Symbol:10 16:w:Garamond:8"},
      {"The two expressions are identical.", ""},
      {" ", ""},
      {"Terzaghi's method is easier to generalize, for instance to the case of flowing "
       "groundwater, or to the case of a fluid with variable density.",
       ""},
  };
  test::ExpectAllPaneLines(pane, expected);
  test::ExpectCaretAtStart(pane);
  EXPECT_EQ(pane.geometry(), QRect(408, 45, 332, 470));
}

class H25Window : public test::LessonWindowTest<TFH25, kLessonNumber> {
 protected:
  // Every test opens the lesson with Open(12) before it starts.
  void SetUp() override { Open(12); }
  TheoryPane& Pane() { return *Desk().RichEdit(); }
  static QImage Picture() { return test::AsShown(Drawn(Window().Model())); }
};

TEST_F(H25Window, EveryRepaintAndActivationDrawsNewGrainsAndRebuildsThePane) {
  // Covering and uncovering, reopening from the menu and the focus coming
  // back from a dialog of the program all run the full repaint.
  EXPECT_EQ(Window().Panel()->Caption(), "Terzaghi");
  EXPECT_EQ(Window().Timer(), nullptr);
  EXPECT_EQ(Shown(), Picture());
  // The composed text is recorded once, before any typing. Each event must bring it back.
  const QString composed = Pane().toPlainText();
  enum class Next { Repaint, Reopen, DialogFocus };
  for (const Next next : {Next::Repaint, Next::Reopen, Next::DialogFocus}) {
    SCOPED_TRACE(static_cast<int>(next));
    // Records the grains before each event, because every event must replace them.
    const auto grains = Window().Model().Grains;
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
    test::Settle();
    EXPECT_EQ(Pane().toPlainText(), composed);
    // Composing the pane leaves the caret at position 0.
    EXPECT_EQ(Pane().textCursor().position(), 0);
    EXPECT_NE(Window().Model().Grains, grains);
    // The new grains are on screen: the drawing area equals the new model drawn again.
    EXPECT_EQ(Shown(), Picture());
  }
}

}  // namespace
}  // namespace kavenor
