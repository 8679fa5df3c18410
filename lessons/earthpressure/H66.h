#pragma once
// Window FH66, "Sheet pile wall": an anchored sheet pile wall beside the
// assumption for its ultimate pressures and a five-step procedure for the
// lateral stresses. Its timer steps a counter every half second after each
// opening and repaint, redrawing the same picture.

#include <memory>

#include "lessons/earthpressure/SheetPile.h"
#include "core/LessonForm.h"

namespace kavenor {

class TFH66 : public LessonForm {
 public:
  explicit TFH66(const LessonEntry& entry);

  const SheetPileModel& Model() const { return model_; }

 protected:
  void FormActivate() override { Restart(); }
  void FormPaint() override { Restart(); }
  void TimerTimer() override;
  bool AtRest() const override { return model_.AtRest(); }
  std::uint64_t TakeOwedTicks(std::uint64_t owed) override;

 private:
  void Restart();
  void Draw();
  void ComposeTheory();

  SheetPileModel model_;
};

std::unique_ptr<LessonForm> MakeFH66(const LessonEntry& entry);

}  // namespace kavenor
