/*
 * Checks lesson 14 in its desktop window. The layered-soil theory pane is checked, and its long
 * paragraphs are tested by their start, key phrases and end rather than in full. The still picture
 * of the layers must appear at every paint.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "lessons/flow/H35.h"
#include "lessons/flow/Layers.h"
#include "tests/desktop/lessons/flow/StillPicture.h"
#include "tests/support/TestSupport.h"

namespace kavenor {
namespace {

constexpr int W = 332;
constexpr int H = 195;
constexpr int kLessonNumber = 14;

Canvas Drawn(int height = H) {
  Canvas c;
  DrawLayers(c, W, height);
  return c;
}

// -------------------------------------------------------------------- pane

TEST(FH35Pane, ParagraphsAndTheGradient) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLessonNumber).RichEdit();
  const QStringList lines = test::PaneLines(pane);
  // Stops before any indexing if the pane does not hold exactly five lines, printing them joined
  // by bars.
  ASSERT_EQ(lines.size(), 5) << lines.join('|').toStdString();
  // Only the title and the blank line after it are compared whole.
  const test::PaneLine fixed[] = {{"Flow through a soil layer.", ""}, {" ", ""}};
  test::ExpectPaneLines(pane, fixed);

  const QString levels = lines[2];
  EXPECT_TRUE(levels.startsWith("In a layered soil, consisting of very permeable sand layers "
                                "and not so permeable clay layers,"));
  for (const char* point : {"different groundwater levels", "drained naturally", "pumped",
                            "water supply", "open water at a higher level"})
    EXPECT_TRUE(levels.contains(point)) << point;
  // The paragraph on groundwater levels carries no dressed letters.
  EXPECT_EQ(test::Dressing(pane, 2), "");
  EXPECT_EQ(lines[3].toStdString(), " ");

  const QString gradient = lines[4];
  const QString first =
      "The figure shows a case in which there will be an upward flow through the clay layer.";
  EXPECT_TRUE(gradient.startsWith(first));
  const qsizetype delta = gradient.indexOf("the gradient δh/δz is also constant. This ");
  ASSERT_GT(delta, 0);
  // The first δ sits 13 characters after the match, past "the gradient ", and the second sits 3
  // further on, past "δh/". If the match is at 40, the dressing reads "53:δ:Symbol:10
  // 56:δ:Symbol:10".
  const int d1 = static_cast<int>(delta) + 13;
  EXPECT_EQ(test::Dressing(pane, 4), std::to_string(d1) + ":δ:Symbol:10 " +
                                         std::to_string(d1 + 3) + ":δ:Symbol:10");
  for (const char* point : {"continuity", "constant", "linearly", "middle", "average"})
    EXPECT_TRUE(gradient.contains(point)) << point;
  EXPECT_TRUE(gradient.endsWith("This determines the pressure in the groundwater."));
  test::ExpectCaretAtStart(pane);
}

// ------------------------------------------------------------------ window

TEST(FH35Window, ShowsTheSamePictureAtEveryPaint) {
  test::ExpectTheSamePictureAtEveryPaint(kLessonNumber, test::AsShown(Drawn()));
}

}  // namespace
}  // namespace kavenor
