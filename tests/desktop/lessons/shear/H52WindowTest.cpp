// The stress lesson on the desktop: the dotted lines and the labels' places
// in the installed faces, the picture drawn again whatever the canvas held,
// the theory pane with its sigmas, indices and alphas, and the window's ticks
// and openings.
// The refresh counter and the triangle's geometry and other pixels are tested
// without the toolkit (tests/lessons/shear/H52Test.cpp).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "course/Lessons.h"
#include "lessons/shear/H52.h"
#include "lessons/shear/Stress.h"
#include "desktop/LessonWindow.h"
#include "desktop/CanvasImage.h"
#include "core/LessonTimer.h"
#include "desktop/TheoryPane.h"
#include "tests/desktop/lessons/shear/ShearLabels.h"
#include "tests/support/TestSupport.h"

namespace kavenor {
namespace {

using shear_test::ExpectLabel;
using shear_test::Label;

constexpr int kW = 332, kH = 195;
constexpr int kStressLesson = 21;

Canvas Figure() {
  Canvas c;
  DrawStress(c, kW, kH);
  return c;
}

// --------------------------------------------------------------- figure

// The labels stand on the opaque white brush: where they cross the dotted
// normal their boxes count among its gaps.
TEST(H52Picture, DottedNormalAndTangent) {
  const Canvas c = Figure();
  // The normal from (232, -27) to (82, 231) and the tangent from (62, 45) to
  // (290, 177): away from the other drawings every other pixel along them is
  // black and the gaps are white, also over the yellow triangle.
  struct Stretch {
    const char* name;
    Point from, to;
  };
  const Stretch stretches[] = {
      {"normal above the face", {232, -27}, {82, 231}},
      {"tangent", {62, 45}, {290, 177}},
  };
  for (const Stretch& s : stretches) {
    int black = 0, white = 0;
    const int dx = s.to.x - s.from.x, dy = s.to.y - s.from.y;
    const int n = std::max(std::abs(dx), std::abs(dy));
    for (int i = 0; i < n; ++i) {
      const int x = s.from.x + (dx * i + (dx > 0 ? n / 2 : -n / 2)) / n;
      const int y = s.from.y + (dy * i + (dy > 0 ? n / 2 : -n / 2)) / n;
      const long long p = c.Pixel(x, y);
      black += p == clBlack;
      white += p == clWhite;
    }
    EXPECT_GT(black, n / 3) << s.name;
    EXPECT_GT(white, n / 3) << s.name;
  }
  // Where the normal crosses the triangle its gaps are white, not yellow.
  int gaps = 0, dots = 0;
  for (int y = 106; y < 128; ++y)
    for (int x = 111; x < 205; ++x) {
      gaps += c.Pixel(x, y) == clWhite;
      dots += c.Pixel(x, y) == clBlack;
    }
  EXPECT_GT(gaps, 5);
  EXPECT_GT(dots, 5);
}

TEST(H52Labels, LabelsAtTheirPlaces) {
  const Canvas c = Figure();
  const Label labels[] = {
      {"x", 302, 123, "x", false},
      {"y", 108, 5, "y", false},
      {"alpha", 236, 131, "a", true},
      {"sigma xx", 48, 102, "s", true, 54, 104, "xx"},
      {"sigma xy", 88, 82, "s", true, 94, 84, "xy"},
      {"sigma yy", 159, 157, "s", true, 165, 159, "yy"},
      {"sigma yx", 171, 131, "s", true, 177, 133, "yx"},
      {"sigma nn", 186, 50, "s", true, 192, 52, "nn"},
      {"t", 293, 170, "t", false},
      {"sigma nt", 178, 102, "s", true, 184, 104, "nt"},
  };
  for (const Label& l : labels) ExpectLabel(c, l);
  // The "n" stands at (213, -6): only its lower part is inside the picture.
  int ink = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 213; x < 221; ++x) ink += c.Pixel(x, y) == clBlack;
  EXPECT_GT(ink, 0) << test::Ascii(c, 210, 0, 224, 10);
}

TEST(H52Picture, SamePictureAtEveryDrawing) {
  Canvas c;
  DrawStress(c, kW, kH);
  const QImage first = CanvasImage(c);
  c.Pen.Color = clRed;
  c.Brush.Color = clBlue;
  c.Font.Name = kSymbolFamily;
  DrawStress(c, kW, kH);
  EXPECT_EQ(CanvasImage(c), first);
}

// ----------------------------------------------------------------- pane

// The expected dressing of a line: each sigma in Symbol 10 pt with the two
// letters after it as Garamond 8 pt index letters, each alpha in Symbol at
// the default 8 pt.
std::string ExpectedDressing(const QString& line) {
  std::string out;
  const auto add = [&](qsizetype col, QChar ch, const char* style) {
    if (!out.empty()) out += ' ';
    out += std::to_string(col) + ':' + QString(ch).toStdString() + ':' + style;
  };
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (line[i] == QChar(0x03C3)) {
      add(i, line[i], "Symbol:10");
      add(i + 1, line[i + 1], "Garamond:8");
      add(i + 2, line[i + 2], "Garamond:8");
      i += 2;
    } else if (line[i] == QChar(0x03B1)) {
      add(i, line[i], "Symbol:8");
    }
  }
  return out;
}

TEST(H52Pane, LinesWithTheirSigmasIndicesAndAlphas) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kStressLesson).RichEdit();
  const QStringList expected = {
      QStringLiteral("Transformation formulas."),
      QStringLiteral(" "),
      QString::fromUtf8(
          "When the stress components σxx, σxy, σyx, and σyy in a cartesian coordinate system "
          "with axes x and y are given, the stress components on a rotated plane (with axes n "
          "and t)  can be determined by considering equilibrium in the direction of the axis n "
          "or the axis t."),
      QStringLiteral(" "),
      QString::fromUtf8(
          "If the angle of the inclined plane with the x-axis is α (in the figure : 30 "
          "degrees), and the area of the inclined plane is A, the area of the horizontal plane "
          "is A cos(α), and the area of the vertical plane is A sin(α)."),
      QStringLiteral("  "),
      QString::fromUtf8(
          "The stress component σnn follows from equilibrium of forces in the n-direction :"),
      QString::fromUtf8("  σnn = σxx sin²(α) + σyy cos²(α) +"),
      QString::fromUtf8("     σxy sin(α) cos(α) + σyx cos(α) sin(α)."),
      QStringLiteral("  "),
      QString::fromUtf8(
          "The stress component σnt follows from equilibrium of forces in the t-direction :"),
      QString::fromUtf8("  σnt = σyy cos(α) sin(α) - σxx sin(α) cos(α) +"),
      QString::fromUtf8("     σxy sin²(α) - σyx cos²(α)."),
      QString(),  // the last line ends with its line break
  };
  const QStringList lines = test::PaneLines(pane);
  ASSERT_EQ(lines.size(), expected.size()) << lines.join(QLatin1Char('|')).toStdString();
  int sigmas = 0, alphas = 0;
  for (qsizetype i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(lines[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
    EXPECT_EQ(test::Dressing(pane, static_cast<int>(i)), ExpectedDressing(expected[i]))
        << "line " << i + 1;
    sigmas += static_cast<int>(expected[i].count(QChar(0x03C3)));
    alphas += static_cast<int>(expected[i].count(QChar(0x03B1)));
  }
  EXPECT_EQ(sigmas, 16);
  EXPECT_EQ(alphas, 15);
  // The superscript two and the capital A stay in the default face.
  EXPECT_EQ(test::StyleAt(pane, 7, 14).family, QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(test::StyleAt(pane, 4, 105).family, QStringLiteral("MS Sans Serif"));

  EXPECT_EQ(pane.geometry(), QRect(408, 45, 332, 401));
  test::ExpectCaretAtStart(pane);
}

// --------------------------------------------------------------- window

TEST(H52Window, RefreshedByTheTicksAfterCreationAndAfterEachOpening) {
  test::SharedCourse();
  const LessonEntry& entry = *FindLesson("FH52");
  LessonWindow desk(std::make_unique<TFH52>(entry));
  TFH52& w = dynamic_cast<TFH52&>(desk.Form());
  EXPECT_FALSE(w.PaintConnected());
  EXPECT_TRUE(w.Timer()->Running());
  EXPECT_EQ(w.Timer()->Interval(), 20);
  EXPECT_EQ(w.Model().RedrawCounter, 0.001);
  EXPECT_EQ(w.CanvasBitmap().Width(), 0) << "creation draws nothing";

  w.Open();
  test::Settle();
  EXPECT_EQ(w.Model().RedrawCounter, 0.0);
  EXPECT_EQ(w.CanvasBitmap().Width(), 0) << "the opening draws nothing";
  EXPECT_TRUE(w.Surface().Empty());
  EXPECT_TRUE(desk.Surface().isNull());

  w.Timer()->Fire();
  EXPECT_EQ(test::ShownArea(desk, kW, kH), test::AsShown(Figure()))
      << "the first tick draws the picture";

  // Once the counter has run out, ticks draw nothing: a mark left in the
  // bitmap stays.
  for (int i = 0; i < 10010; ++i) w.Timer()->Fire();
  ASSERT_GE(w.Model().RedrawCounter, 10.0);
  w.CanvasBitmap().SetSize(3, 3);
  for (int i = 0; i < 50; ++i) w.Timer()->Fire();
  EXPECT_EQ(w.CanvasBitmap().Width(), 3);

  // Hidden and opened again: still nothing until the next tick.
  w.ReturnButtonClick();
  test::Settle();
  w.Open();
  test::Settle();
  EXPECT_EQ(w.CanvasBitmap().Width(), 3);
  w.Timer()->Fire();
  EXPECT_EQ(w.CanvasBitmap().Width(), kW);
  EXPECT_EQ(test::ShownArea(desk, kW, kH), test::AsShown(Figure()));
  w.ReturnButtonClick();
  test::Settle();
}

TEST(H52Window, OpenedFromTheMenu) {
  Course& course = test::SharedCourse();
  course.OpenLesson(kStressLesson);
  test::Settle();
  LessonWindow& w = course.Lesson(kStressLesson);
  ASSERT_NE(dynamic_cast<TFH52*>(&w.Form()), nullptr);
  w.Timer()->Fire();
  EXPECT_EQ(test::ShownArea(w, kW, kH), test::AsShown(Figure()));
  w.ReturnButtonClick();
  test::Settle();
}

}  // namespace
}  // namespace kavenor
