/*
 * Drives a lesson form through a face that records each request and a navigator that counts menu
 * showings. It checks the frame's controls, how figures are kept while the form is hidden and
 * drawn when it shows, clipping to the surface, the way back to the menu, and deferred drawing.
 * BlockForm paints a 20 x 10 block through ShowFigure on activation and on timer ticks, so the
 * surface's pixels and the face's "surface" requests show which figure landed where. The last
 * tests check controls alone: change notices, clamping to a range, and the sizes of labels.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Controls.h"
#include "core/LayoutMetrics.h"
#include "core/LessonForm.h"
#include "core/LessonTimer.h"

namespace kavenor {
namespace {

// The drawing area's corner in the layout of the course's window size.
constexpr int kAreaLeft = 10, kAreaTop = 45;

// What a face was asked, in order.
class RecordingFace : public FormFace {
 public:
  // FormVisible answers from the face's own flag, which ShowForm and HideForm keep in step.
  bool FormVisible() const override { return visible; }
  void ShowForm() override {
    visible = true;
    asked.push_back("show");
  }
  void HideForm() override {
    visible = false;
    asked.push_back("hide");
  }
  void SurfaceChanged(const Rect& r) override {
    // Each rectangle is recorded as "surface x,y WxH", so a test can read which part of the
    // surface was sent to the face, and in what order.
    asked.push_back("surface " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
                    std::to_string(r.width) + "x" + std::to_string(r.height));
  }
  void ToolsChanged() override { asked.push_back("tools"); }
  void FocusControl(const Control& control) override { asked.push_back("focus " + control.Name()); }
  void PanePlaced() override { asked.push_back("pane"); }

  bool visible = false;
  std::vector<std::string> asked;
};

class Menu : public Navigator {
 public:
  void ShowMenu() override { ++shown; }
  int shown = 0;
};

// A form that draws a block of one colour on its activation and its ticks.
class BlockForm : public LessonForm {
 public:
  explicit BlockForm(const LessonEntry& entry) : LessonForm(entry) {
    button = AddPushButton("Button", "Go");
    // Clicking the form's own button moves the focus to the return button;
    // AControlsHandlerAsksTheFaceForTheFocus expects the face to be asked for it.
    button->OnClick([this] { FocusControl(ReturnButton()); });
  }
  // The figure defaults to the drawing area's corner. The canvas is sized 20 x 10 inside the
  // callback, so each figure covers 20 x 10 pixels starting at `at`.
  void Draw(Rgb colour, Point at = {kAreaLeft, kAreaTop}) {
    ShowFigure(
        [this, colour](Canvas& c) {
          // Counts runs of the callback, which lets a test tell a figure that was asked for from
          // one that was actually drawn.
          ++drawings;
          c.SetSize(20, 10);
          c.Brush.Color = colour;
          c.FillRect(0, 0, 20, 10);
        },
        at);
  }
  Button* button = nullptr;
  int drawings = 0, activations = 0, wayOuts = 0;
  Rgb activationColour = clGreen;

 protected:
  void FormActivate() override {
    ++activations;
    Draw(activationColour);
  }
  void TimerTimer() override { Draw(clBlue); }
  void WayOut() override { ++wayOuts; }
};

const LessonEntry kEntry{99, "FH99", "TFH99", "Probe", "Probe", "Probe", 1, 1,
                         {true, true, 10}, {}, PanePlacement::Create, nullptr};

// The layout the menu sets, and manual timers, before any form is made.
struct CourseSettings {
  CourseSettings() {
    SetLayout(ComputeLayout(kFormWidth, kFormHeight, 32).metrics);
    LessonTimer::SetManual(true);
  }
  ~CourseSettings() { LessonTimer::SetManual(false); }
};

class LessonFormTest : public ::testing::Test {
 protected:
  LessonFormTest() {
    form.SetFace(&face);
    form.SetNavigator(&menu);
  }
  // Declared first, so it is constructed before the form: the layout and manual timers are in
  // place when BlockForm's constructor runs. It is destroyed last, after the form is gone.
  CourseSettings settings;
  RecordingFace face;
  Menu menu;
  BlockForm form{kEntry};
};

TEST_F(LessonFormTest, TheLayoutPutsTheDrawingAreaWhereTheseTestsDraw) {
  EXPECT_EQ(Layout().AreaLeft, kAreaLeft);
  EXPECT_EQ(Layout().AreaTop, kAreaTop);
}

TEST_F(LessonFormTest, TheFrameHasItsControlsAndThePanePlaced) {
  const auto& controls = form.Controls();
  ASSERT_EQ(controls.size(), 4u);
  EXPECT_EQ(controls[0]->Name(), "Panel");
  EXPECT_EQ(form.Panel()->Caption(), "Probe");
  EXPECT_EQ(form.Panel()->Geometry(), (Rect{0, 0, kClientWidth, Layout().PanelHeight}));
  EXPECT_EQ(controls[1].get(), form.ReturnSpeed());
  EXPECT_EQ(form.ReturnSpeed()->ToolTip(), "Menu");
  EXPECT_EQ(form.ReturnSpeed()->GetGlyph(), Button::Glyph::Back);
  EXPECT_EQ(controls[2].get(), form.ReturnButton());
  EXPECT_EQ(form.ReturnButton()->Caption(), "Menu");
  // The glyph says nothing: a screen reader names the way back.
  EXPECT_EQ(form.ReturnSpeed()->AccessibleName(), "Back to the menu");
  EXPECT_EQ(form.ReturnButton()->AccessibleName(), "");
  EXPECT_EQ(form.ReturnButton()->AccessibleDescription(), "Back to the menu");
  EXPECT_EQ(controls[3].get(), form.button);
  const LayoutMetrics& m = Layout();
  // The pane sits at the area's top. Its left edge lies the area's width plus twice the area's
  // left margin in from the form's right edge.
  EXPECT_EQ(form.PaneGeometry(), (Rect{m.FormWidth - m.AreaWidth - 2 * m.AreaLeft, m.AreaTop,
                                       m.AreaWidth, PaneHeight(kEntry.pane, m)}));
}

TEST_F(LessonFormTest, AHiddenFormKeepsTheLastFigureOfEachPlaceForItsShowing) {
  form.Draw(clRed);
  form.Draw(clYellow);
  form.Draw(clRed, {kAreaLeft, kAreaTop + 200});
  // While the form is hidden nothing is drawn and the surface stays empty. Only the last figure
  // for each place is kept, so yellow replaces red at the first place.
  EXPECT_EQ(form.drawings, 0);
  EXPECT_TRUE(form.Surface().Empty());

  form.Open();
  // The activation's picture takes the first place; the second place shows
  // what was left pending for it. They are drawn together, in the order
  // last asked.
  EXPECT_EQ(form.activations, 1);
  EXPECT_EQ(form.drawings, 2);
  const FormSurface& s = form.Surface();
  ASSERT_EQ(s.width, kClientWidth);
  ASSERT_EQ(s.height, kClientHeight);
  EXPECT_EQ(s.At(kAreaLeft, kAreaTop), 0xFF000000u | clGreen);
  EXPECT_EQ(s.At(kAreaLeft + 19, kAreaTop + 9), 0xFF000000u | clGreen);
  // A pixel that no figure covers reads 0. Figures are copied opaque, with 0xFF in the top byte.
  EXPECT_EQ(s.At(kAreaLeft + 20, kAreaTop), 0u);  // nothing copied there
  EXPECT_EQ(s.At(kAreaLeft, kAreaTop + 200), 0xFF000000u | clRed);
  // The picture rectangle is the union of both figures: y runs from 45 to 245 + 10 = 255, which
  // gives 20 x 210.
  EXPECT_EQ(form.PictureRect(), (Rect{kAreaLeft, kAreaTop, 20, 210}));
  const std::vector<std::string> expected = {
      "show", "tools", "surface 10,245 20x10", "surface 10,45 20x10"};
  EXPECT_EQ(face.asked, expected);
}

TEST_F(LessonFormTest, FiguresAreClippedToTheSurface) {
  form.Open();
  // A 20 x 10 figure placed 5 columns and 3 rows from the far corner keeps only 5 x 3 pixels.
  form.Draw(clRed, {kClientWidth - 5, kClientHeight - 3});
  EXPECT_EQ(form.Surface().At(kClientWidth - 1, kClientHeight - 1), 0xFF000000u | clRed);
  EXPECT_EQ(face.asked.back(),
            "surface " + std::to_string(kClientWidth - 5) + "," +
                std::to_string(kClientHeight - 3) + " 5x3");
  form.Draw(clRed, {-30, -20});  // wholly outside
  // A figure wholly outside the surface is reported as an empty rectangle at the origin, not at
  // the figure's own position.
  EXPECT_EQ(face.asked.back(), "surface 0,0 0x0");
}

TEST_F(LessonFormTest, TheWayBackHidesLetsGoAndShowsTheMenu) {
  form.Open();
  form.SetHeld(true);
  ASSERT_TRUE(form.Held());
  face.asked.clear();
  form.ReturnButton()->Click();
  EXPECT_FALSE(face.visible);
  EXPECT_FALSE(form.Held());
  EXPECT_EQ(form.wayOuts, 1);
  EXPECT_EQ(menu.shown, 1);
  // The way back asks the face only to hide and to update its tools. It also clears the held flag
  // and runs WayOut before the menu shows.
  EXPECT_EQ(face.asked, (std::vector<std::string>{"hide", "tools"}));
  form.ReturnSpeed()->Click();  // the same handler
  EXPECT_EQ(form.wayOuts, 2);
  EXPECT_EQ(menu.shown, 2);
}

TEST_F(LessonFormTest, AControlsHandlerAsksTheFaceForTheFocus) {
  form.button->Click();
  EXPECT_EQ(face.asked.back(), "focus ReturnButton");
}

TEST_F(LessonFormTest, DeferredDrawingWaitsForItsEnd) {
  form.Open();
  form.SetDrawingDeferred(true);
  const int before = form.drawings;
  form.Draw(clRed);
  form.Draw(clBlue);
  // While drawing is deferred, neither draw runs. Ending the deferral draws once, in blue, which
  // is the last figure asked for that place.
  EXPECT_EQ(form.drawings, before);
  form.SetDrawingDeferred(false);
  EXPECT_EQ(form.drawings, before + 1);
  EXPECT_EQ(form.Surface().At(kAreaLeft, kAreaTop), 0xFF000000u | clBlue);
}

// Every state change tells the face once; setting what a control already has
// tells nothing, and code runs no handler.
TEST(Controls, ChangesAreToldOnceAndCodeRunsNoHandler) {
  int told = 0, handled = 0;
  CheckBox box("CheckBox", "Rotation");
  box.Watch([&] { ++told; });
  box.OnClick([&] { ++handled; });
  box.SetChecked(true);
  box.SetChecked(true);
  box.SetGeometry(1, 2, 3, 4);
  box.Move(1, 2);
  box.SetVisible(true);
  box.SetEnabled(false);
  box.SetCaption("Rotation");
  box.SetAccessibleName("Turning");
  box.SetAccessibleName("Turning");
  box.SetAccessibleDescription("Turns the element");
  box.SetAccessibleDescription("Turns the element");
  // The five notices come from checked, geometry, enabled, accessible name and description. The
  // repeats, the Move to the same corner, SetVisible(true) and the unchanged caption tell nothing.
  EXPECT_EQ(told, 5);
  EXPECT_EQ(handled, 0);
  box.Click();  // the mark turns over before the handler runs
  EXPECT_FALSE(box.Checked());
  EXPECT_EQ(handled, 1);
  box.Clicked(false);  // the face's own box already turned it
  EXPECT_FALSE(box.Checked());
  EXPECT_EQ(handled, 2);
}

TEST(Controls, RadioItemsAndScrollPositionsStayInRange) {
  RadioGroup group("RadioGroup1", "Options", {"a", "b", "c"}, clYellow);
  int clicks = 0;
  group.OnClick([&] { ++clicks; });
  EXPECT_EQ(group.ItemIndex(), -1);
  // An index above the last item clamps to it, so 3 and 7 both give 2. Any negative index gives
  // -1, meaning no selection.
  const int cases[][2] = {{0, 0}, {2, 2}, {3, 2}, {7, 2}, {-1, -1}, {-5, -1}};
  for (const auto& [set, is] : cases) {
    group.SetItemIndex(set);
    EXPECT_EQ(group.ItemIndex(), is) << set;
  }
  EXPECT_EQ(clicks, 0);
  group.ClickItem(1);
  group.ClickItem(1);  // the item already selected is clicked too
  group.ClickItem(3);  // no such item
  EXPECT_EQ(group.ItemIndex(), 1);
  // ClickItem(3) is out of range, so it neither selects nor counts. Both clicks of item 1 count,
  // even though the item is already selected.
  EXPECT_EQ(clicks, 2);

  ScrollBar bar("ScrollbarRotation");
  int moves = 0;
  bar.OnChange([&] { ++moves; });
  bar.SetRange(0, 100);
  const int positions[][2] = {{50, 50}, {50, 50}, {120, 100}, {-3, 0}};
  for (const auto& [set, is] : positions) {
    bar.SetPosition(set);
    EXPECT_EQ(bar.Position(), is) << set;
  }
  // The three moves are 50, then 120 clamped to 100, then -3 clamped to 0. The repeated 50 is no
  // move.
  EXPECT_EQ(moves, 3);
  bar.SetRange(10, 20);  // the thumb moves into the new range
  // Position 0 lies below the new range's 10, so it clamps to 10 and counts as a fourth move.
  EXPECT_EQ(bar.Position(), 10);
  EXPECT_EQ(moves, 4);
}

TEST(Controls, LabelsTakeTheSizeTheFaceMeasures) {
  struct Measure : ControlMetrics {
    Point LabelSize(const std::string& text) override {
      return {static_cast<int>(6 * text.size()), 13};
    }
  } measure;
  Label label("LabelSlow", "Slow");
  label.Move(40, 50);
  label.AdjustSize();
  EXPECT_EQ(label.Geometry(), (Rect{40, 50, 0, 0}));  // no face: nothing measured
  SetControlMetrics(&measure);
  label.AdjustSize();
  SetControlMetrics(nullptr);
  EXPECT_EQ(label.Geometry(), (Rect{40, 50, 24, 13}));
}

}  // namespace
}  // namespace kavenor
