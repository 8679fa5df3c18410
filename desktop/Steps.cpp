/*
 * Turns parsed step texts into Steps and runs them in one window of a course. StepRunner checks
 * every step against the window's controls before any runs, opens the window as the menu does,
 * then runs the steps one at a time. Each step acts through the toolkit and lets posted events
 * settle. A zero-interval timer that also fires inside a message box's own loop answers the box or
 * records a problem. Moments loads the course's moments from a resource, and RunMoment drives one,
 * pairing each step with an answer step that follows it.
 */
#include "desktop/Steps.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QTimer>
#include <limits>

#include "desktop/Course.h"
#include "core/LessonTimer.h"
#include "desktop/LessonTools.h"

namespace kavenor {

namespace {

[[noreturn]] void fail(const QString& message) { throw StepFailure{message}; }

// Three passes let events posted while handling the earlier ones be handled as well.
void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

QString className(const QMetaObject& meta) { return QString::fromLatin1(meta.className()); }
}  // namespace

// A plain unsigned decimal number no greater than `max`.
std::optional<quint64> PlainNumber(const QString& text, quint64 max) {
  return PlainDecimal(text.toStdString(), max);
}

namespace {

Step fromText(const StepText& parsed) {
  Step s;
  s.text = QString::fromStdString(parsed.text);
  s.verb = parsed.verb;
  s.object = QString::fromStdString(parsed.object);
  s.number = parsed.number;
  // Answer::None leaves the button at NoButton.
  switch (parsed.answer) {
    case Answer::Yes: s.answer = QMessageBox::Yes; break;
    case Answer::No: s.answer = QMessageBox::No; break;
    case Answer::Ok: s.answer = QMessageBox::Ok; break;
    case Answer::None: break;
  }
  return s;
}

}  // namespace

Step ParseStep(const QString& text) {
  // ParseStepText reports errors as StepError; they are rethrown as StepFailure with the same
  // message, so callers see one error type.
  try {
    return fromText(ParseStepText(text.toStdString()));
  } catch (const StepError& error) {
    fail(QString::fromStdString(error.message));
  }
}

class StepRunner::Impl {
 public:
  Impl(Course& course, const QString& window) : course_(course) {
    // Any name other than the menu's must be a lesson the course knows, or construction throws.
    if (window == QLatin1String("FMainKavenor")) {
      target_ = &course.Menu();
    } else {
      lesson_ = course.Find(window);
      if (!lesson_) fail(QStringLiteral("unknown window %1").arg(window));
      target_ = lesson_;
    }
    // Answering Yes to the exit question ends the program; what it showed
    // last is what gets written.
    course.Menu().OnExit([this] { ended_ = true; });
  }

  // Finds each step's control and checks its number against it.
  void check(const std::vector<Step>& steps) {
    // held tracks whether the lesson would be paused at this point of the list. This checks the
    // order of pause, resume and step without running anything; restart, menu and open reset it.
    bool held = false;
    for (const Step& s : steps) {
      switch (s.verb) {
        case Verb::Pause:
          if (!lesson_ || !Animated(lesson_->Entry()))
            fail(QStringLiteral("step %1: %2 has no animation to pause")
                     .arg(s.text, target_->objectName()));
          if (held) fail(QStringLiteral("step %1: the lesson is paused already").arg(s.text));
          held = true;
          break;
        case Verb::Resume:
        case Verb::StepHeld:
          if (!held) fail(QStringLiteral("step %1 comes while the lesson is not paused").arg(s.text));
          if (s.verb == Verb::Resume) held = false;
          break;
        case Verb::Restart:
          if (!lesson_) fail(QStringLiteral("step %1: the menu is no lesson").arg(s.text));
          held = false;
          break;
        case Verb::Menu:
        case Verb::Open: held = false; break;
        case Verb::Click: control<QAbstractButton>(s); break;
        case Verb::Check: control<QCheckBox>(s); break;
        case Verb::Select: {
          // A radio group is recognised by having QRadioButton descendants, and the index must be
          // below their count: three items allow 0 to 2.
          const qsizetype items = control<QWidget>(s)->findChildren<QRadioButton*>().size();
          if (items == 0) fail(QStringLiteral("step %1: %2 is no radio group").arg(s.text, s.object));
          if (s.number >= items)
            fail(QStringLiteral("step %1: %2 has %3 items").arg(s.text, s.object).arg(items));
          break;
        }
        case Verb::Set: {
          // The value must lie within the scroll bar's range as it stands before the window is
          // opened.
          const QAbstractSlider* bar = control<QAbstractSlider>(s);
          if (s.number < bar->minimum() || s.number > bar->maximum())
            fail(QStringLiteral("step %1: %2 runs from %3 to %4")
                     .arg(s.text, s.object)
                     .arg(bar->minimum())
                     .arg(bar->maximum()));
          break;
        }
        // The remaining verbs, such as tick and expose, are not checked.
        default: break;
      }
    }
  }

  void open() {
    // A lesson is opened by its entry number; the menu window starts the course instead.
    if (lesson_)
      course_.OpenLesson(lesson_->Entry().number);
    else
      course_.Start();
    settle();
  }

  // Runs the steps in order; `answer` is the step after, when it answers a box.
  void run(const Step& step, const Step* answer) {
    if (ended_) fail(QStringLiteral("step %1 comes after the program ended").arg(step.text));
    // RunMoment hands an answer step to the step before it and skips it, so an answer that reaches
    // run alone had no box to answer.
    if (step.verb == Verb::Answer)
      fail(QStringLiteral("step %1: the step before opened no message box").arg(step.text));
    {
      // The watch lives only in this block and stops polling once act and settle return. answered_
      // and boxProblem_ are read after it is gone.
      const std::unique_ptr<QTimer> watch = watchForBox(step, answer);
      act(step);
      settle();
    }
    if (boxProblem_) fail(*boxProblem_);
    // An answer that was planned but never given means the step opened no box.
    if (answer && !answered_)
      fail(QStringLiteral("step %1: step %2 opened no message box").arg(answer->text, step.text));
  }

  QWidget* target() const { return target_; }

 private:
  template <typename T>
  T* control(const Step& s) const {
    // Searched among all descendants of the target by object name.
    T* found = target_->findChild<T*>(s.object);
    if (!found)
      fail(QStringLiteral("step %1: no %2 named %3 in %4")
               .arg(s.text, className(T::staticMetaObject), s.object, target_->objectName()));
    return found;
  }

  void needShown(const Step& s) const {
    if (!target_->isVisible())
      fail(QStringLiteral("step %1: %2 is hidden").arg(s.text, target_->objectName()));
  }

  void act(const Step& s) {
    switch (s.verb) {
      case Verb::Tick: {
        // tick:N fires the lesson's timer N times without waiting for real time; with no timer, or
        // in the menu, nothing happens.
        LessonTimer* timer = lesson_ ? lesson_->Timer() : nullptr;
        for (int i = 0; i < s.number && timer; ++i) timer->Fire();
        break;
      }
      case Verb::Click:
        needShown(s);
        control<QAbstractButton>(s)->click();
        break;
      case Verb::Check: {
        needShown(s);
        QCheckBox* box = control<QCheckBox>(s);
        // Clicks only when the state differs, so check:X=1 on a checked box does nothing, and
        // every change goes through the box's own click handling.
        if (box->isChecked() != (s.number == 1)) box->click();
        break;
      }
      case Verb::Select:
        needShown(s);
        // The index was checked against the item count before any step ran.
        control<QWidget>(s)->findChildren<QRadioButton*>()[s.number]->click();
        break;
      case Verb::Set:
        needShown(s);
        control<QAbstractSlider>(s)->setValue(s.number);
        break;
      case Verb::Expose:
        if (lesson_)
          lesson_->SystemRepaint();
        else
          target_->update();
        break;
      case Verb::Menu:
        // From a lesson that is not visible, nothing happens.
        if (lesson_ && lesson_->isVisible()) lesson_->ReturnButtonClick();
        break;
      case Verb::Open: open(); break;
      case Verb::Answer: break;
      case Verb::Pause:
      // Pause and resume trigger the same action; check made sure they alternate.
      case Verb::Resume:
        needShown(s);
        lesson_->Tools().Action(LessonTools::Pause)->trigger();
        break;
      case Verb::StepHeld:
        needShown(s);
        lesson_->Tools().Action(LessonTools::Step)->trigger();
        break;
      case Verb::Restart:
        needShown(s);
        lesson_->Tools().Action(LessonTools::Restart)->trigger();
        break;
    }
  }

  // A message box runs its own event loop until it is answered: the answer,
  // or the complaint that none was given, comes from a watch that runs inside
  // that loop for as long as the step lasts.
  std::unique_ptr<QTimer> watchForBox(const Step& step, const Step* answer) {
    answered_ = false;
    boxProblem_.reset();
    auto watch = std::make_unique<QTimer>();
    watch->setInterval(0);
    const QString stepText = step.text;
    const std::optional<Step> planned = answer ? std::optional<Step>(*answer) : std::nullopt;
    // The lambda works on copies of the step text and the planned answer. It reports back only
    // through answered_ and boxProblem_, which run reads afterwards.
    QObject::connect(watch.get(), &QTimer::timeout, watch.get(), [=, this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // With a zero interval it fires on every pass of whichever loop runs, including the box's
      // modal loop, and waits until a box is the active modal widget and shown.
      if (!box || !box->isVisible()) return;
      if (!planned) {
        boxProblem_ = QStringLiteral("step %1 opened a message box (\"%2\"): follow it with "
                                     "answer:Yes, answer:No or answer:OK")
                          .arg(stepText, box->windowTitle());
        // Closing the box with Cancel ends its loop so the step returns. The failure is thrown
        // later by run, outside any event loop.
        box->done(QMessageBox::Cancel);
      } else if (QAbstractButton* button = box->button(planned->answer)) {
        answered_ = true;
        button->click();
      } else {
        boxProblem_ = QStringLiteral("step %1: the message box opened by %2 has no such button")
                          .arg(planned->text, stepText);
        box->done(QMessageBox::Cancel);
      }
    });
    watch->start();
    return watch;
  }

  Course& course_;
  LessonWindow* lesson_ = nullptr;
  QWidget* target_ = nullptr;
  bool ended_ = false;
  bool answered_ = false;
  std::optional<QString> boxProblem_;
};

StepRunner::StepRunner(Course& course, const QString& window)
    : impl_(std::make_unique<Impl>(course, window)) {}
StepRunner::~StepRunner() = default;
void StepRunner::Check(const std::vector<Step>& steps) { impl_->check(steps); }
void StepRunner::Open() { impl_->open(); }
void StepRunner::Run(const Step& step, const Step* answer) { impl_->run(step, answer); }
QWidget* StepRunner::Target() const { return impl_->target(); }

std::vector<Moment> Moments() {
  QFile file(QStringLiteral(":/kavenor/moments"));
  if (!file.open(QIODevice::ReadOnly))
    throw StepFailure{QStringLiteral("the list of moments is missing")};
  std::vector<MomentText> parsed;
  try {
    parsed = ParseMoments(file.readAll().toStdString());
  } catch (const StepError& error) {
    throw StepFailure{QString::fromStdString(error.message)};
  }
  std::vector<Moment> list;
  for (const MomentText& m : parsed) {
    Moment moment{QString::fromStdString(m.picture), QString::fromStdString(m.window), {}};
    for (const StepText& step : m.steps) moment.steps.push_back(fromText(step));
    list.push_back(std::move(moment));
  }
  return list;
}

void RunMoment(Course& course, const Moment& moment, MomentDrawing drawing) {
  StepRunner runner(course, moment.window);
  // Checking before opening makes a bad step fail before the window changes.
  runner.Check(moment.steps);
  LessonWindow* lesson = course.Find(moment.window);
  // The destructor turns deferred drawing back off when RunMoment leaves, also when a step throws.
  struct Deferral {
    LessonWindow* lesson;
    ~Deferral() {
      if (lesson) lesson->SetDrawingDeferred(false);
    }
  } deferral{drawing == MomentDrawing::LastPicture ? lesson : nullptr};
  if (deferral.lesson) deferral.lesson->SetDrawingDeferred(true);
  runner.Open();
  for (std::size_t i = 0; i < moment.steps.size(); ++i) {
    // For example, with click:A, answer:Yes, tick:1, step 0 runs with step 1 as its answer, i
    // skips to 2, and tick runs alone.
    const Step* next = i + 1 < moment.steps.size() ? &moment.steps[i + 1] : nullptr;
    const bool answered = next && next->verb == Verb::Answer;
    runner.Run(moment.steps[i], answered ? next : nullptr);
    if (answered) ++i;
  }
}

}  // namespace kavenor
