// The main menu without a face: where its controls are, what its buttons ask,
// and what the answers do.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "core/MenuForm.h"
#include "course/Lessons.h"

namespace kavenor {
namespace {

// Whether `name` holds `part`, in capitals or small letters.
bool Holds(std::string name, std::string part) {
  for (std::string* text : {&name, &part})
    for (char& c : *text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name.find(part) != std::string::npos;
}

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
    EXPECT_TRUE(Holds(b.AccessibleName(), Lessons()[n - 1].caption)) << b.AccessibleName();
    EXPECT_TRUE(Holds(b.AccessibleName(), b.Caption())) << b.AccessibleName();
    const int column = (n - 1) / 12, row = (n - 1) % 12;
    EXPECT_EQ(b.Geometry(), (Rect{lefts[column], 45 + 41 * row, 95, 28})) << n;
  }
  EXPECT_EQ(menu.ButtonLesson(36)->Geometry().Bottom(), 524);
  EXPECT_EQ(menu.ButtonLesson(36)->Geometry().Right(), 746);
}

TEST(MenuForm, LessonButtonsAreNamedByTheirTitlesAndWhatTheyShow) {
  // A reader says the lesson's title; where the button shows a shortened
  // caption, that caption comes first, so the name holds what is shown.
  const struct {
    int lesson;
    const char* name;
  } cases[] = {{1, "Porosity"},
               {3, "Vol. weight, Volumetric weight"},
               {6, "Shake, Deformation of soils"},
               {34, "CPT, Cone Penetration Test"}};
  const MenuForm menu(Lessons());
  for (const auto& c : cases) EXPECT_EQ(menu.ButtonLesson(c.lesson)->AccessibleName(), c.name);
  // The title holds the caption in other capitals: the title alone.
  EXPECT_EQ(LessonButtonName("darcy", "Darcy's law"), "Darcy's law");
  EXPECT_EQ(LessonButtonName("", "Porosity"), "Porosity");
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
