// The lessons' tests run as the course runs its forms: in the layout the
// menu sets, with the lesson timers in manual mode (ticks come only from the
// test), the random numbers seeded as at start-up, and the figures' text
// drawn from the glyph table (core/GlyphText.h) as the desktop draws it.

#include <gtest/gtest.h>

#include "core/GlyphText.h"
#include "core/LayoutMetrics.h"
#include "core/LessonTimer.h"
#include "core/Random.h"

int main(int argc, char** argv) {
  kavenor::SetLayout(kavenor::ComputeLayout(kavenor::kFormWidth, kavenor::kFormHeight, 32).metrics);
  kavenor::LessonTimer::SetManual(true);
  kavenor::SeedRandom(1);
  kavenor::InstallGlyphText();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
