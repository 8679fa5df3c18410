/*
 * Tests lesson 17's creep window: where ink lies for the labels of the linear and logarithmic
 * creep graphs, that DrawCreepOption gives the linear graph for item 0 and the logarithmic one for
 * any other item, the theory pane's lines, and the window's pane height and radio group. The long
 * paragraph on creep is checked by its start and key words, the other lines exactly with their
 * dressing. Window tests compare the shown area with Expected and check that the last choice stays
 * after hiding and showing.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "lessons/consolidation/Creep.h"
#include "lessons/consolidation/H43.h"
#include "desktop/CanvasImage.h"
#include "desktop/RadioGroup.h"
#include "tests/lessons/consolidation/FigureChecks.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

using checks::InkIn;

constexpr int W = 332, H = 195;
constexpr int kLessonNumber = 17;

Canvas Drawn(void (*draw)(Canvas&, int, int)) {
  Canvas canvas;
  draw(canvas, W, H);
  return canvas;
}

// ---- the pictures with their labels, as a face draws their text ----

TEST(FH43Picture, LabelsInTheirPlaces) {
  struct Label {
    int x, y, w, h;
  };
  // Cells are searched from one row below their top; {37, 17, 6, 12} covers x 37 to 42 and y 18 to
  // 28.
  const Label linear[] = {{37, 17, 6, 12},  {97, 17, 12, 12}, {163, 17, 12, 12},
                          {229, 17, 12, 12}, {295, 17, 12, 12}, {141, 0, 50, 13},
                          {23, 89, 14, 14}, {31, 26, 6, 12},  {17, 157, 20, 12}};
  const Label log[] = {{37, 17, 6, 12},  {118, 17, 12, 12}, {199, 17, 18, 12},
                       {280, 17, 24, 12}, {141, 0, 50, 13},  {23, 89, 14, 14},
                       {31, 26, 6, 12},  {17, 157, 20, 12}};
  const Canvas a = Drawn(DrawCreepLinear);
  for (const Label& l : linear)
    EXPECT_TRUE(InkIn(a, l.x, l.y + 1, l.x + l.w, l.y + l.h)) << l.x << "," << l.y;
  const Canvas b = Drawn(DrawCreepLog);
  for (const Label& l : log)
    EXPECT_TRUE(InkIn(b, l.x, l.y + 1, l.x + l.w, l.y + l.h)) << l.x << "," << l.y;
  // Columns 1 to 15 of rows 40 to 149 stay blank, a wider strip than in the oedometer graphs.
  EXPECT_FALSE(InkIn(a, 1, 40, 16, 150));
  EXPECT_FALSE(InkIn(b, 1, 40, 16, 150));
}

TEST(FH43Picture, OptionsChooseTheirAxis) {
  const Canvas linear = Drawn(DrawCreepLinear);
  const Canvas log = Drawn(DrawCreepLog);
  struct Case {
    int item;
    const Canvas* expected;
  };
  // One canvas is reused in the order 0, 1, -1, 5, so each picture is drawn over the previous one;
  // -1 and 5 both give the logarithmic graph.
  const Case cases[] = {{0, &linear}, {1, &log}, {-1, &log}, {5, &log}};
  Canvas reused;
  for (const Case& c : cases) {
    DrawCreepOption(reused, c.item, W, H);
    EXPECT_EQ(CanvasImage(reused), CanvasImage(*c.expected)) << c.item;
    EXPECT_EQ(reused.Font.Name, "MS Sans Serif");
  }
}

// ---- the theory pane ----

TEST(FH43Pane, LinesAndTheirGreekAndIndexLetters) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLessonNumber).RichEdit();
  const test::PaneLine expected[] = {
      {"Creep.", ""},
      {"", ""},
  };
  test::ExpectPaneLines(pane, expected);
  const QStringList lines = test::PaneLines(pane);
  ASSERT_GE(lines.size(), 11);
  // The paragraph on creep, one line in the default style.
  EXPECT_TRUE(lines[2].startsWith("If a soil layer is loaded by a constant load,"));
  for (const char* point : {"creep", "microscale", "sands", "disregarded", "clays",
                            "subsidence of soft soils"})
    EXPECT_TRUE(lines[2].contains(QString::fromLatin1(point))) << point;
  EXPECT_EQ(test::Dressing(pane, 2), "");
  const test::PaneLine rest[] = {
      {"", ""},
      {"Experimental results indicate that creep can be approximated by a logarithmic "
       "relation with time,",
       ""},
      {"   ε = - εp-εs log(t/to).",
       "3:ε:Symbol:10 9:ε:Symbol:10 10:p:Garamond:8 12:ε:Symbol:10 13:s:Garamond:8 "
       "22:o:Garamond:8"},
      {"Here to is a reference time, usually 1 day. The value of time t must be larger than "
       "to.",
       "6:o:Garamond:8 85:o:Garamond:8"},
      {"", ""},
      {"The formula expresses that there is a deformation εp after 1 day, and that there is "
       "an additional deformation εs after 10 days, and again after 100 days, 1000 days, "
       "etcetera. Of course this can not continue forever, but on a human time scale (say up "
       "to 1000 years) the formula remains applicable.",
       "50:ε:Symbol:10 51:p:Garamond:8 110:ε:Symbol:10 111:s:Garamond:8"},
      {"", ""},
      {"In saturated soils the deformation is retarded by consolidation, especially for small "
       "values of time.",
       ""},
  };
  test::ExpectPaneLines(pane, rest, 3);
  test::ExpectCaretAtStart(pane);
}

// ---- the window ----

QImage Expected(int item) {
  Canvas canvas;
  DrawCreepOption(canvas, item, W, H);
  return test::AsShown(canvas);
}

struct FH43Window : test::LessonWindowTest<TFH43, kLessonNumber> {};

TEST_F(FH43Window, RadioGroupAndPaneAsCreated) {
  const std::unique_ptr<LessonWindow> made = test::MadeFresh("FH43");
  ASSERT_NE(made, nullptr);
  auto* w = dynamic_cast<TFH43*>(&made->Form());
  ASSERT_NE(w, nullptr);
  // The pane is ContentBottom - nearest(0.9 AreaTop) = 455 - 40 high.
  EXPECT_EQ(made->RichEdit()->height(), 415);
  // The group is expected at 760 / 8 = 95, 560 / 2 = 280, 145 by 57, with two items.
  test::ExpectOptionGroup(*made, w->RadioGroup1(),
                          {"Scale",
                           QRect(760 / 8, 560 / 2, 145, 57),
                           {"Linear scale", "Logarithmic scale"}});
}

TEST_F(FH43Window, ClicksRedrawAtOnceAndTheChoiceStays) {
  Open();
  // On opening, item 0 gives the linear graph.
  EXPECT_EQ(Shown(), Expected(0));
  test::ExpectClicksRedraw(Desk(), *Window().RadioGroup1(), {1, 1, 0, 1}, Expected);
  Leave();
  Open();
  // After hiding and showing, item 1 chosen last is still selected and its graph shown.
  EXPECT_EQ(Window().RadioGroup1()->ItemIndex(), 1);
  EXPECT_EQ(Shown(), Expected(1));

  // Clicking item 0 before leaving puts the selection back to the linear graph.
  Shows<RadioGroupBox>(Window().RadioGroup1())->Item(0)->click();
  Leave();
}

}  // namespace
}  // namespace kavenor
