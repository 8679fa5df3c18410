#include "desktop/MainKavenor.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

#include "desktop/Fonts.h"
#include "core/LayoutMetrics.h"
#include "desktop/TowerPicture.h"
#include "desktop/Widgets.h"

namespace kavenor {

namespace {

// A message box centred on the screen its parent is on, not on the parent.
class ScreenCentredBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);  // gives the box its final size
    const QScreen* screen = parentWidget() ? parentWidget()->screen() : this->screen();
    if (!screen) return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
  }
};

}  // namespace

// A picture that ignores the mouse and never greys out: it is disabled only
// so that clicks pass it by.
class PictureBox : public QWidget {
 public:
  PictureBox(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
    setObjectName(QStringLiteral("Image"));
    setEnabled(false);
    resize(picture_.size());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(rect(), picture_);
  }

 private:
  QImage picture_;
};

TFMainKavenor::TFMainKavenor(const LessonList& lessons)
    : form_(std::make_unique<MenuForm>(lessons)) {
  SetUpCourseWindow(this, QStringLiteral("FMainKavenor"), QStringLiteral("Kavenor"),
                    QColor(0x00, 0xFF, 0x00), true);
  FormCreate();
  form_->SetFace(this);
  form_->OnAnswered([this] { TakeFocusBack(); });
}

TFMainKavenor::~TFMainKavenor() { form_->SetFace(nullptr); }

void TFMainKavenor::FormCreate() {
  const LayoutMetrics& m = Layout();
  const MenuForm& f = *form_;
  panel_ = MakeTitlePanel(this, QString::fromStdString(f.Panel()->Caption()), m.PanelHeight, 9);

  auto speed = [this](const Button& b, QStyle::StandardPixmap glyph, void (MenuForm::*click)()) {
    QToolButton* made = MakeSpeedButton(panel_, QString::fromStdString(b.Name()));
    made->setIcon(StandardIcon(glyph));
    made->setToolTip(QString::fromStdString(b.ToolTip()));
    made->setGeometry(ToQRect(b.Geometry()));
    ShowAccessibleText(b, made);
    connect(made, &QToolButton::clicked, this, [this, click] { (form_.get()->*click)(); });
    return made;
  };
  speedButtonEinde_ =
      speed(*f.SpeedButtonEinde(), QStyle::SP_DialogCloseButton, &MenuForm::BitBtnEindeClick);
  speedButtonHelp_ =
      speed(*f.SpeedButtonHelp(), QStyle::SP_DialogHelpButton, &MenuForm::SpeedButtonHelpClick);

  for (int number = 1; number <= kLessonCount; ++number) {
    const Button& lesson = *f.ButtonLesson(number);
    QPushButton* b = MakePushButton(this, QString::fromStdString(lesson.Name()),
                                    QString::fromStdString(lesson.Caption()));
    b->setGeometry(ToQRect(lesson.Geometry()));
    ShowAccessibleText(lesson, b);
    connect(b, &QPushButton::clicked, this, [this, number] { ButtonLessonClick(number); });
    lessonButtons_[number - 1] = b;
  }
  lessonButtons_[0]->setFont(Face(QString::fromLatin1(kSansFamily), 9, true));

  memoMain_ = new QPlainTextEdit(QString::fromUtf8(kWelcome), this);
  memoMain_->setObjectName(QStringLiteral("MemoMain"));
  memoMain_->setReadOnly(true);
  // A click focuses it, so its text can be selected and copied; Tab passes
  // it by.
  memoMain_->setFocusPolicy(Qt::ClickFocus);
  memoMain_->setGeometry(ToQRect(f.MemoGeometry()));

  image_ = new PictureBox(TowerPicture(), this);
  image_->move((kFormWidth - image_->width()) / 4, 100);

  labelFig_ = new QLabel(QString::fromUtf8(kTowerCaption), this);
  labelFig_->setObjectName(QStringLiteral("LabelFig"));
  labelFig_->setAutoFillBackground(true);
  QPalette white = labelFig_->palette();
  white.setColor(QPalette::Window, Qt::white);
  labelFig_->setPalette(white);
  labelFig_->resize(labelFig_->sizeHint());
  labelFig_->move((kFormWidth - labelFig_->width()) / 4,
                  image_->y() + image_->height() - labelFig_->height() - 5);

  const Button& end = *f.BitBtnEinde();
  bitBtnEinde_ = MakePushButton(this, QString::fromStdString(end.Name()),
                                QString::fromStdString(end.Caption()));
  bitBtnEinde_->setIcon(StandardIcon(QStyle::SP_DialogCloseButton));
  bitBtnEinde_->setToolTip(QString::fromStdString(end.ToolTip()));
  bitBtnEinde_->setGeometry(ToQRect(end.Geometry()));
  ShowAccessibleText(end, bitBtnEinde_);
  connect(bitBtnEinde_, &QPushButton::clicked, this, &TFMainKavenor::BitBtnEindeClick);

  // The memo is a window of its own and lies above the picture.
  memoMain_->raise();
  labelFig_->raise();

  QWidget* order[] = {bitBtnEinde_, lessonButtons_[0], panel_, memoMain_};
  QWidget* previous = nullptr;
  for (QWidget* w : order) {
    if (previous) setTabOrder(previous, w);
    previous = w;
  }
  for (int i = 1; i < kLessonCount; ++i) {
    setTabOrder(previous, lessonButtons_[i]);
    previous = lessonButtons_[i];
  }
  bitBtnEinde_->setFocus(Qt::OtherFocusReason);
  SharePushButtonPalette();
}

void TFMainKavenor::SharePushButtonPalette() {
  // The 37 push buttons are of one size and look alike: with one palette the
  // style draws their face once and takes it from its cache for the others.
  std::array<QWidget*, kLessonCount + 1> buttons{};
  std::copy(lessonButtons_.begin(), lessonButtons_.end(), buttons.begin());
  buttons.back() = bitBtnEinde_;
  SharePalette(buttons);
}

void TFMainKavenor::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The buttons no longer inherit the window's palette by themselves.
  if (event->type() == QEvent::PaletteChange && bitBtnEinde_) SharePushButtonPalette();
}

void TFMainKavenor::ShowHelp(const std::string& text, std::function<void()> done) {
  QString shown = QString::fromStdString(text);
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  ScreenCentredBox box(QMessageBox::NoIcon, QStringLiteral("Kavenor"), shown, QMessageBox::Ok,
                       this);
  box.setObjectName(QStringLiteral("HelpBox"));
  // Like Yes and No of the exit question, OK answers to its underlined letter.
  box.button(QMessageBox::Ok)->setText(QStringLiteral("&OK"));
  box.exec();
  done();
}

void TFMainKavenor::AskExit(const std::string& question, std::function<void(bool)> answered) {
  ScreenCentredBox box(QMessageBox::Question, QStringLiteral("Confirm"),
                       QString::fromStdString(question), QMessageBox::Yes | QMessageBox::No,
                       this);
  box.setObjectName(QStringLiteral("ExitQuestion"));
  box.setDefaultButton(QMessageBox::Yes);
  answered(box.exec() == QMessageBox::Yes);
}

void TFMainKavenor::TakeFocusBack() {
  // Without a window manager nobody gives the keyboard back to the menu when
  // a dialog closes, and the keys would go nowhere.
  if (isVisible() && !isActiveWindow()) BringToFront(this);
}

void TFMainKavenor::closeEvent(QCloseEvent* event) {
  // A close by the window system asks the exit question like "End".
  event->ignore();
  BitBtnEindeClick();
}

}  // namespace kavenor
