#pragma once
// The window check of the two flow lessons whose picture stands still: the
// same picture at every paint (their forms' lack of a timer is checked
// without the toolkit).

#include <gtest/gtest.h>

#include <QImage>

#include "tests/support/TestSupport.h"

namespace kavenor::test {

// Lesson `number` shows `picture` when opened, after a repaint, and when
// opened again; then it is back at the menu.
inline void ExpectTheSamePictureAtEveryPaint(int number, const QImage& picture) {
  Course& course = SharedCourse();
  LessonWindow& lesson = course.Lesson(number);
  course.OpenLesson(number);
  Settle();
  EXPECT_EQ(ShownArea(lesson), picture);
  lesson.SystemRepaint();
  Settle();
  EXPECT_EQ(ShownArea(lesson), picture);

  lesson.ReturnButtonClick();
  Settle();
  course.OpenLesson(number);
  Settle();
  EXPECT_EQ(ShownArea(lesson), picture);
  lesson.ReturnButtonClick();
  Settle();
}

}  // namespace kavenor::test
