#pragma once
// The controls a lesson form has: push buttons (some with a glyph), a check
// box, a group of radio items, a scroll bar, labels and an empty picture
// control. Each holds its state (caption, place, visible, enabled, and what
// its kind adds); a face shows it as a control of its own and reports the
// person's input back (Click, ClickItem, Scroll), which runs the handler the
// lesson gave. Setting a state from code runs no handler.

#include <functional>
#include <string>
#include <vector>

#include "core/Canvas.h"
#include "core/Colors.h"

namespace kavenor {

// A rectangle of whole pixels; empty when it has no area.
struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
  int Right() const { return x + width; }    // one past the last column
  int Bottom() const { return y + height; }  // one past the last row
  Rect Intersected(const Rect& other) const;
  Rect United(const Rect& other) const;  // an empty one adds nothing
  friend bool operator==(const Rect&, const Rect&) = default;
};

class Control {
 public:
  enum class Kind { PushButton, SpeedButton, CheckBox, RadioGroup, ScrollBar, Label, Picture };

  Control(Kind kind, std::string name, std::string caption = {});
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Kind GetKind() const { return kind_; }
  const std::string& Name() const { return name_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

  const Rect& Geometry() const { return geometry_; }
  void SetGeometry(int x, int y, int width, int height);
  void Move(int x, int y);
  int X() const { return geometry_.x; }
  int Y() const { return geometry_.y; }
  int Width() const { return geometry_.width; }
  int Height() const { return geometry_.height; }

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // What a screen reader says of it where its caption says nothing (a glyph,
  // a scroll bar), and what it adds after the name; empty: nothing of its own.
  const std::string& AccessibleName() const { return accessibleName_; }
  void SetAccessibleName(std::string name);
  const std::string& AccessibleDescription() const { return accessibleDescription_; }
  void SetAccessibleDescription(std::string description);

  // The face is told after every change of the state.
  void Watch(std::function<void()> changed) { changed_ = std::move(changed); }

 protected:
  void Changed() const {
    if (changed_) changed_();
  }

 private:
  const Kind kind_;
  const std::string name_;
  std::string caption_;
  Rect geometry_;
  bool visible_ = true;
  bool enabled_ = true;
  std::string accessibleName_;
  std::string accessibleDescription_;
  std::function<void()> changed_;
};

// A push button; a speed button is a small glyph button that never takes the
// focus. Either may show the glyph "back" (the way back to the menu).
class Button : public Control {
 public:
  enum class Glyph { None, Back };
  Button(Kind kind, std::string name, std::string caption, Glyph glyph = Glyph::None)
      : Control(kind, std::move(name), std::move(caption)), glyph_(glyph) {}
  Glyph GetGlyph() const { return glyph_; }
  const std::string& ToolTip() const { return toolTip_; }
  void SetToolTip(std::string tip) { toolTip_ = std::move(tip); }

  void OnClick(std::function<void()> handler) { click_ = std::move(handler); }
  // The person clicked it.
  void Click();

 private:
  Glyph glyph_;
  std::string toolTip_;
  std::function<void()> click_;
};

class CheckBox : public Control {
 public:
  CheckBox(std::string name, std::string caption)
      : Control(Kind::CheckBox, std::move(name), std::move(caption)) {}
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  void OnClick(std::function<void()> handler) { click_ = std::move(handler); }
  // The person clicked it: the mark turns over, then the handler runs.
  void Click();
  // The person's click as the face's own box already took it: the mark is
  // `checked`, then the handler runs.
  void Clicked(bool checked);

 private:
  bool checked_ = false;
  std::function<void()> click_;
};

// A captioned box of radio items of which at most one is selected, filled
// with its colour. ItemIndex() counts from 0, -1 when none is selected;
// SetItemIndex clamps to -1 .. the last item.
class RadioGroup : public Control {
 public:
  RadioGroup(std::string name, std::string caption, std::vector<std::string> items, Rgb color);
  const std::vector<std::string>& Items() const { return items_; }
  int Count() const { return static_cast<int>(items_.size()); }
  Rgb Color() const { return color_; }
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  void OnClick(std::function<void()> handler) { click_ = std::move(handler); }
  // The person clicked item `index` (also the one already selected).
  void ClickItem(int index);

 private:
  std::vector<std::string> items_;
  Rgb color_;
  int itemIndex_ = -1;
  std::function<void()> click_;
};

// A horizontal scroll bar that takes the focus by click and by tab.
class ScrollBar : public Control {
 public:
  explicit ScrollBar(std::string name) : Control(Kind::ScrollBar, std::move(name)) {}
  int Minimum() const { return minimum_; }
  int Maximum() const { return maximum_; }
  int Position() const { return position_; }
  void SetRange(int minimum, int maximum);
  // Moves the thumb (clamped to the range); the handler runs when it moved.
  void SetPosition(int position);
  void OnChange(std::function<void()> handler) { change_ = std::move(handler); }

 private:
  int minimum_ = 0, maximum_ = 99;
  int position_ = 0;
  std::function<void()> change_;
};

// A label in the window's font; AdjustSize gives it the size of its text as
// the face measures it.
class Label : public Control {
 public:
  Label(std::string name, std::string caption)
      : Control(Kind::Label, std::move(name), std::move(caption)) {}
  void AdjustSize();
};

// How big a face shows a label's text. The face installs its own at start-up;
// until then labels measure 0 x 0.
class ControlMetrics {
 public:
  virtual ~ControlMetrics() = default;
  virtual Point LabelSize(const std::string& text) = 0;  // (width, height)
};
void SetControlMetrics(ControlMetrics* metrics);

}  // namespace kavenor
