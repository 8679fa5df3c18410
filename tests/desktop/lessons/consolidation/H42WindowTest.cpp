/*
 * Tests lesson 16's compressibility window: that the test-results graph equals the linear graph of
 * the oedometer lesson outside one band, that DrawCompressibilityOption gives the apparatus for
 * item 0 and the results otherwise, the theory pane's lines with Greek and index-letter runs, and
 * the window's radio group. A window test opens the oedometer lesson first, captures its apparatus
 * picture, then checks this window shows the same and that clicks and a repaint with no selection
 * redraw as Expected says.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "lessons/consolidation/H41.h"
#include "lessons/consolidation/H42.h"
#include "lessons/consolidation/Oedometer.h"
#include "desktop/CanvasImage.h"
#include "desktop/RadioGroup.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

constexpr int W = 332, H = 195;
constexpr int kLessonNumber = 16;
// Index of the oedometer lesson, whose apparatus picture this window must repeat.
constexpr int kOedometerLesson = 15;

// Same helper as in the oedometer lesson's test: a fresh canvas of 332 by 195 for each picture.
Canvas Drawn(void (*draw)(Canvas&, int, int)) {
  Canvas canvas;
  draw(canvas, W, H);
  return canvas;
}

// ---- the pictures with their labels, as a face draws their text ----

TEST(FH42Picture, OutsideTheCurvesBandTheTestResultsAreTheLinearGraph) {
  const Canvas linear = Drawn(DrawLinearResult);
  const Canvas results = Drawn(DrawTestResults);
  // Outside the curve's band the two graphs are the same.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (x < 38 || x > 150 || y > 170) {
        // ASSERT stops at the first differing pixel rather than reporting every one.
        ASSERT_EQ(results.Pixel(x, y), linear.Pixel(x, y)) << x << "," << y;
      }
}

TEST(FH42Picture, OptionsChooseTheirPicture) {
  // Item 0 is the apparatus of the oedometer lesson, any other the results.
  const Canvas apparatus = Drawn(DrawOedometer);
  const Canvas results = Drawn(DrawTestResults);
  struct Case {
    int item;
    const Canvas* expected;
  };
  // No selection (-1) and item 2, beyond the two items, both give the results graph.
  const Case cases[] = {{0, &apparatus}, {1, &results}, {-1, &results}, {2, &results}};
  for (const Case& c : cases) {
    Canvas canvas;
    DrawCompressibilityOption(canvas, c.item, W, H);
    EXPECT_EQ(CanvasImage(canvas), CanvasImage(*c.expected)) << c.item;
  }
}

// ---- the theory pane ----

TEST(FH42Pane, LinesAndTheirGreekAndIndexLetters) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLessonNumber).RichEdit();
  // Index letters are in Garamond 8: in "   ε=-(1/C10)log(σ'/σ'1)." columns 10 and 11 hold the "1"
  // and "0" after C.
  const test::PaneLine expected[] = {
      {"Compression.", ""},
      {"", ""},
      {"The one-dimensional compression of a soil as a result of stress changes can be "
       "approximated by a logarithmic formula :",
       ""},
      {"   ε=-(1/C)ln(σ'/σ'1).", "3:ε:Symbol:10 14:σ:Symbol:10 17:σ:Symbol:10 19:1:Garamond:8"},
      {"An alternative form is : ", ""},
      {"   ε=-(1/C10)log(σ'/σ'1).",
       "3:ε:Symbol:10 10:1:Garamond:8 11:0:Garamond:8 17:σ:Symbol:10 20:σ:Symbol:10 "
       "22:1:Garamond:8"},
      {"", ""},
      {"For a small increment of stress, from σ' to σ'+Δσ', the first formula may be "
       "written as",
       "38:σ:Symbol:10 44:σ:Symbol:10 47:Δ:Symbol:10 48:σ:Symbol:10"},
      {"   ε=-(1/C)ln(1+Δσ'/σ')≅-(1/C)(Δσ'/σ')=-Δσ'/(Cσ').",
       "3:ε:Symbol:10 16:Δ:Symbol:10 17:σ:Symbol:10 20:σ:Symbol:10 23:≅:Symbol:10 "
       "31:Δ:Symbol:10 32:σ:Symbol:10 35:σ:Symbol:10 40:Δ:Symbol:10 41:σ:Symbol:10 "
       "46:σ:Symbol:10"},
      {"This is a linear relation between the deformation ε and the incremental effective "
       "stress Δσ',",
       "50:ε:Symbol:10 89:Δ:Symbol:10 90:σ:Symbol:10"},
      {"   ε=-Δσ'/E.", "3:ε:Symbol:10 6:Δ:Symbol:10 7:σ:Symbol:10"},
      {"It appears that a linear relation between small incremental effective stresses and "
       "strains may be used, but the elastic modulus is proportional to the initial "
       "effective stress. The inverse of the elastic modulus is sometimes denoted as the "
       "compressibility mv,",
       "257:v:Garamond:8"},
      {"   mv=1/E=1/(Cσ').", "4:v:Garamond:8 14:σ:Symbol:10"},
  };
  test::ExpectPaneLines(pane, expected);
  test::ExpectCaretAtStart(pane);
}

// ---- the window ----

QImage Expected(int item) {
  Canvas canvas;
  DrawCompressibilityOption(canvas, item, W, H);
  return test::AsShown(canvas);
}

struct FH42Window : test::LessonWindowTest<TFH42, kLessonNumber> {};

TEST_F(FH42Window, RadioGroupAsCreated) {
  const std::unique_ptr<LessonWindow> made = test::MadeFresh("FH42");
  ASSERT_NE(made, nullptr);
  auto* w = dynamic_cast<TFH42*>(&made->Form());
  ASSERT_NE(w, nullptr);
  // The group is expected at 760 / 10 = 76, 560 / 2 = 280, 130 by 46, with two items.
  test::ExpectOptionGroup(*made, w->RadioGroup1(),
                          {"Graphics Options",
                           QRect(760 / 10, 560 / 2, 130, 46),
                           {"Compression test ", "Test results"}});  // the blank stays
}

TEST_F(FH42Window, ApparatusIsTheOedometerLessonsAndClicksRedraw) {
  Course& course = TheCourse();
  course.OpenLesson(kOedometerLesson);
  test::Settle();
  LessonWindow& oedometerDesk = course.Lesson(kOedometerLesson);
  auto& oedometer = dynamic_cast<TFH41&>(oedometerDesk.Form());
  // The oedometer lesson must show item 0 so that the captured picture is its apparatus.
  ASSERT_EQ(oedometer.RadioGroup1()->ItemIndex(), 0);
  const QImage oedometerApparatus = test::ShownArea(oedometerDesk);
  // The oedometer lesson is closed and events settled before this lesson opens.
  oedometer.ReturnButtonClick();
  test::Settle();

  Open();
  // On opening, this window's picture equals the oedometer lesson's apparatus as shown there.
  EXPECT_EQ(Shown(), oedometerApparatus);
  test::ExpectClicksRedraw(Desk(), *Window().RadioGroup1(), {1, 1, 0, 1}, Expected);
  // With no item selected, a system repaint shows the results, the same as item 1.
  Window().RadioGroup1()->SetItemIndex(-1);
  Window().SystemRepaint();
  EXPECT_EQ(Shown(), Expected(1));

  // Clicking item 0 before leaving puts the selection back to the apparatus.
  Shows<RadioGroupBox>(Window().RadioGroup1())->Item(0)->click();
  Leave();
}

}  // namespace
}  // namespace kavenor
