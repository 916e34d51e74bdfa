#pragma once

#include <QPoint>
#include <QString>

namespace brix {

// The desktop around the program: the user's browser and mail program, the clipboard and the
// mouse pointer.
class Shell {
 public:
  // Opens a web or mail address (http, https or mailto) with the user's programs. Anything else,
  // a local file or program above all, is refused: addresses come from servers and members'
  // profiles, and must never start something on this machine. False when refused or when no
  // program took it.
  static bool openAddress(const QString& address);
  // True when openAddress would accept the address (checked without opening anything).
  static bool isOpenableAddress(const QString& address);

  static void setClipboardText(const QString& text);
  static QString clipboardText();

  // Mouse pointer in global screen pixels.
  static QPoint cursorPos();
  static void setCursorPos(const QPoint& pos);
};

}  // namespace brix
