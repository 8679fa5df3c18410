#pragma once
// TFH52, "Stress": the elementary triangle with the stresses on its three
// faces, beside the transformation formulas. The timer ticks every 20 ms
// from creation; the ticks redraw the (unchanging) picture for about 200 s
// after creation and after every opening, which itself draws nothing.

#include <memory>

#include "lessons/shear/Stress.h"
#include "core/LessonForm.h"

namespace kavenor {

class TFH52 : public LessonForm {
 public:
  explicit TFH52(const LessonEntry& entry);

  const StressModel& Model() const { return model_; }

 protected:
  void FormActivate() override;
  void TimerTimer() override;
  // Some 10,000 ticks after an opening the picture is no longer redrawn.
  bool AtRest() const override { return model_.AtRest(); }
  std::uint64_t TakeOwedTicks(std::uint64_t owed) override;

 private:
  void composeTheory();

  StressModel model_;
};

std::unique_ptr<LessonForm> MakeFH52(const LessonEntry& entry);

}  // namespace kavenor
