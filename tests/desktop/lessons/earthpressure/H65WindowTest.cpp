// Coulomb passive: the wall pushed in as the window shows it, the restarts of
// the animation, and the theory pane's dressing. The wedge's picture and the
// form as the course creates it are checked without the toolkit
// (tests/lessons/earthpressure).

#include <gtest/gtest.h>

#include <QImage>

#include "lessons/earthpressure/H65.h"
#include "core/LessonTimer.h"
#include "tests/desktop/lessons/earthpressure/CoulombPane.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

constexpr int kLesson = 29;

// The lesson opened from the menu; back to the menu afterwards.
struct H65Window : test::LessonWindowTest<TFH65, kLesson> {
  void SetUp() override { Open(); }
  int Step() { return Window().Model().k; }
  // The wall's right face, black, at xR = 82 + k.
  void ExpectWallAt(int k) {
    EXPECT_EQ(ShownAt(82 + k - 1, 100), clGray) << k;
    EXPECT_EQ(ShownAt(82 + k, 100), clBlack) << k;
    EXPECT_EQ(ShownAt(82 + k + 1, 100), clYellow) << k;
  }
};

TEST_F(H65Window, PushesTheWallOnePixelEveryHalfSecondUpToSix) {
  EXPECT_EQ(Step(), 0);
  EXPECT_EQ(Window().Timer()->Interval(), 500);
  EXPECT_TRUE(Window().Timer()->Running());
  ExpectWallAt(0);
  Fire(2);
  EXPECT_EQ(Step(), 2);
  ExpectWallAt(2);
  Fire(4);
  EXPECT_EQ(Step(), 6);
  ExpectWallAt(6);
  const QImage last = Desk().Surface().copy();
  Fire(5);
  EXPECT_EQ(Step(), 6);
  EXPECT_EQ(Desk().Surface(), last);
}

TEST_F(H65Window, RepaintAndReopeningRestartAtRest) {
  Fire(6);
  Repaint();
  EXPECT_EQ(Step(), 0);
  ExpectWallAt(0);

  Fire(3);
  Leave();
  Fire(2);
  EXPECT_EQ(Step(), 5);  // the animation runs on while hidden
  Open();
  EXPECT_EQ(Step(), 0);
  EXPECT_EQ(Window().Timer()->Interval(), 500);
  ExpectWallAt(0);
}

TEST(H65Pane, LinesAndTheirDressing) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLesson).RichEdit();
  const QStringList lines = test::PaneLines(pane);
  ASSERT_EQ(lines.size(), 7) << lines.join(QLatin1Char('|')).toStdString();
  const test::PaneLine head[] = {
      {"Coulomb's method for passive lateral stresses.", ""},
      {" ", ""},
  };
  test::ExpectPaneLines(pane, head);

  const QString ending = QStringLiteral(
      "deformation, the lateral stress reaches its maximum, the passive  lateral stress.");
  ASSERT_TRUE(lines[2].endsWith(ending)) << lines[2].toStdString();
  EXPECT_TRUE(lines[2].contains(QStringLiteral("pushed into the soil")));
  EXPECT_EQ(test::Dressing(pane, 2), test::EmphasisDressing(lines[2], ending, "passive"));

  EXPECT_TRUE(lines[3].contains(QStringLiteral(
      "two assumptions : the homogeneous upward movement of the wedge and the ")));
  EXPECT_TRUE(lines[3].contains(QStringLiteral("with the stress acting in downward direction")));
  test::ExpectCoulombsLawAtTheEnd(pane);

  EXPECT_TRUE(lines[4].contains(QStringLiteral("giving the smallest value of the lateral force")));
  EXPECT_TRUE(lines[4].endsWith(QString::fromUtf8(
      "The critical slope angle is found to be π/4 - φ/2. For a perfectly smooth vertical wall "
      "of height h, and a horizontal soil surface, the corresponding horizontal force is ")))
      << lines[4].toStdString();
  EXPECT_EQ(test::Dressing(pane, 4), test::GreekDressing(lines[4], QString::fromUtf8("πφ")));

  const test::PaneLine formula[] = {
      {"    Q = ½ Kpγ h² + 2 c h √Kp.",
       "11:p:Garamond:8 12:γ:Symbol:10 25:√:Symbol:10 27:p:Garamond:8"},
      {"For more general problems the passive coefficient Kp can be found in tables.",
       "51:p:Garamond:8"},
  };
  test::ExpectPaneLines(pane, formula, 5);

  // Ten Greek letters in all, one emphasised word, three index letters.
  int greek = 0, index = 0;
  for (int line = 0; line < lines.size(); ++line)
    for (int c = 0; c < lines[line].size(); ++c) {
      const test::CharStyle s = test::StyleAt(pane, line, c);
      greek += s.family == QLatin1String("Symbol");
      index += s.family == QLatin1String("Garamond");
    }
  EXPECT_EQ(greek, 10);
  EXPECT_EQ(index, 3);

  test::ExpectCaretAtStart(pane);
}

}  // namespace
}  // namespace kavenor
