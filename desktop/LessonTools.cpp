/*
 * Gives a lesson window its tools: pause and step the animation, restart it, copy or save the
 * picture, copy the theory and print the lesson. The constructor makes one action per command,
 * adds each to the lesson window so its shortcut works there, and sends them all through
 * triggered(). The popup menu is built on first use, and Update() sets the Pause/Resume text and
 * which entries are enabled before each showing. Picture() crops what the lesson has drawn;
 * WritePicture and PrintTo return an error text or nullopt, which savePicture and print turn into
 * a warning box. File and printer dialogs are asked for through a replaceable LessonToolDialogs
 * object.
 */
#include "desktop/LessonTools.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QStandardPaths>

#include "core/LayoutMetrics.h"
#include "desktop/LessonPages.h"
#include "desktop/LessonWindow.h"
#include "desktop/TheoryPane.h"

namespace kavenor {
namespace {

// The dialogs that savePicture and print ask; SetLessonToolDialogs swaps the pointer, and a null
// replacement brings back these standard ones.
LessonToolDialogs standardDialogs;
LessonToolDialogs* dialogs = &standardDialogs;

// The folder the last picture was saved in, offered for the next one; at
// first the pictures folder, or the home folder where there is none.
QString& pictureFolder() {
  // Worked out once, on the first call; savePicture overwrites it after each successful save, so
  // the choice lasts only while the program runs.
  static QString folder = [] {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
  }();
  return folder;
}

}  // namespace

// The file dialog, the print dialog and the warning box made here carry this property set to true;
// a null or unmarked widget gives false.
bool IsToolDialog(const QWidget* widget) {
  return widget && widget->property(kToolDialogProperty).toBool();
}

QString LessonToolDialogs::PictureFileName(QWidget* parent, const QString& suggested) {
  QFileDialog dialog(parent, QStringLiteral("Save picture"), suggested,
                     QStringLiteral("PNG images (*.png)"));
  dialog.setProperty(kToolDialogProperty, true);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("png"));
  // A cancelled dialog and a dialog with nothing chosen both give an empty string, which
  // savePicture takes as doing nothing.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

bool LessonToolDialogs::SetUpPrinter(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  dialog.setProperty(kToolDialogProperty, true);
  dialog.setWindowTitle(QStringLiteral("Print"));
  return dialog.exec() == QDialog::Accepted;
}

void SetLessonToolDialogs(LessonToolDialogs* replacement) {
  dialogs = replacement ? replacement : &standardDialogs;
}

LessonTools::LessonTools(LessonWindow& lesson) : QObject(&lesson), lesson_(lesson) {
  struct Entry {
    Command command;
    const char* text;
    QKeySequence keys;
    const char* help;
  };
  const Entry entries[] = {
      {Pause, "&Pause", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P),
       "Holds the animation; Resume goes on from there"},
      {Step, "&Step", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N),
       "One tick of the held animation"},
      {Restart, "Res&tart", QKeySequence(Qt::CTRL | Qt::Key_R),
       "Starts the lesson again, as on opening it from the menu"},
      {CopyPicture, "&Copy picture", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
       "Copies the picture to the clipboard"},
      {SavePicture, "Sa&ve picture...", QKeySequence(Qt::CTRL | Qt::Key_S),
       "Saves the picture as a PNG file"},
      {CopyTheory, "Copy t&heory", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T),
       "Copies the theory text to the clipboard"},
      {Print, "Pr&int...", QKeySequence(Qt::CTRL | Qt::Key_P),
       "Prints the title, the picture and the theory on one page"},
  };
  for (const Entry& e : entries) {
    auto* action = new QAction(QString::fromLatin1(e.text), this);
    // Named from the enum value (Tool0, Tool1, ...), so each action can be found by its object
    // name.
    action->setObjectName(QStringLiteral("Tool%1").arg(static_cast<int>(e.command)));
    action->setShortcut(e.keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setStatusTip(QString::fromLatin1(e.help));
    action->setToolTip(QString::fromLatin1(e.help));
    const Command command = e.command;
    // The command is captured by value because the entries array is gone by the time the action
    // fires.
    connect(action, &QAction::triggered, this, [this, command] { triggered(command); });
    lesson_.addAction(action);
    actions_[e.command] = action;
  }
  // Step stays off until Update() finds the lesson held; Pause applies only to lessons whose entry
  // is animated.
  actions_[Step]->setEnabled(false);
  actions_[Pause]->setEnabled(Animated(lesson_.Entry()));

  // Shift+F10 opens the menu from the keyboard, as the Menu key does.
  menuKey_ = new QAction(QStringLiteral("Lesson tools"), this);
  menuKey_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
  menuKey_->setShortcutContext(Qt::WindowShortcut);
  connect(menuKey_, &QAction::triggered, this, [this] { ShowMenu(std::nullopt); });
  lesson_.addAction(menuKey_);
}

// The menu has no parent (see Menu()), so it is deleted here; the actions are children of this
// object and go with it.
LessonTools::~LessonTools() { delete menu_; }

QMenu& LessonTools::Menu() {
  if (!menu_) {
    // A window of its own, not a child of the lesson: the lesson's controls
    // stay as they are.
    menu_ = new QMenu;
    menu_->setObjectName(QStringLiteral("LessonTools"));
    menu_->setTitle(QStringLiteral("Lesson tools"));
    menu_->setAccessibleName(QStringLiteral("Lesson tools"));
    menu_->setToolTipsVisible(false);
    menu_->addAction(actions_[Pause]);
    menu_->addAction(actions_[Step]);
    menu_->addAction(actions_[Restart]);
    menu_->addSeparator();
    menu_->addAction(actions_[CopyPicture]);
    menu_->addAction(actions_[SavePicture]);
    menu_->addAction(actions_[CopyTheory]);
    menu_->addSeparator();
    menu_->addAction(actions_[Print]);
  }
  return *menu_;
}

void LessonTools::ShowMenu(std::optional<QPoint> at) {
  // A hidden lesson shows no menu, so a late Shift+F10 on a window just hidden opens nothing.
  if (!lesson_.isVisible()) return;
  Update();
  QMenu& menu = Menu();
  const bool byKeyboard = !at;
  if (byKeyboard) {
    // From the keyboard there is no pointer position: the menu opens 8 pixels in from the
    // picture's top-left corner, or from the layout area's corner when there is no picture, mapped
    // to screen coordinates.
    const QRect picture = lesson_.PictureRect();
    const LayoutMetrics& m = Layout();
    const QPoint corner = picture.isEmpty() ? QPoint(m.AreaLeft, m.AreaTop) : picture.topLeft();
    at = lesson_.mapToGlobal(corner + QPoint(8, 8));
  }
  menu.popup(*at);
  // From the keyboard the first entry that applies is highlighted, so Enter
  // at once does the likeliest thing (Step while paused).
  if (byKeyboard)
    for (Command c : {Step, Pause, Restart})
      if (actions_[c]->isEnabled()) {
        // Checked in the order Step, Pause, Restart: while held Step wins, otherwise Pause, and
        // Restart only in a lesson without animation.
        menu.setActiveAction(actions_[c]);
        break;
      }
}

void LessonTools::Update() {
  // For example, a held lesson with a picture shows "Resume", has Step enabled and can copy and
  // save; with an empty picture rectangle both picture entries are greyed.
  const bool held = lesson_.Held();
  actions_[Pause]->setText(held ? QStringLiteral("&Resume") : QStringLiteral("&Pause"));
  actions_[Pause]->setEnabled(Animated(lesson_.Entry()));
  actions_[Step]->setEnabled(held);
  const bool picture = !lesson_.PictureRect().isEmpty();
  actions_[CopyPicture]->setEnabled(picture);
  actions_[SavePicture]->setEnabled(picture);
}

void LessonTools::triggered(Command command) {
  // A shortcut of a window that is going away, or a menu left open over a
  // lesson that was left meanwhile, does nothing.
  if (!lesson_.isVisible()) return;
  switch (command) {
    case Pause: lesson_.SetHeld(!lesson_.Held()); break;
    case Step: lesson_.StepHeld(); break;
    case Restart: lesson_.Restart(); break;
    case CopyPicture:
      // With no picture yet the clipboard is left as it was.
      if (const QImage picture = Picture(); !picture.isNull())
        QGuiApplication::clipboard()->setImage(picture);
      break;
    case SavePicture: savePicture(); break;
    // The clipboard takes ownership of the QMimeData that Theory() creates.
    case CopyTheory: QGuiApplication::clipboard()->setMimeData(Theory()); break;
    case Print: print(); break;
  }
}

QImage LessonTools::Picture() const {
  const QRect r = lesson_.PictureRect();
  // With no picture rectangle or no drawn surface the result is a null image, which every caller
  // takes as "no picture".
  if (r.isEmpty() || lesson_.Surface().isNull()) return {};
  // Where nothing was copied the window shows its background.
  QImage shown(r.size(), QImage::Format_RGB32);
  // Filled first, so any part of the rectangle that the surface does not cover shows the window's
  // background.
  shown.fill(lesson_.palette().color(lesson_.backgroundRole()));
  {
    QPainter painter(&shown);
    painter.drawImage(QPoint(0, 0), lesson_.Surface(), r);
  }
  const qreal scale = lesson_.devicePixelRatioF();
  // For example, at a ratio of 2 a 300 by 200 crop becomes 600 by 400 pixels tagged with ratio 2,
  // so the handout layout still lays it out at 300 by 200.
  if (scale != 1.0) {
    // What the screen shows: every pixel of the drawing enlarged, not smoothed.
    shown = shown.scaled(qRound(r.width() * scale), qRound(r.height() * scale),
                         Qt::IgnoreAspectRatio, Qt::FastTransformation);
    shown.setDevicePixelRatio(scale);
  }
  return shown;
}

QMimeData* LessonTools::Theory() const {
  auto* data = new QMimeData;
  // Both plain text and HTML are offered, so the pasting program picks the richest form it reads.
  data->setText(lesson_.RichEdit()->toPlainText());
  data->setHtml(lesson_.RichEdit()->document()->toHtml());
  return data;
}

std::optional<QString> LessonTools::WritePicture(const QString& path) const {
  const QImage picture = Picture();
  if (picture.isNull()) return QStringLiteral("there is no picture yet");
  // QSaveFile writes to a temporary file and replaces the target only on commit; cancelWriting
  // after a failed write leaves any earlier file untouched.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  QImageWriter writer(&file, "png");
  if (!writer.write(picture)) {
    file.cancelWriting();
    return writer.errorString();
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

std::optional<QString> LessonTools::PrintTo(QPrinter& printer) const {
  // The page is laid out in pixels of 96 per inch, as the handout's pages are;
  // the printer still prints text and lines at its own resolution.
  printer.setResolution(96);
  std::vector<QImage> pictures;
  if (QImage picture = Picture(); !picture.isNull()) pictures.push_back(std::move(picture));
  {
    // A margin of 0: the page margins set on the printer (15 mm in print(), full page off) already
    // frame the paintable area.
    LessonPages page(printer, 0, false);
    if (page.IsActive()) {
      // The whole lesson on one page: the picture at most half of it, the
      // theory smaller where it would not fit.
      page.Lesson(lesson_.Entry().number, QString::fromLatin1(lesson_.Entry().caption), pictures,
                  {}, lesson_.RichEdit()->document(), 0, LessonPages::Overflow::Shrink,
                  page.Height() / 2);
      if (page.Finish()) return std::nullopt;
    }
  }
  // With no output file the job went to a real printer, and only its name can be reported.
  const QString path = printer.outputFileName();
  if (path.isEmpty()) return QStringLiteral("the printer \"%1\" did not accept it").arg(printer.printerName());
  // Why the file could not be written, without leaving a file behind.
  QFile probe(path);
  const bool existed = probe.exists();
  // Opened for append, which does not truncate, to get the system's reason; a file that did not
  // exist before is removed again.
  if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) return probe.errorString();
  probe.close();
  if (!existed) probe.remove();
  // The file could be opened, so the failure lay elsewhere and only a general reason is given.
  return QStringLiteral("it could not be written");
}

void LessonTools::savePicture() {
  const QString suggested = QDir(pictureFolder()).filePath(lesson_.windowTitle() + QStringLiteral(".png"));
  QString path = dialogs->PictureFileName(&lesson_, suggested);
  // The dialog is modal; if the lesson was hidden meanwhile the save is dropped.
  if (path.isEmpty() || !lesson_.isVisible()) return;
  // A name without a suffix gets .png, so "tower" is saved as "tower.png".
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");
  if (const auto problem = WritePicture(path)) {
    warn(QStringLiteral("Save picture"),
         QStringLiteral("The picture could not be saved as \"%1\": %2.")
             .arg(QDir::toNativeSeparators(path), *problem));
    return;
  }
  // The folder is remembered only after a successful save.
  pictureFolder() = QFileInfo(path).absolutePath();
}

void LessonTools::print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(lesson_.Panel()->text());
  printer.setFullPage(false);
  printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  // As in savePicture, a lesson hidden while the dialog was open is not printed.
  if (!dialogs->SetUpPrinter(&lesson_, printer) || !lesson_.isVisible()) return;
  if (const auto problem = PrintTo(printer)) {
    // The warning names the output file when printing to one, otherwise the printer.
    const QString where = printer.outputFileName().isEmpty()
                              ? printer.printerName()
                              : QDir::toNativeSeparators(printer.outputFileName());
    warn(QStringLiteral("Print"),
         QStringLiteral("The lesson could not be printed to \"%1\": %2.").arg(where, *problem));
  }
}

void LessonTools::warn(const QString& title, const QString& text) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, &lesson_);
  box.setObjectName(QStringLiteral("ToolMessage"));
  // Marked so that IsToolDialog recognises the box as one of the tools' own windows.
  box.setProperty(kToolDialogProperty, true);
  box.exec();
}

}  // namespace kavenor
