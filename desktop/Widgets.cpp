/*
 * Builds and styles the course's top-level windows, title panels, push buttons and glyph buttons,
 * and links the core's controls to the toolkit's widgets. SetUpCourseWindow fixes a window's
 * flags, size, font, background and place on the screen. StandardIcon and SharePalette let windows
 * and controls share one icon or palette object instead of each making its own.
 * InstallControlMetrics hands the core a measurer that sizes label text with a real QLabel, so the
 * core's layout matches what the desktop draws.
 */
#include "desktop/Widgets.h"

#include <map>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include "core/Controls.h"
#include "desktop/Fonts.h"
#include "core/LayoutMetrics.h"

namespace kavenor {

void SetUpCourseWindow(QWidget* window, const QString& name, const QString& caption,
                       QColor background, bool minimiseBox) {
  window->setObjectName(name);
  window->setWindowTitle(caption);
  // CustomizeWindowHint with only the title hint leaves out the close and maximise boxes; the
  // minimise box is added only when asked for.
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint;
  if (minimiseBox) flags |= Qt::WindowMinimizeButtonHint;
  window->setWindowFlags(flags);
  window->setFixedSize(kClientWidth, kClientHeight);
  window->setFont(Face(QString::fromLatin1(kSansFamily), 8, true));
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, background);
  window->setPalette(palette);
  window->setAutoFillBackground(true);
  // Centred on the screen, frame and all.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // The centring uses the form size, which includes the frame, not the fixed client size set
    // above.
    window->move(area.x() + (area.width() - kFormWidth) / 2,
                 area.y() + (area.height() - kFormHeight) / 2);
  }
}

QIcon StandardIcon(QStyle::StandardPixmap glyph) {
  static std::map<QStyle::StandardPixmap, QIcon> icons;
  auto it = icons.find(glyph);
  // On the first request for a glyph the style loads it and emplace returns its place; every later
  // request returns the cached icon.
  if (it == icons.end()) it = icons.emplace(glyph, QApplication::style()->standardIcon(glyph)).first;
  return it->second;
}

void BringToFront(QWidget* window) {
  // The offscreen platform has no stacking order to change.
  if (QGuiApplication::platformName() != QLatin1String("offscreen")) window->raise();
  window->activateWindow();
}

QLabel* MakeTitlePanel(QWidget* window, const QString& caption, int height, int points) {
  auto* panel = new QLabel(caption, window);
  panel->setObjectName(QStringLiteral("Panel"));
  panel->setAlignment(Qt::AlignCenter);
  panel->setFont(Face(QString::fromLatin1(kSansFamily), points, true));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setAutoFillBackground(true);
  QPalette palette = panel->palette();
  palette.setColor(QPalette::Window, QColor(0x00, 0xFF, 0xFF));
  palette.setColor(QPalette::WindowText, Qt::black);
  panel->setPalette(palette);
  // The panel spans the window's whole width from its top-left corner, at the height asked for.
  panel->setGeometry(0, 0, window->width(), height);
  return panel;
}

QPushButton* MakePushButton(QWidget* parent, const QString& name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(true);
  return button;
}

void SharePalette(std::span<QWidget* const> widgets) {
  // With no widgets there is no first palette to share, and front() would be invalid.
  if (widgets.empty()) return;
  // Clearing each widget's own palette first means the copy below is what they inherit, not a
  // palette left by an earlier call.
  for (QWidget* w : widgets) w->setPalette(QPalette());
  QPalette shared = widgets.front()->palette();
  for (int g = 0; g < QPalette::NColorGroups; ++g)
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const auto group = static_cast<QPalette::ColorGroup>(g);
      const auto role = static_cast<QPalette::ColorRole>(r);
      // Setting each brush to its own value marks every role as set, so the palette no longer
      // resolves against a parent and the same object is given to all of them.
      shared.setBrush(group, role, shared.brush(group, role));
    }
  for (QWidget* w : widgets) w->setPalette(shared);
}

namespace {

class LabelMetrics final : public ControlMetrics {
 public:
  Point LabelSize(const std::string& text) override {
    // A throwaway label in the course windows' font, sized by adjustSize, gives the width and
    // height the desktop will draw the text at.
    QLabel label(QString::fromStdString(text));
    label.setFont(Face(QString::fromLatin1(kSansFamily), 8, true));
    label.adjustSize();
    return {label.width(), label.height()};
  }
};

}  // namespace

QRect ToQRect(const Rect& r) { return QRect(r.x, r.y, r.width, r.height); }

void ShowAccessibleText(const Control& control, QWidget* widget) {
  const QString name = QString::fromStdString(control.AccessibleName());
  // Comparing first means an unchanged name or description is never set again.
  if (widget->accessibleName() != name) widget->setAccessibleName(name);
  const QString description = QString::fromStdString(control.AccessibleDescription());
  if (widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
}

void InstallControlMetrics() {
  // Static, so the pointer handed to the core stays valid for the rest of the program.
  static LabelMetrics metrics;
  SetControlMetrics(&metrics);
}

QToolButton* MakeSpeedButton(QWidget* parent, const QString& name) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setFocusPolicy(Qt::NoFocus);
  button->setAutoRaise(false);
  return button;
}

}  // namespace kavenor
