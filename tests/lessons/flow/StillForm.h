#pragma once
// The form check of the two flow lessons whose picture stands still: no
// timer, and a repaint draws the picture again.

#include <gtest/gtest.h>

#include "core/LessonForm.h"

namespace kavenor::test {

// The form has `panel` over its drawing area, no timer and a repaint handler.
inline void ExpectAStillForm(const LessonForm& form, const char* panel) {
  EXPECT_EQ(form.Timer(), nullptr);
  EXPECT_TRUE(form.PaintConnected());
  EXPECT_EQ(form.Panel()->Caption(), panel);
}

}  // namespace kavenor::test
