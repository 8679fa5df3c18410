// The soil-under-water lesson: the water rising over a sand layer that does
// not move, the Fill button, the pane and the restart on opening.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTextCursor>

#include "course/Lessons.h"
#include "lessons/composition/Cylinder.h"
#include "lessons/stress/H23.h"
#include "core/LessonTimer.h"
#include "tests/desktop/lessons/composition/CylinderPicture.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

using test::kGlass;
constexpr int kLessonNumber = 7;

// ----------------------------------------------------------------- window

class FH23Window : public test::LessonWindowTest<TFH23, kLessonNumber> {
 protected:
  // The Fill button as the desk shows it. The tests click it and read whether it is hidden or
  // enabled.
  QPushButton& Button() { return *Shows<QPushButton>(Window().ButtonFill()); }
  // True when the drawing area on screen equals the model's glass scene drawn as a picture. The
  // tests check this after each stage.
  bool ShowsItsModel() {
    return test::ShownArea(Desk()) == test::Picture(Window().Model().Scene(kGlass));
  }
};

TEST_F(FH23Window, Creation) {
  const std::unique_ptr<LessonWindow> made = test::MadeFresh("FH23");
  ASSERT_NE(made, nullptr);
  auto& w = dynamic_cast<TFH23&>(made->Form());
  EXPECT_EQ(w.Panel()->Caption(), "Soil under water");
  EXPECT_TRUE(w.PaintConnected());
  // The timer is created with a 1000 ms interval. Opening the lesson sets it to 10.
  EXPECT_EQ(w.Timer()->Interval(), 1000);
  EXPECT_EQ(made->RichEdit()->geometry(), QRect(408, 45, 332, 470));
  EXPECT_EQ(w.ButtonFill()->Caption(), "Fill");
  EXPECT_FALSE(w.ButtonFill()->Visible());
  EXPECT_FALSE(w.ButtonFill()->Enabled());
  const QPushButton& b = *made->Widget<QPushButton>(w.ButtonFill());
  EXPECT_EQ(b.objectName(), "ButtonFill");
  EXPECT_EQ(b.text(), "Fill");
  EXPECT_EQ(b.geometry(), QRect(128, 235, 95, 28));
  EXPECT_TRUE(b.isHidden());
  EXPECT_FALSE(b.isEnabled());
}

TEST_F(FH23Window, FillRaisesTheWaterAndASecondPressChangesNothing) {
  Open();
  EXPECT_EQ(Window().Timer()->Interval(), 10);
  EXPECT_FALSE(Button().isHidden());
  EXPECT_TRUE(Button().isEnabled());
  EXPECT_TRUE(ShowsItsModel());

  Button().setFocus();
  // Pressing Fill starts the water rising and moves focus to the return button.
  Button().click();
  EXPECT_EQ(Desk().focusWidget(), Desk().ReturnButton());
  Fire(30);
  // A second press in the middle of the fill. After 60 ticks in all, Count is 60, one per tick, so
  // the press did not speed it up.
  Button().click();
  Fire(30);
  EXPECT_EQ(Window().Model().Count, 60) << "the second press did not speed it up";
  EXPECT_TRUE(ShowsItsModel());
  // At 79 ticks the button still shows. The 80th tick hides it.
  Fire(19);
  EXPECT_FALSE(Button().isHidden());
  Fire(1);
  EXPECT_TRUE(Button().isHidden());
  // After the button is hidden, 100 more ticks leave Count at 80, so the water has stopped rising.
  Fire(100);
  EXPECT_EQ(Window().Model().Count, 80);
  EXPECT_TRUE(ShowsItsModel());
  // A repaint redraws the same model and does not move the water.
  Window().SystemRepaint();
  EXPECT_TRUE(ShowsItsModel());
}

TEST_F(FH23Window, ReopeningAndFocusFromADialogLowerTheWater) {
  Open();
  Button().click();
  Fire(80);
  ASSERT_TRUE(Button().isHidden());

  Window().ReturnButtonClick();
  Open();
  // Reopening lowers the water: Count and Filling are both zero and the button shows again.
  EXPECT_EQ(Window().Model().Count, 0);
  EXPECT_EQ(Window().Model().Filling, 0);
  EXPECT_FALSE(Button().isHidden());
  EXPECT_TRUE(ShowsItsModel());
  // Without a press of Fill, ten ticks leave Count at zero.
  Fire(10);
  EXPECT_EQ(Window().Model().Count, 0) << "it rises only after Fill";

  Button().click();
  Fire(25);
  // Focus coming back from a dialog after 25 ticks of filling also resets Count to zero and brings
  // the button back.
  test::FocusBackFromADialog(TheCourse(), Desk());
  EXPECT_EQ(Window().Model().Count, 0);
  EXPECT_FALSE(Button().isHidden());
  EXPECT_TRUE(ShowsItsModel());
}

// ------------------------------------------------------------------- pane

TEST(FH23Pane, Lines) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLessonNumber).RichEdit();
  const QStringList lines = test::PaneLines(pane);
  // The pane has eight lines: three paragraphs, each followed by an empty line, after a title and
  // a single-space line. The final empty line means the text ends with a line break.
  ASSERT_EQ(lines.size(), 8) << lines.join('|').toStdString();
  EXPECT_EQ(lines[0], "Deformation of soft soils.");
  EXPECT_EQ(lines[1], " ");
  EXPECT_TRUE(lines[2].startsWith("The commonly accepted theory of soil deformations "));
  EXPECT_EQ(lines[3], "");
  EXPECT_TRUE(lines[4].startsWith("This means that just increasing the pressure of the fluid "));
  EXPECT_EQ(lines[5], "");
  EXPECT_TRUE(lines[6].startsWith("This is confirmed by a test in which the water level in a "
                                  "container with soil under water is increased. "));
  EXPECT_EQ(lines[7], "") << "the last line is ended";
  for (const TheoryPane::Run& run : pane.Runs()) {
    EXPECT_EQ(run.family, "MS Sans Serif") << "at " << run.start;
    EXPECT_EQ(run.size, 8) << "at " << run.start;
  }
  EXPECT_EQ(pane.textCursor().position(), pane.toPlainText().size()) << "caret left at the end";
}

}  // namespace
}  // namespace kavenor
