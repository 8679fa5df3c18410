/*
 * Builds the main menu's controls from the shared layout and routes their clicks to handlers set
 * from outside. The layout rules are computed first, because every place below reads them; then
 * come the panel with its two speed buttons, one push button per lesson entry, the End button and
 * the tower caption, each owned by controls_ through add(). Help and End hand a question to the
 * face and act only when its callback returns, which may be later.
 */
#include "core/MenuForm.h"

#include "core/Extended.h"
#include "core/Rounding.h"
#include "core/TowerData.h"

namespace kavenor {

const char* const kHelpText =
    "Kavenor\r\rThis is a program to show the main principles of soil mechanics.  "
    "By clicking on a button various topics will be presented, by text and graphics.\r\r";
const char* const kExitQuestion = "Are you sure you want to exit the program now?";
const char* const kTowerCaption = "The leaning tower of Pisa, in 1790";
const char* const kWelcomeName = "Welcome";
const char* const kWelcome =
    "Welcome to Kavenor, a short course on the mechanics of soils. Choose a topic on the right "
    "to see its principle at work beside a summary of the theory.";

// Folding is ASCII only, so the test ignores case just for A to Z, and an empty caption is found
// at 0, giving the title alone. With caption "Vol. weight" and title "Volumetric weight",
// "volumetric weight" does not hold "vol. weight", so the name is "Vol. weight, Volumetric
// weight".
std::string LessonButtonName(std::string_view caption, std::string_view title) {
  const auto lower = [](std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
  };
  if (lower(title).find(lower(caption)) != std::string::npos) return std::string(title);
  return std::string(caption) + ", " + std::string(title);
}

// The returned pointer stays valid while the form lives: when the vector grows it moves only the
// unique_ptr, never the control.
template <class T, class... Args>
T* MenuForm::add(Args&&... args) {
  auto control = std::make_unique<T>(std::forward<Args>(args)...);
  T* made = control.get();
  controls_.push_back(std::move(control));
  return made;
}

MenuForm::MenuForm(const LessonList& lessons) {
  // The window's size and the title panel's height as the window system
  // reports them: the outer size is fixed, so is the panel.
  rules_ = ComputeLayout(kFormWidth, kFormHeight, 32);
  const LayoutMetrics& m = rules_.metrics;
  SetLayout(m);

  panel_ = add<Label>("Panel", "KAVENOR");
  panel_->SetGeometry(0, 0, kClientWidth, m.PanelHeight);

  // On the panel: their places are in the panel's coordinates.
  speedButtonEinde_ = add<Button>(Control::Kind::SpeedButton, "SpeedButtonEinde", "");
  speedButtonEinde_->SetToolTip("Exit Program");
  speedButtonEinde_->SetAccessibleName("Exit program");
  speedButtonEinde_->SetGeometry(panel_->Width() - m.SpeedWidth - m.Margin, m.SpeedTop,
                                 m.SpeedWidth, m.SpeedHeight);
  speedButtonEinde_->OnClick([this] { BitBtnEindeClick(); });

  speedButtonHelp_ = add<Button>(Control::Kind::SpeedButton, "SpeedButtonHelp", "");
  speedButtonHelp_->SetToolTip("Help");
  speedButtonHelp_->SetAccessibleName("Help");
  speedButtonHelp_->SetGeometry(speedButtonEinde_->X() - 40, m.SpeedTop, m.SpeedWidth,
                                m.SpeedHeight);
  speedButtonHelp_->OnClick([this] { SpeedButtonHelpClick(); });

  // Three columns of twelve buttons, from the right edge inwards.
  const int lefts[3] = {m.MenuColumnX - 2 * m.ButtonWidth - 2 * m.Margin,
                        m.MenuColumnX - m.ButtonWidth - m.Margin, m.MenuColumnX};
  for (const LessonEntry& e : lessons) {
    Button* b = add<Button>(Control::Kind::PushButton, "ButtonLesson" + std::to_string(e.number),
                            e.button);
    // Columns 1 .. 3 pick their left edge from lefts; row r lies r - 1 steps of one button height
    // plus the gap below the first row's top.
    b->SetGeometry(lefts[e.column - 1],
                   rules_.FirstButtonTop + (e.row - 1) * (m.ButtonHeight + rules_.Gap),
                   m.ButtonWidth, m.ButtonHeight);
    b->SetAccessibleName(LessonButtonName(e.button, e.caption));
    // The number is copied into each handler, so every button reports its own lesson.
    const int number = e.number;
    b->OnClick([this, number] { ButtonLessonClick(number); });
    lessonButtons_[e.number - 1] = b;
  }

  // The memo takes 70% of the area's width and half its height, from the area's top left, rounded
  // to whole pixels: an area 400 wide gives 280.
  memoGeometry_ = {m.AreaLeft, m.AreaTop, nearest(Extended(m.AreaWidth) * 0.7L),
                   nearest(Extended(m.AreaHeight) * 0.5L)};

  bitBtnEinde_ = add<Button>(Control::Kind::PushButton, "BitBtnEinde", "End");
  bitBtnEinde_->SetToolTip("Exit Program");
  bitBtnEinde_->SetAccessibleDescription("Exit program");
  bitBtnEinde_->SetGeometry(m.Margin, m.FormHeight - 3 * m.ButtonHeight, m.ButtonWidth,
                            m.ButtonHeight);
  bitBtnEinde_->OnClick([this] { BitBtnEindeClick(); });

  // The tower a quarter of the spare width in from the left, its caption
  // centred alike, 5 pixels above the picture's foot.
  towerGeometry_ = {(kFormWidth - kTowerWidth) / 4, 100, kTowerWidth, kTowerHeight};
  labelFig_ = add<Label>("LabelFig", kTowerCaption);
  // The label is sized to its text before it is moved, because its place is computed from its own
  // width and height.
  labelFig_->AdjustSize();
  labelFig_->Move((kFormWidth - labelFig_->Width()) / 4,
                  towerGeometry_.Bottom() - labelFig_->Height() - 5);
}

void MenuForm::ButtonLessonClick(int number) {
  if (onLesson_) onLesson_(number);
}

void MenuForm::SpeedButtonHelpClick() {
  // Without a face nothing is shown and onAnswered_ is not called. The callback captures this, so
  // the form must outlive any question the face answers later.
  if (!face_) return;
  face_->ShowHelp(kHelpText, [this] {
    if (onAnswered_) onAnswered_();
  });
}

void MenuForm::BitBtnEindeClick() {
  if (!face_) return;
  // On Yes the exit handler runs before onAnswered_; on No only onAnswered_ runs.
  face_->AskExit(kExitQuestion, [this](bool yes) {
    if (yes && onExit_) onExit_();
    if (onAnswered_) onAnswered_();
  });
}

}  // namespace kavenor
