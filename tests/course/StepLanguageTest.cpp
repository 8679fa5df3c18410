/*
 * Tests the step language used by the moments. ParseStepText turns one step's text into a verb
 * with an optional object, number and answer, and throws StepError with a readable reason for any
 * text it refuses. ParseMoments reads a whole list, one moment per line, as picture, window and
 * comma-separated steps, with every step parsed by the same rules.
 */
#include <gtest/gtest.h>

#include <string>

#include "course/StepLanguage.h"

namespace kavenor {
namespace {

// Each case pairs a step's text with the parts it must parse to. Steps without an object or number
// give an empty object and 0, and only answer steps carry an Answer other than None; the largest
// int, 2147483647, still parses.
TEST(StepLanguage, EachFormOfAStepParsesToItsVerbObjectAndNumber) {
  struct Case {
    const char* text;
    Verb verb;
    const char* object;
    int number;
    Answer answer;
  };
  const Case cases[] = {
      {"tick:0", Verb::Tick, "", 0, Answer::None},
      {"tick:2147483647", Verb::Tick, "", 2147483647, Answer::None},
      {"click:ButtonShake", Verb::Click, "ButtonShake", 0, Answer::None},
      {"select:RadioGroup1=2", Verb::Select, "RadioGroup1", 2, Answer::None},
      {"check:CheckBox=1", Verb::Check, "CheckBox", 1, Answer::None},
      {"set:ScrollbarRotation=90", Verb::Set, "ScrollbarRotation", 90, Answer::None},
      {"expose", Verb::Expose, "", 0, Answer::None},
      {"menu", Verb::Menu, "", 0, Answer::None},
      {"open", Verb::Open, "", 0, Answer::None},
      {"pause", Verb::Pause, "", 0, Answer::None},
      {"resume", Verb::Resume, "", 0, Answer::None},
      {"step", Verb::StepHeld, "", 0, Answer::None},
      {"restart", Verb::Restart, "", 0, Answer::None},
      {"answer:Yes", Verb::Answer, "", 0, Answer::Yes},
      {"answer:No", Verb::Answer, "", 0, Answer::No},
      {"answer:OK", Verb::Answer, "", 0, Answer::Ok},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The parsed step keeps its text exactly as given, which is what s.text is checked against.
    const StepText s = ParseStepText(c.text);
    EXPECT_EQ(s.text, c.text);
    EXPECT_EQ(s.verb, c.verb);
    EXPECT_EQ(s.object, c.object);
    EXPECT_EQ(s.number, c.number);
    EXPECT_EQ(s.answer, c.answer);
  }
}

// A missing number, a sign, a leading space, a capital in the verb, a small letter in the answer
// or an empty object all count as an unknown step. A number past the int range and a check box set
// to anything but 0 or 1 each get their own reason.
TEST(StepLanguage, AnythingElseIsRefusedWithItsReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "unknown step \"\""},
      {"tick", "unknown step \"tick\""},
      {"tick:-1", "unknown step \"tick:-1\""},
      {"tick:+1", "unknown step \"tick:+1\""},
      {" tick:1", "unknown step \" tick:1\""},
      {"Tick:1", "unknown step \"Tick:1\""},
      {"answer:yes", "unknown step \"answer:yes\""},
      {"click:", "unknown step \"click:\""},
      {"tick:2147483648", "the number in step tick:2147483648 is too large"},
      {"tick:99999999999999999999", "the number in step tick:99999999999999999999 is too large"},
      {"check:CheckBox=2", "step check:CheckBox=2: a check box is set to 0 or 1"},
  };
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(text);
    // The call must throw StepError; if it returns, ADD_FAILURE marks the case as wrongly
    // accepted.
    try {
      ParseStepText(text);
      ADD_FAILURE() << "parsed";
    } catch (const StepError& error) {
      EXPECT_EQ(error.message, reason);
    }
  }
}

// Comment lines starting with # and blank lines give no moment. Fields are split by spaces or tabs
// with surrounding blanks ignored, and a line of only picture and window gives a moment with no
// steps.
TEST(StepLanguage, MomentsAreLinesOfPictureWindowAndSteps) {
  const std::vector<MomentText> moments = ParseMoments(
      "# a comment\n"
      "\n"
      "FH12-start.png   FH12\n"
      "  FH12-end.png\tFH12   tick:121,click:ButtonShake,tick:1150  \n"
      "menu.png FMainKavenor");
  ASSERT_EQ(moments.size(), 3u);
  EXPECT_EQ(moments[0].picture, "FH12-start.png");
  EXPECT_EQ(moments[0].window, "FH12");
  EXPECT_TRUE(moments[0].steps.empty());
  ASSERT_EQ(moments[1].steps.size(), 3u);
  EXPECT_EQ(moments[1].steps[1].object, "ButtonShake");
  EXPECT_EQ(moments[1].steps[2].number, 1150);
  EXPECT_EQ(moments[2].window, "FMainKavenor");

  // Four fields make a bad moment, and an empty step, between two commas or after the last one, is
  // refused as the unknown step "".
  const std::pair<const char*, const char*> bad[] = {
      {"a b c d", "bad moment \"a b c d\""},
      {"a b tick:1,,tick:2", "unknown step \"\""},
      {"a b tick:1,", "unknown step \"\""},
  };
  for (const auto& [list, reason] : bad) {
    SCOPED_TRACE(list);
    try {
      ParseMoments(list);
      ADD_FAILURE() << "parsed";
    } catch (const StepError& error) {
      EXPECT_EQ(error.message, reason);
    }
  }
}

}  // namespace
}  // namespace kavenor
