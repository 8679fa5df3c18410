// What a window shows of its controls, taken from the forms as the snapshot
// tool and the browser's page take it: the entries of the menu and of a
// lesson, and the JSON text they are written as.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/LayoutMetrics.h"
#include "core/TowerData.h"
#include "course/Lessons.h"
#include "course/WindowWidgets.h"

namespace kavenor {
namespace {

// Labels measured as a face would: 6 pixels a character, 13 a line.
class FixedMetrics : public ControlMetrics {
 public:
  // Width is 6 for each byte of the text, so a UTF-8 character of several bytes counts several
  // times; the height is always 13. A 34-byte caption measures 204 by 13, as the LabelFig case
  // expects.
  Point LabelSize(const std::string& text) override {
    return {6 * static_cast<int>(text.size()), 13};
  }
};

// Each test gets the computed layout and these metrics before any form is made. TearDown clears
// the pointer because the metrics die with the fixture.
class WindowWidgets : public ::testing::Test {
 protected:
  // The menu's layout as the course computes it, so that a pane is placed
  // where the program places it.
  void SetUp() override {
    SetLayout(ComputeLayout(kFormWidth, kFormHeight, 32).metrics);
    SetControlMetrics(&metrics);
  }
  void TearDown() override { SetControlMetrics(nullptr); }

  // Makes the named lesson's form through its entry and ends its composition before handing it
  // out. The name must be a known lesson, since the entry found is not checked for null.
  std::unique_ptr<LessonForm> lesson(const char* window) {
    const LessonEntry* entry = FindLesson(window);
    auto form = entry->make(*entry);
    form->EndComposition();
    return form;
  }
  // Returns the first entry with that name. On a miss it records a failure and returns a
  // default-made static entry, so the caller's checks fail instead of crashing.
  static const WidgetEntry& named(const std::vector<WidgetEntry>& widgets, const std::string& name) {
    for (const WidgetEntry& w : widgets)
      if (w.name == name) return w;
    static const WidgetEntry none;
    ADD_FAILURE() << "no widget " << name;
    return none;
  }
  static std::vector<std::string> names(const std::vector<WidgetEntry>& widgets) {
    std::vector<std::string> out;
    for (const WidgetEntry& w : widgets) out.push_back(w.name);
    return out;
  }

  // Lives as long as the fixture; SetUp hands its address to SetControlMetrics.
  FixedMetrics metrics;
};

TEST_F(WindowWidgets, TheMenuHoldsItsWidgetsInTheDesktopsOrderWithTheTowerAndItsCaption) {
  MenuForm menu(Lessons());
  const std::vector<WidgetEntry> widgets = MenuWidgets(menu);
  // Expected order: the panel and its two glyph buttons, then the lessons by number from 1 to
  // kLessonCount, then the picture, the End button, the memo and the tower's caption.
  std::vector<std::string> expected = {"Panel", "SpeedButtonEinde", "SpeedButtonHelp"};
  for (int n = 1; n <= kLessonCount; ++n) expected.push_back("ButtonLesson" + std::to_string(n));
  for (const char* name : {"Image", "BitBtnEinde", "MemoMain", "LabelFig"}) expected.push_back(name);
  EXPECT_EQ(names(widgets), expected);

  const struct {
    const char* name;
    const char* className;
    Rect geometry;
    const char* text;
    bool enabled;
  } cases[] = {
      {"Panel", "QLabel", {0, 0, kClientWidth, 32}, "KAVENOR", true},
      // On the panel, in the window's coordinates; no text of their own.
      {"SpeedButtonEinde", "QToolButton", {kClientWidth - 32, 4, 22, 22}, "", true},
      {"ButtonLesson34", "QPushButton", {651, 414, 95, 28}, "CPT", true},
      // The picture is disabled so that clicks pass it by.
      {"Image", "QWidget", {111, 100, kTowerWidth, kTowerHeight}, "", false},
      {"BitBtnEinde", "QPushButton", {10, 476, 95, 28}, "End", true},
      {"MemoMain", "QPlainTextEdit", menu.MemoGeometry(), kWelcome, true},
      // 34 characters measured 6 pixels each, a quarter of the spare width
      // in, 5 pixels above the tower's foot.
      {"LabelFig", "QLabel", {(kFormWidth - 204) / 4, 100 + kTowerHeight - 13 - 5, 204, 13},
       kTowerCaption, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A name missing from the list fails here through named, and the checks below then compare
    // against an empty entry.
    const WidgetEntry& w = named(widgets, c.name);
    EXPECT_EQ(w.className, c.className);
    EXPECT_EQ(w.geometry, c.geometry);
    EXPECT_EQ(w.text, c.text);
    EXPECT_TRUE(w.visible);
    EXPECT_EQ(w.enabled, c.enabled);
    // None of these menu entries is marked as a pane.
    EXPECT_FALSE(w.pane);
  }
}

TEST_F(WindowWidgets, ALessonHoldsTheFrameThePaneThenItsOwnControlsWithTheRadioItems) {
  const auto form = lesson("FH41");
  form->Open();
  const std::vector<WidgetEntry> widgets = LessonWidgets(*form, 12);
  // The frame comes first (panel, its glyph button, the return button), then the theory pane, then
  // the lesson's own controls, each radio group followed by its items numbered from 0.
  EXPECT_EQ(names(widgets), (std::vector<std::string>{"Panel", "ReturnSpeed", "ReturnButton", "RichEdit",
                                                       "RadioGroup1", "RadioGroup1Item0",
                                                       "RadioGroup1Item1", "RadioGroup1Item2"}))
      << "FH41's group has three items";
  const WidgetEntry& group = named(widgets, "RadioGroup1");
  EXPECT_EQ(group.className, "kavenor::RadioGroupBox");
  EXPECT_EQ(group.text, "");
  // The items share the height below one line of the caption (12 pixels)
  // down to 3 above the bottom.
  const int row = (group.geometry.height - 3 - 12) / 3;
  // For a group 90 pixels high, the row is (90 - 3 - 12) / 3 = 25: the items start at y+12, y+37
  // and y+62, are inset 8 from the left and are 12 narrower. Integer division leaves any spare
  // pixels below the last item.
  for (int i = 0; i < 3; ++i) {
    const WidgetEntry& item = named(widgets, "RadioGroup1Item" + std::to_string(i));
    EXPECT_EQ(item.className, "QRadioButton");
    EXPECT_EQ(item.geometry, (Rect{group.geometry.x + 8, group.geometry.y + 12 + i * row,
                                   group.geometry.width - 12, row}));
  }
  const WidgetEntry& pane = named(widgets, "RichEdit");
  EXPECT_TRUE(pane.pane);
  EXPECT_EQ(pane.className, "kavenor::TheoryPane");
  // The pane's entry mirrors the form: its geometry is PaneGeometry, its text is the plain text of
  // the rich edit, and its runs are the rich edit's own.
  EXPECT_EQ(pane.geometry, form->PaneGeometry());
  EXPECT_EQ(pane.text, PanePlainText(*form->RichEdit()));
  EXPECT_EQ(pane.runs, form->RichEdit()->Runs());
  // Without this, equal runs could be two empty lists and prove nothing.
  EXPECT_FALSE(pane.runs.empty());
}

TEST_F(WindowWidgets, AControlSharesItsParentsStateAndKeepsItsOwn) {
  const auto form = lesson("FH41");
  form->Open();
  // ReturnSpeed, on the panel, comes out disabled with it but stays visible, while ReturnButton
  // keeps its own enabled state.
  form->Panel()->SetEnabled(false);
  // The group is found by name among the form's controls; hiding it must hide its items too.
  for (const auto& c : form->Controls())
    if (c->Name() == "RadioGroup1") c->SetVisible(false);
  const std::vector<WidgetEntry> widgets = LessonWidgets(*form, 12);
  EXPECT_FALSE(named(widgets, "Panel").enabled);
  EXPECT_FALSE(named(widgets, "ReturnSpeed").enabled);
  EXPECT_TRUE(named(widgets, "ReturnSpeed").visible);
  EXPECT_TRUE(named(widgets, "ReturnButton").enabled);
  for (const char* name : {"RadioGroup1", "RadioGroup1Item0", "RadioGroup1Item2"}) {
    EXPECT_FALSE(named(widgets, name).visible) << name;
    // Hidden items keep their enabled state: visibility and enabling are taken from the parent
    // separately.
    EXPECT_TRUE(named(widgets, name).enabled) << name;
  }
}

TEST_F(WindowWidgets, APaneHandsOutItsTextPlainly) {
  TheoryText text;
  text.ResetPaneStyle();
  // The no-break space comes out as a plain space, each appended line ends with a newline, and the
  // gamma stays as UTF-8.
  text.AppendLine("a\u00A0b");
  text.AppendLine("\u03B3w");
  text.HomeCaret();
  EXPECT_EQ(PanePlainText(text), "a b\n\u03B3w\n");
}

// Keys are written in alphabetical order, each level indented four more spaces. An empty list is
// "[", a newline, "]" and a closing newline.
TEST(WindowWidgetsJson, IsWrittenAsTheSnapshotToolWritesIt) {
  const struct {
    const char* what;
    std::vector<WidgetEntry> widgets;
    const char* json;
  } cases[] = {
      {"nothing", {}, "[\n]\n"},
      {"a button",
       {{"ButtonShake", "QPushButton", {1, 2, 30, 40}, "Shake", true, false}},
       "[\n"
       "    {\n"
       "        \"class\": \"QPushButton\",\n"
       "        \"enabled\": false,\n"
       "        \"h\": 40,\n"
       "        \"name\": \"ButtonShake\",\n"
       "        \"text\": \"Shake\",\n"
       "        \"visible\": true,\n"
       "        \"w\": 30,\n"
       "        \"x\": 1,\n"
       "        \"y\": 2\n"
       "    }\n"
       "]\n"},
      {"escapes and UTF-8 as they are",
       {{"L", "QLabel", {-3, 0, 0, 0}, "\"q\" \\ \t\n\r\b\f\x01 \x7f \u03B3/\u2190", false, true}},
       "[\n"
       "    {\n"
       "        \"class\": \"QLabel\",\n"
       "        \"enabled\": true,\n"
       "        \"h\": 0,\n"
       "        \"name\": \"L\",\n"
       "        \"text\": \"\\\"q\\\" \\\\ \\t\\n\\r\\b\\f\\u0001 \x7f \u03B3/\u2190\",\n"
       "        \"visible\": false,\n"
       "        \"w\": 0,\n"
       "        \"x\": -3,\n"
       "        \"y\": 0\n"
       "    }\n"
       "]\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(WidgetsJson(c.widgets), c.json) << c.what;

  // An entry marked as a pane also gets "plain" and "runs" keys; with this text both "plain" and
  // "text" hold "ab\nc".
  WidgetEntry pane{"RichEdit", "kavenor::TheoryPane", {408, 45, 332, 401}, "ab\nc"};
  pane.pane = true;
  // Each run is start, length, family, size, italic and underline, written with its keys sorted
  // inside its own braces.
  pane.runs = {{0, 2, "MS Sans Serif", 8, false, false}, {3, 1, "Symbol", 10, true, true}};
  // A copy with text and runs cleared still writes both keys: an empty plain string and a runs
  // list whose brackets sit on their own lines.
  WidgetEntry empty = pane;
  empty.text.clear();
  empty.runs.clear();
  EXPECT_EQ(WidgetsJson({pane, empty}),
            "[\n"
            "    {\n"
            "        \"class\": \"kavenor::TheoryPane\",\n"
            "        \"enabled\": true,\n"
            "        \"h\": 401,\n"
            "        \"name\": \"RichEdit\",\n"
            "        \"plain\": \"ab\\nc\",\n"
            "        \"runs\": [\n"
            "            {\n"
            "                \"family\": \"MS Sans Serif\",\n"
            "                \"italic\": false,\n"
            "                \"length\": 2,\n"
            "                \"size\": 8,\n"
            "                \"start\": 0,\n"
            "                \"underline\": false\n"
            "            },\n"
            "            {\n"
            "                \"family\": \"Symbol\",\n"
            "                \"italic\": true,\n"
            "                \"length\": 1,\n"
            "                \"size\": 10,\n"
            "                \"start\": 3,\n"
            "                \"underline\": true\n"
            "            }\n"
            "        ],\n"
            "        \"text\": \"ab\\nc\",\n"
            "        \"visible\": true,\n"
            "        \"w\": 332,\n"
            "        \"x\": 408,\n"
            "        \"y\": 45\n"
            "    },\n"
            "    {\n"
            "        \"class\": \"kavenor::TheoryPane\",\n"
            "        \"enabled\": true,\n"
            "        \"h\": 401,\n"
            "        \"name\": \"RichEdit\",\n"
            "        \"plain\": \"\",\n"
            "        \"runs\": [\n"
            "        ],\n"
            "        \"text\": \"\",\n"
            "        \"visible\": true,\n"
            "        \"w\": 332,\n"
            "        \"x\": 408,\n"
            "        \"y\": 45\n"
            "    }\n"
            "]\n");
}

}  // namespace
}  // namespace kavenor
