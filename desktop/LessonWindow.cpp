#include "desktop/LessonWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QWindow>
#include <algorithm>
#include <unordered_map>
#include <xcb/xcb.h>

#include "core/LessonTimer.h"
#include "desktop/RadioGroup.h"
#include "desktop/LessonTools.h"
#include "desktop/TheoryPane.h"
#include "desktop/Widgets.h"

namespace kavenor {

// On X11 a showing arrives as two exposes: the toolkit announces one when the
// window is mapped, and the X server then sends its own Expose for the freshly
// mapped window. Both are the same showing, so the server's first Expose after
// a map is not a repaint request of its own. This filter watches the X event
// stream for that pair; it sees each event before the toolkit turns it into
// an expose.
class LessonWindow::MapExposeWatch : public QAbstractNativeEventFilter {
 public:
  static MapExposeWatch& Instance() {
    static MapExposeWatch watch;
    return watch;
  }
  void Watch(quintptr window, LessonWindow* lesson) {
    if (!installed_) {
      if (auto* dispatcher = QAbstractEventDispatcher::instance()) {
        dispatcher->installNativeEventFilter(this);
        installed_ = true;
      }
    }
    lessons_[window] = lesson;
  }
  void Forget(LessonWindow* lesson) {
    std::erase_if(lessons_, [lesson](const auto& entry) { return entry.second == lesson; });
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7F) {
      case XCB_MAP_NOTIFY: {
        const auto* map = static_cast<const xcb_map_notify_event_t*>(message);
        if (LessonWindow* lesson = find(map->window)) lesson->mapExposeAwaited_ = true;
        break;
      }
      case XCB_EXPOSE: {
        const auto* expose = static_cast<const xcb_expose_event_t*>(message);
        LessonWindow* lesson = find(expose->window);
        if (lesson && lesson->mapExposeAwaited_) {
          lesson->mapExposeAwaited_ = false;
          ++lesson->exposesOfTheShowing_;
        }
        break;
      }
      default: break;
    }
    return false;
  }

 private:
  LessonWindow* find(quintptr window) const {
    const auto it = lessons_.find(window);
    return it == lessons_.end() ? nullptr : it->second;
  }
  std::unordered_map<quintptr, LessonWindow*> lessons_;
  bool installed_ = false;
};

namespace {

// Brings a toolkit control up to what the form's control says; only what
// differs is set, so a control the person is using keeps its state.
void applyCommon(const Control& control, QWidget* widget) {
  const QRect geometry = ToQRect(control.Geometry());
  if (widget->geometry() != geometry) widget->setGeometry(geometry);
  if (widget->isEnabled() != control.Enabled()) widget->setEnabled(control.Enabled());
  // Hidden only where the form says so: a control of a hidden window is
  // shown with it.
  const bool hiddenByForm = widget->testAttribute(Qt::WA_WState_ExplicitShowHide) &&
                            widget->testAttribute(Qt::WA_WState_Hidden);
  if (hiddenByForm == control.Visible()) widget->setVisible(control.Visible());
  ShowAccessibleText(control, widget);
}

}  // namespace

std::unique_ptr<LessonWindow> MakeLessonWindow(const LessonEntry& entry) {
  return std::make_unique<LessonWindow>(entry.make(entry));
}

LessonWindow::LessonWindow(std::unique_ptr<LessonForm> form, QWidget* parent)
    : QWidget(parent), form_(std::move(form)) {
  const LessonEntry& entry = form_->Entry();
  SetUpCourseWindow(this, QString::fromLatin1(entry.window), QString::fromLatin1(entry.caption),
                    QApplication::palette().color(QPalette::Button), false);

  // The frame's controls in the order the focus goes: the panel, the Menu
  // button, the pane, then the lesson's own.
  const LayoutMetrics& m = Layout();
  panel_ = MakeTitlePanel(this, QString::fromStdString(form_->Panel()->Caption()), m.PanelHeight, 8);
  widgets_[form_->Panel()] = panel_;

  const QIcon back = StandardIcon(QStyle::SP_ArrowBack);
  const Button& menu = *form_->ReturnButton();
  returnButton_ = MakePushButton(this, QString::fromStdString(menu.Name()),
                                 QString::fromStdString(menu.Caption()));
  returnButton_->setIcon(back);
  const Rect& r = menu.Geometry();
  returnButton_->setGeometry(r.x, r.y, r.width, r.height);
  connect(returnButton_, &QPushButton::clicked, this, [this] {
    form_->ReturnButton()->Click();
    delivered();
  });
  widgets_[&menu] = returnButton_;

  const Button& speed = *form_->ReturnSpeed();
  returnSpeed_ = MakeSpeedButton(panel_, QString::fromStdString(speed.Name()));
  returnSpeed_->setIcon(back);
  returnSpeed_->setToolTip(QString::fromStdString(speed.ToolTip()));
  const Rect& s = speed.Geometry();
  returnSpeed_->setGeometry(s.x, s.y, s.width, s.height);
  connect(returnSpeed_, &QToolButton::clicked, this, [this] {
    form_->ReturnSpeed()->Click();
    delivered();
  });
  widgets_[&speed] = returnSpeed_;

  richEdit_ = new TheoryPane(this, form_->RichEdit());
  if (!form_->PaneGeometry().Empty()) PanePlaced();

  for (const std::unique_ptr<Control>& control : form_->Controls())
    if (!widgets_.contains(control.get())) makeControl(*control);
  // The frame's controls follow the form as the lesson's own do.
  form_->Panel()->Watch([this] {
    panel_->setText(QString::fromStdString(form_->Panel()->Caption()));
    applyCommon(*form_->Panel(), panel_);
  });
  form_->ReturnButton()->Watch([this] {
    returnButton_->setText(QString::fromStdString(form_->ReturnButton()->Caption()));
    applyCommon(*form_->ReturnButton(), returnButton_);
  });
  form_->ReturnSpeed()->Watch([this] { applyCommon(*form_->ReturnSpeed(), returnSpeed_); });
  applyCommon(*form_->ReturnButton(), returnButton_);
  applyCommon(*form_->ReturnSpeed(), returnSpeed_);

  tools_ = std::make_unique<LessonTools>(*this);
  form_->SetFace(this);
}

LessonWindow::~LessonWindow() {
  form_->SetFace(nullptr);
  for (const std::unique_ptr<Control>& control : form_->Controls()) control->Watch(nullptr);
  // The pane lets go of the form's theory text as it goes, so it goes while
  // the form is still there: the window's children outlive its members.
  delete richEdit_;
  richEdit_ = nullptr;
  MapExposeWatch::Instance().Forget(this);
}


void LessonWindow::makeControl(Control& control) {
  const QString name = QString::fromStdString(control.Name());
  const QString caption = QString::fromStdString(control.Caption());
  QWidget* widget = nullptr;
  std::function<void()> apply;
  switch (control.GetKind()) {
    case Control::Kind::PushButton:
    case Control::Kind::SpeedButton: {
      auto& button = static_cast<Button&>(control);
      QPushButton* made = MakePushButton(this, name, caption);
      connect(made, &QPushButton::clicked, this, [this, &button] {
        button.Click();
        delivered();
      });
      apply = [made, &button] {
        const QString text = QString::fromStdString(button.Caption());
        if (made->text() != text) made->setText(text);
      };
      widget = made;
      break;
    }
    case Control::Kind::CheckBox: {
      auto& box = static_cast<CheckBox&>(control);
      auto* made = new QCheckBox(caption, this);
      made->setObjectName(name);
      connect(made, &QCheckBox::clicked, this, [this, &box](bool checked) {
        box.Clicked(checked);
        delivered();
      });
      apply = [made, &box] {
        const QString text = QString::fromStdString(box.Caption());
        if (made->text() != text) made->setText(text);
        if (made->isChecked() != box.Checked()) made->setChecked(box.Checked());
      };
      widget = made;
      break;
    }
    case Control::Kind::RadioGroup: {
      auto& group = static_cast<kavenor::RadioGroup&>(control);
      QStringList items;
      for (const std::string& item : group.Items()) items << QString::fromStdString(item);
      auto* made = new RadioGroupBox(this, name, caption, items, group.Color(), group.Width(),
                                     group.Height());
      connect(made, &RadioGroupBox::Clicked, this, [this, made, &group] {
        group.ClickItem(made->ItemIndex());
        delivered();
      });
      apply = [made, &group] {
        if (made->ItemIndex() != group.ItemIndex()) made->SetItemIndex(group.ItemIndex());
      };
      widget = made;
      break;
    }
    case Control::Kind::ScrollBar: {
      auto& bar = static_cast<ScrollBar&>(control);
      auto* made = new QScrollBar(Qt::Horizontal, this);
      made->setObjectName(name);
      made->setRange(bar.Minimum(), bar.Maximum());
      made->setValue(bar.Position());
      made->setFocusPolicy(Qt::StrongFocus);
      connect(made, &QScrollBar::valueChanged, this, [this, &bar](int value) {
        bar.SetPosition(value);
        delivered();
      });
      apply = [made, &bar] {
        if (made->minimum() != bar.Minimum() || made->maximum() != bar.Maximum())
          made->setRange(bar.Minimum(), bar.Maximum());
        if (made->value() != bar.Position()) made->setValue(bar.Position());
      };
      widget = made;
      break;
    }
    case Control::Kind::Label: {
      auto* made = new QLabel(caption, this);
      made->setObjectName(name);
      apply = [made, &control] {
        const QString text = QString::fromStdString(control.Caption());
        if (made->text() != text) made->setText(text);
      };
      widget = made;
      break;
    }
    case Control::Kind::Picture: {
      widget = new QWidget(this);
      widget->setObjectName(name);
      break;
    }
  }
  widgets_[&control] = widget;
  auto sync = [widget, apply, &control] {
    if (apply) apply();
    applyCommon(control, widget);
  };
  sync();
  control.Watch(sync);
}

QWidget* LessonWindow::Widget(const Control* control) const {
  const auto it = widgets_.find(control);
  return it == widgets_.end() ? nullptr : it->second;
}

QImage LessonWindow::Surface() const {
  const FormSurface& s = form_->Surface();
  if (s.Empty()) return QImage();
  return QImage(reinterpret_cast<const uchar*>(s.pixels.data()), s.width, s.height, s.width * 4,
                QImage::Format_ARGB32_Premultiplied);
}

QRect LessonWindow::PictureRect() const { return ToQRect(form_->PictureRect()); }

void LessonWindow::ShowForm() {
  show();
  BringToFront(this);
  returnButton_->setFocus(Qt::OtherFocusReason);
}

void LessonWindow::SurfaceChanged(const Rect& copied) { update(ToQRect(copied)); }

void LessonWindow::ToolsChanged() {
  if (tools_) tools_->Update();
}

void LessonWindow::FocusControl(const Control& control) {
  if (QWidget* widget = Widget(&control)) widget->setFocus(Qt::OtherFocusReason);
}

void LessonWindow::PanePlaced() { richEdit_->setGeometry(ToQRect(form_->PaneGeometry())); }

void LessonWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A new showing: whatever a hidden-too-soon showing left pending is void.
  mapExposeAwaited_ = false;
  exposesOfTheShowing_ = 0;
  showingPainted_ = false;
  if (!exposeWatched_ && windowHandle()) {
    windowHandle()->installEventFilter(this);
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("xcb")) MapExposeWatch::Instance().Watch(winId(), this);
    picturesKept_ = platform.startsWith(QLatin1String("wayland"));
    exposeWatched_ = true;
  }
  // Shown other than by Open, the form takes the ticks it owes first, then
  // real time.
  form_->Shown();
}

void LessonWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  form_->Hidden();
}

bool LessonWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && watched == windowHandle() && isVisible() &&
      windowHandle()->isExposed()) {
    if (exposesOfTheShowing_ > 0)
      --exposesOfTheShowing_;  // the second half of a showing already painted
    else if (!(picturesKept_ && showingPainted_))
      SystemRepaint();
    showingPainted_ = true;
  }
  return QWidget::eventFilter(watched, event);
}

void LessonWindow::paintEvent(QPaintEvent*) {
  const QImage surface = Surface();
  if (surface.isNull()) return;
  QPainter painter(this);
  painter.drawImage(0, 0, surface);
}

void LessonWindow::closeEvent(QCloseEvent* event) {
  // A close by the window system acts as the Menu button: the lesson is only
  // ever hidden, and the menu comes back.
  event->ignore();
  if (isVisible()) ReturnButtonClick();
}

void LessonWindow::contextMenuEvent(QContextMenuEvent* event) {
  // Reached by the clicks and keys no control of the lesson took for itself.
  tools_->ShowMenu(event->reason() == QContextMenuEvent::Mouse ? std::optional(event->globalPos())
                                                              : std::nullopt);
  event->accept();
}

}  // namespace kavenor
