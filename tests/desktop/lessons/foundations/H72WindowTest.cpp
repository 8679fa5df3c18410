// Bearing capacity: the labels of the strip-load picture it shares with the
// Brinch Hansen lesson (drawn here with the vertical load), over repeated
// drawings, the window's activation and repaint, and the theory pane. The
// rest of the figure and the form are tested without the toolkit
// (tests/lessons/foundations/H72Test.cpp).

#include <gtest/gtest.h>

#include <QLabel>
#include <string>

#include "course/Lessons.h"
#include "lessons/foundations/H72.h"
#include "lessons/foundations/StripLoad.h"
#include "desktop/CanvasImage.h"
#include "desktop/Fonts.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

constexpr int W = 332, H = 195;
constexpr int kLesson = 32;
// The standard area: cx = 166, y0 = 65, yq = 55, yp = 25.
constexpr int cx = 166, y0 = 65, yq = 55, yp = 25;

Canvas Picture(StripLoadDirection direction) {
  Canvas c;
  DrawStripLoad(c, direction, W, H);
  return c;
}

// One label as the canvas writes it: the text in its face at the canvas's
// default size, on an opaque cell of the brush colour.
QImage Label(const std::string& family, const std::string& text, Rgb brush) {
  Canvas c;
  c.SetSize(40, 30);
  c.Brush.Color = brush;
  c.Font.Name = family;
  c.TextOut(0, 0, text);
  return CanvasImage(c).copy(0, 0, c.TextWidth(text), c.TextHeight(text));
}

QImage Cell(const Canvas& c, int x, int y, const QImage& like) {
  return CanvasImage(c).copy(x, y, like.width(), like.height());
}

TEST(H72Labels, LabelsOnWhiteAndOnTheSoil) {
  const Canvas c = Picture(StripLoadDirection::Vertical);
  const std::string sans = kSansFamily;
  const QImage q = Label(sans, "q", clWhite);
  EXPECT_EQ(Cell(c, cx - 50, yq - 16, q), q);
  EXPECT_EQ(Cell(c, cx + 50, yq - 16, q), q);
  const QImage p = Label(sans, "p", clWhite);
  EXPECT_EQ(Cell(c, cx, yp - 16, p), p);
  const QImage soilC = Label(sans, "c", clYellow);
  EXPECT_EQ(Cell(c, cx - 50, y0 + 30, soilC), soilC);
  // The gamma is the Symbol face's "g", not a Latin g.
  const QImage gamma = Label(kSymbolFamily, "g", clYellow);
  const QImage latin = Label(sans, "g", clYellow);
  EXPECT_EQ(Cell(c, cx - 50, y0 + 50, gamma), gamma);
  EXPECT_NE(Cell(c, cx - 50, y0 + 50, latin), latin);
}

TEST(H72Labels, LaterDrawingsStartTheirLabelsInTheSansFace) {
  // The canvas is left in the Symbol face after each drawing; the next one
  // must not write q, q and p as Greek letters.
  const Canvas first = Picture(StripLoadDirection::Vertical);
  Canvas again;
  for (int i = 0; i < 3; ++i) DrawStripLoad(again, StripLoadDirection::Vertical, W, H);
  EXPECT_EQ(again.Font.Name, kSymbolFamily);
  EXPECT_EQ(CanvasImage(again), CanvasImage(first));
}

// The lesson opened from the menu; back to the menu afterwards.
struct H72Window : test::LessonWindowTest<LessonForm, kLesson> {
  void SetUp() override { Open(); }
  static QImage Expected() { return test::AsShown(Picture(StripLoadDirection::Vertical)); }
};

TEST_F(H72Window, ShowsTheSamePictureAfterEveryActivationAndRepaint) {
  EXPECT_EQ(Desk().Panel()->text().toStdString(), "Bearing capacity");
  EXPECT_EQ(Shown(), Expected());

  Repaint();
  EXPECT_EQ(Shown(), Expected());
  Window().Activate();  // the focus back from a dialog of the program
  test::Settle();
  EXPECT_EQ(Shown(), Expected());

  Leave();
  Open();
  EXPECT_EQ(Shown(), Expected());
}

TEST(H72Pane, FormulaAndCoefficientsWithTheirIndexAndGreekLetters) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLesson).RichEdit();
  const test::PaneLine expected[] = {
      {"Bearing capacity", ""},
      {" ", ""},
      {"The maximum load that a soil body can carry is called the bearing capacity. The bearing "
       "capacity of a homogeneous soil mass with a horizontal upper surface, loaded by a uniform "
       "strip load is ",
       ""},
      {"    p = c Nc + q Nq + ½ γ B Nγ,",
       "11:c:Garamond:8 18:q:Garamond:8 24:γ:Symbol:10 29:γ:Symbol:6"},
      {"where c is the cohesion, q is the surcharge on the soil next to the load, and γ is the "
       "unit weight of the soil.",
       "78:γ:Symbol:10"},
      {" ", ""},
      {"The coefficients are ", ""},
      {"    Nq = (1 + sin φ)/(1 - sin φ) exp(π tan φ),",
       "5:q:Garamond:8 18:φ:Symbol:10 30:φ:Symbol:10 37:π:Symbol:10 43:φ:Symbol:10"},
      {"    Nc = (Nq - 1) cot φ,", "5:c:Garamond:8 11:q:Garamond:8 22:φ:Symbol:10"},
      {"    Nγ = 2(Nq - 1) tan φ.", "5:γ:Symbol:6 12:q:Garamond:8 23:φ:Symbol:10"},
  };
  test::ExpectAllPaneLines(pane, expected);
  test::ExpectCaretAtStart(pane);
}

}  // namespace
}  // namespace kavenor
