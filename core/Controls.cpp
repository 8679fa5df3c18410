/*
 * Implements rectangle intersection and union and the setters of the controls. Each setter
 * compares the new value with the stored one and returns early when nothing changed, so the face's
 * watcher (Changed) runs only on a real change. The entry points for a person's input (Click,
 * Clicked, ClickItem) set the state through those setters and then run the lesson's handler.
 * Labels are sized through one process-wide ControlMetrics.
 */
#include "core/Controls.h"

#include <algorithm>

namespace kavenor {

Rect Rect::Intersected(const Rect& other) const {
  const int l = std::max(x, other.x), t = std::max(y, other.y);
  const int r = std::min(Right(), other.Right()), b = std::min(Bottom(), other.Bottom());
  // Rectangles that only touch give an empty result, for example {0,0,10,10} with {10,0,5,5} gives
  // r = l = 10.
  if (r <= l || b <= t) return {};
  return {l, t, r - l, b - t};
}

Rect Rect::United(const Rect& other) const {
  // An empty side is skipped, so a default {0,0,0,0} does not stretch the union to the origin.
  if (other.Empty()) return *this;
  if (Empty()) return other;
  const int l = std::min(x, other.x), t = std::min(y, other.y);
  const int r = std::max(Right(), other.Right()), b = std::max(Bottom(), other.Bottom());
  return {l, t, r - l, b - t};
}

Control::Control(Kind kind, std::string name, std::string caption)
    : kind_(kind), name_(std::move(name)), caption_(std::move(caption)) {}

void Control::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Changed();
}

void Control::SetGeometry(int x, int y, int width, int height) {
  // Negative sizes clamp to 0 before the comparison, so a repeated negative size does not notify
  // twice.
  const Rect geometry{x, y, std::max(0, width), std::max(0, height)};
  if (geometry_ == geometry) return;
  geometry_ = geometry;
  Changed();
}

void Control::Move(int x, int y) { SetGeometry(x, y, geometry_.width, geometry_.height); }

void Control::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Changed();
}

void Control::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Changed();
}

void Control::SetAccessibleName(std::string name) {
  if (accessibleName_ == name) return;
  accessibleName_ = std::move(name);
  Changed();
}

void Control::SetAccessibleDescription(std::string description) {
  if (accessibleDescription_ == description) return;
  accessibleDescription_ = std::move(description);
  Changed();
}

void Button::Click() {
  if (click_) click_();
}

void CheckBox::SetChecked(bool checked) {
  if (checked_ == checked) return;
  checked_ = checked;
  Changed();
}

// The toggle goes through Clicked, so the mark changes before the handler runs.
void CheckBox::Click() { Clicked(!checked_); }

void CheckBox::Clicked(bool checked) {
  SetChecked(checked);
  if (click_) click_();
}

RadioGroup::RadioGroup(std::string name, std::string caption, std::vector<std::string> items,
                       Rgb color)
    : Control(Kind::RadioGroup, std::move(name), std::move(caption)),
      items_(std::move(items)),
      color_(color) {}

void RadioGroup::SetItemIndex(int index) {
  // With three items, 7 clamps to 2 and -5 clamps to -1; with no items both bounds are -1.
  index = std::clamp(index, -1, Count() - 1);
  if (itemIndex_ == index) return;
  itemIndex_ = index;
  Changed();
}

void RadioGroup::ClickItem(int index) {
  // Clicks outside the items are ignored. Clicking the selected item still runs the handler even
  // though SetItemIndex changes nothing.
  if (index < 0 || index >= Count()) return;
  SetItemIndex(index);
  if (click_) click_();
}

void ScrollBar::SetRange(int minimum, int maximum) {
  minimum_ = minimum;
  // A maximum below the minimum is raised to it. Changed runs even when the range is the same.
  maximum_ = std::max(minimum, maximum);
  Changed();
  // This re-clamps the thumb into the new range, for example position 50 with range 0..20 moves to
  // 20 and runs the change handler.
  SetPosition(position_);
}

void ScrollBar::SetPosition(int position) {
  position = std::clamp(position, minimum_, maximum_);
  if (position_ == position) return;
  position_ = position;
  Changed();
  // The watcher is told first, then the lesson's handler runs.
  if (change_) change_();
}

namespace {
// Not owned; null until the face installs its metrics.
ControlMetrics* controlMetrics = nullptr;
}  // namespace

void SetControlMetrics(ControlMetrics* metrics) { controlMetrics = metrics; }

void Label::AdjustSize() {
  // Without metrics, the label shrinks to 0 x 0 but stays where it is.
  const Point size = controlMetrics ? controlMetrics->LabelSize(Caption()) : Point{};
  SetGeometry(X(), Y(), size.x, size.y);
}

}  // namespace kavenor
