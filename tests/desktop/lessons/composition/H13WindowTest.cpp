// The volumetric weight lesson's window: the labels near the end of the fill
// (text, drawn by the toolkit's glyphs), the pane and the restart on opening.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTextCursor>

#include "course/Lessons.h"
#include "lessons/composition/Cylinder.h"
#include "lessons/composition/H13.h"
#include "core/LessonTimer.h"
#include "tests/desktop/lessons/composition/CylinderPicture.h"
#include "tests/lessons/composition/VolumeFill.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

using test::AfterTicks;
using test::kGlass;
// Lesson index given both to the shared course's lookup and to the window fixture, so the pane and
// the window tested belong to the same lesson.
constexpr int kLessonNumber = 3;

// Whether there is ink in the box [l, r) x [t, b).
bool InkIn(const Canvas& c, int l, int t, int r, int b) {
  // Scans rows t to b-1 and columns l to r-1, stopping at the first pixel that is not white; an
  // empty box, where l >= r or t >= b, reports no ink.
  for (int y = t; y < b; ++y)
    for (int x = l; x < r; ++x)
      if (c.Pixel(x, y) != static_cast<long long>(clWhite)) return true;
  return false;
}

// ------------------------------------------------------------------ labels

TEST(FH13FigureText, LabelsFromTick111On) {
  // "Volume of soil" at (203, 143), "Volume of particles" at (203, 59), in
  // black on white; the glyphs are not pinned, only where the ink lies.
  struct Label {
    int x, y;
  };
  const Label labels[] = {{203, 143}, {203, 59}};
  // Tick 110 is the last without labels and 111 the first with them; 1000 checks that they stay
  // once shown.
  for (const int ticks : {110, 111, 1000}) {
    CylinderScene s = AfterTicks(ticks).Scene(kGlass);
    // Falling is cleared for every tick count alike, so the three pictures differ only by how far
    // the fill has run.
    s.Falling = false;
    const Canvas c = test::Drawn(s);
    const bool shown = ticks > 110;
    for (const Label& l : labels) {
      SCOPED_TRACE(testing::Message() << "label at (" << l.x << ", " << l.y << ") after "
                                      << ticks << " ticks");
      // Each label's box is 80 by 12 from its corner; for (203, 143) that is x 203 to 282 and y
      // 143 to 154.
      EXPECT_EQ(InkIn(c, l.x, l.y, l.x + 80, l.y + 12), shown);
      // The strip 4 pixels wide on its left and the row just above must stay blank at every tick
      // count, pinning where the ink may start.
      EXPECT_FALSE(InkIn(c, l.x - 4, l.y, l.x, l.y + 12)) << "nothing left of it";
      EXPECT_FALSE(InkIn(c, l.x, l.y - 1, l.x + 80, l.y)) << "nothing just above it";
    }
  }
}

// ------------------------------------------------------------------- pane

TEST(FH13Pane, Lines) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLessonNumber).RichEdit();
  const QStringList lines = test::PaneLines(pane);
  // The lines are joined with '|' in the failure message so the whole pane text shows on one line.
  ASSERT_EQ(lines.size(), 7) << lines.join('|').toStdString();
  EXPECT_EQ(lines[0], "Volumetric weigth of soil particles.");
  for (int i : {1, 3, 5}) EXPECT_EQ(lines[i], " ") << i;
  EXPECT_EQ(lines[2],
            "The volumetric weight (or unit weight) of soil particles can be determined by "
            "carefully sprinkling a handful of particles in a measuring glass, originally filled "
            "with some water.");
  EXPECT_TRUE(lines[4].startsWith("If no air is entrapped during the sprinkling, "));
  EXPECT_TRUE(lines[4].contains("\"Eureka !\""));
  EXPECT_TRUE(lines[6].startsWith(
      "In the test the porosity (or the void ratio) of the soil can also be determined, "));
  // Every run in the pane must be in the one default face and size.
  for (const TheoryPane::Run& run : pane.Runs()) {
    EXPECT_EQ(run.family, "MS Sans Serif") << "at " << run.start;
    EXPECT_EQ(run.size, 8) << "at " << run.start;
  }
  // The caret is at the end when its position equals the plain text's length.
  EXPECT_EQ(pane.textCursor().position(), pane.toPlainText().size()) << "caret left at the end";
}

// ----------------------------------------------------------------- window

struct FH13Window : test::LessonWindowTest<TFH13, kLessonNumber> {
  // Compares the shown area with a fresh picture of the window's current scene, so it holds at any
  // tick count as long as the window has redrawn its model.
  static bool ShowsItsModel() {
    return test::ShownArea(Desk()) == test::Picture(Window().Model().Scene(kGlass));
  }
};

TEST_F(FH13Window, OpeningRestartsTheFillWhichRunsOnHidden) {
  TFH13& w = Window();
  Open();
  // Right after opening, the timer fires every 50 and the fill starts from tick 0.
  EXPECT_EQ(w.Timer()->Interval(), 50);
  EXPECT_EQ(w.Model().Fill.Tick, 0);
  EXPECT_TRUE(ShowsItsModel());
  Fire(111);
  EXPECT_TRUE(ShowsItsModel());

  // The fill keeps ticking while hidden: 111 shown and 30 hidden ticks leave Tick at 120, not 141,
  // and the interval reads 10.
  w.ReturnButtonClick();
  Fire(30);
  EXPECT_EQ(w.Model().Fill.Tick, 120);
  EXPECT_EQ(w.Timer()->Interval(), 10);
  // Opening again puts the fill back at tick 0 with the interval of 50.
  Open();
  EXPECT_EQ(w.Model().Fill.Tick, 0);
  EXPECT_EQ(w.Timer()->Interval(), 50);
  EXPECT_TRUE(ShowsItsModel());

  Fire(40);
  // Focus coming back from a dialog also restarts the fill: the 40 ticks just fired are undone.
  test::FocusBackFromADialog(TheCourse(), Desk());
  EXPECT_EQ(w.Model().Fill.Tick, 0);
  EXPECT_TRUE(ShowsItsModel());
  Leave();
}

}  // namespace
}  // namespace kavenor
