/*
 * Connects the browser page to the menu form and to each lesson form. Each page object first
 * declares its window. It then sends one JSON state per control, in the form's order. It registers
 * a Watch callback so that any later change to a control resends that control's state under the
 * same index. The menu is window 0 and also gets a memo, a caption label and the tower picture
 * after its controls. A lesson's window is its entry number, and the lesson resends its theory
 * pane whenever the rich edit changes. Input from the page arrives as an index and is checked
 * before it reaches the form.
 */
#include "web/WebFaces.h"

#include <cstdio>
#include <utility>

#include "core/FaceNames.h"
#include "core/LayoutMetrics.h"
#include "core/TowerData.h"
#include "course/FigureDescriptions.h"
#include "web/Json.h"
#include "web/Page.h"
#include "web/WebFonts.h"

namespace kavenor::web {

namespace {

// Maps each control kind to the element kind the page builds. The return after the switch covers a
// value outside the listed enumerators.
const char* kindName(Control::Kind kind) {
  switch (kind) {
    case Control::Kind::PushButton: return "button";
    case Control::Kind::SpeedButton: return "speed";
    case Control::Kind::CheckBox: return "check";
    case Control::Kind::RadioGroup: return "radio";
    case Control::Kind::ScrollBar: return "scroll";
    case Control::Kind::Label: return "label";
    case Control::Kind::Picture: return "picture";
  }
  return "picture";
}

// Keeps only the low 24 bits, as six lowercase hex digits: 0xFF00FF00 gives "#00ff00". Eight bytes
// hold those seven characters plus the terminator.
std::string cssColor(Rgb color) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(color & 0xFFFFFF));
  return text;
}

// The window's own font: the sans face, 8 pt, bold.
std::string windowFont() { return CssFont(kSansFamily, 8, true, false); }

}  // namespace

// Common fields come first for every control, then fields for its kind. A non-empty panelFont
// sends the control as "panel" with that font, whatever its real kind.
std::string ControlState(const Control& c, std::string_view glyph, std::string_view panelFont) {
  json::Object o;
  o.Add("kind", panelFont.empty() ? std::string_view(kindName(c.GetKind())) : "panel")
      .Add("name", c.Name())
      .Add("caption", c.Caption())
      .Add("x", c.X())
      .Add("y", c.Y())
      .Add("w", c.Width())
      .Add("h", c.Height())
      .Add("visible", c.Visible())
      .Add("enabled", c.Enabled())
      .Add("label", c.AccessibleName())
      .Add("description", c.AccessibleDescription());
  switch (c.GetKind()) {
    case Control::Kind::PushButton:
    case Control::Kind::SpeedButton: {
      const auto& b = static_cast<const Button&>(c);
      o.Add("tip", b.ToolTip());
      // A Back glyph always shows "back". Any other button shows the caller's glyph, which may be
      // empty.
      o.Add("glyph", b.GetGlyph() == Button::Glyph::Back ? std::string_view("back") : glyph);
      break;
    }
    case Control::Kind::CheckBox:
      o.Add("checked", static_cast<const CheckBox&>(c).Checked());
      break;
    case Control::Kind::RadioGroup: {
      const auto& g = static_cast<const RadioGroup&>(c);
      std::string items = "[";
      // A size above 1 means an item already follows the "[", so each item after the first gets a
      // comma first.
      for (const std::string& item : g.Items()) items += (items.size() > 1 ? "," : "") + json::Quote(item);
      // Inserted as ready-made JSON, so the list is not quoted again as a string.
      o.raw("items", items + "]");
      o.Add("color", cssColor(g.Color()));
      o.Add("index", g.ItemIndex());
      break;
    }
    case Control::Kind::ScrollBar: {
      const auto& s = static_cast<const ScrollBar&>(c);
      o.Add("min", s.Minimum()).Add("max", s.Maximum()).Add("position", s.Position());
      break;
    }
    default: break;
  }
  if (!panelFont.empty()) o.Add("font", panelFont);
  return o.Text();
}

// The menu --------------------------------------------------------------

std::vector<std::uint32_t> TowerSurface(const Rect& at) {
  // Zero is a fully transparent premultiplied pixel, so everything outside the tower stays clear.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kClientWidth) * kClientHeight, 0u);
  // Writes are clipped to the client area, but reads stay offset from `at`. A tower partly off the
  // window shows only the part that lies inside.
  const Rect shown = at.Intersected({0, 0, kClientWidth, kClientHeight});
  for (int y = shown.y; y < shown.Bottom(); ++y)
    for (int x = shown.x; x < shown.Right(); ++x) {
      // kTowerPixels holds palette indexes into kTowerColours, with kTowerStride entries per row.
      const std::uint32_t c =
          kTowerColours[kTowerPixels[(y - at.y) * kTowerStride + (x - at.x)]];
      // Premultiplied, as the surfaces are.
      const std::uint32_t a = c >> 24;
      // Scales one channel by alpha/255, rounding to nearest: channel 200 with alpha 128 gives
      // (25600 + 127) / 255 = 100.
      const auto part = [&](int shift) { return ((c >> shift & 0xFF) * a + 127) / 255 << shift; };
      // Opaque colours are stored unchanged, since scaling by 255/255 would give the same values.
      pixels[static_cast<std::size_t>(y) * kClientWidth + x] =
          a == 0xFF ? c : (a << 24 | part(16) | part(8) | part(0));
    }
  return pixels;
}

MenuPage::MenuPage(const LessonList& lessons) : form_(lessons) {
  // Declares window 0 before any of its controls are sent to it.
  page::Window(0, "FMainKavenor", "Kavenor", 0x00FF00, windowFont(), {}, kTowerCaption);
  // This list fixes the page indexes: panel 0, the two glyph buttons 1 and 2, the lesson buttons
  // from 3, and BitBtnEinde last.
  controls_ = {form_.Panel(), form_.SpeedButtonEinde(), form_.SpeedButtonHelp()};
  for (int number = 1; number <= kLessonCount; ++number)
    controls_.push_back(form_.ButtonLesson(number));
  controls_.push_back(form_.BitBtnEinde());
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    Control* c = controls_[i];
    // Help shows "help", and both End buttons show "close"; the rest show none.
    const std::string_view glyph = c == form_.SpeedButtonHelp() ? "help"
                                   : (c == form_.SpeedButtonEinde() || c == form_.BitBtnEinde())
                                       ? "close"
                                       : "";
    const int index = static_cast<int>(i);
    // The title panel's caption a point larger than the lessons'.
    const std::string panelFont = i == 0 ? CssFont(kSansFamily, 9, true, false) : "";
    // Captures the control and its computed values by copy. Calling sync now sends the first
    // state, and Watch resends it on each change.
    auto sync = [c, index, glyph, panelFont] {
      page::Control(0, index, ControlState(*c, glyph, panelFont));
    };
    sync();
    c->Watch(sync);
  }
  const Rect& memo = form_.MemoGeometry();
  // The memo takes the index just past the controls, so Click's range check never reaches it.
  page::Control(0, static_cast<int>(controls_.size()),
                json::Object()
                    .Add("kind", "memo")
                    .Add("name", "MemoMain")
                    .Add("caption", kWelcome)
                    .Add("label", kWelcomeName)
                    .Add("x", memo.x)
                    .Add("y", memo.y)
                    .Add("w", memo.width)
                    .Add("h", memo.height)
                    .Text());
  // The tower's caption on its foot, above the picture (a label of the
  // menu's own, not one of the controls the person uses).
  page::Control(0, static_cast<int>(controls_.size()) + 1, ControlState(*form_.LabelFig()));
  const std::vector<std::uint32_t> tower = TowerSurface(form_.TowerGeometry());
  const Rect& at = form_.TowerGeometry();
  // Sends the whole client-sized buffer along with the tower's rectangle as the part to draw.
  page::Surface(0, tower.data(), kClientWidth, kClientHeight, at.x, at.y, at.width, at.height);
  // The form gets this face only once the page holds everything; the destructor removes it first.
  form_.SetFace(this);
}

MenuPage::~MenuPage() {
  form_.SetFace(nullptr);
  for (Control* c : controls_) c->Watch(nullptr);
}

void MenuPage::Show(bool shown) {
  visible_ = shown;
  page::Show(0, shown);
  if (!shown) return;
  // focused_ is -1 only before the first showing. Later it keeps the last push button pressed.
  if (focused_ < 0) focused_ = static_cast<int>(controls_.size()) - 1;  // End, as at start-up
  page::Focus(0, focused_);
}

void MenuPage::Click(int control) {
  // Drops input while hidden and any index outside the controls, including the memo's and the
  // label's.
  if (!visible_ || control < 0 || control >= static_cast<int>(controls_.size())) return;
  Control* c = controls_[control];
  if (c->GetKind() != Control::Kind::PushButton && c->GetKind() != Control::Kind::SpeedButton)
    return;
  if (!c->Enabled() || !c->Visible()) return;
  // A push button takes the focus as it is pressed; a glyph never does.
  if (c->GetKind() == Control::Kind::PushButton) focused_ = control;
  static_cast<Button*>(c)->Click();
}

void MenuPage::ShowHelp(const std::string& text, std::function<void()> done) {
  // Replaces any callback still waiting, so only the latest showing is answered.
  helpDone_ = std::move(done);
  page::Help(text);
}

void MenuPage::AskExit(const std::string& question, std::function<void(bool)> answered) {
  exitAnswered_ = std::move(answered);
  page::AskExit(question);
}

void MenuPage::HelpClosed() {
  // Each showing is answered once; a second answer finds nothing to call.
  if (auto done = std::exchange(helpDone_, nullptr)) done();
}

void MenuPage::ExitAnswered(bool yes) {
  // exchange empties the slot before the call. If the callback asks again, the new answer it
  // stores is not wiped out afterwards.
  if (auto answered = std::exchange(exitAnswered_, nullptr)) answered(yes);
}

// A lesson --------------------------------------------------------------

LessonPage::LessonPage(std::unique_ptr<LessonForm> form) : form_(std::move(form)) {
  const LessonEntry& entry = form_->Entry();
  const int window = entry.number;
  // FigureDescription may return null, in which case an empty description is sent.
  const char* figure = FigureDescription(entry.window);
  page::Window(window, entry.window, entry.caption, 0xEFEFEF, windowFont(), figure ? figure : "");
  const auto& controls = form_->Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Control* c = controls[i].get();
    const int index = static_cast<int>(i);
    // Only the form's Panel is sent as a panel, at 8 pt.
    const std::string panelFont =
        c == form_->Panel() ? CssFont(kSansFamily, 8, true, false) : "";
    auto sync = [c, window, index, panelFont] {
      page::Control(window, index, ControlState(*c, {}, panelFont));
    };
    sync();
    controls[i]->Watch(sync);
  }
  // The callback captures this; the destructor removes it before the page goes away.
  form_->RichEdit()->OnChanged([this] { sendPane(); });
  sendPane();
  form_->SetFace(this);
}

LessonPage::~LessonPage() {
  form_->SetFace(nullptr);
  form_->RichEdit()->OnChanged(nullptr);
  for (const auto& c : form_->Controls()) c->Watch(nullptr);
}

void LessonPage::ShowForm() {
  visible_ = true;
  page::Show(Window(), true);
  // The showing: the ticks owed first, then real time.
  form_->Shown();
  // Focus goes to the return button only after the form has been shown.
  FocusControl(*form_->ReturnButton());
}

void LessonPage::HideForm() {
  visible_ = false;
  page::Show(Window(), false);
  form_->Hidden();
}

void LessonPage::SurfaceChanged(const Rect& copied) {
  const FormSurface& s = form_->Surface();
  // An empty surface sends nothing.
  if (s.Empty()) return;
  // Clips the copied rectangle to the surface and sends nothing if none of it remains.
  const Rect shown = copied.Intersected({0, 0, s.width, s.height});
  if (shown.Empty()) return;
  page::Surface(Window(), s.pixels.data(), s.width, s.height, shown.x, shown.y, shown.width,
                shown.height);
}

void LessonPage::FocusControl(const Control& control) {
  // Looks the control up by address. A control not in the form's list sends no focus.
  const auto& controls = form_->Controls();
  for (std::size_t i = 0; i < controls.size(); ++i)
    if (controls[i].get() == &control) page::Focus(Window(), static_cast<int>(i));
}

// Returns the control at index only if the window is shown, the index is in range, the kind
// matches, and the control is enabled and visible; otherwise null. A PushButton request also
// accepts a SpeedButton.
Control* LessonPage::control(int index, Control::Kind kind) const {
  const auto& controls = form_->Controls();
  if (!visible_ || index < 0 || index >= static_cast<int>(controls.size())) return nullptr;
  Control* c = controls[index].get();
  const bool button = kind == Control::Kind::PushButton;
  if (c->GetKind() != kind && !(button && c->GetKind() == Control::Kind::SpeedButton))
    return nullptr;
  if (!c->Enabled() || !c->Visible()) return nullptr;
  return c;
}

void LessonPage::Click(int index) {
  // A null result stays null through the cast, so dropped input clicks nothing.
  if (auto* b = static_cast<Button*>(control(index, Control::Kind::PushButton))) b->Click();
  // EndComposition runs whether or not the input reached a control.
  form_->EndComposition();
}

void LessonPage::Check(int index, bool checked) {
  if (auto* box = static_cast<CheckBox*>(control(index, Control::Kind::CheckBox)))
    box->Clicked(checked);
  form_->EndComposition();
}

void LessonPage::Select(int index, int item) {
  auto* group = static_cast<RadioGroup*>(control(index, Control::Kind::RadioGroup));
  // An item outside the group's Count is dropped.
  if (group && item >= 0 && item < group->Count()) group->ClickItem(item);
  form_->EndComposition();
}

void LessonPage::Scroll(int index, int position) {
  if (auto* bar = static_cast<ScrollBar*>(control(index, Control::Kind::ScrollBar)))
    bar->SetPosition(position);
  form_->EndComposition();
}

void LessonPage::SetHeld(bool held) {
  // The lesson tools act only while the lesson is shown.
  if (!visible_) return;
  form_->SetHeld(held);
  form_->EndComposition();
}

void LessonPage::StepHeld() {
  if (!visible_) return;
  form_->StepHeld();
  form_->EndComposition();
}

void LessonPage::Restart() {
  if (!visible_) return;
  form_->Restart();
  form_->EndComposition();
}

void LessonPage::SendTools() {
  const Rect& picture = form_->PictureRect();
  // Built as x, y, width and height in that order.
  const std::string rect = "[" + std::to_string(picture.x) + "," + std::to_string(picture.y) + "," +
                           std::to_string(picture.width) + "," + std::to_string(picture.height) +
                           "]";
  // picture is null when the drawing rectangle is empty.
  page::Tools(Window(), json::Object()
                            .Add("pausable", Animated(form_->Entry()))
                            .Add("paused", form_->Held())
                            .raw("picture", picture.Empty() ? std::string("null") : rect)
                            .Text());
}

void LessonPage::sendPane() {
  const TheoryText& t = *form_->RichEdit();
  const PaneFont& font = t.Font();
  std::string runs = "[";
  // Each run takes its bold flag from the pane's font, with family, size, italic and underline
  // from the run itself.
  for (const TheoryText::Run& r : t.Runs()) {
    if (runs.size() > 1) runs += ",";
    runs += json::Object()
                .Add("start", r.start)
                .Add("length", r.length)
                .Add("font", CssFont(r.family, r.size, font.bold, r.italic))
                .Add("underline", r.underline)
                .Text();
  }
  const Rect& g = form_->PaneGeometry();
  // The text goes out converted by ToUtf8, with the runs as ready-made JSON.
  page::Pane(Window(), json::Object()
                           .Add("x", g.x)
                           .Add("y", g.y)
                           .Add("w", g.width)
                           .Add("h", g.height)
                           .Add("font", CssFont(font.family, font.size, font.bold, false))
                           .Add("text", ToUtf8(t.Text()))
                           .raw("runs", runs + "]")
                           .Text());
}

}  // namespace kavenor::web
