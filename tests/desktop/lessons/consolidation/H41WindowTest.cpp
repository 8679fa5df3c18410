/*
 * Tests lesson 15's oedometer window: where ink lies for the labels of the linear and logarithmic
 * result graphs, how DrawOedometerOption picks its picture from a radio item, the theory pane's
 * lines with their Symbol and Garamond runs, and the window's radio group. Each picture is drawn
 * at 332 by 195 into a fresh canvas by the local Drawn helper, and the window checks compare the
 * shown area with Expected, which draws the chosen item the same way. The window tests restore
 * item 0 before leaving.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <iterator>

#include "lessons/consolidation/H41.h"
#include "lessons/consolidation/Oedometer.h"
#include "desktop/CanvasImage.h"
#include "desktop/RadioGroup.h"
#include "tests/lessons/consolidation/FigureChecks.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

using checks::InkIn;

// Size given to every drawing, so pictures from the helpers and from the window can be compared
// pixel for pixel.
constexpr int W = 332, H = 195;
constexpr int kLessonNumber = 15;

// Draws into a new canvas so each picture starts from the canvas's defaults.
Canvas Drawn(void (*draw)(Canvas&, int, int)) {
  Canvas canvas;
  draw(canvas, W, H);
  return canvas;
}

// ---- the pictures with their labels, as a face draws their text ----

TEST(FH41Picture, LabelsInTheirPlaces) {
  struct Label {
    int x, y, w, h;
  };
  // (x, y) of each label cell; ink is looked for in a small box from there.
  const Label linear[] = {{9, 89, 8, 14},    {17, 89, 6, 8},  {169, 173, 10, 14},
                          {37, 167, 6, 12},  {293, 167, 20, 12}, {31, 157, 6, 12},
                          {25, 91, 12, 12},  {25, 26, 12, 12}};
  // Each cell is the box searched for ink; {9, 89, 8, 14} covers x 9 to 16 and y 89 to 102.
  const Label log[] = {{9, 89, 8, 14},   {169, 173, 10, 14}, {37, 167, 6, 12},
                       {293, 167, 20, 12}, {31, 157, 6, 12}, {25, 91, 12, 12},
                       {17, 26, 18, 12}};
  const Canvas a = Drawn(DrawLinearResult);
  for (const Label& l : linear) EXPECT_TRUE(InkIn(a, l.x, l.y, l.x + l.w, l.y + l.h)) << l.x << "," << l.y;
  const Canvas b = Drawn(DrawLogResult);
  for (const Label& l : log) EXPECT_TRUE(InkIn(b, l.x, l.y, l.x + l.w, l.y + l.h)) << l.x << "," << l.y;
  // Left of the stress labels nothing is written.
  EXPECT_FALSE(InkIn(a, 1, 40, 8, 150));
  // Columns 1 to 7 of rows 40 to 149 stay blank in both graphs.
  EXPECT_FALSE(InkIn(b, 1, 40, 8, 150));
}

TEST(FH41Picture, OptionsChooseTheirPicture) {
  // Any item other than 0 or 1, none selected included, is the logarithmic graph.
  const Canvas apparatus = Drawn(DrawOedometer);
  const Canvas linear = Drawn(DrawLinearResult);
  const Canvas log = Drawn(DrawLogResult);
  struct Case {
    int item;
    const Canvas* expected;
  };
  // Both -1, no item selected, and 7, an item beyond the three, must give the logarithmic graph.
  const Case cases[] = {{0, &apparatus}, {1, &linear}, {2, &log}, {-1, &log}, {7, &log}};
  for (const Case& c : cases) {
    Canvas canvas;
    DrawOedometerOption(canvas, c.item, W, H);
    EXPECT_EQ(CanvasImage(canvas), CanvasImage(*c.expected)) << c.item;
    // Drawing any picture leaves the canvas in the default face.
    EXPECT_EQ(canvas.Font.Name, "MS Sans Serif");
  }
  // One canvas used for every picture in turn draws each the same as a fresh one.
  Canvas reused;
  // The cases run in the order 0, 1, 2, -1, 7, so each picture is drawn over a different one;
  // state left from the previous picture would show as a difference.
  for (const Case& c : cases) {
    DrawOedometerOption(reused, c.item, W, H);
    EXPECT_EQ(CanvasImage(reused), CanvasImage(*c.expected)) << c.item;
  }
}

// ---- the theory pane ----

TEST(FH41Pane, LinesAndTheirGreekLetters) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLessonNumber).RichEdit();
  // Each entry is a line's text and its dressing: "3:σ:Symbol:10" says column 3 holds σ in Symbol
  // at size 10; in "   σ=Eε." the three spaces put σ at 3 and ε at 6.
  const test::PaneLine expected[] = {
      {"Compression.", ""},
      {"", ""},
      {"In one-dimensional compression many materials (for instance metals) show a linear "
       "relation between stress and strain :",
       ""},
      {"   σ=Eε.", "3:σ:Symbol:10 6:ε:Symbol:10"},
      {"", ""},
      {"Soils, however, have some special properties. They can transfer only compressive "
       "stresses, and no tensile stresses: a soil can not be pulled. Furthermore the "
       "stiffness of the system of particles is not a constant, but increases with the "
       "stress that already exists in the soil, because the contact forces between the "
       "particles are then larger, and large contact forces give a greater resistance to "
       "deformation.",
       ""},
      {"", ""},
      {"For soils a good approximation is a logarithmic relation between stress and strain :",
       ""},
      {"   ε = - (1/C)ln(σ'/σ'1).",
       "3:ε:Symbol:10 17:σ:Symbol:10 20:σ:Symbol:10 22:1:Garamond:8 23:):Garamond:8"},
      {"This means that the strain is ε = - (1/C)ln 2 = - 0.693/C when the effective stress "
       "is doubled,  and the same strain occurs for each next factor 2 in the effective "
       "stress.",
       "30:ε:Symbol:10"},
  };
  test::ExpectPaneLines(pane, expected);
  const QStringList lines = test::PaneLines(pane);
  // Lines past the expected ones may exist but must be empty.
  for (qsizetype i = std::size(expected); i < lines.size(); ++i) EXPECT_TRUE(lines[i].isEmpty());
  // Unlike the composition lessons' panes, this pane leaves the caret at the start.
  test::ExpectCaretAtStart(pane);
}

// ---- the window ----

QImage Expected(int item) {
  // A fresh canvas per call, so the expected image does not depend on earlier calls.
  Canvas canvas;
  DrawOedometerOption(canvas, item, W, H);
  return test::AsShown(canvas);
}

struct FH41Window : test::LessonWindowTest<TFH41, kLessonNumber> {};

TEST_F(FH41Window, RadioGroupAsCreated) {
  // MadeFresh builds a new window by its name, separate from the fixture's, and the unique_ptr
  // owns it.
  const std::unique_ptr<LessonWindow> made = test::MadeFresh("FH41");
  ASSERT_NE(made, nullptr);
  auto* w = dynamic_cast<TFH41*>(&made->Form());
  // The group is expected at 760 / 12 = 63, 560 / 2 = 280 with integer division, 189 by 59, with
  // three items.
  ASSERT_NE(w, nullptr);
  // Below the drawing area at (window width div 12, window height div 2).
  test::ExpectOptionGroup(*made, w->RadioGroup1(),
                          {"Graphic Options",
                           QRect(760 / 12, 560 / 2, 189, 59),
                           {"Compression test", "Results on linear scale",
                            "Results on logarithmic scale"}});
}

TEST_F(FH41Window, EachClickRedrawsAtOnce) {
  Open();
  RadioGroup* group = Window().RadioGroup1();
  EXPECT_EQ(Shown(), Expected(group->ItemIndex()));
  // The click order repeats items, so clicking the item already chosen is checked to redraw the
  // same picture.
  test::ExpectClicksRedraw(Desk(), *group, {1, 1, 2, 0, 0, 2}, Expected);

  // With no item selected, a repaint shows the logarithmic graph.
  RadioGroupBox* box = Shows<RadioGroupBox>(group);
  group->SetItemIndex(0);
  box->Item(0)->click();
  // After item 0 is clicked, -1 is set on the group and both the group and its box report no
  // selection.
  group->SetItemIndex(-1);
  EXPECT_EQ(group->ItemIndex(), -1);
  EXPECT_EQ(box->ItemIndex(), -1);
  Window().SystemRepaint();
  EXPECT_EQ(Shown(), Expected(2));

  // Item 0 is put back before leaving, as the other window tests here do at their end.
  group->SetItemIndex(0);
  Leave();
}

TEST_F(FH41Window, SelectionSurvivesHidingAndShowing) {
  Open();
  Shows<RadioGroupBox>(Window().RadioGroup1())->Item(1)->click();
  Leave();
  Open();
  // Hiding and showing keeps item 1 and shows its linear graph straight away.
  EXPECT_EQ(Window().RadioGroup1()->ItemIndex(), 1);
  EXPECT_EQ(Shown(), Expected(1));
  // A repaint asked by the window system draws the same picture again.
  Repaint();
  EXPECT_EQ(Shown(), Expected(1));

  // Clicking item 0 before leaving puts the selection back to the apparatus.
  Shows<RadioGroupBox>(Window().RadioGroup1())->Item(0)->click();
  Leave();
}

}  // namespace
}  // namespace kavenor
