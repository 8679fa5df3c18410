#pragma once
// Window FH76, "Centrifuge": a geotechnical centrifuge turning in an oblique
// projection, its speed and the swing of its baskets set by the scroll bar
// between "Slow" and "Fast", beside why soil models are tested in a
// centrifuge.
//
// The timer runs from creation: the arm turns also while the window is
// hidden and is never reset. The scroll bar has no handler of its own: the
// next drawing reads its swing angle, the next tick its speed.

#include <memory>

#include "lessons/foundations/Centrifuge.h"
#include "core/LessonForm.h"


namespace kavenor {

class TFH76 : public LessonForm {
 public:
  explicit TFH76(const LessonEntry& entry);

  const CentrifugeModel& Model() const { return model_; }
  ScrollBar* ScrollbarRotation() const { return scrollbarRotation_; }
  Label* LabelSlow() const { return labelSlow_; }
  Label* LabelFast() const { return labelFast_; }

 protected:
  void FormActivate() override;
  void TimerTimer() override;
  std::uint64_t TakeOwedTicks(std::uint64_t owed) override;

 private:
  // Not connected to the paint event: only the activation draws through it.
  void FormPaint() override;
  void ComposeTheory();
  void ShowCentrifuge();

  CentrifugeModel model_;
  ScrollBar* scrollbarRotation_ = nullptr;
  Label* labelSlow_ = nullptr;
  Label* labelFast_ = nullptr;
};

std::unique_ptr<LessonForm> MakeFH76(const LessonEntry& entry);

}  // namespace kavenor
