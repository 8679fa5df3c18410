/*
 * Checks the layout rules for a fixed 760 x 560 window with a 32 px panel, and that the metrics
 * the menu stores are the ones every lesson reads. It then checks the main menu built on them. The
 * menu tests use the menu of the shared course, so they see it as earlier tests left it. Lesson
 * buttons are checked against the grid the rules imply: three columns at fixed lefts and twelve
 * rows spaced by button height plus gap. A last test walks the tab chain that starts at the End
 * button.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/LayoutMetrics.h"
#include "desktop/TowerPicture.h"
#include "tests/support/TestSupport.h"

namespace kavenor {
namespace {

TEST(Layout, RulesGiveTheFifteenValuesForTheFixedWindow) {
  // The arguments are form width, form height and panel height, matching the FormWidth, FormHeight
  // and PanelHeight values expected below.
  const LayoutRules rules = ComputeLayout(760, 560, 32);
  const LayoutMetrics& m = rules.metrics;
  // Each field is paired with its name so a failure reports which metric differs.
  const std::pair<const char*, std::pair<int, int>> fields[] = {
      {"FormHeight", {m.FormHeight, 560}},   {"FormWidth", {m.FormWidth, 760}},
      {"PanelHeight", {m.PanelHeight, 32}},  {"SpeedTop", {m.SpeedTop, 4}},
      {"SpeedHeight", {m.SpeedHeight, 22}},  {"SpeedWidth", {m.SpeedWidth, 22}},
      {"Margin", {m.Margin, 10}},            {"ButtonWidth", {m.ButtonWidth, 95}},
      {"ButtonHeight", {m.ButtonHeight, 28}}, {"MenuColumnX", {m.MenuColumnX, 651}},
      {"ContentBottom", {m.ContentBottom, 455}}, {"AreaTop", {m.AreaTop, 45}},
      {"AreaHeight", {m.AreaHeight, 195}},   {"AreaLeft", {m.AreaLeft, 10}},
      {"AreaWidth", {m.AreaWidth, 332}},
  };
  for (const auto& [name, values] : fields) EXPECT_EQ(values.first, values.second) << name;
  // Gap 13 plus ButtonHeight 28 gives the 41 px row step of the lesson buttons, which start at
  // FirstButtonTop 45.
  EXPECT_EQ(rules.Gap, 13);
  EXPECT_EQ(rules.FirstButtonTop, 45);
}

TEST(Layout, IsWrittenByTheMenuAndReadByEveryLesson) {
  // Building the shared course first ensures the menu has written the layout before Layout() is
  // read.
  test::SharedCourse();
  EXPECT_EQ(Layout(), ComputeLayout(760, 560, 32).metrics);
}

TEST(MainMenu, WindowIsFixedLimeAndCaptionedKavenor) {
  TFMainKavenor& menu = test::SharedCourse().Menu();
  EXPECT_EQ(menu.objectName(), "FMainKavenor");
  EXPECT_EQ(menu.windowTitle(), "Kavenor");
  EXPECT_EQ(menu.minimumSize(), menu.maximumSize());
  // The window background must be pure green in RGB.
  EXPECT_EQ(menu.palette().color(QPalette::Window), QColor(0x00, 0xFF, 0x00));
  EXPECT_TRUE(menu.font().bold());
  EXPECT_EQ(menu.font().pixelSize(), 11);
  // Of these three hints only minimize is present.
  EXPECT_TRUE(menu.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(menu.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(menu.windowFlags() & Qt::WindowMaximizeButtonHint);
  // The layout ends inside the client area.
  EXPECT_GE(menu.width(), 746);
  // 746 and 524 are the right and bottom edges of the last lesson button, as the button grid test
  // checks.
  EXPECT_GE(menu.height(), 524);
}

TEST(MainMenu, ControlsArePlacedByTheLayout) {
  TFMainKavenor& menu = test::SharedCourse().Menu();
  // The panel's own width is used for the right-anchored speed buttons, after checking that it
  // equals the menu's width.
  const int panelWidth = menu.findChild<QLabel*>("Panel")->width();
  EXPECT_EQ(panelWidth, menu.width());
  struct Case {
    const char* name;
    QRect geometry;
  };
  const Case cases[] = {
      {"Panel", {0, 0, panelWidth, 32}},
      {"SpeedButtonEinde", {panelWidth - 32, 4, 22, 22}},
      {"SpeedButtonHelp", {panelWidth - 72, 4, 22, 22}},
      {"MemoMain", {10, 45, 232, 98}},
      {"Image", {111, 100, 315, 428}},
      {"BitBtnEinde", {10, 476, 95, 28}},
  };
  for (const Case& c : cases) {
    QWidget* w = menu.findChild<QWidget*>(c.name);
    ASSERT_TRUE(w) << c.name;
    // Positions are mapped into menu coordinates because a control may be the child of another
    // widget such as the panel.
    EXPECT_EQ(QRect(w->mapTo(&menu, QPoint(0, 0)), w->size()), c.geometry) << c.name;
  }
  QLabel* label = menu.LabelFig();
  EXPECT_EQ(label->text(), "The leaning tower of Pisa, in 1790");
  // Integer division: for a 200 px wide label, x is (760 - 200) / 4 = 140.
  EXPECT_EQ(label->x(), (760 - label->width()) / 4);
  // The label's bottom sits 5 px above the bottom of the image, which spans y 100 to 528.
  EXPECT_EQ(label->y(), 100 + 428 - label->height() - 5);
  EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::white));

  EXPECT_EQ(menu.findChild<QLabel*>("Panel")->text(), "KAVENOR");
  EXPECT_EQ(menu.findChild<QLabel*>("Panel")->font().pixelSize(), 12);
  EXPECT_EQ(menu.SpeedButtonEinde()->toolTip(), "Exit Program");
  EXPECT_EQ(menu.SpeedButtonHelp()->toolTip(), "Help");
  EXPECT_FALSE(menu.SpeedButtonHelp()->icon().isNull());
  EXPECT_EQ(menu.BitBtnEinde()->text(), "End");
  EXPECT_EQ(menu.BitBtnEinde()->toolTip(), "Exit Program");
  auto* memo = menu.findChild<QPlainTextEdit*>("MemoMain");
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(memo->focusPolicy(), Qt::ClickFocus);
  EXPECT_FALSE(memo->toPlainText().isEmpty());
  // A disabled image takes no mouse input.
  EXPECT_FALSE(menu.findChild<QWidget*>("Image")->isEnabled());
  // The tower picture the build drew, in 256 colours.
  const QImage tower = TowerPicture();
  EXPECT_EQ(tower.size(), QSize(315, 428));
  // Format_Indexed8 is an 8-bit palette image, which holds at most 256 colours.
  EXPECT_EQ(tower.format(), QImage::Format_Indexed8);
  EXPECT_EQ(menu.findChild<QWidget*>("Image")->size(), tower.size());
}

TEST(MainMenu, ThirtySixButtonsInThreeColumnsOfTwelve) {
  TFMainKavenor& menu = test::SharedCourse().Menu();
  const char* captions[36] = {
      "Porosity",     "Density",      "Vol. weight",     "Water cont.",    "Stresses",
      "Shake",        "Fill",         "Archimedes",      "Terzaghi",       "Darcy",
      "Liquefaction", "Continuity",   "Well",            "Layer",          "Oedometer",
      "Compressibility", "Creep",     "Consolidation",   "Num. sol.",      "Mohr",
      "Stress",       "Triaxial test", "Drained test",   "Undrained test", "Continua",
      "Layered soil", "Rankine",      "Active",          "Passive",        "Sheet pile wall",
      "Limit analysis", "Bearing cap.", "Brinch Hansen", "CPT",            "Cone resistance",
      "Centrifuge"};
  // The columns are 105 px apart: the 95 px button width plus a 10 px margin.
  const int lefts[3] = {441, 546, 651};
  for (int n = 1; n <= 36; ++n) {
    QPushButton* b = menu.ButtonLesson(n);
    EXPECT_EQ(b->objectName(), QStringLiteral("ButtonLesson%1").arg(n));
    EXPECT_EQ(b->text(), captions[n - 1]) << n;
    // Lessons fill each column top to bottom: lesson 13 is column 1, row 0, at (546, 45), and
    // lesson 36 is column 2, row 11, at (651, 496).
    const int column = (n - 1) / 12, row = (n - 1) % 12;
    EXPECT_EQ(b->geometry(), QRect(lefts[column], 45 + 41 * row, 95, 28)) << n;
    EXPECT_TRUE(b->isVisibleTo(&menu));
    // Only the first button has the 12 px font; the rest use 11 px.
    EXPECT_EQ(b->font().pixelSize(), n == 1 ? 12 : 11) << n;
    EXPECT_TRUE(b->font().bold());
  }
  // The last button ends at 496 + 28 = 524 and 651 + 95 = 746, the extents the menu window must
  // hold.
  EXPECT_EQ(menu.ButtonLesson(36)->geometry().bottom() + 1, 524);
  EXPECT_EQ(menu.ButtonLesson(36)->geometry().right() + 1, 746);
}

TEST(MainMenu, TabOrderRunsFromEndThroughTheLessonButtons) {
  TFMainKavenor& menu = test::SharedCourse().Menu();
  QWidget* w = menu.BitBtnEinde();
  std::vector<QString> order;
  // 37 stops: the End button, then the 36 lesson buttons.
  for (int i = 0; i < 37; ++i) {
    order.push_back(w->objectName());
    // Widgets without tab focus are skipped; the loop also stops on coming back to End, so a short
    // chain cannot spin forever.
    do w = w->nextInFocusChain();
    while (!(w->focusPolicy() & Qt::TabFocus) && w != menu.BitBtnEinde());
  }
  EXPECT_EQ(order[0], "BitBtnEinde");
  for (int n = 1; n <= 36; ++n) EXPECT_EQ(order[n], QStringLiteral("ButtonLesson%1").arg(n));
}

}  // namespace
}  // namespace kavenor
