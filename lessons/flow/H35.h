#pragma once
// TFH35, "Vertical flow in a layer": the static cross-section of a clay
// layer between two sand layers with different groundwater heads, redrawn at
// every paint, beside the constant gradient and the linear head in the clay.

#include <memory>

#include "core/LessonForm.h"

namespace kavenor {

class TFH35 : public LessonForm {
 public:
  explicit TFH35(const LessonEntry& entry);

 protected:
  void FormPaint() override;

 private:
  void ComposeTheory();
};

std::unique_ptr<LessonForm> MakeFH35(const LessonEntry& entry);

}  // namespace kavenor
