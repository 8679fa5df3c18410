/*
 * Sets up the toolkit once before any window exists: the faces and canvas text, the timers, the
 * control metrics, the Fusion style, an 8-point sans default font and then the input guard. It
 * also filters two kinds of platform notice out of Qt's message log and passes every other message
 * on to the handler that was installed before.
 */
#include "desktop/Application.h"

#include <QApplication>
#include <QStyleFactory>

#include "desktop/Fonts.h"
#include "desktop/InputGuard.h"
#include "desktop/RealTimers.h"
#include "desktop/Widgets.h"

namespace kavenor {

void InitialiseApplication() {
  InstallFontFaces();
  InstallRealTimers();
  InstallControlMetrics();
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setFont(Face(QString::fromLatin1(kSansFamily), 8));
  QApplication::setApplicationName(QStringLiteral("Kavenor"));
  InstallInputGuard();
}

namespace {

QtMessageHandler standardHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support")) ||
      message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
    return;
  if (standardHandler) standardHandler(type, context, message);
}

}  // namespace

void QuietenPlatformNotices() {
  QtMessageHandler previous = qInstallMessageHandler(quietHandler);
  // A second call gets quietHandler back as `previous`; keeping the first handler seen stops
  // quietHandler from calling itself forever.
  if (previous != quietHandler) standardHandler = previous;
}

}  // namespace kavenor
