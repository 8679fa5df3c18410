/*
 * Tests lesson 4's water-content window: where the drawn warning text starts, the theory pane's
 * lines, face, caret and height, and the window's heater button and timer. The window fixture
 * seeds the random generator before each test; tests open the window, click the heater, fire timer
 * ticks and compare the shown sample area with a fresh drawing of the window's own model. With the
 * heater off ticks change nothing; with it on the plate turns red and water drains. A system
 * repaint or focus back from a dialog shows the sample wet and cold again, and leaving switches
 * the heater off.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>

#include "lessons/composition/H14.h"
#include "lessons/composition/WaterContent.h"
#include "core/LessonTimer.h"
#include "core/Random.h"
#include "tests/lessons/composition/WetSample.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

using test::At;
using test::Drawn;
using test::Fresh;
// Size of the sample drawing area; Shown takes one pixel more each way so the area's outline is
// compared too.
constexpr int W = test::kSampleAreaWidth, H = test::kSampleAreaHeight;
constexpr int kLessonNumber = 4;

// ---------------------------------------------------------- figure's text

TEST(H14FigureText, WarningLinesStartInsideTheBox) {
  WaterContentModel m = Fresh();
  m.HeaterOn = true;
  // The heater is switched on and one tick run before drawing, the state in which the two text
  // lines at tops 68 and 88 are expected.
  m.Tick();
  const Canvas c = Drawn(m);
  // Each text line starts at x = 27, on the aqua background: ink from there
  // on, none between the box's left edge and 27.
  for (const int top : {68, 88}) {
    // inkLeft starts at 1000, beyond the scanned columns 23 to 325, so a line with no ink keeps
    // 1000 and fails the upper bound of 29.
    int inkLeft = 1000, inkBelowStart = 0;
    for (int y = top; y < top + 14; ++y)
      for (int x = 23; x < 326; ++x) {
        const long long p = At(c, x, y);
        if (p == clAqua) continue;
        inkLeft = std::min(inkLeft, x);
        inkBelowStart += y < top;
      }
    // The first ink may lie from x 27 to 29, allowing the first glyph to begin up to two pixels
    // right of the line's start.
    EXPECT_GE(inkLeft, 27) << top;
    EXPECT_LE(inkLeft, 29) << top;
    EXPECT_EQ(inkBelowStart, 0) << top;
  }
}

// -------------------------------------------------------------------- pane

TEST(H14Pane, LinesEndWithTheLastParagraphAndTheCaretAfterIt) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLessonNumber).RichEdit();
  const QStringList lines = test::PaneLines(pane);
  // Seven lines: a title, three paragraphs and the blank lines between them.
  ASSERT_EQ(lines.size(), 7) << lines.join('|').toStdString();
  EXPECT_EQ(lines[0].toStdString(), "Water content.");
  for (const int blank : {1, 3, 5}) EXPECT_EQ(lines[blank].toStdString(), " ");
  const struct {
    int line;
    const char* begins;
  } paragraphs[] = {
      {2, "The water content of a soil sample is defined as the ratio of the weight of the water "
          "and the weight of the particles."},
      {4, "If the volume of the original sample is known,"},
      {6, "Even the degree of saturation can be determined,"},
  };
  for (const auto& p : paragraphs)
    EXPECT_TRUE(lines[p.line].startsWith(QString::fromUtf8(p.begins))) << p.line;
  // The first paragraph keeps its trailing space.
  EXPECT_TRUE(lines[2].endsWith(QLatin1Char(' ')));
  // The superscript three is compared as the Unicode character, not as a raised digit.
  EXPECT_TRUE(lines[6].contains(QStringLiteral("10 kN/m³")));
  for (const TheoryPane::Run& run : pane.Runs()) {  // no restyled characters
    EXPECT_EQ(run.family.toStdString(), "MS Sans Serif");
    EXPECT_EQ(run.size, 8);
  }
  EXPECT_EQ(pane.textCursor().position(), pane.toPlainText().size());
  // The pane's height is fixed at 451 pixels.
  EXPECT_EQ(pane.height(), 451);
}

// ------------------------------------------------------------------ window

class H14Window : public test::LessonWindowTest<TFH14, kLessonNumber> {
 protected:
  // A fixed seed before each test makes any randomly drawn detail of the wet sample repeat from
  // run to run.
  void SetUp() override { SeedRandom(21); }

  // What the window shows of the drawing area with its outline.
  static QImage Shown() { return test::ShownArea(Desk(), W + 1, H + 1); }
  // One pixel the window shows, in window coordinates.
  static QRgb ShownAt(int x, int y) { return Desk().Surface().pixel(x, y) & 0xFFFFFF; }
  // Drawn from the window's current model and turned into the shown form, so an equal Shown means
  // the window is up to date with its model.
  static QImage Picture() { return test::AsShown(Drawn(Window().Model())); }
};

TEST_F(H14Window, HeaterButtonAsCreated) {
  TFH14& w = Window();
  // Shows gives the widget that displays the button, or nullptr if there is none.
  QPushButton* heater = Shows<QPushButton>(w.ButtonHeater());
  ASSERT_NE(heater, nullptr);
  EXPECT_EQ(heater->objectName().toStdString(), "ButtonHeater");
  EXPECT_EQ(heater->text().toStdString(), "Heater ON");
  EXPECT_EQ(heater->geometry(), QRect(135, 252, 75, 25));
  // Looking up the object name from the desk finds this same widget.
  EXPECT_EQ(Desk().findChild<QPushButton*>(QStringLiteral("ButtonHeater")), heater);
}

TEST_F(H14Window, OpeningShowsTheWetSampleAndTicksChangeNothingUntilTheHeaterRuns) {
  Open();
  // Right after opening, the timer fires at an interval of 1 and the heater is off.
  EXPECT_EQ(Window().Timer()->Interval(), 1);
  EXPECT_FALSE(Window().Model().HeaterOn);
  EXPECT_EQ(Shown(), Picture());
  // The plate at (100, 205) is blue while cold; it turns red once heated.
  EXPECT_EQ(ShownAt(100, 205), clBlue);
  EXPECT_GT(Window().Model().WaterLeft(), 1600);
  const QImage before = Shown();
  // With the heater off, 20 ticks leave the shown picture unchanged.
  Fire(20);
  EXPECT_EQ(Shown(), before);
}

TEST_F(H14Window, HeaterDriesTheSampleAndKeepsItsCaption) {
  Open();
  const int water = Window().Model().WaterLeft();
  Shows<QPushButton>(Window().ButtonHeater())->click();
  EXPECT_TRUE(Window().Model().HeaterOn);
  // Three ticks after the click, the plate at (100, 205) is red, (22, 62) is black, (200, 105)
  // aqua, and the water has gone down.
  Fire(3);
  EXPECT_EQ(ShownAt(100, 205), clRed);
  EXPECT_EQ(ShownAt(22, 62), clBlack);
  EXPECT_EQ(ShownAt(200, 105), clAqua);
  EXPECT_LT(Window().Model().WaterLeft(), water);
  EXPECT_EQ(Shown(), Picture());
  // The click does not change the button's caption or disable it.
  EXPECT_EQ(Shows<QPushButton>(Window().ButtonHeater())->text().toStdString(), "Heater ON");
  EXPECT_TRUE(Shows<QPushButton>(Window().ButtonHeater())->isEnabled());
}

TEST_F(H14Window, RepaintAndDialogFocusShowAWetSampleThatDriesFurther) {
  // Covering and uncovering the window, and the focus coming back from a
  // dialog of the program, both show the wet sample with a cold plate; the
  // heater stays on and the next tick heats and dries again.
  Open();
  Shows<QPushButton>(Window().ButtonHeater())->click();
  Fire(30);
  // Water left after 30 heated ticks, the level a reset sample must exceed.
  const int dried = Window().Model().WaterLeft();

  // Both a system repaint and focus back from a dialog run through the same checks.
  for (const bool dialog : {false, true}) {
    SCOPED_TRACE(dialog ? "focus back from a dialog" : "repaint");
    if (dialog) {
      test::FocusBackFromADialog(TheCourse(), Desk());
    } else {
      Window().SystemRepaint();
    }
    test::Settle();
    // The plate is cold again and more water is left than after drying, so the sample has been
    // reset to wet.
    EXPECT_FALSE(Window().Model().Hot);
    EXPECT_GT(Window().Model().WaterLeft(), dried);
    EXPECT_EQ(ShownAt(100, 205), clBlue);
    // At (200, 105) the area is white rather than the aqua shown while heating.
    EXPECT_EQ(ShownAt(200, 105), clWhite);
    EXPECT_EQ(Shown(), Picture());
    EXPECT_TRUE(Window().Model().HeaterOn);
    const int wet = Window().Model().WaterLeft();
    // The heater is still on, so a single tick heats the plate and dries again.
    Fire(1);
    EXPECT_EQ(ShownAt(100, 205), clRed);
    EXPECT_LT(Window().Model().WaterLeft(), wet);
  }
}

TEST_F(H14Window, WayBackSwitchesTheHeaterOff) {
  Open();
  Shows<QPushButton>(Window().ButtonHeater())->click();
  Fire(10);
  // Leaving the window switches the heater off.
  Leave();
  EXPECT_FALSE(Window().Model().HeaterOn);
  Fire(10);  // hidden: nothing dries

  Open();
  EXPECT_FALSE(Window().Model().HeaterOn);
  // Reopened, the sample is cold and stays unchanged over 10 ticks, as the heater stays off.
  EXPECT_EQ(ShownAt(100, 205), clBlue);
  const QImage opened = Shown();
  Fire(10);
  EXPECT_EQ(Shown(), opened);
}

}  // namespace
}  // namespace kavenor
