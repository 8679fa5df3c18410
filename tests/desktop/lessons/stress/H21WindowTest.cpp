/*
 * Tests the effective-stress lesson: the text and Symbol-face runs of its theory pane, the
 * window's frame and image control, and whether each repaint draws a new random set of dots. The
 * pane test reads lesson 5 of the shared course. The window tests open the lesson through the
 * fixture with Open(31) in SetUp. They then compare what the desk shows of the drawing area with
 * the window's model, redrawn off screen by Drawn.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <algorithm>

#include "lessons/stress/EffectiveStress.h"
#include "lessons/stress/H21.h"
#include "core/Random.h"
#include "tests/support/FigureTables.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

// W and H are the drawing area's size. Shown asks for one more pixel each way, so the right and
// bottom lines of the outline are included.
constexpr int L = 10, T = 45, W = 332, H = 195;
constexpr int kLessonNumber = 5;

// Builds the reference picture: the model drawn on a fresh canvas. The test compares it with the
// screen.
Canvas Drawn(const EffectiveStressModel& m) {
  Canvas c;
  DrawEffectiveStress(c, m);
  return c;
}

// -------------------------------------------------------------------- pane

TEST(H21Pane, LinesWithTheirTypefaceOnlyRuns) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLessonNumber).RichEdit();
  // Each entry pairs a line's text with its runs in another face, written as
  // position:character:face:size and separated by spaces. An empty string means the line has none.
  // In "    σ = q + Σ γ d." σ comes after four spaces, at index 4, and Σ is at index 12. The space
  // at 13 between Σ and γ is a Symbol run too.
  const test::PaneLine expected[] = {
      {"Effective stress.", ""},
      {" ", ""},
      {"In case of a system of horizontal layers, with a uniform load on the surface, and "
       "stationary groundwater, all stresses depend upon the depth only. The vertical total "
       "stress in a point then is equal to the integrated weight of all the layers above that "
       "point, plus an eventual surface load,",
       ""},
      {"    σ = q + Σ γ d.", "4:σ:Symbol:8 12:Σ:Symbol:8 13: :Symbol:8 14:γ:Symbol:8"},
      {"", ""},
      {"If the water is at rest, the pore water pressure follows from the depth below the "
       "phreatic surface,",
       ""},
      {"    p = γw h.", "8:γ:Symbol:8 9:w:Garamond:8"},
      {"", ""},
      {"The effective stress then follows from the relation : Effective stress = Total stress - "
       "Pore water pressure, ",
       ""},
      {"    σ' = σ - p.", "4:σ:Symbol:8 9:σ:Symbol:8"},
      {"", ""},
      {"The effective stress is zero when there are no forces transmitted between the particles "
       "in the contact points. These forces govern the deformations of the soil skeleton. See "
       "Lesson 2 and Lesson 3.",
       ""},
  };
  test::ExpectAllPaneLines(pane, expected);
  // The composed text must not end with a newline, so no empty line follows the last paragraph.
  EXPECT_FALSE(pane.toPlainText().endsWith(QLatin1Char('\n')));
  test::ExpectCaretAtStart(pane);
  EXPECT_EQ(pane.geometry(), QRect(408, 45, 332, 401));
}

// ------------------------------------------------------------------ window

class H21Window : public test::LessonWindowTest<TFH21, kLessonNumber> {
 protected:
  void SetUp() override { Open(31); }
  // What the window shows of the drawing area with its outline.
  static QImage Shown() { return test::ShownArea(Desk(), W + 1, H + 1); }
  static QImage Picture() { return test::AsShown(Drawn(Window().Model())); }
};

TEST_F(H21Window, StaticFrameWithAnEmptyPictureControl) {
  EXPECT_EQ(Window().Panel()->Caption(), "Effective stress");
  // With no timer, the picture changes only when the window is painted again.
  EXPECT_EQ(Window().Timer(), nullptr);
  EXPECT_TRUE(Window().PaintConnected());
  EXPECT_EQ(Window().Image()->Name(), "Image");
  EXPECT_TRUE(Window().Image()->Visible());
  QWidget* image = Desk().Widget(Window().Image());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->objectName().toStdString(), "Image");
  EXPECT_EQ(image->geometry(), QRect(16, 48, 249, 145));
  EXPECT_TRUE(image->isVisible());
  // The control shows nothing: what the window shows under it is the
  // cross-section (the load at (100, 90), the soil at (200, 120)).
  const QImage screen = Desk().grab().toImage();
  // Masking with 0xFFFFFF drops the alpha byte of the grabbed pixel, so it can be compared with
  // the plain RGB colour constants.
  EXPECT_EQ(screen.pixel(100, 90) & 0xFFFFFF, clMaroon);
  EXPECT_EQ(screen.pixel(200, 120) & 0xFFFFFF, clYellow);
  EXPECT_EQ(screen.pixel(20, 60) & 0xFFFFFF, clWhite);
}

TEST_F(H21Window, EveryRepaintDrawsANewSetOfDots) {
  // The screen already matches the model before any repaint.
  EXPECT_EQ(Shown(), Picture());
  const auto before = Window().Model().Dots;
  const QImage shown = Shown();
  // A repaint replaces the model's dots, so the dots and the screen both differ from before. The
  // screen must still equal the new model redrawn.
  Repaint();
  EXPECT_NE(Window().Model().Dots, before);
  EXPECT_NE(Shown(), shown);
  EXPECT_EQ(Shown(), Picture());
}

}  // namespace
}  // namespace kavenor
