/*
 * Checks lesson 1 of the shared course: its theory pane and its drawing window. The pane test
 * compares each line with a table of expected text and the styled characters in it, then checks
 * the trailing empty lines and the caret. The window test opens the lesson and repaints it twice,
 * comparing the copied drawing area each time. It then draws the lesson's model independently with
 * `DrawPorosity` and requires the second repaint to match that drawing pixel for pixel. Finally it
 * returns from the lesson so the shared course is left as it was.
 */
#include <gtest/gtest.h>

#include "lessons/composition/H11.h"
#include "lessons/composition/Porosity.h"
#include "desktop/CanvasImage.h"
#include "tests/support/TestSupport.h"

namespace kavenor {
namespace {

// Size of the drawing area that `DrawingArea` copies from the window surface, starting at offset
// (10, 45).
constexpr int W = 332, H = 195;

// ---- the theory pane ----

TEST(H11Pane, LinesAndTheirGreekAndIndexLetters) {
  Course& course = test::SharedCourse();
  const TheoryPane& pane = *course.Lesson(1).RichEdit();
  const QStringList lines = test::PaneLines(pane);
  // Each entry is a line's text and its styled characters, written as position:letter:family:size
  // and separated by spaces. An empty second string means the line is plain; for example
  // "14:p:Garamond:8" is the index letter in "Vp".
  const test::PaneLine expected[] = {
      {"Porosity and Volumetric Weight.", ""},
      {"", ""},
      {"Some definitions and notations.", ""},
      {"", ""},
      {"Porosity : n=Vp/Vt.", "14:p:Garamond:8 17:t:Garamond:8"},
      {"Void ratio : e=Vp/Vs.", "16:p:Garamond:8 19:s:Garamond:8"},
      {"Because Vp+Vs=Vt :e=n/(1-n), n=e/(1+e).",
       "9:p:Garamond:8 12:s:Garamond:8 15:t:Garamond:8"},
      {"Degree of Saturation : S=Vw/Vp.", "26:w:Garamond:8 29:p:Garamond:8"},
      {"Mass density of water : ρw=1000 kg/m³.", "24:ρ:Symbol:10 25:w:Garamond:8"},
      {"Mass density of solid particles : ρs=2650 kg/m³.", "34:ρ:Symbol:10 35:s:Garamond:8"},
      {"Volumetric weight of water : γw=ρwg=10 kN/m³.",
       "29:γ:Symbol:10 30:w:Garamond:8 32:ρ:Symbol:10 33:w:Garamond:8"},
      {"Volumetric weight of soil : γ=Snρwg+(1-n)ρsg.",
       "28:γ:Symbol:10 32:ρ:Symbol:10 33:w:Garamond:8 41:ρ:Symbol:10 42:s:Garamond:8"},
      {"Water content : w=Ww/Ws.", "19:w:Garamond:8 22:s:Garamond:8"},
      {"", ""},
      {"V : Volume.", ""},
      {"W : Weight.", ""},
      {"", ""},
      {"p : pores.", "0:p:Garamond:8"},
      {"s : solids.", "0:s:Garamond:8"},
      {"w : water.", "0:w:Garamond:8"},
      {"t : total.", "0:t:Garamond:8"},
  };
  // Any lines past the table may only be empty, because the last expected line ends with a line
  // break.
  constexpr int kLines = static_cast<int>(std::size(expected));
  test::ExpectPaneLines(pane, expected);
  // The last line ends with its line break: nothing follows but the caret.
  for (int i = kLines; i < lines.size(); ++i) EXPECT_TRUE(lines[i].isEmpty());
  test::ExpectCaretAtStart(pane);
}

// ---- the window ----

QImage DrawingArea(const LessonWindow& w) { return w.Surface().copy(10, 45, W, H); }

TEST(H11Window, EveryRepaintShowsTheNewPackingOfItsModel) {
  Course& course = test::SharedCourse();
  course.OpenLesson(1);
  test::Settle();
  LessonWindow& desk = course.Lesson(1);
  auto& lesson = dynamic_cast<TFH11&>(desk.Form());

  // The two repaints must differ, because each repaint packs the model anew rather than redrawing
  // the previous picture.
  lesson.SystemRepaint();
  const QImage first = DrawingArea(desk);
  lesson.SystemRepaint();
  const QImage second = DrawingArea(desk);
  EXPECT_NE(first, second);

  // What the window shows is the model's packing (that each repaint packs
  // anew is checked on the form without the toolkit).
  Canvas expected;
  // The reference is drawn from the model as it stands after the second repaint. The surface copy
  // is converted to RGB32 before the comparison.
  DrawPorosity(expected, lesson.Model());
  EXPECT_EQ(second.convertToFormat(QImage::Format_RGB32), CanvasImage(expected));

  // Leaves the lesson and settles, because the course is shared with the other tests.
  lesson.ReturnButtonClick();
  test::Settle();
}

}  // namespace
}  // namespace kavenor
