/*
 * Wraps the desktop: addresses are parsed strictly, and only http or https with a host and mailto
 * with a path are opened, while clipboard and pointer calls pass straight to Qt.
 */
#include "platform/shell.h"

#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace brix {

bool Shell::isOpenableAddress(const QString& address) {
  // The address is trimmed both here and in openAddress, so the check and the open parse the same
  // URL.
  const QUrl url(address.trimmed(), QUrl::StrictMode);
  if (!url.isValid()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == "http" || scheme == "https") return !url.host().isEmpty();
  if (scheme == "mailto") return !url.path().isEmpty();
  return false;
}

bool Shell::openAddress(const QString& address) {
  if (!isOpenableAddress(address)) return false;
  return QDesktopServices::openUrl(QUrl(address.trimmed(), QUrl::StrictMode));
}

void Shell::setClipboardText(const QString& text) {
  // Without a clipboard the text is dropped and clipboardText returns an empty string.
  if (QClipboard* c = QGuiApplication::clipboard()) c->setText(text);
}

QString Shell::clipboardText() {
  QClipboard* c = QGuiApplication::clipboard();
  return c ? c->text() : QString();
}

QPoint Shell::cursorPos() {
  return QCursor::pos();
}

void Shell::setCursorPos(const QPoint& pos) {
  QCursor::setPos(pos);
}

}  // namespace brix
