/*
 * Builds the option window's group from the given options, with the first item selected, and shows
 * the selected item's picture through the figure function passed in.
 */
#include "lessons/consolidation/OptionWindow.h"

#include "core/LayoutMetrics.h"

namespace kavenor {

OptionWindow::OptionWindow(const LessonEntry& entry, const Options& options, Figure figure)
    : LessonForm(entry), figure_(figure) {
  const LayoutMetrics& m = Layout();
  radioGroup1_ = AddRadioGroup("RadioGroup1", options.caption, options.items, clYellow,
                               options.width, options.height);
  radioGroup1_->Move(m.FormWidth / options.leftDivisor, m.FormHeight / 2);
  radioGroup1_->SetItemIndex(0);
  radioGroup1_->OnClick([this] { FormPaint(); });
  ConnectPaint();
}

void OptionWindow::FormPaint() {
  const LayoutMetrics& m = Layout();
  // The item index and the area size are copied into the figure as they are at this repaint.
  ShowFigure([figure = figure_, item = radioGroup1_->ItemIndex(), w = m.AreaWidth,
              h = m.AreaHeight](Canvas& c) { figure(c, item, w, h); });
}

}  // namespace kavenor
