// Centrifuge: the window's scroll bar and labels, its activation and ticks
// with the picture it shows, and the theory pane. The turning angle, the
// timer interval from the scroll bar, the oblique projection of the arm and
// the swinging baskets, the faces and colours the viewer sees, and the form's
// controls and timer are tested without the toolkit
// (tests/lessons/foundations/H76Test.cpp).

#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <QTextCursor>
#include <memory>

#include "course/Lessons.h"
#include "lessons/foundations/Centrifuge.h"
#include "lessons/foundations/H76.h"
#include "core/LessonTimer.h"
#include "tests/support/LessonFixture.h"

namespace kavenor {
namespace {

constexpr int W = 332, H = 195;
constexpr int kLesson = 36;

Canvas Picture(double angle, int position) {
  Canvas c;
  DrawCentrifuge(c, angle, position, W, H);
  return c;
}

// The lesson opened from the menu, the scroll bar at its stored 50; back to
// the menu afterwards.
struct H76Window : test::LessonWindowTest<TFH76, kLesson> {
  void SetUp() override {
    Bar()->setValue(50);
    Open();
  }
  void TearDown() override {
    LessonWindowTest::TearDown();
    Bar()->setValue(50);
    test::Settle();
  }
  // The scroll bar as the window shows it.
  static QScrollBar* Bar() { return Shows<QScrollBar>(Window().ScrollbarRotation()); }
  static double Angle() { return Window().Model().RotationAngle; }
  static QImage Expected(double angle, int position) { return test::AsShown(Picture(angle, position)); }
};

TEST_F(H76Window, ScrollBarBetweenItsLabelsBelowTheDrawingArea) {
  EXPECT_EQ(Desk().Panel()->text().toStdString(), "Centrifuge");
  EXPECT_EQ(Desk().windowTitle().toStdString(), "Centrifuge");
  EXPECT_EQ(Desk().RichEdit()->geometry(), QRect(408, 45, 332, 470));

  const QScrollBar* bar = Desk().findChild<QScrollBar*>(QStringLiteral("ScrollbarRotation"));
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(bar, Bar());
  EXPECT_EQ(bar->orientation(), Qt::Horizontal);
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 100);
  EXPECT_EQ(bar->geometry(), QRect(93, 262, 166, 16));
  const QLabel* slow = Shows<QLabel>(Window().LabelSlow());
  const QLabel* fast = Shows<QLabel>(Window().LabelFast());
  ASSERT_NE(slow, nullptr);
  ASSERT_NE(fast, nullptr);
  EXPECT_EQ(slow->objectName().toStdString(), "LabelSlow");
  EXPECT_EQ(fast->objectName().toStdString(), "LabelFast");
  EXPECT_EQ(slow->text().toStdString(), "Slow");
  EXPECT_EQ(fast->text().toStdString(), "Fast");
  EXPECT_EQ(fast->pos(), QPoint(269, 264));
  EXPECT_EQ(slow->y(), 264);
  EXPECT_EQ(slow->x() + slow->width(), 83);
  EXPECT_GE(slow->width(), slow->fontMetrics().horizontalAdvance(slow->text()));
}

TEST_F(H76Window, MadeWithTheScrollBarAtTheStoredPosition) {
  // A second, never shown window, as the course creates it at start-up.
  const std::unique_ptr<LessonWindow> window =
      std::make_unique<LessonWindow>(MakeFH76(*FindLesson("FH76")));
  const auto& fresh = dynamic_cast<const TFH76&>(window->Form());
  const QScrollBar* bar = window->Widget<QScrollBar>(fresh.ScrollbarRotation());
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->value(), 50);
}

TEST_F(H76Window, OpeningDrawsWhereTheArmStandsAndWaitsTwoHundredMilliseconds) {
  Fire(3);
  Leave();
  Fire(40);  // it turns on in the hidden window
  const double angle = Angle();
  Open();
  EXPECT_EQ(Angle(), angle) << "the rotation is never reset";
  EXPECT_EQ(Window().Timer()->Interval(), 200);
  EXPECT_EQ(Shown(), Expected(angle, 50));

  Fire(1);
  EXPECT_EQ(Window().Timer()->Interval(), 260);
  EXPECT_EQ(Angle(), angle >= 360 ? 0 : angle + 1);
  EXPECT_EQ(Shown(), Expected(Angle(), 50));
}

TEST_F(H76Window, MovingTheScrollBarActsOnlyAtTheNextTick) {
  Fire(2);
  const double angle = Angle();
  const QImage before = Shown();
  const int interval = Window().Timer()->Interval();
  for (const int position : {100, 0}) {
    SCOPED_TRACE(position);
    Bar()->setValue(position);
    EXPECT_EQ(Window().ScrollbarRotation()->Position(), position);
    test::Settle();
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Window().Timer()->Interval(), interval);
    EXPECT_EQ(Angle(), angle);
  }
  const struct {
    int position, interval;
  } speeds[] = {{100, 10}, {0, 510}, {50, 260}};
  for (const auto& s : speeds) {
    Bar()->setValue(s.position);
    const double from = Angle();
    Fire(1);
    EXPECT_EQ(Window().Timer()->Interval(), s.interval) << s.position;
    EXPECT_EQ(Angle(), from + 1);
    EXPECT_EQ(Shown(), Expected(Angle(), s.position)) << s.position;
  }
}

TEST_F(H76Window, ThreeSixtyAndZeroAreShownOnTwoTicks) {
  Fire((359 - static_cast<int>(Angle()) + 361) % 361);  // on to 359
  ASSERT_EQ(Angle(), 359);
  Fire(1);
  EXPECT_EQ(Angle(), 360);
  const QImage at360 = Shown();
  Fire(1);
  EXPECT_EQ(Angle(), 0);
  EXPECT_EQ(Shown(), at360);
  Fire(1);
  EXPECT_EQ(Angle(), 1);
  EXPECT_NE(Shown(), at360);
}

TEST(H76Pane, WhyModelsGoIntoACentrifuge) {
  const TheoryPane& pane = *test::SharedCourse().Lesson(kLesson).RichEdit();
  const QStringList lines = test::PaneLines(pane);
  ASSERT_EQ(lines.size(), 7) << lines.join(QLatin1Char('|')).toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("Geotechnical Centrifuge."));
  for (const int blank : {1, 3, 5}) EXPECT_EQ(lines[blank], QStringLiteral(" ")) << blank;
  EXPECT_TRUE(lines[2].endsWith(
      QStringLiteral("smaller scale (say 10 cm height) in the laboratory is very stable. ")));
  EXPECT_TRUE(lines[4].startsWith(QStringLiteral("This difficulty can be overcome by increasing the ")));
  EXPECT_TRUE(lines[4].endsWith(QStringLiteral("equal to the stresses in the prototype.")));
  for (int line = 0; line < 6; ++line) EXPECT_EQ(test::Dressing(pane, line), "") << line;
  // The two omegas change their typeface only; their size stays at 8 pt.
  const test::PaneLine formula[] = {
      {"If the angular velocity is ω, the centrifugal acceleration on the model is ω²R=v²/R, "
       "where R is the radius of the arm of the centrifuge, and v is the velocity of the model. "
       "For a model at a scale 1:100 the centrifugal acceleration should be 100*g.",
       "27:ω:Symbol:8 75:ω:Symbol:8"},
  };
  EXPECT_EQ(lines[6].toStdString(), formula[0].text);
  EXPECT_EQ(test::Dressing(pane, 6), formula[0].dressing);
  test::ExpectCaretAtStart(pane);
}

}  // namespace
}  // namespace kavenor
