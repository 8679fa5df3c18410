// Rankine: the principal stresses' markers and labels (the labels drawn by
// the face's glyphs), the window's two bitmaps, and the pane. The pictures'
// worked values and the diagram's geometry are checked without the toolkit
// (tests/lessons/earthpressure).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "course/Lessons.h"
#include "lessons/earthpressure/H63.h"
#include "lessons/earthpressure/Rankine.h"
#include "desktop/CanvasImage.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

// The lesson's index in the shared course, for the window fixture and the pane test.
constexpr int kLesson = 27;
// Size of each of the two bitmaps: used to draw the expected canvases and to cut the matching
// regions out of the window's surface.
constexpr int W = 332, H = 176;

// Failure text: an ASCII dump of the square from (x-5, y-5) to (x+6, y+6) around a point, after a
// newline so that it starts on its own line.
std::string Around(const Canvas& canvas, int x, int y) {
  return "\n" + test::Ascii(canvas, x - 5, y - 5, x + 6, y + 6);
}

// Looks for black in the half-open rectangle from l to r-1 and from t to b-1 and stops at the
// first hit; an empty rectangle (l >= r or t >= b) gives false.
bool InkIn(const Canvas& canvas, int l, int t, int r, int b) {
  for (int y = t; y < b; ++y)
    for (int x = l; x < r; ++x)
      if (canvas.Pixel(x, y) == clBlack) return true;
  return false;
}

// The markers with their labels, drawn by the face's glyphs.
TEST(H63Lettering, PrincipalStressesHaveTheSameClosedDiamondAndTheirLabels) {
  Canvas canvas;
  DrawRankineMohr(canvas, W, H);
  const RankineMohrGeometry g = ComputeRankineMohr(W, H);
  // The eight offsets with |dx| + |dy| = 2, that is, the whole outline of a diamond two pixels
  // across from its centre; every one must be black for the outline to count as closed.
  const Point corners[] = {{2, 0}, {1, -1}, {0, -2}, {-1, -1}, {-2, 0}, {-1, 1}, {0, 2}, {1, 1}};
  // Both principal stress points get the same check, and SCOPED_TRACE tags each failure with the
  // point's coordinates.
  for (const Point p : {g.sigma1, g.sigma3}) {
    SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
    for (const Point d : corners)
      EXPECT_EQ(canvas.Pixel(p.x + d.x, p.y + d.y), clBlack)
          << d.x << "," << d.y << Around(canvas, p.x, p.y);
    // The sigma above the point, its index right of it and lower.
    EXPECT_TRUE(InkIn(canvas, p.x - 4, p.y - 13, p.x + 2, p.y - 3)) << Around(canvas, p.x, p.y - 8);
    // The index box starts 3 pixels right of the point and reaches 2 rows further down than the
    // sigma box, so it catches the index only where it sits lower and to the right.
    EXPECT_TRUE(InkIn(canvas, p.x + 3, p.y - 9, p.x + 10, p.y - 1)) << Around(canvas, p.x + 5, p.y - 5);
  }
}

// Region cuts a W-wide strip at x = 10 out of the whole window surface, from row top downwards.
struct H63Window : test::LessonWindowTest<TFH63, kLesson> {
  void SetUp() override { Open(); }
  QImage Region(int top, int height) { return Desk().Surface().copy(10, top, W, height); }
};

TEST_F(H63Window, TwoBitmapsShownOneAreaHeightApart) {
  Canvas soil, mohr;
  DrawRankineSoil(soil, W, H);
  DrawRankineMohr(mohr, W, H);
  // The stored bitmaps must equal a fresh drawing, so the window keeps exactly what the draw
  // functions produce.
  EXPECT_EQ(CanvasImage(Window().SoilBitmap()), CanvasImage(soil));
  EXPECT_EQ(CanvasImage(Window().MohrBitmap()), CanvasImage(mohr));
  // The expected images are converted to the surface's format, since images of different formats
  // do not compare equal even when their pixels match.
  EXPECT_EQ(Region(45, H), CanvasImage(soil).convertToFormat(Desk().Surface().format()));
  EXPECT_EQ(Region(240, H), CanvasImage(mohr).convertToFormat(Desk().Surface().format()));
  // Between them the window's own background: nothing is copied there.
  for (int y = 45 + H; y < 240; ++y) EXPECT_EQ(qAlpha(Desk().Surface().pixel(100, y)), 0) << y;
  // The row just below the second bitmap (240 + 176 = 416) is also transparent, so nothing is
  // drawn past its height.
  EXPECT_EQ(qAlpha(Desk().Surface().pixel(100, 240 + H)), 0);
}

TEST_F(H63Window, PicturesAreTheSameAfterAnyActivationsAndPaints) {
  // The whole surface after the first opening is the reference that three rounds of repaint,
  // return and reopen must reproduce.
  const QImage first = Desk().Surface().copy();
  for (int i = 0; i < 3; ++i) {
    Repaint();
    Window().ReturnButtonClick();
    Open();
  }
  EXPECT_EQ(Desk().Surface(), first);
}

TEST_F(H63Window, CreationDrawsBothPicturesForTheFirstShowing) {
  // A window just made, shown without an activation: both pictures its
  // creation drew are there.
  const std::unique_ptr<LessonWindow> window =
      std::make_unique<LessonWindow>(MakeFH63(*FindLesson("FH63")));
  window->show();
  test::Settle();
  Canvas soil, mohr;
  DrawRankineSoil(soil, W, H);
  DrawRankineMohr(mohr, W, H);
  const QImage& shown = window->Surface();
  EXPECT_EQ(shown.copy(10, 45, W, H), CanvasImage(soil).convertToFormat(shown.format()));
  EXPECT_EQ(shown.copy(10, 240, W, H), CanvasImage(mohr).convertToFormat(shown.format()));
  // The window is hidden before the unique_ptr destroys it at the end of the test.
  window->hide();
}

TEST(H63Pane, LinesAndTheirDressing) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLesson).RichEdit();
  EXPECT_EQ(pane.geometry(), QRect(408, 45, 332, 401));
  const QStringList lines = test::PaneLines(pane);
  ASSERT_EQ(lines.size(), 10) << lines.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("Rankine."));
  EXPECT_EQ(lines[1], QStringLiteral(" "));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("In a homogeneous soil mass with a horizontal upper ")));
  EXPECT_TRUE(lines[2].endsWith(QStringLiteral("by considering the extreme state of stress in a Mohr's circle.")));
  for (const char* point : {"increases linearly with depth", "smallest", "largest horizontal"})
    EXPECT_TRUE(lines[2].contains(QLatin1String(point))) << point;
  EXPECT_EQ(test::Dressing(pane, 2), "");
  EXPECT_EQ(lines[3], QStringLiteral(" "));

  // Each entry pairs a line's text with its dressing: 0-based position, character, family and
  // size. For example, in the first line "The radius of the circle is (" takes positions 0 to 28,
  // so σ sits at 29 in Symbol 10 and its index 1 at 30 in Garamond 8.
  const test::PaneLine formulas[] = {
      {"The radius of the circle is (σ1-σ3)/2, and the distance from the vertex to the center of "
       "the circle is c cot φ + (σ1+σ3)/2. This means that :",
       "29:σ:Symbol:10 30:1:Garamond:8 32:σ:Symbol:10 33:3:Garamond:8 "
       "109:φ:Symbol:8 114:σ:Symbol:10 115:1:Garamond:8 117:σ:Symbol:10 118:3:Garamond:8"},
      {"  sin φ = (σ1-σ3)/(σ1+σ3 + 2 c cot φ).",
       "6:φ:Symbol:8 11:σ:Symbol:10 12:1:Garamond:8 14:σ:Symbol:10 15:3:Garamond:8 "
       "19:σ:Symbol:10 20:1:Garamond:8 22:σ:Symbol:10 23:3:Garamond:8 35:φ:Symbol:8"},
      {"It follows that :    σ3 = Ka σ1 - 2 c √Ka,",
       "21:σ:Symbol:10 22:3:Garamond:8 29:σ:Symbol:10 30:1:Garamond:8 38:√:Symbol:10"},
      {"where Ka = (1-sin φ)/(1+sin φ), the coefficient of active earth pressure.",
       "18:φ:Symbol:8 28:φ:Symbol:8"},
      {"Conversely :       σ1 = Kp σ3 + 2 c √Kp,",
       "19:σ:Symbol:10 20:1:Garamond:8 27:σ:Symbol:10 28:3:Garamond:8 36:√:Symbol:10"},
      {"where Kp = (1+sin φ)/(1-sin φ), the coefficient of passive earth pressure.",
       "18:φ:Symbol:8 28:φ:Symbol:8"},
  };
  test::ExpectPaneLines(pane, formulas, 4);

  // Unlike lesson 26's pane, where the caret ends at the end, this pane leaves the caret at the
  // start.
  test::ExpectCaretAtStart(pane);
}

}  // namespace
}  // namespace kavenor
