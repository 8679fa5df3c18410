#pragma once
// The check the form tests of the two Coulomb lessons share: a form as the
// course creates it. What their theory panes tell alike is checked with the
// windows (tests/desktop/lessons/earthpressure/CoulombPane.h).

#include <gtest/gtest.h>

#include "lessons/earthpressure/CoulombWindow.h"
#include "core/LessonTimer.h"

namespace kavenor::test {

// A form of the lesson just made from its row, as the course creates it at
// start-up and never shown: at step 0, the stored 1000 ms given way to 500 ms
// at once.
inline void ExpectCreationEndsAsAPaint(const CoulombWindow& form) {
  EXPECT_EQ(form.Model().k, 0);
  EXPECT_EQ(form.Timer()->Interval(), 500);
  EXPECT_TRUE(form.Timer()->Enabled());
  EXPECT_TRUE(form.PaintConnected());
}

}  // namespace kavenor::test
