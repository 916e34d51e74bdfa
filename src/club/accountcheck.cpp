/*
 * Applies a length limit per mode first, then the character class from ClassifyCharacters.
 * Cyrillic is refused for nick, password and e-mail, and an e-mail of fine characters must also
 * hold a well-placed "@".
 */
#include "club/accountcheck.h"

namespace brix::club {

TextVerdict CheckAccountText(std::string_view cp1251, AccountTextMode mode) {
  using M = AccountTextMode;
  if (cp1251.empty()) return TextVerdict::kRefused;
  const size_t length = cp1251.size();
  bool too_long = (mode == M::kNick && length > 12) || (mode == M::kCity && length > 15) ||
                  (mode == M::kPassword && (length > 12 || length < 4)) ||
                  (mode == M::kEMail && length > 30);
  // A one-character text is refused in every mode but kCharacter, which has no length limit at
  // all. For example, the nick "a" fails here.
  if (too_long || (mode != M::kCharacter && length == 1)) return TextVerdict::kRefused;
  TextVerdict verdict = brix::online::ClassifyCharacters(cp1251);
  if (verdict == TextVerdict::kCyrillic &&
      (mode == M::kNick || mode == M::kPassword || mode == M::kEMail)) {
    return TextVerdict::kRefused;
  }
  if (mode == M::kEMail && verdict == TextVerdict::kFine) {
    size_t at = cp1251.find('@');
    // Only the first "@" is checked: "a@b" passes, while "@b" and "a@" are refused.
    if (at == std::string_view::npos || at == 0 || at == length - 1) return TextVerdict::kRefused;
  }
  return verdict;
}

}  // namespace brix::club
