#pragma once
// TFMainKavenor: the desktop's face of the main menu (core/MenuForm.h): the
// window, a toolkit control for each of the menu's, the tower picture and its
// caption, and the menu's two questions as message boxes centred on the
// screen.

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "core/LessonTable.h"
#include "core/MenuForm.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace kavenor {

class PictureBox;

class TFMainKavenor : public QWidget, private MenuFace {
  Q_OBJECT

 public:
  explicit TFMainKavenor(const LessonList& lessons);
  ~TFMainKavenor() override;

  MenuForm& Form() const { return *form_; }
  // Called with the lesson number (1 .. 36) when a lesson button is clicked.
  void OnLessonButton(std::function<void(int)> handler) {
    form_->OnLessonButton(std::move(handler));
  }
  // Called when the user confirms the exit question.
  void OnExit(std::function<void()> handler) { form_->OnExit(std::move(handler)); }

  void ButtonLessonClick(int number) { form_->ButtonLessonClick(number); }
  void SpeedButtonHelpClick() { form_->SpeedButtonHelpClick(); }
  void BitBtnEindeClick() { form_->BitBtnEindeClick(); }

  QPushButton* ButtonLesson(int number) const { return lessonButtons_.at(number - 1); }
  QPushButton* BitBtnEinde() const { return bitBtnEinde_; }
  QToolButton* SpeedButtonEinde() const { return speedButtonEinde_; }
  QToolButton* SpeedButtonHelp() const { return speedButtonHelp_; }
  QLabel* LabelFig() const { return labelFig_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // MenuFace
  void ShowHelp(const std::string& text, std::function<void()> done) override;
  void AskExit(const std::string& question, std::function<void(bool yes)> answered) override;

  void SharePushButtonPalette();
  void FormCreate();
  void TakeFocusBack();

  std::unique_ptr<MenuForm> form_;
  QLabel* panel_ = nullptr;
  QToolButton* speedButtonEinde_ = nullptr;
  QToolButton* speedButtonHelp_ = nullptr;
  QPlainTextEdit* memoMain_ = nullptr;
  PictureBox* image_ = nullptr;
  QLabel* labelFig_ = nullptr;
  QPushButton* bitBtnEinde_ = nullptr;
  std::array<QPushButton*, kLessonCount> lessonButtons_{};
};

}  // namespace kavenor
