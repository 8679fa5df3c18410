// The controls the snapshot tool writes (--widgets) come from the forms
// (course/WindowWidgets.h), as the browser's page takes them: here they are
// held against the desktop's own widgets, read from the toolkit as the tool
// once read them, at every moment of the course, in every window, and after
// steps that change the controls. The text written must be the same, byte
// for byte.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "course/Lessons.h"
#include "course/WindowWidgets.h"
#include "desktop/Course.h"
#include "desktop/LessonWindow.h"
#include "desktop/MainKavenor.h"
#include "desktop/Steps.h"
#include "desktop/TheoryPane.h"

namespace kavenor {
namespace {

// Reads the text by widget kind; any other kind of widget gives an empty string.
QString textOf(QWidget* w) {
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
  if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
  return {};
}

// Every named widget of the window as the toolkit has it.
QByteArray toolkitDump(QWidget* window) {
  // Unnamed widgets and the toolkit's own "qt_" children are left out; each position is mapped
  // into the window's coordinates, so nested controls have window-relative x and y.
  QJsonArray out;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
    const QPoint at = w->mapTo(window, QPoint(0, 0));
    QJsonObject o{{"name", w->objectName()},
                  {"class", QString::fromLatin1(w->metaObject()->className())},
                  {"x", at.x()},
                  {"y", at.y()},
                  {"w", w->width()},
                  {"h", w->height()},
                  {"text", textOf(w)},
                  {"visible", w->isVisibleTo(window)},
                  {"enabled", w->isEnabled()}};
    // A theory pane also writes its plain text and every styled run, so the comparison covers its
    // styling too.
    if (auto* pane = qobject_cast<TheoryPane*>(w)) {
      o.insert("plain", pane->toPlainText());
      QJsonArray runs;
      for (const TheoryPane::Run& r : pane->Runs())
        runs.append(QJsonObject{{"start", r.start},
                                {"length", r.length},
                                {"family", r.family},
                                {"size", r.size},
                                {"italic", r.italic},
                                {"underline", r.underline}});
      o.insert("runs", runs);
    }
    out.append(o);
  }
  // Compared byte for byte, so WidgetsJson must match QJsonDocument's indented output, including
  // its alphabetical key order.
  return QJsonDocument(out).toJson();
}

// The menu is described from its own form; a lesson window is described from its form, with the
// line height measured from the window's font.
QByteArray formDump(Course& course, const QString& window) {
  if (window == QLatin1String("FMainKavenor"))
    return QByteArray::fromStdString(WidgetsJson(MenuWidgets(course.Menu().Form())));
  LessonWindow* lesson = course.Find(window);
  return QByteArray::fromStdString(
      WidgetsJson(LessonWidgets(lesson->Form(), QFontMetrics(lesson->font()).height())));
}

// Picks the same window that formDump described, so both dumps cover one window.
QWidget* target(Course& course, const QString& window) {
  if (window == QLatin1String("FMainKavenor")) return &course.Menu();
  return course.Find(window);
}

// Compared as std::string, so a mismatch prints both texts.
void expectSame(Course& course, const QString& window) {
  const QByteArray fromForms = formDump(course, window);
  const QByteArray fromToolkit = toolkitDump(target(course, window));
  EXPECT_EQ(fromForms.toStdString(), fromToolkit.toStdString());
}

// The picture name is the window name plus ".png". The empty check is needed because splitting an
// empty string would give one empty step to parse.
Moment moment(const QString& window, const QString& steps) {
  Moment m{window + QStringLiteral(".png"), window, {}};
  if (!steps.isEmpty())
    for (const QString& step : steps.split(QLatin1Char(','))) m.steps.push_back(ParseStep(step));
  return m;
}

// One course runs every moment in turn, so each one starts from the state the last one left; there
// must be more moments than the 36 lessons.
TEST(WindowWidgets, AreTheDesktopsWidgetsAtEveryMomentOfTheCourse) {
  Course course;
  const std::vector<Moment> moments = Moments();
  ASSERT_GT(moments.size(), 36u);
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.picture.toStdString());
    RunMoment(course, m);
    expectSame(course, m.window);
  }
}

// Hand-picked steps that change controls: clicks, check boxes, ticks, exposes, leaving and
// reopening, and a scrollbar setting.
TEST(WindowWidgets, AreTheDesktopsWidgetsInEveryWindowAndAfterStepsThatChangeThem) {
  Course course;
  std::vector<Moment> cases = {moment("FMainKavenor", ""),
                               moment("FMainKavenor", "click:ButtonLesson3"),
                               moment("FH51", "check:CheckBox=1"),
                               moment("FH51", "check:CheckBox=1,tick:30,check:CheckBox=0"),
                               moment("FH31", "tick:3,expose,menu,open"),
                               moment("FH31", "menu"),
                               moment("FH76", "set:ScrollbarRotation=40,tick:20")};
  // Each lesson is also opened as it is, with no steps.
  for (const LessonEntry& e : Lessons()) cases.push_back(moment(QString::fromLatin1(e.window), ""));
  // Every item of each radio group.
  const struct {
    const char* window;
    int items;
  } groups[] = {{"FH41", 3}, {"FH42", 2}, {"FH43", 2}};
  for (const auto& g : groups)
    for (int item = 0; item < g.items; ++item)
      cases.push_back(moment(QString::fromLatin1(g.window),
                             QStringLiteral("select:RadioGroup1=%1,tick:10").arg(item)));
  for (const Moment& m : cases) {
    SCOPED_TRACE((m.window + QLatin1Char(' ') + m.picture).toStdString());
    // A step that cannot be carried out is recorded as a failure, and that case's comparison is
    // skipped, so the remaining cases still run.
    try {
      RunMoment(course, m);
    } catch (const StepFailure& failure) {
      ADD_FAILURE() << failure.message.toStdString();
      continue;
    }
    expectSame(course, m.window);
  }
}

}  // namespace
}  // namespace kavenor
