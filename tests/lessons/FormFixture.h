#pragma once
// A lesson's form made directly from its row of the lesson table, without
// the toolkit, and shown by the step runner's face as the menu opens it; its
// timer fired by hand. The test program's main sets the layout and the
// manual timers every form is made with.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/LessonTimer.h"
#include "core/Random.h"
#include "course/Lessons.h"
#include "course/StepLanguage.h"

namespace kavenor::test {

// The form of lesson `window` (its window's name, "FH31") as a TForm.
template <class TForm>
class LessonFormTest : public testing::Test {
 protected:
  explicit LessonFormTest(const char* window)
      : form_(std::make_unique<TForm>(*FindLesson(window))), steps_(*form_) {}

  TForm& Form() { return *form_; }
  // Opened as the menu opens it (after seeding the random numbers, where
  // given).
  void Open() { steps_.Open(); }
  void Open(std::uint64_t seed) {
    SeedRandom(seed);
    Open();
  }
  // Back to the menu by the Menu button.
  void Leave() { form_->ReturnButtonClick(); }
  void Fire(int ticks) {
    for (int i = 0; i < ticks; ++i) form_->Timer()->Fire();
  }
  // A repaint asked by the window system.
  void Repaint() { form_->SystemRepaint(); }

 private:
  std::unique_ptr<TForm> form_;
  FormSteps steps_;
};

}  // namespace kavenor::test
