/*
 * Tests lesson 18's consolidation window: the theory pane's twelve fixed lines with their
 * dressing, the paragraph on initial pore pressures that follows them, and the window's picture.
 * Each timer tick must redraw the shown area as DrawIsochrone draws the window's model, and an
 * expose leaves the picture unchanged.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <iterator>

#include "lessons/consolidation/H44.h"
#include "lessons/consolidation/Isochrone.h"
#include "desktop/CanvasImage.h"
#include "core/LessonTimer.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

// Size of the isochrone drawing, matching the window's drawing area.
constexpr int W = 332, H = 195;

// ---- the theory pane ----

TEST(H44Pane, LinesAndTheirGreekAndIndexLetters) {
  Course& course = test::SharedCourse();
  const TheoryPane& pane = *course.Lesson(18).RichEdit();
  const QStringList lines = test::PaneLines(pane);
  const test::PaneLine expected[] = {
      {"Consolidation.", ""},
      {" ", ""},
      {"Consolidation is the name given to the process of deformation of saturated soils of "
       "low permeability, in which the deformation is retarded by the outflow of pore water.",
       ""},
      {"", ""},
      {"The differential equation for one-dimensional consolidation is :", ""},
      {"   δp/δt=cv δ²p/δz²,",
       "3:δ:Symbol:10 6:δ:Symbol:10 10:v:Garamond:8 12:δ:Symbol:10 16:δ:Symbol:10"},
      {"where cv is the consolidation coefficient, defined by", "7:v:Garamond:8"},
      {"   cv = k/mvγw.", "4:v:Garamond:8 11:v:Garamond:8 12:γ:Symbol:10 13:w:Garamond:8"},
      {"k is the permeability of the soil,", ""},
      {"mv is the compressibility of the soil,", "1:v:Garamond:8"},
      {"γw is the volumetric weight of the pore water.", "0:γ:Symbol:10 1:w:Garamond:8"},
      {" ", ""},
  };
  // Twelve fixed lines, so the paragraph sits at index 12 and at least 13 lines are needed.
  constexpr int kFixed = static_cast<int>(std::size(expected));
  ASSERT_GE(lines.size(), kFixed + 1);
  test::ExpectPaneLines(pane, expected);
  // The paragraph on the initial pore pressures, one line in the default style.
  const QString paragraph = lines[kFixed];
  EXPECT_TRUE(paragraph.startsWith(
      "The initial values of the pore pressures must be determined separately. "))
      << paragraph.toStdString();
  // The paragraph must mention both total and effective stress.
  EXPECT_TRUE(paragraph.contains("total stress") && paragraph.contains("effective stress"));
  EXPECT_EQ(test::Dressing(pane, kFixed), "");
  // Every line after the paragraph must be empty.
  for (int i = kFixed + 1; i < lines.size(); ++i) EXPECT_TRUE(lines[i].isEmpty());
  test::ExpectCaretAtStart(pane);
}

// ---- the window ----

struct H44Window : test::LessonWindowTest<TFH44, 18> {};

TEST_F(H44Window, EachTickDrawsAndAnExposeKeepsThePicture) {
  Open();
  TFH44& lesson = Window();
  // One tick after opening; the expected picture is then drawn from the model as it is now.
  lesson.Timer()->Fire();
  Canvas expected;
  DrawIsochrone(expected, lesson.Model(), W, H);
  EXPECT_EQ(Shown(), CanvasImage(expected));
  // The point (299, 97) is blue after the first tick.
  EXPECT_EQ(ShownAt(299, 97), clBlue);

  // 99 more ticks make 100; the expected canvas is redrawn from the advanced model.
  for (int i = 0; i < 99; ++i) lesson.Timer()->Fire();
  DrawIsochrone(expected, lesson.Model(), W, H);
  EXPECT_EQ(Shown(), CanvasImage(expected));

  // No paint handler: an expose leaves the picture alone.
  const QImage shown = Shown();
  // A repaint request must leave the shown picture as it was.
  Repaint();
  EXPECT_EQ(Shown(), shown);

  Leave();
}

}  // namespace
}  // namespace kavenor
