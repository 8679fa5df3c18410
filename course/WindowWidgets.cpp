#include "course/WindowWidgets.h"

#include <algorithm>
#include <cstdio>

namespace kavenor {

namespace {

// A control of the window itself, or one on `parent` (the title panel), whose
// place is in the parent's coordinates and whose parent's state it shares.
WidgetEntry entryOf(const Control& c, std::string className, std::string text,
                    const Control* parent = nullptr) {
  WidgetEntry e{c.Name(), std::move(className), c.Geometry(), std::move(text), c.Visible(),
                c.Enabled()};
  if (parent) {
    e.geometry.x += parent->X();
    e.geometry.y += parent->Y();
    e.visible = e.visible && parent->Visible();
    e.enabled = e.enabled && parent->Enabled();
  }
  return e;
}

// The items of a radio group, each a radio button of its own, share the
// height below the caption (one line of the window's font) evenly, one row
// each, 8 pixels in from the group's left and 4 from its right edge.
void addRadioItems(const RadioGroup& group, int lineHeight, std::vector<WidgetEntry>& out) {
  const int count = group.Count();
  if (count == 0) return;
  const int top = lineHeight;
  const int bottom = group.Height() - 3;
  const int row = std::max(1, (bottom - top) / count);
  for (int i = 0; i < count; ++i) {
    WidgetEntry item{group.Name() + "Item" + std::to_string(i),
                     "QRadioButton",
                     {group.X() + 8, group.Y() + top + i * row, std::max(1, group.Width() - 12), row},
                     group.Items()[i],
                     group.Visible(),
                     group.Enabled()};
    out.push_back(std::move(item));
  }
}

void appendQuoted(std::string& out, std::string_view text) {
  out += '"';
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (u < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
          out += escaped;
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// One object's members, given in alphabetical order, at `level`.
class ObjectWriter {
 public:
  ObjectWriter(std::string& out, int level) : out_(out), level_(level) { out_ += "{\n"; }
  void Key(std::string_view key) {
    if (members_++) out_ += ",\n";
    out_.append(4 * (level_ + 1), ' ');
    appendQuoted(out_, key);
    out_ += ": ";
  }
  void Add(std::string_view key, std::string_view text) { Key(key), appendQuoted(out_, text); }
  void Add(std::string_view key, int number) { Key(key), out_ += std::to_string(number); }
  void Add(std::string_view key, bool flag) { Key(key), out_ += flag ? "true" : "false"; }
  void End() {
    if (members_) out_ += '\n';
    out_.append(4 * level_, ' ');
    out_ += '}';
  }

 private:
  std::string& out_;
  int level_;
  int members_ = 0;
};

void appendRuns(std::string& out, const std::vector<TheoryText::Run>& runs, int level) {
  out += "[\n";
  for (std::size_t i = 0; i < runs.size(); ++i) {
    const TheoryText::Run& r = runs[i];
    out.append(4 * (level + 1), ' ');
    ObjectWriter o(out, level + 1);
    o.Add("family", r.family);
    o.Add("italic", r.italic);
    o.Add("length", r.length);
    o.Add("size", r.size);
    o.Add("start", r.start);
    o.Add("underline", r.underline);
    o.End();
    out += i + 1 < runs.size() ? ",\n" : "\n";
  }
  out.append(4 * level, ' ');
  out += ']';
}

}  // namespace

std::string PanePlainText(const TheoryText& text) {
  std::u16string plain = text.Text();
  for (char16_t& c : plain) {
    if (c == u'\u00A0') c = u' ';
    else if (c == u'\u2028' || c == u'\u2029') c = u'\n';
  }
  return ToUtf8(plain);
}

std::vector<WidgetEntry> MenuWidgets(const MenuForm& menu) {
  // The desktop's menu holds its widgets in the order it made them, but for
  // the welcome and the tower's caption, raised above the picture last.
  std::vector<WidgetEntry> out;
  const Label& panel = *menu.Panel();
  out.push_back(entryOf(panel, "QLabel", panel.Caption()));
  // The glyph buttons show no text of their own.
  out.push_back(entryOf(*menu.SpeedButtonEinde(), "QToolButton", "", &panel));
  out.push_back(entryOf(*menu.SpeedButtonHelp(), "QToolButton", "", &panel));
  for (int number = 1; number <= kLessonCount; ++number) {
    const Button& b = *menu.ButtonLesson(number);
    out.push_back(entryOf(b, "QPushButton", b.Caption()));
  }
  // The picture takes no input: it is disabled so that clicks pass it by.
  out.push_back({"Image", "QWidget", menu.TowerGeometry(), "", true, false});
  out.push_back(entryOf(*menu.BitBtnEinde(), "QPushButton", menu.BitBtnEinde()->Caption()));
  out.push_back({"MemoMain", "QPlainTextEdit", menu.MemoGeometry(), kWelcome, true, true});
  out.push_back(entryOf(*menu.LabelFig(), "QLabel", menu.LabelFig()->Caption()));
  return out;
}

std::vector<WidgetEntry> LessonWidgets(const LessonForm& form, int lineHeight) {
  std::vector<WidgetEntry> out;
  const Label& panel = *form.Panel();
  out.push_back(entryOf(panel, "QLabel", panel.Caption()));
  out.push_back(entryOf(*form.ReturnSpeed(), "QToolButton", "", &panel));
  out.push_back(entryOf(*form.ReturnButton(), "QPushButton", form.ReturnButton()->Caption()));
  // The pane, where its row placed it; one never placed lies where the
  // desktop's toolkit puts a widget nobody placed.
  WidgetEntry pane{"RichEdit", "kavenor::TheoryPane", form.PaneGeometry(),
                   PanePlainText(*form.RichEdit())};
  if (pane.geometry.Empty()) pane.geometry = {0, 0, 100, 30};
  pane.pane = true;
  pane.runs = form.RichEdit()->Runs();
  out.push_back(std::move(pane));
  for (const auto& control : form.Controls()) {
    const Control& c = *control;
    if (&c == form.Panel() || &c == form.ReturnSpeed() || &c == form.ReturnButton()) continue;
    switch (c.GetKind()) {
      case Control::Kind::PushButton:
      case Control::Kind::SpeedButton: out.push_back(entryOf(c, "QPushButton", c.Caption())); break;
      case Control::Kind::CheckBox: out.push_back(entryOf(c, "QCheckBox", c.Caption())); break;
      case Control::Kind::RadioGroup:
        out.push_back(entryOf(c, "kavenor::RadioGroupBox", ""));
        addRadioItems(static_cast<const RadioGroup&>(c), lineHeight, out);
        break;
      case Control::Kind::ScrollBar: out.push_back(entryOf(c, "QScrollBar", "")); break;
      case Control::Kind::Label: out.push_back(entryOf(c, "QLabel", c.Caption())); break;
      case Control::Kind::Picture: out.push_back(entryOf(c, "QWidget", "")); break;
    }
  }
  return out;
}

std::string JsonString(std::string_view text) {
  std::string out;
  appendQuoted(out, text);
  return out;
}

std::string WidgetsJson(const std::vector<WidgetEntry>& widgets) {
  std::string out = "[\n";
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    const WidgetEntry& w = widgets[i];
    out += "    ";
    ObjectWriter o(out, 1);
    o.Add("class", w.className);
    o.Add("enabled", w.enabled);
    o.Add("h", w.geometry.height);
    o.Add("name", w.name);
    if (w.pane) {
      o.Add("plain", w.text);
      o.Key("runs");
      appendRuns(out, w.runs, 2);
    }
    o.Add("text", w.text);
    o.Add("visible", w.visible);
    o.Add("w", w.geometry.width);
    o.Add("x", w.geometry.x);
    o.Add("y", w.geometry.y);
    o.End();
    out += i + 1 < widgets.size() ? ",\n" : "\n";
  }
  out += "]\n";
  return out;
}

}  // namespace kavenor
