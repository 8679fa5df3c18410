#pragma once
// Window FH72, "Bearing capacity": a vertical strip load on a soil surface
// between two surcharge zones, beside the bearing-capacity formula and its
// three coefficients. Nothing moves; every activation and repaint draws the
// same picture.

#include <memory>

#include "core/LessonForm.h"

namespace kavenor {

class TFH72 : public LessonForm {
 public:
  explicit TFH72(const LessonEntry& entry);

 protected:
  void FormActivate() override;
  void FormPaint() override;

 private:
  void ComposeTheory();
};

std::unique_ptr<LessonForm> MakeFH72(const LessonEntry& entry);

}  // namespace kavenor
