// The triaxial test lesson on the desktop: the pane lines the phases append,
// and the window's button, pictures, timer and openings. The phases, the
// apparatus' pixels and the form as created are tested without the toolkit
// (tests/lessons/shear/H53Test.cpp).

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <memory>
#include <string>
#include <tuple>

#include "course/Lessons.h"
#include "lessons/shear/H53.h"
#include "lessons/shear/Triaxial.h"
#include "desktop/LessonWindow.h"
#include "core/LessonTimer.h"
#include "desktop/TheoryPane.h"
#include "tests/lessons/shear/TriaxialSteps.h"
#include "tests/support/TestSupport.h"

namespace kavenor {
namespace {

using shear_test::Opened;
using shear_test::Picture;
using shear_test::State;

constexpr int kW = shear_test::kTriaxialW, kHeight = shear_test::kTriaxialHeight;
constexpr int kTriaxialLesson = 22;

// ----------------------------------------------------------------- pane

// The pane's first lines, as the window shows them.
QStringList FirstLines() {
  QStringList lines;
  for (const std::string& line : shear_test::kTriaxialFirstLines)
    lines << QString::fromStdString(line);
  return lines;
}
const QStringList kFirstLines = FirstLines();

TEST(H53Pane, FirstLinesPlainWithTheCaretAtTheEnd) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kTriaxialLesson).RichEdit();
  const QStringList lines = test::PaneLines(pane);
  ASSERT_GE(lines.size(), kFirstLines.size());
  for (qsizetype i = 0; i < kFirstLines.size(); ++i) EXPECT_EQ(lines[i], kFirstLines[i]);
  for (const TheoryPane::Run& run : pane.Runs()) {
    EXPECT_EQ(run.family, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(run.size, 8);
  }
}

// --------------------------------------------------------------- window

LessonWindow& Desk() { return test::SharedCourse().Lesson(kTriaxialLesson); }
TFH53& Lesson() { return dynamic_cast<TFH53&>(Desk().Form()); }

// The pane's lines as the window shows them, and as the lesson composed them.
QStringList Lines(const LessonWindow& desk) { return test::PaneLines(*desk.RichEdit()); }
QStringList ComposedLines(const TFH53& w) {
  QStringList lines;
  for (const std::string& line : w.RichEdit()->Lines()) lines << QString::fromStdString(line);
  return lines;
}

// The "Next " button as the window shows it.
QPushButton* Next(const LessonWindow& desk, const TFH53& w) {
  return desk.Widget<QPushButton>(w.ButtonNext());
}

TEST(H53Window, ShowsItsButtonAndThePaneAsCreated) {
  test::SharedCourse();
  LessonWindow desk(std::make_unique<TFH53>(*FindLesson("FH53")));
  TFH53& w = dynamic_cast<TFH53&>(desk.Form());
  // The form's own button is checked without the toolkit; here the one shown.
  QPushButton* next = desk.findChild<QPushButton*>(QStringLiteral("ButtonNext"));
  ASSERT_NE(next, nullptr);
  ASSERT_EQ(next, Next(desk, w));
  EXPECT_EQ(next->text(), QStringLiteral("Next "));
  EXPECT_EQ(next->geometry(), QRect(128, 347, 95, 28));
  EXPECT_EQ(Lines(desk), kFirstLines);
  EXPECT_EQ(desk.RichEdit()->geometry(), QRect(408, 45, 332, 401));
}

TEST(H53Window, ClicksAreDrawnAndNamedByTheNextTick) {
  Course& course = test::SharedCourse();
  course.OpenLesson(kTriaxialLesson);
  test::Settle();
  LessonWindow& desk = Desk();
  TFH53& w = Lesson();
  QPushButton* next = Next(desk, w);
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(w.Timer()->Interval(), 100);
  TriaxialModel expected = Opened();
  EXPECT_EQ(test::ShownArea(desk, kW, kHeight), test::AsShown(Picture(expected)));

  // A click draws nothing itself; the next tick draws and names the phase.
  QTest::mouseClick(next, Qt::LeftButton);
  EXPECT_EQ(w.Model().Stage, 1);
  EXPECT_EQ(test::ShownArea(desk, kW, kHeight), test::AsShown(Picture(expected)));
  EXPECT_EQ(Lines(desk).size(), kFirstLines.size());
  w.Timer()->Fire();
  expected.Next();
  EXPECT_EQ(test::ShownArea(desk, kW, kHeight), test::AsShown(Picture(expected)));
  EXPECT_EQ(Lines(desk).last(), QStringLiteral("2. Placement of the soil sample."));

  // Two clicks between two ticks: two phases on, the later line only.
  next->click();
  next->click();
  w.Timer()->Fire();
  QStringList lines = Lines(desk);
  ASSERT_EQ(lines.size(), kFirstLines.size() + 2);
  EXPECT_EQ(lines.last(), QStringLiteral("4. Application of the rubber membrane."));

  // On to the test's end; the ninth phase's lines, then nothing more.
  for (int i = 0; i < 5; ++i) {
    next->click();
    for (int t = 0; t < 200; ++t) w.Timer()->Fire();
  }
  lines = Lines(desk);
  ASSERT_EQ(lines.size(), kFirstLines.size() + 9);
  EXPECT_EQ(lines[lines.size() - 3], QStringLiteral("9. Performing the test."));
  EXPECT_EQ(lines[lines.size() - 2], QStringLiteral(" "));
  EXPECT_TRUE(lines.last().endsWith(QStringLiteral("are measured.")));
  EXPECT_EQ(w.Model().TestProgress, 120);
  const QImage end = test::ShownArea(desk, kW, kHeight);
  next->click();
  next->click();
  w.Timer()->Fire();
  EXPECT_EQ(Lines(desk), lines);
  EXPECT_EQ(test::ShownArea(desk, kW, kHeight), end);

  w.ReturnButtonClick();
  test::Settle();
}

TEST(H53Window, ReopeningRestartsAndComposesThePaneAgain) {
  Course& course = test::SharedCourse();
  course.OpenLesson(kTriaxialLesson);
  test::Settle();
  LessonWindow& desk = Desk();
  TFH53& w = Lesson();
  QPushButton* next = Next(desk, w);
  ASSERT_NE(next, nullptr);
  for (int i = 0; i < 7; ++i) {
    next->click();
    w.Timer()->Fire();
  }
  // Typed text and a moved pane do not survive the next opening.
  desk.RichEdit()->moveCursor(QTextCursor::End);
  desk.RichEdit()->insertPlainText(QStringLiteral("typed"));
  desk.RichEdit()->setGeometry(400, 50, 100, 100);

  // Hidden, the timer runs on and the piston comes down.
  w.ReturnButtonClick();
  test::Settle();
  for (int i = 0; i < 10; ++i) w.Timer()->Fire();
  EXPECT_EQ(w.Model().PistonGap, 39);

  course.OpenLesson(kTriaxialLesson);
  test::Settle();
  EXPECT_EQ(State(w.Model()), std::make_tuple(0, 0, 50, 0));
  EXPECT_EQ(Lines(desk), kFirstLines);
  EXPECT_EQ(ComposedLines(w), kFirstLines);
  EXPECT_EQ(desk.RichEdit()->geometry(), QRect(408, 45, 332, 401));
  EXPECT_EQ(w.Timer()->Interval(), 100);
  EXPECT_EQ(test::ShownArea(desk, kW, kHeight), test::AsShown(Picture(Opened())));
  w.ReturnButtonClick();
  test::Settle();
}

}  // namespace
}  // namespace kavenor
