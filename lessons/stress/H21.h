#pragma once
// TFH21, "Effective stress": a cross-section of a soil layer under a surface
// load, with the phreatic line and water in the pores below it, beside the
// derivation of total stress, pore water pressure and effective stress.
//
// The lesson has no bitmap of its own: every repaint the window system asks
// for draws the cross-section straight on the window, with a new set of water
// dots. Its picture control `Image` is empty and shows nothing.

#include <memory>

#include "lessons/stress/EffectiveStress.h"
#include "core/LessonForm.h"

namespace kavenor {

class TFH21 : public LessonForm {
 public:
  explicit TFH21(const LessonEntry& entry);

  const EffectiveStressModel& Model() const { return model_; }
  Control* Image() const { return image_; }

 protected:
  void FormPaint() override;

 private:
  void ComposeTheory();

  Control* image_ = nullptr;
  EffectiveStressModel model_;
};

std::unique_ptr<LessonForm> MakeFH21(const LessonEntry& entry);

}  // namespace kavenor
