// Brinch Hansen: the window's activation and repaint of the strip-load
// picture with the inclined load, and the theory pane. The figure and the
// form are tested without the toolkit (tests/lessons/foundations/H73Test.cpp).

#include <gtest/gtest.h>

#include <QLabel>

#include "course/Lessons.h"
#include "lessons/foundations/H73.h"
#include "lessons/foundations/StripLoad.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

constexpr int W = 332, H = 195;
constexpr int kLesson = 33;

// The strip-load picture with the inclined load, in the standard 332 x 195 area.
Canvas Inclined() {
  Canvas c;
  DrawStripLoad(c, StripLoadDirection::Inclined, W, H);
  return c;
}

// The lesson opened from the menu; back to the menu afterwards.
struct H73Window : test::LessonWindowTest<LessonForm, kLesson> {
  void SetUp() override { Open(); }
  static QImage Expected() { return test::AsShown(Inclined()); }
};

TEST_F(H73Window, NothingMovesOverActivationsAndRepaints) {
  EXPECT_EQ(Desk().Panel()->text().toStdString(), "Brinch Hansen");
  EXPECT_EQ(Desk().windowTitle().toStdString(), "Brinch Hansen");
  // The theory pane stands to the right of the drawing area, as wide as it (332) and 470 high.
  EXPECT_EQ(Desk().RichEdit()->geometry(), QRect(408, 45, 332, 470));
  EXPECT_EQ(Shown(), Expected());
  // Runs three rounds of repaint and activation, each settled so its paint has run before the next
  // round. The picture must not move.
  for (int i = 0; i < 3; ++i) {
    Window().SystemRepaint();
    Window().Activate();
    test::Settle();
  }
  EXPECT_EQ(Shown(), Expected());
  // Leaving and reopening from the menu must also give the same picture.
  Leave();
  Open();
  EXPECT_EQ(Shown(), Expected());
}

TEST(H73Pane, CorrectedFormulaWithItsInclinationAndShapeFactors) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLesson).RichEdit();
  // Dressing offsets count from the start of the line. In the corrected formula the first c index
  // is at 9, after four spaces and "p = i". The unit-weight γ at 36 is Symbol 10, while its index
  // γs at 41, 44 and 47 are Symbol 6.
  const test::PaneLine expected[] = {
      {"Brinch Hansen's correction coefficients", ""},
      {" ", ""},
      {"The bearing capacity formula has been extended by Brinch Hansen (and others) to include "
       "the effect of an inclined load, of the shape of the loaded area and of some other "
       "factors. For an inclined load on an area of rectangular shape the corrected formula is ",
       ""},
      {"    p = ic sc c Nc + iq sq q Nq + ½ γ B iγ sγ Nγ.",
       "9:c:Garamond:8 12:c:Garamond:8 17:c:Garamond:8 22:q:Garamond:8 25:q:Garamond:8 "
       "30:q:Garamond:8 36:γ:Symbol:10 41:γ:Symbol:6 44:γ:Symbol:6 47:γ:Symbol:6"},
      {" ", ""},
      {"The inclination factors are usually assumed to be ", ""},
      {"    ic = 1 - t/(c + p tan φ),", "5:c:Garamond:8 26:φ:Symbol:10"},
      {"    iq = ic²,", "5:q:Garamond:8 10:c:Garamond:8"},
      {"    iγ = ic³,", "5:γ:Symbol:6 10:c:Garamond:8"},
      {"where t and p are the horizontal and the vertical components of the load.", ""},
      {" ", ""},
      {"The shape factors are usually assumed to be ", ""},
      {"    sc = 1 + 0.2 (B/L) ,", "5:c:Garamond:8"},
      {"    sq = 1 + (B/L) sin φ,", "5:q:Garamond:8 23:φ:Symbol:10"},
      {"    sγ = 1 - 0.3 (B/L) ,", "5:γ:Symbol:6"},
      {"where B and L are the width and the length of the loaded area, with B < L.", ""},
      {"", ""},
      {"These factors are first approximations only.", ""},
  };
  // The line before the last sentence is truly empty, unlike the single-space blank lines, and is
  // compared as such.
  test::ExpectAllPaneLines(pane, expected);
  test::ExpectCaretAtStart(pane);
}

}  // namespace
}  // namespace kavenor
