// Coulomb active: the window's steps every half second, its restart on every
// opening and repaint, and the theory pane's dressing. The model, the wedge
// picture (the passive twin's geometry too) and the form as the course
// creates it are checked without the toolkit (tests/lessons/earthpressure).

#include <gtest/gtest.h>

#include <QImage>

#include "lessons/earthpressure/H64.h"
#include "core/LessonTimer.h"
#include "tests/desktop/lessons/earthpressure/CoulombPane.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

// The lesson's index in the shared course, for the window fixture and the pane test.
constexpr int kLesson = 28;

// The lesson opened from the menu; back to the menu afterwards.
struct H64Window : test::LessonWindowTest<TFH64, kLesson> {
  void SetUp() override { Open(); }
};

TEST_F(H64Window, OpensAtRestAndStepsEveryHalfSecond) {
  // At rest, k is 0 and row 100 shows gray at x = 81 with black at x = 82.
  EXPECT_EQ(Window().Model().k, 0);
  EXPECT_EQ(Window().Timer()->Interval(), 500);
  EXPECT_TRUE(Window().Timer()->Running());
  EXPECT_EQ(ShownAt(81, 100), clGray);
  EXPECT_EQ(ShownAt(82, 100), clBlack);

  // Three ticks bring k to 3 and move the black edge to 82 - 3 = 79, leaving yellow at 81; after
  // six ticks the edge is at 82 - 6 = 76.
  Fire(3);
  EXPECT_EQ(Window().Model().k, 3);
  EXPECT_EQ(ShownAt(79, 100), clBlack);
  EXPECT_EQ(ShownAt(81, 100), clYellow);

  Fire(3);
  EXPECT_EQ(Window().Model().k, 6);
  EXPECT_EQ(ShownAt(76, 100), clBlack);
  const QImage last = Desk().Surface().copy();
  // Once k has reached 6, four more ticks change neither k nor the surface, although the timer
  // keeps firing.
  Fire(4);
  EXPECT_EQ(Window().Model().k, 6);
  EXPECT_EQ(Desk().Surface(), last);
}

TEST_F(H64Window, RepaintRestartsAtRest) {
  Fire(6);
  // A repaint after six ticks brings k back to 0 with the same 500 ms interval and redraws the
  // resting picture.
  Repaint();
  EXPECT_EQ(Window().Model().k, 0);
  EXPECT_EQ(Window().Timer()->Interval(), 500);
  EXPECT_EQ(ShownAt(81, 100), clGray);
  EXPECT_EQ(ShownAt(100, 65), clBlack);
}

TEST_F(H64Window, ReopeningRestartsAfterHiddenTicks) {
  // With the window left, the ticks still advance k to 4, and opening again sets it back to 0.
  Leave();
  Fire(4);
  EXPECT_EQ(Window().Model().k, 4);  // the animation runs on while hidden
  Open();
  EXPECT_EQ(Window().Model().k, 0);
  EXPECT_EQ(ShownAt(81, 100), clGray);
}

TEST(H64Pane, LinesAndTheirDressing) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLesson).RichEdit();
  const QStringList lines = test::PaneLines(pane);
  ASSERT_EQ(lines.size(), 7) << lines.join(QLatin1Char('|')).toStdString();
  // The heading and the spacer carry no dressing.
  const test::PaneLine head[] = {
      {"Coulomb's method for active lateral stresses.", ""},
      {" ", ""},
  };
  test::ExpectPaneLines(pane, head);

  // The double blank before "lateral" is part of the expected text, so it must match exactly.
  const QString ending = QStringLiteral(
      "lateral stress will reach its smallest possible value : the active  lateral stress.");
  ASSERT_TRUE(lines[2].endsWith(ending)) << lines[2].toStdString();
  EXPECT_EQ(test::Dressing(pane, 2), test::EmphasisDressing(lines[2], ending, "active"));

  EXPECT_TRUE(lines[3].contains(QStringLiteral(
      "two assumptions : the homogeneous downward movemement of the wedge and the ")));
  test::ExpectCoulombsLawAtTheEnd(pane);
  EXPECT_EQ(lines[3].count(QChar(0x03C4)) + lines[3].count(QChar(0x03C3)) +
                lines[3].count(QChar(0x03C6)),
            6);

  EXPECT_TRUE(lines[4].endsWith(QString::fromUtf8(
      "The critical slope angle is found to be π/4 + φ/2. For a perfectly smooth vertical wall "
      "of height h, and a horizontal soil surface, the corresponding horizontal force is ")))
      << lines[4].toStdString();
  EXPECT_EQ(test::Dressing(pane, 4), test::GreekDressing(lines[4], QString::fromUtf8("πφ")));
  EXPECT_EQ(lines[4].count(QChar(0x03C0)) + lines[4].count(QChar(0x03C6)), 2);

  // In the formula, "    Q = ½ K" fills positions 0 to 10, so the index a lands at 11 and γ at 12,
  // both dressed as the entries say.
  const test::PaneLine formula[] = {
      {"    Q = ½ Kaγ h² - 2 c h √Ka.",
       "11:a:Garamond:8 12:γ:Symbol:10 25:√:Symbol:10 27:a:Garamond:8"},
      {"For more general problems the active coefficient Ka can be found in tables.",
       "50:a:Garamond:8"},
  };
  test::ExpectPaneLines(pane, formula, 5);

  test::ExpectCaretAtStart(pane);
}

}  // namespace
}  // namespace kavenor
