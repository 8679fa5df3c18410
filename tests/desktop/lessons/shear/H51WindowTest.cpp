// The Mohr lesson on the desktop: the figure's labels in the installed
// faces, the theory pane, and the window's check box, pictures and timer.
// The model, the geometry, the figure's pixels and the form as created are
// tested without the toolkit (tests/lessons/shear/H51Test.cpp).

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <string>

#include "course/Lessons.h"
#include "lessons/shear/H51.h"
#include "lessons/shear/Mohr.h"
#include "tests/lessons/shear/MohrFigures.h"
#include "desktop/CanvasImage.h"
#include "desktop/Fonts.h"
#include "core/LessonTimer.h"
#include "core/Primitives.h"
#include "desktop/TheoryPane.h"
#include "tests/support/TestSupport.h"

namespace kavenor {
namespace {

using namespace mohr_test;  // the 332 x 390 area, the element turned
constexpr int kMohrLesson = 20;
constexpr double kQuarter = kMohrPi / 2;

std::string at(Point p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// --------------------------------------------------------------- labels

// Where a label's own black pixels must appear: the text drawn alone on a
// white canvas in its face, shifted to (x, y).
struct Label {
  const char* what;
  double angle;
  int x, y;
  const char* family;
  const char* text;
};

void expectLabel(const Canvas& figure, const Label& l) {
  Canvas alone;
  alone.SetSize(40, 24);
  alone.Font.Name = l.family;
  alone.TextOut(0, 0, l.text);
  int ink = 0;
  for (int y = 0; y < alone.Height(); ++y)
    for (int x = 0; x < alone.Width(); ++x) {
      if (alone.Pixel(x, y) != clBlack) continue;
      const long long shown = figure.Pixel(l.x + x, l.y + y);
      if (shown < 0) continue;  // clipped by the figure's edge
      ++ink;
      ASSERT_EQ(shown, clBlack) << l.what << " \"" << l.text << "\" pixel " << at({x, y}) << "\n"
                                << test::Ascii(figure, l.x - 2, std::max(l.y, 0) - 2, l.x + 16,
                                               l.y + 16);
    }
  EXPECT_GT(ink, 3) << l.what << ": nothing of it is shown";
}

TEST(H51Labels, LabelsAtTheirOffsets) {
  const char* S = kSymbolFamily;
  const char* M = kSansFamily;
  const Label labels[] = {
      // Principal element: label points 11 pixels beyond the tails.
      {"bottom sigma 1", 0, 75, 178, S, "s"},     {"bottom sigma 1", 0, 81, 182, M, "1"},
      {"right sigma 3", 0, 119, 91, S, "s"},      {"right sigma 3", 0, 125, 95, M, "3"},
      {"top sigma 1", 0, 75, -6, S, "s"},         {"top sigma 1", 0, 81, -2, M, "1"},
      {"left sigma 3", 0, 37, 91, S, "s"},        {"left sigma 3", 0, 43, 95, M, "3"},
      // Turned element, unturned: syy + 11 = 77 and sxx + 11 = 24 beyond the faces.
      {"bottom syy", 0, 241, 188, S, "s"},        {"bottom syy", 0, 247, 190, M, "yy"},
      {"right sxx", 0, 285, 91, S, "s"},          {"right sxx", 0, 291, 93, M, "xx"},
      {"top syy", 0, 241, -6, S, "s"},            {"top syy", 0, 247, -4, M, "yy"},
      {"left sxx", 0, 197, 91, S, "s"},           {"left sxx", 0, 203, 93, M, "xx"},
      // A quarter turn: syy is 13 + 11 = 24 beyond the faces that point sideways.
      {"turned syy", kQuarter, 285, 91, S, "s"},  {"turned syy", kQuarter, 291, 93, M, "yy"},
      {"turned sxx", kQuarter, 241, 188, S, "s"}, {"turned sxx", kQuarter, 247, 190, M, "xx"},
      // Axes.
      {"sigma axis", 0, 303, 279, S, "s"},        {"sigma axis", 0, 309, 281, M, "xx"},
      {"sigma axis", 0, 303, 295, S, "s"},        {"sigma axis", 0, 309, 297, M, "yy"},
      {"upper axis", 0, 37, 209, S, "s"},         {"upper axis", 0, 43, 211, M, "yx"},
      {"lower axis", 0, 37, 365, S, "s"},         {"lower axis", 0, 43, 367, M, "xy"},
      // Turned axes at the pole: 1.1 R beyond it.
      {"pole x", 0, 326, 287, M, "x"},            {"pole y", 0, 236, 197, M, "y"},
      {"pole x, eighth", kQuarter / 2, 300, 223, M, "x"},
      {"pole y, eighth", kQuarter / 2, 172, 223, M, "y"},
  };
  for (const Label& l : labels) expectLabel(figureAt(l.angle), l);
}

TEST(H51Labels, SigmaIsGreek) {
  // The label face shows a sigma, not the Latin letter.
  Canvas greek, latin;
  for (Canvas* c : {&greek, &latin}) c->SetSize(20, 20);
  greek.Font.Name = kSymbolFamily;
  greek.TextOut(0, 0, "s");
  latin.TextOut(0, 0, "s");
  EXPECT_NE(CanvasImage(greek), CanvasImage(latin));
  EXPECT_EQ(SymbolText(QStringLiteral("s")), QString(QChar(0x03C3)));
}

// ----------------------------------------------------------------- pane

TEST(H51Pane, LinesAndRuns) {
  test::SharedCourse();
  TheoryPane& pane = *test::SharedCourse().Lesson(kMohrLesson).RichEdit();
  const QStringList lines = test::PaneLines(pane);
  const QStringList expected = {
      QStringLiteral("Mohr's Circle."),
      QStringLiteral(" "),
      QString::fromUtf8(
          "In a plane the state of stress in a certain point is defined by the quantities "
          "σxx, σyy, σxy and σyx.  The stresses on a pair of rotated planes can be determined "
          "from the conditions of equilibrium of an elementary triangle. "),
      QStringLiteral(" "),
      QStringLiteral("The stresses can be represented graphically using Mohr's circle. Two points "
                     "located diametrically on the circle define the stress components on two "
                     "perpendicular planes."),
      QStringLiteral(" "),
      QString::fromUtf8(
          "In the figure it has been assumed that the horizontal and vertical directions are the "
          "principal directions of stress. The major principal stress (σ1) acts in vertical "
          "direction, and its magnitude is 5 times the minor principal stress (σ3)."),
      QStringLiteral(" "),
      QStringLiteral("Note that in soil mechanics the sign convention for stresses is opposite "
                     "to the one usually applied in structural mechanics: compressive stresses "
                     "are considered positive, and a shear stress is considered positive when "
                     "it acts in the negative coordinate direction on a plane whose outward "
                     "normal points in the positive coordinate direction."),
  };
  ASSERT_EQ(lines.size(), expected.size()) << lines.join(QLatin1Char('|')).toStdString();
  for (qsizetype i = 0; i < expected.size(); ++i)
    EXPECT_EQ(lines[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;

  // Greek sigmas in Symbol 10 pt; their indices in Garamond at the default
  // 8 pt, two letters each in the third line.
  const std::string dressing[] = {
      "",
      "",
      "79:σ:Symbol:10 80:x:Garamond:8 81:x:Garamond:8 84:σ:Symbol:10 85:y:Garamond:8 "
      "86:y:Garamond:8 89:σ:Symbol:10 90:x:Garamond:8 91:y:Garamond:8 97:σ:Symbol:10 "
      "98:y:Garamond:8 99:x:Garamond:8",
      "",
      "",
      "",
      "146:σ:Symbol:10 147:1:Garamond:8 235:σ:Symbol:10 236:3:Garamond:8",
      "",
      "",
  };
  for (int i = 0; i < 9; ++i) EXPECT_EQ(test::Dressing(pane, i), dressing[i]) << "line " << i + 1;

  int indexRuns = 0;
  for (const TheoryPane::Run& run : pane.Runs())
    if (run.family == QLatin1String(kGaramondFamily)) {
      EXPECT_EQ(run.length, indexRuns < 4 ? 2 : 1) << "index run at " << run.start;
      ++indexRuns;
    }
  EXPECT_EQ(indexRuns, 6);
}

TEST(H51Pane, PlacedAndShownFromItsFirstLine) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kMohrLesson).RichEdit();
  EXPECT_EQ(pane.geometry(), QRect(408, 45, 332, 446));
  test::ExpectCaretAtStart(pane);
}

// --------------------------------------------------------------- window

LessonWindow& mohrDesk() { return test::SharedCourse().Lesson(kMohrLesson); }
TFH51& mohrWindow() { return dynamic_cast<TFH51&>(mohrDesk().Form()); }
// The check box as the desktop shows it.
QCheckBox* shownBox(const LessonWindow& desk, const TFH51& w) {
  return desk.Widget<QCheckBox>(w.CheckBox());
}

// The window's drawing area, as shown.
QImage shownFigure(const LessonWindow& w) { return w.Surface().copy(10, 45, kW, kH); }

QImage expectedFigure(double angle) {
  return CanvasImage(figureAt(angle)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(H51Window, ShowsItsCheckBoxAsCreated) {
  const LessonEntry* entry = FindLesson("FH51");
  ASSERT_NE(entry, nullptr);
  test::SharedCourse();  // the layout
  const std::unique_ptr<LessonWindow> made = std::make_unique<LessonWindow>(entry->make(*entry));
  auto* w = dynamic_cast<TFH51*>(&made->Form());
  ASSERT_NE(w, nullptr);
  // The form's own box is checked without the toolkit; here the one shown.
  QCheckBox* box = made->findChild<QCheckBox*>(QStringLiteral("CheckBox"));
  ASSERT_NE(box, nullptr);
  ASSERT_EQ(box, shownBox(*made, *w));
  EXPECT_EQ(box->text(), QStringLiteral("Rotation On/Off"));
  EXPECT_TRUE(box->isChecked());
  const QPushButton* back = made->ReturnButton();
  EXPECT_EQ(box->geometry(), QRect(back->x() + back->width() + 40, back->y(), 121, 17));
  EXPECT_EQ(box->geometry(), QRect(145, 476, 121, 17));
}

TEST(H51Window, OpeningStartsTheTurnFromZero) {
  Course& course = test::SharedCourse();
  course.OpenLesson(kMohrLesson);
  test::Settle();
  LessonWindow& desk = mohrDesk();
  TFH51& w = mohrWindow();
  EXPECT_TRUE(shownBox(desk, w)->isChecked());
  EXPECT_TRUE(w.CheckBox()->Checked());
  EXPECT_TRUE(w.Timer()->Enabled());
  EXPECT_EQ(w.Timer()->Interval(), 20);
  EXPECT_EQ(w.Model().ElementAngle, 0.0);
  EXPECT_EQ(shownFigure(desk), expectedFigure(0));

  for (int i = 0; i < 314; ++i) w.Timer()->Fire();
  EXPECT_NEAR(w.Model().ElementAngle, 1.57, 1e-9);
  EXPECT_EQ(shownFigure(desk), expectedFigure(w.Model().ElementAngle));
  // The blue point has come round to the left end of the circle.
  EXPECT_EQ(desk.Surface().pixel(10 + 73, 45 + 292) & 0xFFFFFF, clBlue);

  // The way back stops the timer: no ticks while away.
  w.ReturnButtonClick();
  test::Settle();
  EXPECT_FALSE(w.Timer()->Enabled());
  w.Timer()->Fire();
  EXPECT_NEAR(w.Model().ElementAngle, 1.57, 1e-9);

  course.OpenLesson(kMohrLesson);
  test::Settle();
  EXPECT_EQ(w.Model().ElementAngle, 0.0);
  EXPECT_TRUE(w.Timer()->Running());
  EXPECT_EQ(shownFigure(desk), expectedFigure(0));
  w.ReturnButtonClick();
  test::Settle();
}

TEST(H51Window, CheckBoxFreezesAndResumes) {
  Course& course = test::SharedCourse();
  course.OpenLesson(kMohrLesson);
  test::Settle();
  LessonWindow& desk = mohrDesk();
  TFH51& w = mohrWindow();
  QCheckBox* box = shownBox(desk, w);
  ASSERT_NE(box, nullptr);
  for (int i = 0; i < 10; ++i) w.Timer()->Fire();

  box->click();
  EXPECT_FALSE(box->isChecked());
  EXPECT_FALSE(w.CheckBox()->Checked());
  EXPECT_TRUE(w.Timer()->Enabled());
  EXPECT_EQ(w.Timer()->Interval(), 0);
  const QImage frozen = shownFigure(desk);
  for (int i = 0; i < 5; ++i) w.Timer()->Fire();
  EXPECT_NEAR(w.Model().ElementAngle, 0.05, 1e-12);
  // A repaint asked by the window system draws the frozen angle again.
  w.SystemRepaint();
  test::Settle();
  EXPECT_EQ(shownFigure(desk), frozen);
  EXPECT_EQ(frozen, expectedFigure(w.Model().ElementAngle));

  // The space bar checks the focused box as a click does; the turn goes on
  // from where it stood.
  QTest::keyClick(box, Qt::Key_Space);
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(w.CheckBox()->Checked());
  EXPECT_EQ(w.Timer()->Interval(), 20);
  w.Timer()->Fire();
  EXPECT_NEAR(w.Model().ElementAngle, 0.055, 1e-12);

  // Frozen on the way out: the next opening turns again, from zero.
  box->click();
  w.ReturnButtonClick();
  test::Settle();
  course.OpenLesson(kMohrLesson);
  test::Settle();
  EXPECT_TRUE(box->isChecked());
  EXPECT_TRUE(w.CheckBox()->Checked());
  EXPECT_TRUE(w.Timer()->Running());
  EXPECT_EQ(w.Timer()->Interval(), 20);
  EXPECT_EQ(w.Model().ElementAngle, 0.0);
  w.ReturnButtonClick();
  test::Settle();
}

TEST(H51Window, WrapsAfterAFullTurn) {
  Course& course = test::SharedCourse();
  course.OpenLesson(kMohrLesson);
  test::Settle();
  TFH51& w = mohrWindow();
  for (int i = 0; i < 1257; ++i) w.Timer()->Fire();
  EXPECT_NEAR(w.Model().ElementAngle, 0.0018148, 1e-9);
  EXPECT_EQ(shownFigure(mohrDesk()), expectedFigure(w.Model().ElementAngle));
  w.ReturnButtonClick();
  test::Settle();
}

}  // namespace
}  // namespace kavenor
