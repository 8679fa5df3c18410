/*
 * Builds the centrifuge window and turns its arm. The constructor centres a 0 to 100 scroll bar,
 * starting at 50, below the drawing area, puts "Slow" and "Fast" at its ends and fills the theory
 * pane. Each tick takes its next interval from the bar, steps the model once and redraws.
 * TakeOwedTicks advances a whole batch at once, but only when the interval already matches the
 * bar. Activation sets 200 ms and redraws without resetting the arm's angle.
 */
#include "lessons/foundations/H76.h"

#include "core/LayoutMetrics.h"
#include "core/LessonTimer.h"
#include "core/TheoryText.h"

namespace kavenor {

namespace {
constexpr int kFirstInterval = 200;  // ms to the first tick after an opening
}  // namespace

TFH76::TFH76(const LessonEntry& entry) : LessonForm(entry) {
  const LayoutMetrics& m = Layout();
  scrollbarRotation_ = AddScrollBar("ScrollbarRotation");
  scrollbarRotation_->SetAccessibleName("Speed of the centrifuge, from slow to fast");
  scrollbarRotation_->SetRange(0, 100);
  scrollbarRotation_->SetPosition(50);
  // Half the area wide and centred under it: with AreaLeft 10 and AreaWidth 400 the bar spans x
  // 110 to 310, half a top margin below the drawing area.
  const int width = m.AreaWidth / 2;
  const int left = (m.AreaWidth - width) / 2 + m.AreaLeft;
  const int top = m.AreaTop + m.AreaHeight + m.AreaTop / 2;
  scrollbarRotation_->SetGeometry(left, top, width, 16);

  labelFast_ = AddLabel("LabelFast", "Fast");
  // Sizing comes before moving, because LabelSlow's left edge is worked out from its own width so
  // that it ends 10 pixels left of the bar.
  labelFast_->AdjustSize();
  labelFast_->Move(left + width + 10, top + 2);
  labelSlow_ = AddLabel("LabelSlow", "Slow");
  labelSlow_->AdjustSize();
  labelSlow_->Move(left - labelSlow_->Width() - 10, top + 2);

  ComposeTheory();
}

void TFH76::ComposeTheory() {
  TheoryText& p = *RichEdit();
  p.ResetPaneStyle();
  p.SetHeading("Geotechnical Centrifuge.");
  p.AppendLine(" ");
  p.AppendLine("In a scale model of a soil body the stresses due to the weight ");
  p.AppendPieces({"of the material are reduced by the scale factor of the lengths, whereas the ",
                  "strength of the soil (its cohesion, or its undrained shear strength) remains ",
                  "the same if the same soil is used. The model is therefore too strong. A ",
                  "dike of clay may become unstable in the field at a certain height (say 10 m), ",
                  "whereas a model of the same geometry at a smaller scale (say 10 cm height) ",
                  "in the laboratory is very stable. "});
  p.AppendLine(" ");
  p.AppendLine("This difficulty can be overcome by increasing the ");
  p.AppendPieces({"weight of the soil, by placing the model in a container that is rotated ",
                  "very rapidly in a centrifuge. If the centrifuge rotates fast enough, the ",
                  "stresses in the model are equal to the stresses in the prototype."});
  p.AppendLine(" ");
  // The omegas change only their typeface; their size stays at 8 pt.
  constexpr PaneStyle F = PaneStyle::SymbolFace;
  p.AppendLine("If the angular velocity is ");
  p.AppendPieces({{"w, the centrifugal acceleration on the model ", F}, "is ",
                  {"w²R=v²/R, where R is the radius of the arm ", F},
                  "of the centrifuge, and v is the velocity of the model. For a model at a ",
                  "scale 1:100 the centrifugal acceleration should be 100*g."});
  p.HomeCaret();
}

void TFH76::FormActivate() { FormPaint(); }

void TFH76::FormPaint() {
  // With the interval at 200 ms, owed ticks are taken one at a time until TimerTimer switches to
  // the bar's interval, unless TickInterval itself gives 200.
  Timer()->SetInterval(kFirstInterval);
  ShowCentrifuge();
}

void TFH76::TimerTimer() {
  // The interval is set before the step, so moving the bar changes the speed from the next tick
  // on.
  Timer()->SetInterval(CentrifugeModel::TickInterval(scrollbarRotation_->Position()));
  model_.Tick();
  ShowCentrifuge();
}

std::uint64_t TFH76::TakeOwedTicks(std::uint64_t owed) {
  // The first tick after a showing sets the speed of the scroll bar; from
  // then on the interval stays, and whole rounds of the arm go at once.
  if (Timer()->Interval() != CentrifugeModel::TickInterval(scrollbarRotation_->Position())) {
    TimerTimer();
    return 1;
  }
  // The batch moves the arm in one call and draws it once, and every owed tick is reported as
  // taken; the branch above reports one.
  model_.Advance(owed);
  ShowCentrifuge();
  return owed;
}

void TFH76::ShowCentrifuge() {
  const LayoutMetrics& m = Layout();
  // The angle and the bar position are copied into the callback, so it draws the state as it was
  // at this call.
  ShowFigure([angle = model_.RotationAngle, position = scrollbarRotation_->Position(),
              w = m.AreaWidth, h = m.AreaHeight](Canvas& c) {
    DrawCentrifuge(c, angle, position, w, h);
  });
}

std::unique_ptr<LessonForm> MakeFH76(const LessonEntry& entry) {
  return std::make_unique<TFH76>(entry);
}

}  // namespace kavenor
