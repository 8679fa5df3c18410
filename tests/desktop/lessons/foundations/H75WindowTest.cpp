// Cone resistance: the labels and the depth scale of the figure, the window's
// new scatter at every activation and repaint, and the theory pane. The plot's
// geometry, the curve's trend, scatter and jump, the rest of the figure and
// the form are tested without the toolkit
// (tests/lessons/foundations/H75Test.cpp).

#include <gtest/gtest.h>

#include <QLabel>
#include <string>
#include <vector>

#include "lessons/foundations/ConeResistance.h"
#include "lessons/foundations/H75.h"
#include "tests/lessons/foundations/ConeResistanceFigures.h"
#include "desktop/CanvasImage.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

using namespace cone_test;  // the area, the plot's edges, a curve of our own
constexpr int kLesson = 35;

TEST(H75Labels, LabelsAndDepthScaleWhereTheyBelong) {
  const Canvas c = Picture(Steps(20, 200));
  const struct {
    int x, y;
    const char* text;
  } labels[] = {
      {100, 6, "Cone resistance (MPa)"}, {30, 27, "0"},   {160, 27, "10"},  {293, 27, "20"},
      {2, 150, "z (m)"},                 {16, 33, "0"},   {16, 111, "5"},   {12, 189, "10"},
      {12, 267, "15"},                   {12, 345, "20"},
  };
  for (const auto& l : labels) {
    Canvas reference;
    reference.SetSize(W, H2);
    reference.TextOut(0, 0, l.text);
    const std::string text = l.text;
    const QImage cell = CanvasImage(reference).copy(0, 0, reference.TextWidth(text), reference.TextHeight(text));
    EXPECT_EQ(CanvasImage(c).copy(l.x, l.y, cell.width(), cell.height()), cell) << l.text;
  }
}

// The lesson opened from the menu; back to the menu afterwards.
struct H75Window : test::LessonWindowTest<TFH75, kLesson> {
  void SetUp() override { Open(11); }
  static QImage Shown() { return test::ShownArea(Desk(), W, H2); }
  static QImage Expected() { return test::AsShown(Picture(Window().Model())); }
};

TEST_F(H75Window, EveryActivationAndRepaintDrawsNewScatter) {
  EXPECT_EQ(Desk().Panel()->text().toStdString(), "Cone Resistance");
  EXPECT_EQ(Desk().RichEdit()->geometry(), QRect(408, 45, 332, 280));
  EXPECT_EQ(Shown(), Expected());

  std::vector<std::vector<int>> curves{Window().Model().CurveX};
  Repaint();
  EXPECT_EQ(Shown(), Expected());
  curves.push_back(Window().Model().CurveX);
  Window().Activate();  // the focus back from a dialog of the program
  test::Settle();
  EXPECT_EQ(Shown(), Expected());
  curves.push_back(Window().Model().CurveX);
  Leave();
  Open();
  EXPECT_EQ(Shown(), Expected());
  curves.push_back(Window().Model().CurveX);
  for (std::size_t i = 1; i < curves.size(); ++i) EXPECT_NE(curves[i], curves[i - 1]) << i;
}

TEST(H75Pane, TwoParagraphsReadingTheDiagram) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLesson).RichEdit();
  const QStringList lines = test::PaneLines(pane);
  ASSERT_EQ(lines.size(), 5) << lines.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("Cone Resistance."));
  EXPECT_EQ(lines[1], QStringLiteral(" "));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("A typical result of a cone penetration test ")));
  EXPECT_TRUE(lines[2].endsWith(QStringLiteral("gradually with depth, as the effective stress increases.")));
  EXPECT_EQ(lines[3], QStringLiteral(" "));
  EXPECT_TRUE(lines[4].startsWith(QStringLiteral("At a depth of about 16 m the cone resistance suddenly ")));
  EXPECT_TRUE(lines[4].contains(QStringLiteral(
      "the maximum bearing capacity of a foundation pile is also about 15 Mpa.  The ")));
  EXPECT_TRUE(lines[4].endsWith(QStringLiteral("safety factor must be used, of course.")));
  for (int line = 0; line < lines.size(); ++line) EXPECT_EQ(test::Dressing(pane, line), "") << line;
  test::ExpectCaretAtStart(pane);
}

}  // namespace
}  // namespace kavenor
