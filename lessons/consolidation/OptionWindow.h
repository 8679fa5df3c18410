#pragma once
// The window the three option lessons of this chapter are built on: a yellow
// group of options below the drawing area, the first one selected at
// creation, and the picture of the chosen option. No timer: the picture is
// drawn at every repaint and at once on every click of an option. The choice
// stays when the lesson is left and opened again. Each lesson adds its theory.

#include <string>
#include <vector>

#include "core/Canvas.h"
#include "core/LessonForm.h"

namespace kavenor {

class OptionWindow : public LessonForm {
 public:
  // Draws the picture of option `item` (-1 when none is selected) on a
  // width x height canvas.
  using Figure = void (*)(Canvas& canvas, int item, int width, int height);
  // The group: its caption, its items, its size, and its left edge as the
  // window width divided by `leftDivisor`; its top is half the window height.
  struct Options {
    std::string caption;
    std::vector<std::string> items;
    int width, height;
    int leftDivisor;
  };

  OptionWindow(const LessonEntry& entry, const Options& options, Figure figure);

  RadioGroup* RadioGroup1() const { return radioGroup1_; }

 protected:
  void FormPaint() override;

 private:
  const Figure figure_;
  RadioGroup* radioGroup1_ = nullptr;
};

}  // namespace kavenor
