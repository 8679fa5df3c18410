// Every moment of the gallery, and every lesson's first 400 ticks, run on the
// lesson forms alone: each lesson's steps check and run, its picture is
// drawn (its text from the glyph table, core/GlyphText.h), and in the
// browser's build every picture and every pane comes out as in the desktop's.
//
//   kavenor_course_tests --write-pictures=FILE   writes each moment's picture
//                                                 and pane as digests
//   kavenor_course_tests --agree-with=FILE       checks them against FILE

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/GlyphText.h"
#include "core/LayoutMetrics.h"
#include "core/LessonForm.h"
#include "core/LessonTimer.h"
#include "core/Random.h"
#include "course/Lessons.h"
#include "course/StepLanguage.h"

namespace kavenor {
namespace {

std::string writeTo, agreeWith;

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// FNV-1a over bytes.
struct Digest {
  std::uint64_t value = 1469598103934665603ull;
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
  }
};

std::string hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}

// The course's forms as the program makes them: the layout of the menu, the
// random numbers seeded as the gallery seeds them, every lesson in order.
struct Forms {
  Forms() {
    SetLayout(ComputeLayout(kFormWidth, kFormHeight, 32).metrics);
    LessonTimer::SetManual(true);
    SeedRandom(1);
    for (const LessonEntry& e : Lessons()) forms.push_back(e.make(e));
  }
  ~Forms() { LessonTimer::SetManual(false); }
  LessonForm& Of(const std::string& window) {
    const LessonEntry* entry = FindLesson(window.c_str());
    return *forms.at(entry->number - 1);
  }
  std::vector<std::unique_ptr<LessonForm>> forms;
};

// A form's picture and pane, as digests.
std::string Digests(const LessonForm& form) {
  Digest picture, pane;
  const FormSurface& s = form.Surface();
  picture.Add(s.pixels.data(), s.pixels.size() * sizeof s.pixels[0]);
  const std::u16string& text = form.RichEdit()->Text();
  pane.Add(text.data(), text.size() * sizeof text[0]);
  for (const CharStyle& style : form.RichEdit()->Styles()) {
    pane.Add(style.family.data(), style.family.size());
    const int flags[] = {style.size, style.italic, style.underline};
    pane.Add(flags, sizeof flags);
  }
  return hex(picture.value) + " " + hex(pane.value);
}

// A moment's picture and pane.
std::string RunMoment(const MomentText& moment) {
  Forms course;
  LessonForm& form = course.Of(moment.window);
  FormSteps steps(form);
  steps.Check(moment.steps);
  steps.Open();
  for (const StepText& step : moment.steps) steps.Run(step);
  return Digests(form);
}

// Beyond the moments, every lesson with a timer through 400 ticks after its
// opening, its picture and pane taken every 16: the states between the
// gallery's pictures, the turning circles and the falling grains among them.
constexpr int kRounds = 25, kTicksARound = 16;

std::vector<std::pair<std::string, std::string>> RunTicks(const LessonEntry& entry) {
  Forms course;
  LessonForm& form = course.Of(entry.window);
  FormSteps steps(form);
  steps.Open();
  std::vector<std::pair<std::string, std::string>> digests;
  for (int round = 1; round <= kRounds; ++round) {
    steps.Run(ParseStepText("tick:" + std::to_string(kTicksARound)));
    digests.emplace_back(std::string(entry.window) + "@" + std::to_string(round * kTicksARound),
                         Digests(form));
  }
  return digests;
}

std::vector<MomentText> LessonMoments() {
  std::vector<MomentText> lessons;
  for (MomentText& m : ParseMoments(readAll(KAVENOR_MOMENTS)))
    if (FindLesson(m.window.c_str())) lessons.push_back(std::move(m));
  return lessons;
}

TEST(Moments, EveryLessonMomentRunsOnItsFormAndAgreesWithTheDesktopBuild) {
  const std::vector<MomentText> moments = LessonMoments();
  ASSERT_GT(moments.size(), 36u);
  std::vector<std::pair<std::string, std::string>> pictures;
  for (const MomentText& m : moments) {
    SCOPED_TRACE(m.picture);
    std::string digests;
    ASSERT_NO_THROW(digests = RunMoment(m));
    pictures.emplace_back(m.picture, digests);
  }
  for (const LessonEntry& e : Lessons())
    if (e.timer.exists)
      for (auto& ticked : RunTicks(e)) pictures.push_back(std::move(ticked));

  if (!agreeWith.empty()) {
    std::map<std::string, std::string> expected;
    std::istringstream lines(readAll(agreeWith));
    std::string picture, digests;
    while (lines >> picture && std::getline(lines, digests)) expected[picture] = digests.substr(1);
    ASSERT_EQ(expected.size(), pictures.size()) << agreeWith;
    for (const auto& [name, digests] : pictures) EXPECT_EQ(digests, expected[name]) << name;
  }
  if (!writeTo.empty()) {
    std::ofstream out(writeTo);
    for (const auto& [name, digests] : pictures) out << name << ' ' << digests << '\n';
  }
}

// The same steps give the same picture: a moment depends on nothing but its
// seed and its steps.
TEST(Moments, RunTwiceTheyDrawTheSame) {
  for (const MomentText& m : LessonMoments()) {
    if (m.picture.find("-start") == std::string::npos) continue;
    SCOPED_TRACE(m.picture);
    EXPECT_EQ(RunMoment(m), RunMoment(m));
  }
}

}  // namespace
}  // namespace kavenor

int main(int argc, char** argv) {
  // The figures' text as the desktop draws it, from the glyph table.
  kavenor::InstallGlyphText();
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--write-pictures=", 0) == 0) kavenor::writeTo = arg.substr(17);
    if (arg.rfind("--agree-with=", 0) == 0) kavenor::agreeWith = arg.substr(13);
  }
  return RUN_ALL_TESTS();
}
