#include <gtest/gtest.h>

#include "platform/shell.h"

namespace brix {
namespace {

TEST(Shell, OnlyWebAndMailAddressesAreOpened) {
  struct Case {
    const char* address;
    bool accepted;
  };
  const Case cases[] = {
      {"http://127.0.0.1:7474/help", true},
      {"https://example.org/brix", true},
      {"HTTPS://EXAMPLE.ORG/", true},
      {"mailto:brix@example.org", true},
      {"  https://example.org/  ", true},
      {"file:///etc/passwd", false},
      {"/usr/bin/xterm", false},
      {"xterm", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org/x", false},
      {"http://", false},
      {"mailto:", false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shell::isOpenableAddress(c.address), c.accepted) << c.address;
  }
  // Refused addresses are never handed to the desktop.
  EXPECT_FALSE(Shell::openAddress("file:///bin/sh"));
}

TEST(Shell, ClipboardKeepsText) {
  Shell::setClipboardText(QString::fromUtf8("Перевод Brix-42"));
  EXPECT_EQ(Shell::clipboardText(), QString::fromUtf8("Перевод Brix-42"));
}

TEST(Shell, PointerCanBeReadAndMoved) {
  // The board view nudges the pointer one pixel after a flight so the cursor is recomputed.
  Shell::setCursorPos({100, 120});
  const QPoint p = Shell::cursorPos();
  Shell::setCursorPos(p + QPoint(1, 0));
  EXPECT_EQ(Shell::cursorPos(), p + QPoint(1, 0));
}

}  // namespace
}  // namespace brix
