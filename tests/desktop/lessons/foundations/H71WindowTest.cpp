// Limit analysis: the load growing in the window as it is opened, ticked and
// repainted, and the theory pane. The model, the figure and the form's timer
// are tested without the toolkit (tests/lessons/foundations/H71Test.cpp).

#include <gtest/gtest.h>

#include <QTextCursor>

#include "lessons/foundations/H71.h"
#include "core/LessonTimer.h"
#include "tests/lessons/foundations/LoadArrows.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

constexpr int kLesson = 31;

using test::PixelAt;
using test::ShowsLoad;

// The drawing area of a window's surface, in figure coordinates.
PixelAt OnSurface(const QImage& surface) {
  return [&surface](int x, int y) -> long long {
    return surface.pixel(10 + x, 45 + y) & 0xFFFFFF;
  };
}

// The lesson opened from the menu; back to the menu afterwards.
struct H71Window : test::LessonWindowTest<TFH71, kLesson> {
  void SetUp() override { Open(); }
};

TEST_F(H71Window, FirstPictureShowsShortLinesThenTheLoadGrows) {
  EXPECT_EQ(Window().Model().n, 5);
  EXPECT_EQ(Window().Timer()->Interval(), 200);
  EXPECT_TRUE(Window().Timer()->Running());
  EXPECT_TRUE(ShowsLoad(OnSurface(Desk().Surface()), 5, false));

  Window().Timer()->Fire();
  EXPECT_EQ(Window().Model().n, 6);
  EXPECT_TRUE(ShowsLoad(OnSurface(Desk().Surface()), 6, true));

  for (int i = 0; i < 44; ++i) Window().Timer()->Fire();
  EXPECT_EQ(Window().Model().n, 50);
  EXPECT_TRUE(ShowsLoad(OnSurface(Desk().Surface()), 50, true));
  const QImage full = Desk().Surface().copy();
  Window().Timer()->Fire();
  Window().Timer()->Fire();
  EXPECT_EQ(Window().Model().n, 50);
  EXPECT_EQ(Desk().Surface(), full);
}

TEST_F(H71Window, RepaintRedrawsWithoutChangingTheLoad) {
  for (int i = 0; i < 7; ++i) Window().Timer()->Fire();
  Repaint();
  EXPECT_EQ(Window().Model().n, 12);
  EXPECT_TRUE(ShowsLoad(OnSurface(Desk().Surface()), 12, true));
}

TEST_F(H71Window, ReopeningRestartsAtFiveAfterHiddenTicks) {
  Leave();
  for (int i = 0; i < 10; ++i) Window().Timer()->Fire();
  EXPECT_EQ(Window().Model().n, 15);  // the load grows on while hidden

  Open();
  EXPECT_EQ(Window().Model().n, 5);
  EXPECT_TRUE(ShowsLoad(OnSurface(Desk().Surface()), 5, false));
}

TEST(H71Pane, ThreeParagraphsInTheDefaultStyleWithTheCaretAtTheEnd) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLesson).RichEdit();
  const QStringList lines = test::PaneLines(pane);
  ASSERT_EQ(lines.size(), 7) << lines.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("Limit Analysis"));
  for (int blank : {1, 3, 5}) EXPECT_EQ(lines[blank], QStringLiteral(" ")) << blank;
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral(
      "The theory of plasticity provides a theoretical basis")));
  EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Roughly speaking a lower limit")));
  EXPECT_TRUE(lines[6].endsWith(QStringLiteral("to compare various failure mechanisms.")));

  for (int line = 0; line < lines.size(); ++line) EXPECT_EQ(test::Dressing(pane, line), "") << line;

  const QTextCursor caret = pane.textCursor();
  EXPECT_FALSE(caret.hasSelection());
  EXPECT_EQ(caret.position(), pane.toPlainText().size());
}

}  // namespace
}  // namespace kavenor
