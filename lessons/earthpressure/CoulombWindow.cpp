/*
 * Runs one Coulomb case as an animation. Restart zeroes the model, sets the timer to kStepInterval
 * and draws step 0. Each timer tick or batch of owed ticks then moves the model, and the picture
 * is redrawn only when the step changed. The two Append helpers write the theory text that the
 * active and passive lessons share.
 */
#include "lessons/earthpressure/CoulombWindow.h"

#include "core/LayoutMetrics.h"
#include "core/LessonTimer.h"
#include "core/TheoryText.h"

namespace kavenor {

namespace {
constexpr int kStepInterval = 500;  // ms per pixel of wall movement
}  // namespace

CoulombWindow::CoulombWindow(const LessonEntry& entry, CoulombCase which)
    : LessonForm(entry), case_(which) {
  ConnectPaint();
}

void CoulombWindow::Restart() {
  model_.Reset();
  Timer()->SetInterval(kStepInterval);
  Draw();
}

void CoulombWindow::TimerTimer() {
  // Tick returns false once the last step is reached, so the timer keeps firing but nothing is
  // redrawn.
  if (model_.Tick()) Draw();
}

// All owed ticks are taken in one Advance with at most one redraw, and the whole count is returned
// as consumed.
std::uint64_t CoulombWindow::TakeOwedTicks(std::uint64_t owed) {
  if (model_.Advance(owed)) Draw();
  return owed;
}

void CoulombWindow::Draw() {
  const LayoutMetrics& m = Layout();
  // The model is copied into the figure, so the picture shows the step as it is at this call even
  // if it is drawn later.
  ShowFigure([model = model_, which = case_, w = m.AreaWidth, h = m.AreaHeight](Canvas& canvas) {
    DrawCoulombWedge(canvas, model, which, w, h);
  });
}

void CoulombWindow::AppendCoulombsLaw(TheoryText& pane) {
  pane.AppendPieces({"assumed that the shear stress (",
                     {"t) is related to the normal stress ", PaneStyle::Greek},
                     {"s by Coulomb", PaneStyle::Greek},
                     "'",
                     "s formula ",
                     {"t = c + ", PaneStyle::Greek},
                     {"s tan ", PaneStyle::Greek},
                     {"f, ", PaneStyle::Greek},
                     "where c is the cohesion, and ",
                     {"f the angle of internal friction.", PaneStyle::Greek}});
}

void CoulombWindow::AppendWallForce(TheoryText& pane) const {
  const bool active = case_ == CoulombCase::Active;
  pane.AppendLine("    Q = ½ K");
  pane.AppendPieces({{active ? "a" : "p", PaneStyle::Index},
                     {active ? "g h² - 2 c h " : "g h² + 2 c h ", PaneStyle::Greek},
                     {"ÖK", PaneStyle::Greek},
                     {active ? "a." : "p.", PaneStyle::Index}});

  pane.AppendLine(active ? "For more general problems the active coefficient K"
                         : "For more general problems the passive coefficient K");
  pane.AppendPieces(
      {{active ? "a can be found in tables." : "p can be found in tables.", PaneStyle::Index}});
}

}  // namespace kavenor
