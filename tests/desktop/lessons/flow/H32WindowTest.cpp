#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>

#include "lessons/flow/H32.h"
#include "tests/lessons/flow/Quicksand.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

constexpr int kLessonNumber = 11;
using test::At;
using test::Drawn;
using test::InkCount;

// The labels are the face's text: drawn with the desktop's fonts.
TEST(FH32Lettering, HeadLabelAboveTenPixelsAndTheDepthLabel) {
  // The label "h" would stand at (268, 63) and (268, 64).
  const struct {
    int h;
    bool dressed;
  } cases[] = {{0, false}, {10, false}, {11, true}};
  for (const auto& v : cases)
    EXPECT_EQ(InkCount(Drawn(At(v.h)), 269, 66, 282, 74) > 0, v.dressed) << v.h;
  // The label stands halfway up the line: (268, (35 + 63) div 2 = 49) at h = 40.
  EXPECT_GT(InkCount(Drawn(At(40)), 269, 50, 282, 60), 0);
  // "D" beside the middle of its line, from (268, 99).
  EXPECT_GT(InkCount(Drawn(At(0)), 269, 99, 282, 112), 0);
}

// -------------------------------------------------------------------- pane

TEST(FH32Pane, LinesAndTheirGreekAndIndexLetters) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLessonNumber).RichEdit();
  const test::PaneLine expected[] = {
      {"Quicksand.", ""},
      {" ", ""},
      {"A soil can be brought to liquefaction by an upward flow of groundwater. If the "
       "thickness of the sand in the container in the figure is D, the total stress at the "
       "bottom is :",
       ""},
      {"   σ = γD.", "3:σ:Symbol:10 7:γ:Symbol:10"},
      {"The pore water pressure is :", ""},
      {"   p = γw(D+h),", "7:γ:Symbol:10 8:w:Garamond:8"},
      {"where h is the level of the water in the water reservoir above the top of the sand. "
       "The effective stress at the bottom of the sand is :",
       ""},
      {"   σ' = σ-p = (γ-γw)D-γwh.",
       "3:σ:Symbol:10 8:σ:Symbol:10 15:γ:Symbol:10 17:γ:Symbol:10 18:w:Garamond:8 "
       "22:γ:Symbol:10 23:w:Garamond:8"},
      {"This is zero when", ""},
      {"   h = D(γ-γw)/γw.",
       "9:γ:Symbol:10 11:γ:Symbol:10 12:w:Garamond:8 15:γ:Symbol:10 16:w:Garamond:8"},
      {"When the effective stress is zero the soil can not carry any load. It behaves as a "
       "heavy fluid, with unit weight γ. A human being standing on the soil will sink into the "
       "liquefied sand (and float in the heavy fluid).",
       "113:γ:Symbol:10"},
  };
  test::ExpectAllPaneLines(pane, expected);
  test::ExpectCaretAtStart(pane);
}

// ------------------------------------------------------------------ window

class FH32Window : public test::LessonWindowTest<TFH32, kLessonNumber> {
 protected:
  // Open and leave once, so every test starts from a lesson set back.
  void SetUp() override {
    Open();
    Leave();
  }
  void Start() {
    Shows<QPushButton>(Window().StartButton())->click();
    test::Settle();
  }
  static QImage Picture(const QuicksandModel& m) { return test::AsShown(Drawn(m)); }
};

TEST_F(FH32Window, TheStartButtonCentredUnderTheDrawingArea) {
  const QPushButton* start = Shows<QPushButton>(Window().StartButton());
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->objectName().toStdString(), "StartButton");
  EXPECT_EQ(start->text().toStdString(), "Start");
  // Centred under the drawing area, 20 pixels below it.
  EXPECT_EQ(start->geometry(), QRect(129, 260, 95, 28));
}

TEST_F(FH32Window, StartRaisesTheWaterTickByTick) {
  Open();
  Fire(3);
  EXPECT_EQ(Shown(), Picture(At(0)));  // nothing moves without Start
  Start();
  EXPECT_EQ(Window().Model().HeadRise, 0);
  Fire(50);
  EXPECT_EQ(Window().Model().HeadRise, 50);
  EXPECT_EQ(Shown(), Picture(At(50, 9)));

  // Going to another window of the program and back (a dialog) does not
  // restart it: there is no activation handler.
  Window().Activate();
  Fire(20);
  EXPECT_EQ(Shown(), Picture(At(61, 20)));

  Start();
  Fire(1);
  EXPECT_EQ(Shown(), Picture(At(1)));
}

TEST_F(FH32Window, HiddenTicksAfterTheWayBackMoveNothing) {
  Open();
  Start();
  Fire(10);
  Leave();
  Fire(30);  // the timer runs on, but the rise was stopped
  EXPECT_TRUE(Window().Model().QuickReady);
  EXPECT_EQ(Window().Model().HeadRise, 0);
  Open();
  EXPECT_EQ(Shown(), Picture(At(0)));
}

TEST_F(FH32Window, ReopeningFromTheMenuStartsAgainAtRest) {
  Open();
  Start();
  Fire(61);
  EXPECT_EQ(Shown(), Picture(At(61, 20)));
  Leave();
  const QuicksandModel& m = Window().Model();
  EXPECT_EQ(m.HeadRise, 0);
  EXPECT_EQ(m.SinkDepth, 0);
  EXPECT_EQ(m.RiseStep, 0);

  // Opened again before the next tick: the sand at rest, not the sunk person.
  Open();
  EXPECT_EQ(Shown(), Picture(At(0)));
  // A Start right away survives the tick that sets the lesson up again.
  Start();
  Fire(1);
  EXPECT_EQ(Window().Model().HeadRise, 1);
  EXPECT_EQ(Shown(), Picture(At(1)));
}

TEST_F(FH32Window, ExposeKeepsThePicture) {
  Open();
  Start();
  Fire(15);
  const QImage shown = Shown();
  Repaint();
  EXPECT_EQ(Window().Model().HeadRise, 15);
  EXPECT_EQ(Shown(), shown);
}

}  // namespace
}  // namespace kavenor