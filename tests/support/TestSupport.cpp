/*
 * Keeps one course for the whole test program and gives the checks the tests build on.
 * SharedCourse creates the course on first use, and Settle pumps pending events after each step
 * that changes windows. The pane helpers turn a line and column of the shown text into a position
 * and find the style run covering it. Dressing folds each line into a short string that
 * ExpectPaneLines compares with a table. The image helpers crop the window's surface to the
 * drawing area in one pixel format, so pictures compare equal.
 */
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTextCursor>
#include <memory>

#include "desktop/CanvasImage.h"

namespace kavenor::test {

namespace {
// Lives until ReleaseSharedCourse resets it, which main does before the QApplication goes away.
std::unique_ptr<Course> course;
}

void ReleaseSharedCourse() { course.reset(); }

// Only the first call creates and starts the course and lets its start-up events run; every later
// call returns that same course.
Course& SharedCourse() {
  if (!course) {
    course = std::make_unique<Course>();
    course->Start();
    Settle();
  }
  return *course;
}

// Three rounds, so that events posted while the first batch is handled (a paint after an expose, a
// deferred deletion) are handled as well.
void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

QStringList PaneLines(const TheoryPane& pane) {
  return pane.toPlainText().split(QLatin1Char('\n'));
}

namespace {

int positionOf(const TheoryPane& pane, int line, int column) {
  const QStringList lines = PaneLines(pane);
  int pos = 0;
  for (int i = 0; i < line && i < lines.size(); ++i) pos += static_cast<int>(lines[i].size()) + 1;
  return pos + column;
}

}  // namespace

// Takes the first run whose half-open range holds the position; a position no run covers gives a
// default CharStyle with an empty family and size 0.
CharStyle StyleAt(const TheoryPane& pane, int line, int column) {
  const int pos = positionOf(pane, line, column);
  for (const TheoryPane::Run& run : pane.Runs())
    if (pos >= run.start && pos < run.start + run.length)
      return {run.family, run.size, run.italic, run.underline};
  return {};
}

// Default-style characters are skipped, so a line with nothing restyled gives an empty string; a
// restyled character reads like "4:x:Symbol:10", with ":iu" added if it is italic or underlined.
std::string Dressing(const TheoryPane& pane, int line) {
  const QString text = PaneLines(pane).value(line);
  std::string out;
  for (int c = 0; c < text.size(); ++c) {
    const CharStyle s = StyleAt(pane, line, c);
    if (s.family == QLatin1String("MS Sans Serif") && s.size == 8 && !s.italic && !s.underline)
      continue;
    if (!out.empty()) out += ' ';
    out += std::to_string(c) + ':' + QString(text[c]).toStdString() + ':' +
           s.family.toStdString() + ':' + std::to_string(s.size);
    if (s.italic || s.underline) out += ":iu";
  }
  return out;
}

void ExpectPaneLines(const TheoryPane& pane, std::span<const PaneLine> expected, int first) {
  const QStringList lines = PaneLines(pane);
  // Asserted first so that the indexing below never runs past the pane's lines.
  ASSERT_GE(lines.size(), first + static_cast<qsizetype>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const int line = first + static_cast<int>(i);
    // The trace counts lines from 1.
    SCOPED_TRACE("line " + std::to_string(line + 1));
    EXPECT_EQ(lines[line].toStdString(), expected[i].text);
    EXPECT_EQ(Dressing(pane, line), expected[i].dressing);
  }
}

void ExpectAllPaneLines(const TheoryPane& pane, std::span<const PaneLine> expected) {
  const QStringList lines = PaneLines(pane);
  // On a count mismatch the message shows every actual line, joined by '|'.
  ASSERT_EQ(lines.size(), static_cast<qsizetype>(expected.size()))
      << lines.join(QLatin1Char('|')).toStdString();
  ExpectPaneLines(pane, expected);
}

// Builds the expected Dressing from the text alone, without a pane.
std::string GreekDressing(const QString& line, const QString& greek) {
  std::string out;
  for (int c = 0; c < line.size(); ++c) {
    if (!greek.contains(line[c])) continue;
    if (!out.empty()) out += ' ';
    out += std::to_string(c) + ':' + QString(line[c]).toStdString() + ":Symbol:10";
  }
  return out;
}

void ExpectPlainRuns(const TheoryPane& pane) {
  for (const TheoryPane::Run& run : pane.Runs()) {
    EXPECT_EQ(run.family, QStringLiteral("MS Sans Serif")) << run.start;
    EXPECT_EQ(run.size, 8) << run.start;
    EXPECT_FALSE(run.italic || run.underline) << run.start;
  }
}

void ExpectPaneFont(const TheoryPane& pane, const char* family, int pixelSize, bool bold) {
  EXPECT_EQ(pane.font().family(), QString::fromUtf8(family));
  EXPECT_EQ(pane.font().pixelSize(), pixelSize);
  EXPECT_EQ(pane.font().bold(), bold);
}

void ExpectCaretAtStart(const TheoryPane& pane) {
  const QTextCursor caret = pane.textCursor();
  EXPECT_EQ(caret.position(), 0);
  EXPECT_FALSE(caret.hasSelection());
}

void ExpectCaretAtEnd(const TheoryPane& pane) {
  const QTextCursor caret = pane.textCursor();
  EXPECT_TRUE(caret.atEnd());
  EXPECT_FALSE(caret.hasSelection());
}

// Cropped at the drawing area's corner and converted to RGB32, the same format AsShown gives, so
// QImage equality compares pixels only.
QImage ShownArea(const LessonWindow& window, int width, int height) {
  return window.Surface()
      .copy(kAreaLeft, kAreaTop, width, height)
      .convertToFormat(QImage::Format_RGB32);
}

QImage AsShown(const Canvas& canvas) { return CanvasImage(canvas).convertToFormat(QImage::Format_RGB32); }

long long ShownPixel(const LessonWindow& window, int x, int y) {
  // The mask drops the alpha byte and leaves the RGB value.
  return window.Surface().pixel(kAreaLeft + x, kAreaTop + y) & 0xFFFFFF;
}

// A real message box is shown so that it has a window handle to report; focus is reported moving
// to it and then back to the lesson, and the box is hidden in between.
void FocusBackFromADialog(Course& course, LessonWindow& lesson) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("A dialog"), QStringLiteral("of the program"),
                  QMessageBox::Ok);
  box.show();
  QCoreApplication::processEvents();
  course.FocusMovedTo(box.windowHandle());
  box.hide();
  course.FocusMovedTo(lesson.windowHandle());
  Settle();
}

}  // namespace kavenor::test
