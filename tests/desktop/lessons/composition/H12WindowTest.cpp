// The density lesson's window: the theory pane and the window's button, timer
// and activation (its model, figure and form in tests/lessons/composition).

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTextCursor>

#include "course/Lessons.h"
#include "lessons/composition/Cylinder.h"
#include "lessons/composition/H12.h"
#include "core/LessonTimer.h"
#include "tests/desktop/lessons/composition/CylinderPicture.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

using test::kGlass;
// Lesson 2 in the shared course; both the pane test and the window fixture use it.
constexpr int kLessonNumber = 2;

// ------------------------------------------------------------------- pane

TEST(FH12Pane, Lines) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLessonNumber).RichEdit();
  const QStringList lines = test::PaneLines(pane);
  // Five lines are expected; on failure, the joined lines are printed.
  ASSERT_EQ(lines.size(), 5) << lines.join('|').toStdString();
  EXPECT_EQ(lines[0], "The density of soil.");
  // The separator lines hold a single space, not nothing.
  EXPECT_EQ(lines[1], " ");
  EXPECT_EQ(lines[2],
            "One of the principles of soil mechanics is that the deformability of a soil is "
            "mainly caused by a rearrangement of the solid particles, and not by deformation "
            "of the solid particles themselves or deformation of the water.");
  EXPECT_EQ(lines[3], " ");
  EXPECT_TRUE(lines[4].startsWith(
      "This can be illustrated by shaking a sample of fully saturated sand. "));
  // No run carries Greek or index styling: every run has the same family and size.
  for (const TheoryPane::Run& run : pane.Runs()) {
    EXPECT_EQ(run.family, "MS Sans Serif") << "at " << run.start;
    EXPECT_EQ(run.size, 8) << "at " << run.start;
  }
  EXPECT_EQ(pane.textCursor().position(), pane.toPlainText().size()) << "caret left at the end";
  EXPECT_FALSE(pane.textCursor().hasSelection());
}

// ----------------------------------------------------------------- window

class FH12Window : public test::LessonWindowTest<TFH12, kLessonNumber> {
 protected:
  static void Open() { LessonWindowTest::Open(3); }
  QPushButton& Button() { return *Shows<QPushButton>(Window().ButtonShake()); }
  // True only when the shown area matches, pixel for pixel, a fresh picture of the model's glass
  // scene.
  bool ShowsItsModel() {
    return test::ShownArea(Desk()) == test::Picture(Window().Model().Scene(kGlass));
  }
};

TEST_F(FH12Window, Creation) {
  const std::unique_ptr<LessonWindow> made = test::MadeFresh("FH12");
  ASSERT_NE(made, nullptr);
  auto& w = dynamic_cast<TFH12&>(made->Form());
  const QPushButton& b = *made->Widget<QPushButton>(w.ButtonShake());
  EXPECT_EQ(b.objectName(), "ButtonShake");
  EXPECT_EQ(b.text(), "Shake");
  EXPECT_EQ(b.geometry(), QRect(128, 235, 95, 28));
  EXPECT_TRUE(b.isHidden());
  EXPECT_FALSE(b.isEnabled());
}

TEST_F(FH12Window, TheButtonComesAfterTheFillAndShakes) {
  Open();
  // The timer interval is 50 while the glass fills and drops to 10 once the button is shown.
  EXPECT_EQ(Window().Timer()->Interval(), 50);
  EXPECT_TRUE(ShowsItsModel());
  EXPECT_TRUE(Button().isHidden());
  const int home = 128;
  EXPECT_EQ(Button().x(), home);

  // After 60 ticks the fill is still under way, so the button stays hidden.
  Fire(60);
  EXPECT_TRUE(ShowsItsModel());
  // The click changes nothing because the button is hidden and disabled, so shaking stays 0.
  Button().click();  // hidden and disabled: nothing happens
  EXPECT_EQ(Window().Model().Shaking, 0);

  // After 121 ticks in all the fill is done: the button shows, is enabled and the timer speeds up.
  Fire(61);
  EXPECT_EQ(Window().Timer()->Interval(), 10);
  EXPECT_FALSE(Button().isHidden());
  EXPECT_TRUE(Button().isEnabled());
  Button().setFocus();
  Button().click();
  EXPECT_EQ(Window().Model().Shaking, 1);
  // After the click, focus moves to the return button.
  EXPECT_EQ(Desk().focusWidget(), Desk().ReturnButton());

  // Each shake tick moves the button to the other position: tick 1 puts it at 125, tick 2 puts it
  // back at 128.
  Fire(1);
  EXPECT_EQ(Button().x(), home - 3);
  Fire(1);
  EXPECT_EQ(Button().x(), home);
  // After 1 + 1 + 1148 = 1150 shake ticks compaction reaches 20, and the even count leaves the
  // button at home.
  Fire(1148);
  EXPECT_EQ(Window().Model().Compaction, 20);
  EXPECT_EQ(Button().x(), home) << "back at its place after an even count";
  EXPECT_TRUE(ShowsItsModel());
}

TEST_F(FH12Window, ReopeningAndFocusFromADialogRestartTheFill) {
  // Switching to another application and back runs no activation (the shell's
  // rule); the two ways that do are checked here.
  Open();
  Fire(121);
  Button().click();
  // 121 fill ticks, a click and 41 shake ticks leave compaction at 2.
  Fire(41);  // odd: the button stands 3 pixels left
  const int shaken = Button().x();
  ASSERT_EQ(Window().Model().Compaction, 2);

  Window().ReturnButtonClick();
  Fire(20);  // runs on hidden
  // Firing while the lesson is closed leaves the fill tick at 120.
  EXPECT_EQ(Window().Model().Fill.Tick, 120);
  // Reopening resets the fill, the compaction and the button, even though the button was left at
  // 125.
  Open();
  EXPECT_EQ(Window().Model().Fill.Tick, 0);
  EXPECT_EQ(Window().Model().Compaction, 0);
  EXPECT_TRUE(Button().isHidden());
  EXPECT_FALSE(Button().isEnabled());
  EXPECT_EQ(Button().x(), 128) << "the reset puts the button back at its place, from " << shaken;
  Canvas water = test::Drawn(Window().Model().Scene(kGlass));
  // Levels of 79 and 173 show a glass holding only water.
  test::ExpectLevels(water, 79, 173, "only water after reopening");
  EXPECT_TRUE(ShowsItsModel());

  Fire(80);
  // Regaining focus from a dialog also restarts the fill and returns the timer to 50.
  test::FocusBackFromADialog(TheCourse(), Desk());
  EXPECT_EQ(Window().Model().Fill.Tick, 0);
  EXPECT_EQ(Window().Timer()->Interval(), 50);
  EXPECT_TRUE(ShowsItsModel());
}

TEST_F(FH12Window, ReopeningsInMidJiggleNeverMoveTheButtonAway) {
  // Each row leaves the lesson after that many shake ticks, odd ones with the
  // button 3 pixels left of its place, then opens it again.
  for (int shakeTicks : {1, 2, 41, 7, 10, 3}) {
    SCOPED_TRACE(shakeTicks);
    Open();
    EXPECT_EQ(Button().x(), 128);
    Fire(kFillTicks + 1);
    Button().click();
    Fire(shakeTicks);
    // Odd tick counts leave the button at 125 and even counts at 128; leaving the lesson must not
    // keep either offset.
    EXPECT_EQ(Button().x(), shakeTicks % 2 ? 125 : 128);
    Leave();
  }
  Open();
  EXPECT_EQ(Button().x(), 128);
  Fire(kFillTicks + 1);
  // After the loop, a fresh fill shows the button at its place and the first shake tick still
  // moves it to 125.
  EXPECT_EQ(Button().x(), 128) << "shown again at its place";
  Button().click();
  Fire(1);
  EXPECT_EQ(Button().x(), 125);
}

}  // namespace
}  // namespace kavenor
