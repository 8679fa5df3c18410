#pragma once
// What a window shows of its controls, as the snapshot tool's --widgets
// writes it and the browser's kavenor.snapshot gives it: one entry for each
// named widget the desktop's face makes for the window, in the order the
// desktop's window holds them, with the toolkit class the desktop shows it
// as, its place in the window, its text, whether it is shown and enabled,
// and for the theory pane its plain text and runs of equal style. Everything
// is taken from the forms; a label's size is what the face measured
// (ControlMetrics), and the height of a line of the window's font, which
// places the items of a radio group under its caption, is given: the
// desktop's toolkit has it from its font metrics, the page from the same
// face's ascent and descent.

#include <string>
#include <string_view>
#include <vector>

#include "core/Controls.h"
#include "core/LessonForm.h"
#include "core/MenuForm.h"
#include "core/TheoryText.h"

namespace kavenor {

struct WidgetEntry {
  std::string name;
  std::string className;  // QPushButton, QLabel, kavenor::TheoryPane, ...
  Rect geometry;          // in the window's client area
  std::string text;       // UTF-8; empty for a widget without text
  bool visible = true;    // shown when the window is
  bool enabled = true;    // its own state and its parent's
  // The theory pane: its plain text is `text`, and its runs of equal style.
  bool pane = false;
  std::vector<TheoryText::Run> runs = {};
  friend bool operator==(const WidgetEntry&, const WidgetEntry&) = default;
};

std::vector<WidgetEntry> MenuWidgets(const MenuForm& menu);
std::vector<WidgetEntry> LessonWidgets(const LessonForm& form, int lineHeight);

// The entries as JSON, exactly as the snapshot tool has always written them:
// an array of objects, four spaces a level, each object's keys in
// alphabetical order, text in UTF-8 with only the quote, the backslash and
// the control characters escaped; a line break at the end.
std::string WidgetsJson(const std::vector<WidgetEntry>& widgets);

// A text as a JSON string, quoted and escaped as the entries' texts are.
std::string JsonString(std::string_view text);

// The plain text of a pane showing `text`: line breaks as '\n', a no-break
// space as a plain one, as a text document hands its text out.
std::string PanePlainText(const TheoryText& text);

}  // namespace kavenor
