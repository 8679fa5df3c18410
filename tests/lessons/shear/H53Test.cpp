// The triaxial test lesson without the toolkit: the phases over clicks and
// ticks, the apparatus' pixels in the standard 332 x 195 area (a picture 293
// pixels high), and the form as created.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/LessonTimer.h"
#include "course/Lessons.h"
#include "lessons/shear/H53.h"
#include "lessons/shear/Triaxial.h"
#include "tests/lessons/FormFixture.h"
#include "tests/lessons/shear/ShearFigures.h"
#include "tests/lessons/shear/TriaxialSteps.h"
#include "tests/support/FigureTables.h"

namespace kavenor {
namespace {

using shear_test::Clicks;
using shear_test::ExpectPixels;
using shear_test::Opened;
using shear_test::Picture;
using shear_test::PixelCase;
using shear_test::State;
using shear_test::Ticks;

// kHa is the area height handed to TriaxialLayout, and kHeight the taller height the rendered
// picture must have, as PartsByPhase asserts.
constexpr int kW = shear_test::kTriaxialW, kHa = shear_test::kTriaxialHa;
constexpr int kHeight = shear_test::kTriaxialHeight;

// The standard area: the cell from x 100 to 232, the sample from 143 to 189,
// the base's underside at 284, the cell's top at 112, the sample's top at 167.
constexpr int xL = 100, xP = 143, yB = 284, yT = 112, ys0 = 167;

// ---------------------------------------------------------------- model

TEST(H53Model, PhasesOverClicksAndTicks) {
  // Each row: clicks, then ticks, on top of the rows before it.
  struct Row {
    // Each row's stage, fill, gap and progress are compared as one tuple with State(m), in that
    // order.
    const char* what;
    int clicks, ticks;
    int stage, fill, gap, progress;
  };
  // The rows build on each other: after the fifth click the sixth gives stage 6, and 40 ticks
  // raise the fill to 40. The next 500 ticks stop it at 152. The piston's gap then falls from 50
  // to 30 in 20 ticks and to 0 in 30 more. The 15 resting ticks leave progress at 0 until the
  // eighth click, and progress stops at 120.
  const Row rows[] = {
      {"opened: the bottom plate alone", 0, 0, 0, 0, 50, 0},
      {"the first five parts stand still", 5, 30, 5, 0, 50, 0},
      {"the water rises a pixel a tick", 1, 40, 6, 40, 50, 0},
      {"and stops when the cell is full", 0, 500, 6, 152, 50, 0},
      {"the piston comes down a pixel a tick", 1, 20, 7, 152, 30, 0},
      {"and rests on the cap", 0, 30, 7, 152, 0, 0},
      {"resting, it waits for the test", 0, 15, 7, 152, 0, 0},
      {"the test runs a step a tick", 1, 60, 8, 152, 0, 60},
      {"and ends after 120 steps", 0, 200, 8, 152, 0, 120},
      {"a ninth click changes nothing", 1, 10, 9, 152, 0, 120},
      {"nor do further clicks", 50, 10, 9, 152, 0, 120},
  };
  // Opened() gives the model after its opening. The full level is worked out as the message's 195
  // - 19 - 24 = 152.
  TriaxialModel m = Opened();
  EXPECT_EQ(m.FullLevel(), 152) << "195 - 19 - 24";
  // A single model runs through all the rows, so each expected state counts every click and tick
  // of the rows above it.
  for (const Row& r : rows) {
    Clicks(m, r.clicks);
    Ticks(m, r.ticks);
    EXPECT_EQ(State(m), std::make_tuple(r.stage, r.fill, r.gap, r.progress)) << r.what;
  }
}

TEST(H53Model, TestBeginsOneTickAfterThePistonArrives) {
  // "Next " while the piston is still coming down: it goes on descending,
  // and the compression starts on the tick after the one that brought it
  // onto the cap.
  TriaxialModel m = Opened();
  // Seven clicks reach the piston phase, and 20 ticks take the gap from 50 to 30.
  Clicks(m, 7);
  Ticks(m, 20);
  ASSERT_EQ(m.PistonGap, 30);
  m.Next();
  // Exactly 30 more ticks close the gap, and on the arrival tick the progress is still 0 even
  // though Next was already pressed.
  Ticks(m, 30);
  EXPECT_EQ(m.PistonGap, 0);
  EXPECT_EQ(m.TestProgress, 0);
  // Only the following tick makes the first compression step.
  m.Tick();
  EXPECT_EQ(m.PistonGap, 0);
  EXPECT_EQ(m.TestProgress, 1);
}

TEST(H53Model, OpeningStartsAgainFromTheBottomPlate) {
  TriaxialModel m = Opened();
  // Eight clicks and 400 ticks end the test; Next and Activate must then bring back stage 0, an
  // empty cell and a gap of 50.
  Clicks(m, 8);
  Ticks(m, 400);
  m.Next();
  m.Activate();
  EXPECT_EQ(State(m), std::make_tuple(0, 0, 50, 0));
  // The opening also drops any lines queued by the earlier clicks.
  EXPECT_TRUE(m.TakePendingLines().empty());
}

TEST(H53Model, PendingLinesNameThePhaseReached) {
  struct Case {
    int clicks;
    std::vector<std::string> lines;
  };
  // The cases show that pending lines hold only the latest click's phase, and that from the ninth
  // click on nothing is left pending.
  const Case cases[] = {
      {0, {}},
      {1, {"2. Placement of the soil sample."}},
      {2, {"3. Placement of the top cap."}},  // two clicks between ticks: the later line only
      {5, {"6. Placement of the cell."}},
      {7, {"8. Lowering the piston."}},
      {9, {}},
      {20, {}},
  };
  for (const Case& k : cases) {
    TriaxialModel m = Opened();
    Clicks(m, k.clicks);
    // TakePendingLines hands over the queue and empties it, so the second call below must return
    // nothing.
    EXPECT_EQ(m.TakePendingLines(), k.lines) << k.clicks << " clicks";
    EXPECT_TRUE(m.TakePendingLines().empty()) << "named once, after " << k.clicks;
  }
  TriaxialModel m = Opened();
  // The eighth click queues three lines: the phase heading, a line holding one space, and an
  // explanation. The explanation is checked only by its prefix, since rfind at position 0 matches
  // only at the start.
  Clicks(m, 8);
  const std::vector<std::string> last = m.TakePendingLines();
  ASSERT_EQ(last.size(), 3u);
  EXPECT_EQ(last[0], "9. Performing the test.");
  EXPECT_EQ(last[1], " ");
  EXPECT_EQ(last[2].rfind("During the test the pressure in the cell remains constant", 0), 0u);
}

// --------------------------------------------------------------- figure

TEST(H53Figure, WorkedGeometry) {
  struct Case {
    const char* what;
    // The model's fields are set directly here, without clicks or ticks, to reach each layout
    // case.
    int gap, progress, fill;
    int ys, yw, yg;
    Point needle;
  };
  // In these cases yg equals 20 - gap + (ys - ys0): -30 = 20 - 50 with the piston up, and 42 = 20
  // + 22 at 90 steps. The needle at 90 and 120 steps keeps x 174 and moves down the same 8 pixels
  // as the sample, so its angle stays at 140 degrees. A fill of 400 gives the same water surface,
  // yT + 20, as 152.
  const Case cases[] = {
      {"piston up, cell empty", 50, 0, 0, ys0, yB, -30, {160, -38}},
      {"resting on the cap: needle at 50 degrees", 0, 0, 152, ys0, yT + 20, 20, {160, 12}},
      {"water past its top stays there", 0, 0, 400, ys0, yT + 20, 20, {160, 12}},
      {"at 90 steps the needle stops at 140 degrees", 0, 90, 152, ys0 + 22, yT + 20, 42,
       {174, 36}},
      {"at the end the sample is 30 pixels shorter", 0, 120, 152, ys0 + 30, yT + 20, 50,
       {174, 44}},
  };
  for (const Case& k : cases) {
    TriaxialModel m = Opened();
    m.PistonGap = k.gap;
    m.TestProgress = k.progress;
    m.FillLevel = k.fill;
    const TriaxialGeometry g = TriaxialLayout(m, kW, kHa);
    // These layout values stay fixed whatever the state.
    EXPECT_EQ(std::make_tuple(g.Hh, g.xL, g.xP, g.yB, g.yT), std::make_tuple(98, xL, xP, yB, yT));
    EXPECT_EQ(std::make_tuple(g.ys, g.yw, g.yg), std::make_tuple(k.ys, k.yw, k.yg)) << k.what;
    EXPECT_EQ(g.needle, k.needle) << k.what << ": (" << g.needle.x << ", " << g.needle.y << ")";
  }
}

TEST(H53Figure, PartsByPhase) {
  struct Case {
    int stage;
    std::vector<PixelCase> pixels;
  };
  // Each case clicks from the opening without ticks, so the water is empty and the piston up. Each
  // stage adds its part, and its boundary pixels are checked against the white just beyond.
  const Case cases[] = {
      {0,
       {{0, 0, clBlack, "frame"},
        {120, 279, clSilver, "base slab"},
        {160, 270, clSilver, "pedestal"},
        {160, 264, clBlack, "pedestal top"},
        {143, 270, clBlack, "pedestal side"},
        {142, 270, clWhite, "left of the pedestal"},
        {100, 279, clBlack, "slab left end"},
        {232, 279, clBlack, "slab right end"},
        {233, 279, clWhite, "right of the slab"},
        {99, 279, clWhite, "left of the slab"},
        {50, 288, clMaroon, "floor"},
        {50, 284, clBlack, "floor's top edge"},
        {160, 250, clWhite, "no sample yet"},
        {150, 117, clWhite, "no cell yet"}}},
      {1,
       {{160, 200, clOlive, "sample"},
        {160, 167, clBlack, "sample top"},
        {160, 166, clWhite, "above the sample"},
        {189, 200, clBlack, "sample right side"},
        {190, 200, clWhite, "right of the sample"},
        {160, 162, clWhite, "no cap yet"}}},
      {2,
       {{160, 162, clSilver, "top cap"},
        {160, 157, clBlack, "top cap's top edge"},
        {189, 162, clBlack, "top cap's right edge"},
        {166, 154, clSilver, "ball"},
        {166, 151, clWhite, "above the ball"},
        {142, 200, clWhite, "no membrane yet"}}},
      {3,
       {{142, 200, clBlack, "left membrane line"},
        {142, 159, clBlack, "left membrane's top"},
        {142, 158, clWhite, "above the left membrane"},
        {190, 200, clBlack, "right membrane line"},
        {141, 200, clWhite, "left of the membrane"}}},
      {4,
       {{140, 268, clBlack, "lower left O-ring"},
        {140, 163, clBlack, "upper left O-ring"},
        {193, 268, clBlack, "lower right O-ring"},
        {193, 163, clBlack, "upper right O-ring"},
        {150, 117, clWhite, "no cell yet"}}},
      {5,
       {{150, 117, clSilver, "cell top plate"},
        {150, 112, clBlack, "top plate's top edge"},
        {232, 117, clBlack, "top plate's right edge"},
        {105, 200, clBlack, "left wall, outer line"},
        {106, 200, clWhite, "between the left wall's lines"},
        {107, 200, clBlack, "left wall, inner line"},
        {226, 200, clBlack, "right wall, outer line"},
        {225, 200, clWhite, "between the right wall's lines"},
        {224, 200, clBlack, "right wall, inner line"},
        {120, 200, clWhite, "no water yet"}}},
  };
  for (const Case& k : cases) {
    TriaxialModel m = Opened();
    Clicks(m, k.stage);
    const Canvas c = Picture(m);
    ASSERT_EQ(c.Width(), kW);
    ASSERT_EQ(c.Height(), kHeight);
    ExpectPixels(c, k.pixels, "stage " + std::to_string(k.stage));
  }
}

TEST(H53Figure, WaterRisesToTwentyBelowTheCellTop) {
  struct Case {
    int fill;
    std::vector<PixelCase> pixels;
  };
  const Case cases[] = {
      {0, {{120, 270, clWhite, "empty cell"}, {120, 274, clBlack, "slab top"}}},
      {40,
       {{120, 250, clBlue, "water"},
        {120, 244, clBlack, "water surface at 284 - 40"},
        {120, 243, clWhite, "above the surface"}}},
      {152, {{120, 133, clBlue, "full"}, {120, 132, clBlack, "surface"}, {120, 131, clWhite, ""}}},
      {1000, {{120, 133, clBlue, "full"}, {120, 132, clBlack, "surface"}, {120, 131, clWhite, ""}}},
  };
  for (const Case& k : cases) {
    TriaxialModel m = Opened();
    // Six clicks reach the water phase, and the fill is then forced; the surface lies at yB -
    // fill, e.g. 284 - 40 = 244.
    Clicks(m, 6);
    m.FillLevel = k.fill;
    ExpectPixels(Picture(m), k.pixels, "fill " + std::to_string(k.fill));
  }
}

TEST(H53Figure, PistonAndGauge) {
  TriaxialModel m = Opened();
  Clicks(m, 7);
  // The cell is filled at once so the piston is drawn over full water without waiting for ticks.
  m.FillLevel = 152;
  // Piston up: the rod from the top edge to 103, the gauge above the picture.
  ExpectPixels(Picture(m), {
                               {166, 50, clSilver, "rod"},
                               {164, 50, clBlack, "rod's left edge"},
                               {168, 50, clBlack, "rod's right edge"},
                               {169, 50, clWhite, "right of the rod"},
                               {166, 102, clBlack, "rod's lower end"},
                               {166, 103, clWhite, "below the rod"},
                               {152, 2, clWhite, "no gauge in view"},
                           },
               "piston up");

  // Fifty ticks close the gap of 50; the rod's lower end reaches the ball's top at 152, and the
  // gauge comes into view at the top.
  Ticks(m, 50);
  ExpectPixels(Picture(m), {
                               {166, 140, clSilver, "rod down to the ball"},
                               {166, 152, clBlack, "rod's lower end on the ball's top"},
                               {166, 7, clSilver, "gauge ring"},
                               {166, 6, clBlack, "gauge rim"},
                               {172, 20, clWhite, "dial"},
                               {160, 12, clBlack, "needle tip at 50 degrees"},
                               {163, 16, clBlack, "needle"},
                           },
               "on the cap");

  m.Next();
  // The piston is already resting, so the 120 steps take 120 ticks. The extra tick shows that
  // progress stops at 120. The sample's top drops 30 from 167 to 197, and the gauge ring moves the
  // same 30, from 7 to 37.
  Ticks(m, 121);
  ASSERT_EQ(m.TestProgress, 120);
  ExpectPixels(Picture(m), {
                               {160, 200, clOlive, "shortened sample"},
                               {160, 197, clBlack, "sample top 30 pixels lower"},
                               {160, 190, clSilver, "cap on the sample"},
                               {166, 37, clSilver, "gauge ring"},
                               {160, 55, clWhite, "dial"},
                               {174, 44, clBlack, "needle tip at 140 degrees"},
                               {170, 47, clBlack, "needle"},
                               {160, 45, clWhite, "where the needle started"},
                           },
               "end of the test");
}

TEST(H53Figure, NothingNewPastTheLastPhase) {
  TriaxialModel m = Opened();
  Clicks(m, 8);
  Ticks(m, 300);
  // PictureOf captures the whole canvas for comparison, so any pixel drawn by the later clicks or
  // ticks would fail the check below.
  const test::CanvasPicture last = test::PictureOf(Picture(m));
  Clicks(m, 5);
  Ticks(m, 10);
  EXPECT_EQ(test::PictureOf(Picture(m)), last);
}

// -------------------------------------------------------------------- form

class H53Form : public test::LessonFormTest<TFH53> {
 protected:
  // The fixture builds the form registered as "FH53".
  H53Form() : LessonFormTest("FH53") {}
};

// Creation only sets things up: the timer runs every 1000, paint is not yet connected, the text
// holds its first lines, and the bitmap stays 0 wide until something draws.
TEST_F(H53Form, CreatedWithItsButtonAndTheStoredTimer) {
  TFH53& w = Form();
  ASSERT_NE(w.ButtonNext(), nullptr);
  EXPECT_EQ(w.ButtonNext()->Name(), "ButtonNext");
  EXPECT_EQ(w.ButtonNext()->Caption(), "Next ");
  EXPECT_EQ(w.ButtonNext()->Geometry(), (Rect{128, 347, 95, 28}));
  EXPECT_TRUE(w.Timer()->Running());
  EXPECT_EQ(w.Timer()->Interval(), 1000);
  EXPECT_FALSE(w.PaintConnected());
  EXPECT_EQ(w.RichEdit()->Lines(), shear_test::kTriaxialFirstLines);
  EXPECT_EQ(w.PaneGeometry(), (Rect{408, 45, 332, 401}));
  EXPECT_EQ(w.CanvasBitmap().Width(), 0) << "creation draws nothing";
}

}  // namespace
}  // namespace kavenor
