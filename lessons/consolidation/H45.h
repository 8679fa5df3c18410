#pragma once
// FH45, "Numerical solution": the explicit finite-difference scheme of
// one-dimensional consolidation and its stability condition in the pane,
// beside the same animated isochrone as the consolidation lesson, from the
// same series and drawing, on this window's own state: the time factor
// starts again from 0 at every opening and grows by 0.001 per 20 ms tick up
// to 10, also while the window is hidden. Only the timer draws.

#include <memory>

#include "lessons/consolidation/Isochrone.h"
#include "core/LessonForm.h"

namespace kavenor {

class TFH45 : public LessonForm {
 public:
  explicit TFH45(const LessonEntry& entry);

  const IsochroneModel& Model() const { return model_; }

 protected:
  void FormActivate() override;
  void TimerTimer() override;
  bool AtRest() const override;
  std::uint64_t TakeOwedTicks(std::uint64_t owed) override;

 private:
  void ComposeTheory();
  void ShowIsochrone();

  IsochroneModel model_;
};

std::unique_ptr<LessonForm> MakeFH45(const LessonEntry& entry);

}  // namespace kavenor
