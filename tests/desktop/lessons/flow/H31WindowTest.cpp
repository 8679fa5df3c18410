#include <gtest/gtest.h>

#include <QImage>

#include "lessons/flow/Darcy.h"
#include "lessons/flow/H31.h"
#include "tests/lessons/flow/Apparatus.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

constexpr int H = test::kApparatusHeight;
constexpr int kLessonNumber = 10;
using test::AfterTicks;
using test::Drawn;

// -------------------------------------------------------------------- pane

TEST(H31Pane, LinesAndTheirGreekAndIndexLetters) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLessonNumber).RichEdit();
  const test::PaneLine lines[] = {
      {"Groundwater flow.", ""},
      {" ", ""},
      {"The flow of a fluid through a porous medium can be described by Darcy's law,", ""},
      {"   qx = - k δh/δx, ", "4:x:Garamond:8 12:δ:Symbol:10 15:δ:Symbol:10"},
      {"   qy = - k δh/δy, ", "4:y:Garamond:8 12:δ:Symbol:10 15:δ:Symbol:10"},
      {"   qz = - k δh/δz. ", "4:z:Garamond:8 12:δ:Symbol:10 15:δ:Symbol:10"},
      {"The groundwater head h is the sum of elevation head and pressure head,", ""},
      {"   h = z + p/γw.", "13:γ:Symbol:10 14:w:Garamond:8"},
      {"The permeability coefficient k depends upon the properties of the porous material, "
       "and of the fluid,",
       ""},
      {"   k = κγw/μ.", "7:κ:Symbol:10 8:γ:Symbol:10 9:w:Garamond:8 11:μ:Symbol:10"},
      {"The intrinsic permeability κ is proportional to the square of the particle diameter d.",
       "27:κ:Symbol:10"},
  };
  test::ExpectAllPaneLines(pane, lines);
  test::ExpectCaretAtStart(pane);
}

// ------------------------------------------------------------------ window

class H31Window : public test::LessonWindowTest<TFH31, kLessonNumber> {
 protected:
  // Open and leave once, so every test starts from a restarted stream.
  void SetUp() override {
    Open();
    Leave();
  }
  static QImage Picture(const ApparatusModel& m) { return test::AsShown(Drawn(m)); }
};

TEST_F(H31Window, RunsOnWhileHiddenAndOpeningDoesNotRestart) {
  ASSERT_FALSE(Desk().isVisible());
  Fire(30);  // the first tick starts the stream, 29 more follow
  EXPECT_EQ(Window().Model().FlowTicks, 29);

  Open();
  EXPECT_EQ(Window().Model().FlowTicks, 29);
  EXPECT_EQ(Shown(), Picture(AfterTicks(30)));

  // Focus coming back from a dialog activates the lesson: still no restart.
  Window().Activate();
  Fire(5);
  EXPECT_EQ(Window().Model().FlowTicks, 34);
  EXPECT_EQ(Shown(), Picture(AfterTicks(35)));
}

TEST_F(H31Window, PaintWithoutTickRedrawsTheSameState) {
  Open();
  Fire(10);
  const ApparatusModel before = Window().Model();
  const QImage shown = Shown();
  Repaint();
  EXPECT_EQ(Window().Model().FlowTicks, before.FlowTicks);
  EXPECT_EQ(Window().Model().DropY, before.DropY);
  EXPECT_EQ(Shown(), shown);
}

TEST_F(H31Window, WayBackToTheMenuRestartsFromAnEmptyVessel) {
  Fire(3200);  // hidden: the vessel fills to its rim
  Open();
  EXPECT_EQ(ShownAt(218, 135), clBlue);

  Leave();
  EXPECT_FALSE(Window().Model().FlowReady);
  Fire(1);  // also while hidden, the next tick starts again
  EXPECT_EQ(Window().Model().FlowTicks, 0);
  Open();
  // The repaint on opening shows the lowest drop, sent back to the top by
  // that tick, at the top.
  ApparatusModel start = AfterTicks(1);
  start.Settle(H);
  EXPECT_EQ(Shown(), Picture(start));
  EXPECT_EQ(ShownAt(218, 188), clWhite);
}

TEST_F(H31Window, OpeningRightAfterTheMenuShowsTheStart) {
  // No tick since the way back: the repaint on opening starts the stream.
  Fire(700);
  Leave();
  Open();
  EXPECT_EQ(Window().Model().FlowTicks, 0);
  EXPECT_EQ(Shown(), Picture(AfterTicks(1)));
}

}  // namespace
}  // namespace kavenor