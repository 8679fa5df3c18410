#pragma once
// FH44, "Consolidation": the pore pressure isochrone of a clay layer drained
// at its top and bottom shrinks as the time factor grows, 0.001 per 20 ms
// tick, from 0 at every opening up to 10. The window has no paint handler:
// only the timer draws.

#include <memory>

#include "lessons/consolidation/Isochrone.h"
#include "core/LessonForm.h"

namespace kavenor {

class TFH44 : public LessonForm {
 public:
  explicit TFH44(const LessonEntry& entry);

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

std::unique_ptr<LessonForm> MakeFH44(const LessonEntry& entry);

}  // namespace kavenor
