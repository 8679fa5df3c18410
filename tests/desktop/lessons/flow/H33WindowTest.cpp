#include <gtest/gtest.h>

#include <QImage>

#include "lessons/flow/Darcy.h"
#include "lessons/flow/H33.h"
#include "tests/lessons/flow/Apparatus.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

constexpr int kLessonNumber = 12;

ApparatusModel AfterTicks(int ticks) { return test::AfterTicks(ticks, kContinuitySetup); }
using test::Drawn;

// -------------------------------------------------------------------- pane

TEST(FH33Pane, LinesAndTheirDeltas) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLessonNumber).RichEdit();
  const test::PaneLine expected[] = {
      {"Groundwater flow.", ""},
      {" ", ""},
      {"The flow of a fluid through a porous medium is governed by two basic principles : "
       "Darcy's law, and the principle of conservation of mass, expressed by the equation of "
       "continuity.",
       ""},
      {"", ""},
      {"In the case of a fluid flowing through a system with two different permeabilities "
       "continuity of the flow requires that the outflow from the first element is the inflow "
       "in the second element.",
       ""},
      {"", ""},
      {"In general the combination of Darcy's law and the equation of continuity leads to a "
       "second order partial differential equation. In the case of a homogeneous porous medium "
       "this is Laplace's equation,",
       ""},
      {"   δ²h/δx² + δ²h/δy² + δ²h/δz² = 0.",
       "3:δ:Symbol:10 7:δ:Symbol:10 13:δ:Symbol:10 17:δ:Symbol:10 23:δ:Symbol:10 "
       "27:δ:Symbol:10"},
  };
  test::ExpectAllPaneLines(pane, expected);
  test::ExpectCaretAtStart(pane);
}

// ------------------------------------------------------------------ window

class FH33Window : public test::LessonWindowTest<TFH33, kLessonNumber> {
 protected:
  // Open and leave once, so every test starts from a restarted stream.
  void SetUp() override {
    Open();
    Leave();
  }
  static QImage Picture(const ApparatusModel& m) { return test::AsShown(Drawn(m)); }
};

TEST_F(FH33Window, RunsOnWhileHiddenAndReopeningGoesOn) {
  ASSERT_FALSE(Desk().isVisible());
  Fire(250);
  Open();
  EXPECT_EQ(Window().Model().FlowTicks, 249);
  EXPECT_EQ(Shown(), Picture(AfterTicks(250)));

  // Focus coming back from a dialog of the program does not restart it.
  Window().Activate();
  Fire(50);
  EXPECT_EQ(Shown(), Picture(AfterTicks(300)));

  // A repaint without a tick shows the same state.
  Repaint();
  EXPECT_EQ(Window().Model().FlowTicks, 299);
  EXPECT_EQ(Shown(), Picture(AfterTicks(300)));
}

TEST_F(FH33Window, WayBackToTheMenuRestartsFromAnEmptyVessel) {
  Fire(7000);  // hidden: the vessel fills to its rim
  Open();
  EXPECT_EQ(ShownAt(218, 135), clBlue);
  Leave();
  EXPECT_FALSE(Window().Model().FlowReady);
  Open();  // the repaint on opening starts the stream again
  EXPECT_EQ(Window().Model().FlowTicks, 0);
  EXPECT_EQ(Shown(), Picture(AfterTicks(1)));
  EXPECT_EQ(ShownAt(218, 188), clWhite);
}

}  // namespace
}  // namespace kavenor