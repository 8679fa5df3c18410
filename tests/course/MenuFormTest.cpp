// The main menu without a face: where its controls are, what its buttons ask,
// and what the answers do.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/MenuForm.h"
#include "course/Lessons.h"

namespace kavenor {
namespace {

// A face that keeps each question's answer for the test to give.
class AskedFace : public MenuFace {
 public:
  void ShowHelp(const std::string& text, std::function<void()> done) override {
    asked.push_back(text);
    closeHelp = std::move(done);
  }
  void AskExit(const std::string& question, std::function<void(bool)> answered) override {
    asked.push_back(question);
    answer = std::move(answered);
  }
  std::vector<std::string> asked;
  std::function<void()> closeHelp;
  std::function<void(bool)> answer;
};

TEST(MenuForm, ItsCreationSetsTheLayoutAndPlacesTheControls) {
  MenuForm menu(Lessons());
  EXPECT_EQ(Layout(), menu.Rules().metrics);
  EXPECT_EQ(Layout().AreaLeft, 10);
  EXPECT_EQ(menu.Panel()->Caption(), "KAVENOR");
  const int panelWidth = menu.Panel()->Width();
  EXPECT_EQ(panelWidth, kClientWidth);
  EXPECT_EQ(menu.Panel()->Geometry(), (Rect{0, 0, panelWidth, 32}));
  EXPECT_EQ(menu.SpeedButtonEinde()->Geometry(), (Rect{panelWidth - 32, 4, 22, 22}));
  EXPECT_EQ(menu.SpeedButtonHelp()->Geometry(), (Rect{panelWidth - 72, 4, 22, 22}));
  EXPECT_EQ(menu.MemoGeometry(), (Rect{10, 45, 232, 98}));
  EXPECT_EQ(menu.BitBtnEinde()->Geometry(), (Rect{10, 476, 95, 28}));
  EXPECT_EQ(menu.SpeedButtonEinde()->ToolTip(), "Exit Program");
  EXPECT_EQ(menu.SpeedButtonHelp()->ToolTip(), "Help");
  EXPECT_EQ(menu.BitBtnEinde()->Caption(), "End");
  EXPECT_EQ(menu.BitBtnEinde()->ToolTip(), "Exit Program");
  // What a screen reader says of the glyphs and the End button.
  EXPECT_EQ(menu.SpeedButtonEinde()->AccessibleName(), "Exit program");
  EXPECT_EQ(menu.SpeedButtonHelp()->AccessibleName(), "Help");
  EXPECT_EQ(menu.BitBtnEinde()->AccessibleDescription(), "Exit program");

  const int lefts[3] = {441, 546, 651};
  for (int n = 1; n <= kLessonCount; ++n) {
    const Button& b = *menu.ButtonLesson(n);
    EXPECT_EQ(b.Name(), "ButtonLesson" + std::to_string(n));
    EXPECT_EQ(b.Caption(), Lessons()[n - 1].button) << n;
    EXPECT_EQ(b.AccessibleName(), Lessons()[n - 1].caption) << n;
    const int column = (n - 1) / 12, row = (n - 1) % 12;
    EXPECT_EQ(b.Geometry(), (Rect{lefts[column], 45 + 41 * row, 95, 28})) << n;
  }
  EXPECT_EQ(menu.ButtonLesson(36)->Geometry().Bottom(), 524);
  EXPECT_EQ(menu.ButtonLesson(36)->Geometry().Right(), 746);
}

TEST(MenuForm, ButtonsOpenLessonsAndAskTheirQuestions) {
  MenuForm menu(Lessons());
  std::vector<int> opened;
  int exits = 0, answers = 0;
  menu.OnLessonButton([&](int n) { opened.push_back(n); });
  menu.OnExit([&] { ++exits; });
  menu.OnAnswered([&] { ++answers; });

  menu.ButtonLesson(20)->Click();
  menu.BitBtnEinde()->Click();  // no face: nothing is asked, nothing ends
  EXPECT_EQ(opened, std::vector<int>{20});
  EXPECT_EQ(exits + answers, 0);

  AskedFace face;
  menu.SetFace(&face);
  menu.SpeedButtonHelp()->Click();
  ASSERT_EQ(face.asked.size(), 1u);
  EXPECT_EQ(face.asked[0], kHelpText);
  EXPECT_EQ(answers, 0);  // until the help is closed
  face.closeHelp();
  EXPECT_EQ(answers, 1);

  // No, then Yes; the panel's exit button asks as End does.
  for (Button* ask : {menu.BitBtnEinde(), menu.SpeedButtonEinde()}) {
    ask->Click();
    EXPECT_EQ(face.asked.back(), kExitQuestion);
    face.answer(false);
    EXPECT_EQ(exits, 0);
    ask->Click();
    face.answer(true);
    EXPECT_EQ(exits, 1);
    exits = 0;
  }
  EXPECT_EQ(answers, 5);
  EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace kavenor
