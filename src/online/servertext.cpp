/*
 * Checks nick and town texts in code page 1251 one byte at a time. CheckServerText applies the
 * per-mode length limits first. ClassifyCharacters then sorts each byte as Latin, digit-or-sign,
 * or Cyrillic.
 */
#include "online/servertext.h"

#include <cstring>

namespace brix::online {

bool IsLatinLetter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigitOrSign(unsigned char c) {
  // The c != 0 test matters because strchr also finds the string's terminating null, which would
  // make byte 0 count as a sign.
  return (c >= '0' && c <= '9') || (c != 0 && std::strchr("!(),-.?@_", c) != nullptr);
}

// In code page 1251 "А".."я" are 0xC0..0xFF, "Ё" is 0xA8 and "ё" is 0xB8.
bool IsCyrillicLetter(unsigned char c) {
  return c >= 0xC0 || c == 0xA8 || c == 0xB8;
}

TextVerdict ClassifyCharacters(std::string_view cp1251) {
  TextVerdict verdict = TextVerdict::kFine;
  for (unsigned char c : cp1251) {
    if (IsCyrillicLetter(c)) {
      verdict = TextVerdict::kCyrillic;
    } else if (!IsLatinLetter(c) && !IsDigitOrSign(c)) {
      // A byte outside all classes ends the scan at once, even after a Cyrillic letter was seen.
      return TextVerdict::kRefused;
    }
  }
  return verdict;
}

TextVerdict CheckServerText(std::string_view cp1251, ServerTextMode mode) {
  if (cp1251.empty()) return TextVerdict::kRefused;
  size_t length = cp1251.size();
  if (mode == ServerTextMode::kNick && length > 12) return TextVerdict::kRefused;
  if (mode == ServerTextMode::kTown && length > 15) return TextVerdict::kRefused;
  if (mode != ServerTextMode::kCharacter && length == 1) return TextVerdict::kRefused;
  return ClassifyCharacters(cp1251);
}

}  // namespace brix::online
