#pragma once
// LessonWindow: the desktop's face of a lesson form (core/LessonForm.h): a
// top-level window that makes a control of the toolkit for each of the
// form's controls and keeps it as the form says, shows the form's surface
// and theory, and passes the person's input, the window system's showings,
// hidings and exposes and the timer's ticks on to the form. It decides
// nothing about a lesson.
//
// The window keeps what the form last copied to its surface, so covering and
// uncovering it shows the last picture.

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "core/LessonForm.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace kavenor {

class LessonTimer;
class LessonTools;
class TheoryPane;

class LessonWindow;
// A lesson's form made from its row, in the window that shows it.
std::unique_ptr<LessonWindow> MakeLessonWindow(const LessonEntry& entry);

class LessonWindow : public QWidget, private FormFace {
  Q_OBJECT

 public:
  explicit LessonWindow(std::unique_ptr<LessonForm> form, QWidget* parent = nullptr);
  ~LessonWindow() override;

  LessonForm& Form() const { return *form_; }
  const LessonEntry& Entry() const { return form_->Entry(); }
  void SetNavigator(Navigator* navigator) { form_->SetNavigator(navigator); }

  // What the form does (see LessonForm), for the menu, the tools and tests.
  void Open() { form_->Open(); }
  void CatchUp() { form_->CatchUp(); }
  void SetDrawingDeferred(bool deferred) { form_->SetDrawingDeferred(deferred); }
  void ReturnButtonClick() { form_->ReturnButtonClick(); }
  void Activate() { form_->Activate(); }
  void SystemRepaint() { form_->SystemRepaint(); }
  bool PaintConnected() const { return form_->PaintConnected(); }
  bool Resting() const { return form_->Resting(); }
  LessonTimer* Timer() const { return form_->Timer(); }
  Canvas& CanvasBitmap() { return form_->CanvasBitmap(); }
  void SetHeld(bool held) { form_->SetHeld(held); }
  bool Held() const { return form_->Held(); }
  void StepHeld() { form_->StepHeld(); }
  void Restart() { form_->Restart(); }

  TheoryPane* RichEdit() const { return richEdit_; }
  QPushButton* ReturnButton() const { return returnButton_; }
  QToolButton* ReturnSpeed() const { return returnSpeed_; }
  QLabel* Panel() const { return panel_; }
  // The toolkit's control showing one of the form's controls.
  QWidget* Widget(const Control* control) const;
  template <class T>
  T* Widget(const Control* control) const {
    return qobject_cast<T*>(Widget(control));
  }
  // What the window shows of its own drawing (transparent where nothing was
  // copied yet; null before the first drawing), in window coordinates: a
  // view of the form's surface, valid until its next drawing.
  QImage Surface() const;

  // The classroom tools (see LessonTools): reached through the context menu
  // and the shortcuts it shows; unused, they change nothing.
  LessonTools& Tools() const { return *tools_; }
  // Where the window shows its own drawing: every place a figure was copied
  // to so far (empty before the first drawing), in window coordinates.
  QRect PictureRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // FormFace
  bool FormVisible() const override { return isVisible(); }
  void ShowForm() override;
  void HideForm() override { hide(); }
  void SurfaceChanged(const Rect& copied) override;
  void ToolsChanged() override;
  void FocusControl(const Control& control) override;
  void PanePlaced() override;

  void makeControl(Control& control);
  // Input delivered: a theory composition the handler left open ends.
  void delivered() { form_->EndComposition(); }

  std::unique_ptr<LessonForm> form_;
  QLabel* panel_ = nullptr;
  QToolButton* returnSpeed_ = nullptr;
  QPushButton* returnButton_ = nullptr;
  TheoryPane* richEdit_ = nullptr;
  std::unordered_map<const Control*, QWidget*> widgets_;
  std::unique_ptr<LessonTools> tools_;
  bool exposeWatched_ = false;
  // X11 only: the window was mapped and the server's Expose for the mapping
  // has not come yet; and how many exposes still to come belong to a showing
  // that was already painted.
  class MapExposeWatch;
  bool mapExposeAwaited_ = false;
  int exposesOfTheShowing_ = 0;
  // Wayland only: the compositor keeps a shown window's picture, so only the
  // first expose of a showing asks for one; those after it come with the
  // compositor's configures (the window made active, its size settled).
  bool picturesKept_ = false;
  bool showingPainted_ = false;
};

}  // namespace kavenor
