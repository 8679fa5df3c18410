#pragma once
// A lesson window whose form counts what its handlers are asked to do.

#include <memory>

#include "core/LessonForm.h"
#include "desktop/LessonWindow.h"

namespace kavenor::test {

class ProbeForm : public LessonForm {
 public:
  ProbeForm(const LessonEntry& entry, bool paint) : LessonForm(entry) {
    if (paint) ConnectPaint();
  }
  // Shows a 20 x 10 block of one colour at the drawing area's corner.
  void Draw(Rgb colour) {
    ShowFigure([this, colour](Canvas& c) {
      ++drawings;
      c.SetSize(20, 10);
      c.Brush.Color = colour;
      c.FillRect(0, 0, 20, 10);
    });
  }
  int activations = 0, paints = 0, ticks = 0, wayOuts = 0, drawings = 0;
  bool atRest = false;

 protected:
  void FormActivate() override { ++activations; }
  void FormPaint() override {
    ++paints;
    Draw(clRed);
  }
  void TimerTimer() override { ++ticks; }
  void WayOut() override { ++wayOuts; }
  bool AtRest() const override { return atRest; }
};

// The window over a probe form (of a class derived from ProbeForm, made
// from the arguments given).
template <class TForm>
class ProbeWindow : public LessonWindow {
 public:
  template <class... Args>
  explicit ProbeWindow(Args&&... args)
      : LessonWindow(std::make_unique<TForm>(std::forward<Args>(args)...)) {}
  TForm& Probe() const { return static_cast<TForm&>(Form()); }
  void Draw(Rgb colour) { Probe().Draw(colour); }
  int& activations = Probe().activations;
  int& paints = Probe().paints;
  int& ticks = Probe().ticks;
  int& wayOuts = Probe().wayOuts;
  int& drawings = Probe().drawings;
  bool& atRest = Probe().atRest;
};
using ProbeLesson = ProbeWindow<ProbeForm>;

// A 10 ms timer, the pane placed at creation.
inline const LessonEntry kProbeEntry{99, "FH99", "TFH99", "Probe", "Probe", "Probe", 1, 1,
                                     {true, true, 10}, {}, PanePlacement::Create, nullptr};

}  // namespace kavenor::test
