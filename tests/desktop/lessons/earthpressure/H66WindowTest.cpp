// Sheet pile wall: the step counter that redraws the same picture in the
// window, and the pane with its five-step procedure. The model, the picture
// and the form as the course creates it are checked without the toolkit
// (tests/lessons/earthpressure).

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>

#include "lessons/earthpressure/H66.h"
#include "lessons/earthpressure/SheetPile.h"
#include "desktop/CanvasImage.h"
#include "core/LessonTimer.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

// The lesson's index in the shared course, for the window fixture and the pane test.
constexpr int kLesson = 30;
// Size of the sheet pile drawing that the window shows at (10, 45).
constexpr int W = 332, H = 195;

struct H66Window : test::LessonWindowTest<TFH66, kLesson> {
  void SetUp() override { Open(); }
  int Step() { return Window().Model().k; }
};

// The window's picture must not depend on the step counter: ticks, repaints and reopening all
// leave the surface equal to the first paint.
TEST_F(H66Window, SamePictureAtEveryTickActivationAndPaint) {
  EXPECT_EQ(Step(), 0);
  EXPECT_EQ(Window().Timer()->Interval(), 500);
  EXPECT_TRUE(Window().Timer()->Running());
  Canvas expected;
  DrawSheetPileWall(expected, W, H);
  const QImage first = Desk().Surface().copy();
  // The drawing area on the surface must equal a fresh DrawSheetPileWall canvas converted to the
  // surface's format.
  EXPECT_EQ(first.copy(10, 45, W, H), CanvasImage(expected).convertToFormat(first.format()));
  // Eight single ticks: k follows i up to 6 and then stays at 6 for i = 7 and 8, while the surface
  // never changes.
  for (int i = 1; i <= 8; ++i) {
    Fire(1);
    EXPECT_EQ(Step(), std::min(i, 6));
    EXPECT_EQ(Desk().Surface(), first) << i;
  }
  // A repaint sets k back to 0 but draws the same picture.
  Repaint();
  EXPECT_EQ(Step(), 0);
  EXPECT_EQ(Desk().Surface(), first);

  // Four ticks, then back to the menu and open again: k is 0 and the interval is still 500 ms.
  Fire(4);
  Window().ReturnButtonClick();
  Open();
  EXPECT_EQ(Step(), 0);
  EXPECT_EQ(Window().Timer()->Interval(), 500);
  EXPECT_EQ(Desk().Surface(), first);
}

TEST(H66Pane, FiveStepProcedure) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLesson).RichEdit();
  // This pane is 336 pixels high, where the panes of lessons 26 and 27 are 401.
  EXPECT_EQ(pane.geometry(), QRect(408, 45, 332, 336));
  const QStringList lines = test::PaneLines(pane);
  ASSERT_EQ(lines.size(), 10) << lines.join(QLatin1Char('|')).toStdString();
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("The pressure distributions at a sheet pile wall, in its ultimate ")));
  EXPECT_TRUE(lines[2].endsWith(QStringLiteral("entire length of the wall.")));
  for (const char* point : {"active state on the high side", "passive state on the lower side"})
    EXPECT_TRUE(lines[2].contains(QLatin1String(point))) << point;
  const test::PaneLine exact[] = {
      {"Sheet pile walls.", ""},
      {" ", ""},
  };
  test::ExpectPaneLines(pane, exact);
  const char* const procedure[] = {
      " ",
      "The lateral stresses can be calculated using the following procedure :",
      "1. Calculate the vertical total stress.",
      "2. Determine the pore water pressure.",
      "3. Determine the vertical effective stress, by subtracting the pore water pressure from "
      "the vertical total stress.",
      "4. Determine the horizontal effective stress, using the active or passive stress coefficient.",
      "5. Determine the horizontal total stress, by adding the pore water pressure to the "
      "horizontal effective stress.",
  };
  for (int i = 0; i < 7; ++i) EXPECT_EQ(lines[3 + i].toStdString(), procedure[i]) << i;
  // Every run is in MS Sans Serif 8, so this pane has no Greek or index dressing; run.start
  // identifies any run that differs.
  for (const TheoryPane::Run& run : pane.Runs()) {
    EXPECT_EQ(run.family, QStringLiteral("MS Sans Serif")) << run.start;
    EXPECT_EQ(run.size, 8) << run.start;
  }
  test::ExpectCaretAtStart(pane);
}

}  // namespace
}  // namespace kavenor
