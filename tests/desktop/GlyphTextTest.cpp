// The canvas's text from the glyph table (core/GlyphText.h) against the
// toolkit's (desktop/CanvasTextQt.h): every text the course's figures write,
// in every moment of the gallery and through the lessons' first ticks, draws
// the same pixels and measures the same both ways; and the table kept with
// the sources is what its tool writes from the faces installed now.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/Canvas.h"
#include "core/GlyphText.h"
#include "core/LayoutMetrics.h"
#include "core/LessonForm.h"
#include "core/Random.h"
#include "course/Lessons.h"
#include "course/StepLanguage.h"
#include "desktop/CanvasTextQt.h"

namespace kavenor {
namespace {

using FontKey = std::tuple<std::string, int, bool, bool, bool>;
using Written = std::pair<FontKey, std::string>;

CanvasFont fontOf(const FontKey& key) {
  CanvasFont font;
  std::tie(font.Name, font.Size, font.Bold, font.Italic, font.Underline) = key;
  return font;
}

// Passes the figures' text on to the toolkit's, noting each font and text.
class Recording final : public CanvasText {
 public:
  explicit Recording(CanvasText* inner) : inner_(inner) {}
  void Draw(std::uint32_t* pixels, int width, int height, int x, int y, const CanvasFont& font,
            const CanvasBrush& brush, const std::string& text) override {
    note(font, text);
    inner_->Draw(pixels, width, height, x, y, font, brush, text);
  }
  int Width(const CanvasFont& font, const std::string& text) override {
    note(font, text);
    return inner_->Width(font, text);
  }
  int Height(const CanvasFont& font, const std::string& text) override {
    note(font, text);
    return inner_->Height(font, text);
  }
  std::set<Written> written;

 private:
  void note(const CanvasFont& f, const std::string& text) {
    written.insert({{f.Name, f.Size, f.Bold, f.Italic, f.Underline}, text});
  }
  CanvasText* inner_;
};

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every (font, text) the lessons write: each moment of the gallery run on
// the course's forms, and each lesson with a timer through its first 400
// ticks, as the moments' own test runs them.
std::set<Written> courseTexts() {
  const LayoutMetrics layout = Layout();
  SetLayout(ComputeLayout(kFormWidth, kFormHeight, 32).metrics);
  CanvasText* toolkit = CurrentCanvasText();
  Recording recording(toolkit);
  SetCanvasText(&recording);
  const auto makeForms = [] {
    SeedRandom(1);
    std::vector<std::unique_ptr<LessonForm>> forms;
    for (const LessonEntry& e : Lessons()) forms.push_back(e.make(e));
    return forms;
  };
  for (const MomentText& m : ParseMoments(readAll(KAVENOR_MOMENTS))) {
    const LessonEntry* entry = FindLesson(m.window.c_str());
    if (!entry) continue;
    auto forms = makeForms();
    FormSteps steps(*forms.at(entry->number - 1));
    steps.Open();
    for (const StepText& step : m.steps) steps.Run(step);
  }
  for (const LessonEntry& e : Lessons()) {
    if (!e.timer.exists) continue;
    auto forms = makeForms();
    FormSteps steps(*forms.at(e.number - 1));
    steps.Open();
    steps.Run(ParseStepText("tick:400"));
  }
  SetCanvasText(toolkit);
  SetLayout(layout);
  SeedRandom(1);
  return recording.written;
}

TEST(GlyphText, DrawsAndMeasuresEveryTextOfTheCourseAsTheToolkitDoes) {
  const std::set<Written> written = courseTexts();
  // The figures write in the sans face, bold and regular, and in the Symbol face.
  std::set<std::string> families;
  for (const auto& [font, text] : written) families.insert(std::get<0>(font));
  EXPECT_EQ(families, (std::set<std::string>{"MS Sans Serif", "Symbol"}));

  CanvasTextQt toolkit;
  GlyphText table;
  CanvasBrush clear, yellow;
  clear.Style = BrushStyle::Clear;
  yellow.Color = clYellow;
  for (const auto& [key, text] : written) {
    CanvasFont font = fontOf(key);
    font.Color = clRed;
    SCOPED_TRACE(std::get<0>(key) + (std::get<2>(key) ? " bold" : "") + " \"" + text + "\"");
    const int w = toolkit.Width(font, text), h = toolkit.Height(font, text);
    EXPECT_EQ(table.Width(font, text), w);
    EXPECT_EQ(table.Height(font, text), h);
    const int width = w + 20, height = h + 12;
    // Inside the bitmap, and cut at its top left and at its bottom right.
    const std::pair<int, int> places[] = {{10, 6}, {-3, -4}, {width - w / 2, height - h / 2}};
    for (const CanvasBrush& brush : {clear, yellow})
      for (const auto& [x, y] : places) {
        std::vector<std::uint32_t> a(width * height, 0xFF808080u), b = a;
        toolkit.Draw(a.data(), width, height, x, y, font, brush, text);
        table.Draw(b.data(), width, height, x, y, font, brush, text);
        EXPECT_EQ(a, b) << "at " << x << ',' << y
                        << (brush.Style == BrushStyle::Clear ? " on a clear brush" : "");
      }
  }
}

TEST(GlyphText, TheKeptTableIsWhatItsToolWritesNow) {
  const QString made = QStringLiteral(KAVENOR_BUILD_DIR "/GlyphTable.cpp");
  QFile::remove(made);
  QProcess tool;
  tool.start(QStringLiteral(KAVENOR_MAKE_GLYPHS), {made});
  ASSERT_TRUE(tool.waitForFinished(300000));
  ASSERT_EQ(tool.exitStatus(), QProcess::NormalExit);
  ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  EXPECT_TRUE(readAll(made.toStdString()) == readAll(KAVENOR_GLYPH_TABLE))
      << "core/GlyphTable.cpp is not what kavenor-make-glyphs writes from the faces "
         "installed now (" << made.toStdString()
      << "): write it again with cmake --build build --target glyph-table";
}

}  // namespace
}  // namespace kavenor
