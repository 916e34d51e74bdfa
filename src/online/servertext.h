#pragma once

// The nick and town check of the World Top Ten, also applied by the services to what they store.

#include <string_view>

namespace brix::online {

enum class TextVerdict { kRefused = 1, kCyrillic = 2, kFine = 3 };

enum class ServerTextMode { kCharacter = 0, kNick = 1, kTown = 2 };

// Character classes, judged on one code page 1251 byte.
bool IsLatinLetter(unsigned char c);
bool IsDigitOrSign(unsigned char c);  // "0"-"9" and ! ( ) , - . ? @ _
bool IsCyrillicLetter(unsigned char c);

// The text is code page 1251. Empty gives kRefused; nicks longer than 12 and towns longer than
// 15 characters, and one-character nicks and towns, are refused; a character outside the three
// classes refuses the text, otherwise Cyrillic letters give kCyrillic.
TextVerdict CheckServerText(std::string_view cp1251, ServerTextMode mode);

// The class rule alone (steps shared with the club's account check).
TextVerdict ClassifyCharacters(std::string_view cp1251);

}  // namespace brix::online
