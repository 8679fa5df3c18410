// The deformation lesson: the density lesson's fill with ten quick
// compaction steps, the button hidden after the last, the picture left alone
// by the timer but redrawn by a repaint, and the restart on opening.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTextCursor>

#include "course/Lessons.h"
#include "lessons/composition/Cylinder.h"
#include "lessons/stress/H22.h"
#include "desktop/CanvasImage.h"
#include "core/LessonTimer.h"
#include "core/Random.h"
#include "tests/desktop/lessons/composition/CylinderPicture.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

using test::kGlass;
constexpr int kLessonNumber = 6;

// ----------------------------------------------------------------- window

class FH22Window : public test::LessonWindowTest<TFH22, kLessonNumber> {
 protected:
  // Every test here opens the lesson with the fixture's Open(9).
  static void Open() { LessonWindowTest::Open(9); }
  QPushButton& Button() { return *Shows<QPushButton>(Window().ButtonShake()); }
  // The model's glass scene drawn as a picture. This is the reference for the window's drawing
  // area.
  QImage ModelPicture() { return test::Picture(Window().Model().Scene(kGlass)); }
  // Paints over the window's bitmap, to see whether the next event draws.
  void Scribble() {
    // Fills the window's own bitmap with red. If a later event does not draw, pixel (140, 100)
    // stays red.
    Canvas& c = Window().CanvasBitmap();
    c.Brush.Color = clRed;
    c.FillRect(0, 0, c.Width(), c.Height());
  }
  // The bitmap is converted to RGB32 before it is compared with the model's picture.
  QImage Bitmap() { return CanvasImage(Window().CanvasBitmap()).convertToFormat(QImage::Format_RGB32); }
};

TEST_F(FH22Window, Creation) {
  // MadeFresh builds a separate FH22 window without opening it, so these checks see the state at
  // creation.
  const std::unique_ptr<LessonWindow> made = test::MadeFresh("FH22");
  ASSERT_NE(made, nullptr);
  auto& w = dynamic_cast<TFH22&>(made->Form());
  EXPECT_EQ(w.Panel()->Caption(), "Deformation of soils");
  EXPECT_TRUE(w.PaintConnected());
  EXPECT_EQ(made->RichEdit()->geometry(), QRect(408, 45, 332, 470));
  EXPECT_EQ(w.ButtonShake()->Caption(), "Shake");
  // The Shake button starts hidden and disabled. It appears only when the fill is done, after the
  // 121st tick in the reopening test.
  EXPECT_FALSE(w.ButtonShake()->Visible());
  EXPECT_FALSE(w.ButtonShake()->Enabled());
  const QPushButton& b = *made->Widget<QPushButton>(w.ButtonShake());
  EXPECT_EQ(b.text(), "Shake");
  EXPECT_EQ(b.geometry(), QRect(128, 235, 95, 28));
  EXPECT_TRUE(b.isHidden());
  EXPECT_FALSE(b.isEnabled());
}

TEST_F(FH22Window, AfterTheTenthStepTheTimerNoLongerDrawsButARepaintDoes) {
  Open();
  // The fill runs with a 50 ms interval. Once the button shows, the interval is 10.
  EXPECT_EQ(Window().Timer()->Interval(), 50);
  // 121 ticks: in the reopening test, 120 ticks leave the button hidden and the 121st shows it.
  Fire(121);
  EXPECT_EQ(Window().Timer()->Interval(), 10);
  ASSERT_FALSE(Button().isHidden());
  // The click starts the compaction, and focus moves on to the desk's return button.
  Button().click();
  EXPECT_EQ(Desk().focusWidget(), Desk().ReturnButton());
  // After 109 ticks the compaction is not yet complete: the button still shows and the screen
  // matches the model at each stage.
  Fire(109);
  EXPECT_EQ(test::ShownArea(Desk()), ModelPicture());
  EXPECT_FALSE(Button().isHidden());

  // The 110th tick completes the tenth step. It hides the button and shows the final picture
  // without waiting for another tick.
  Fire(1);
  EXPECT_EQ(Window().Model().Compaction, 10);
  EXPECT_TRUE(Button().isHidden());
  EXPECT_EQ(test::ShownArea(Desk()), ModelPicture()) << "the last step is shown at once";
  CylinderScene end = Window().Model().Scene(kGlass);
  // With Falling cleared, the final scene is drawn at rest, and its levels are checked at 55 and
  // 135.
  end.Falling = false;
  test::ExpectLevels(test::Drawn(end), 55, 135, "ten pixels down");

  const QImage shown = test::ShownArea(Desk());
  Scribble();
  // Once the ten steps are done, the timer keeps firing but leaves the bitmap alone. After 200
  // ticks the red is still there and the screen has not changed.
  Fire(200);
  EXPECT_EQ(Window().CanvasBitmap().Pixel(140, 100), static_cast<long long>(clRed))
      << "the timer runs on without drawing";
  EXPECT_EQ(test::ShownArea(Desk()), shown);
  // A repaint redraws the bitmap from the model, covering the red. The screen still equals the
  // picture shown before the scribble.
  Repaint();
  EXPECT_EQ(Bitmap(), ModelPicture()) << "an uncovered window is drawn again";
  EXPECT_EQ(test::ShownArea(Desk()), shown);
}

TEST_F(FH22Window, ReopeningRestartsTheFillAndBringsTheButtonBack) {
  Open();
  Fire(121);
  Button().click();
  Fire(110);
  ASSERT_TRUE(Button().isHidden());

  // Leaving and reopening resets the fill tick, the compaction and the interval, and hides the
  // button again.
  Window().ReturnButtonClick();
  Open();
  EXPECT_EQ(Window().Model().Fill.Tick, 0);
  EXPECT_EQ(Window().Model().Compaction, 0);
  EXPECT_EQ(Window().Timer()->Interval(), 50);
  EXPECT_TRUE(Button().isHidden());
  EXPECT_FALSE(Button().isEnabled());
  EXPECT_EQ(test::ShownArea(Desk()), ModelPicture());
  Fire(120);
  EXPECT_TRUE(Button().isHidden());
  Fire(1);
  EXPECT_FALSE(Button().isHidden());
  EXPECT_TRUE(Button().isEnabled());
  // After the shake the button is still at x 128.
  EXPECT_EQ(Button().x(), 128) << "the even count left it at its place";

  // Focus returning from a dialog also restarts the fill and hides the button.
  test::FocusBackFromADialog(TheCourse(), Desk());
  EXPECT_EQ(Window().Model().Fill.Tick, 0) << "focus back from a dialog restarts it too";
  EXPECT_TRUE(Button().isHidden());
}

// ------------------------------------------------------------------- pane

TEST(FH22Pane, Lines) {
  // Reads lesson 6 of the shared course without opening its window.
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLessonNumber).RichEdit();
  const QStringList lines = test::PaneLines(pane);
  ASSERT_EQ(lines.size(), 9) << lines.join('|').toStdString();
  EXPECT_EQ(lines[0], "Deformation of soft soils.");
  for (int i : {1, 3, 5, 7}) EXPECT_EQ(lines[i], "    ") << i;
  EXPECT_EQ(lines[2],
            "Experiments with soft soils, such as sand and clay, indicate that they are highly "
            "deformable. The small stresses caused by walking on a soil often lead to "
            "considerable deformations. A new road usually must be given a new surface after a "
            "few years because of the large settlements.");
  const char* begins[] = {
      "The large deformations of a soil can not be caused by deformations of the particles "
      "themselves,",
      "The explanation of the large deformations of soils is that the arrangement of the "
      "particles changes,",
      "If the theory that soil deformations consist of a rearrangement of the particles is "
      "accepted,",
  };
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(lines[4 + 2 * i].startsWith(begins[i])) << begins[i];
  // Every run must be MS Sans Serif at size 8, so no character carries another face.
  for (const TheoryPane::Run& run : pane.Runs()) {
    EXPECT_EQ(run.family, "MS Sans Serif") << "at " << run.start;
    EXPECT_EQ(run.size, 8) << "at " << run.start;
  }
  // The caret is left at the end of the text, where composing the pane stopped.
  EXPECT_EQ(pane.textCursor().position(), pane.toPlainText().size()) << "caret left at the end";
}

}  // namespace
}  // namespace kavenor
