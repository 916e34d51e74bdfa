#pragma once

// The check of typed account fields, also applied by the club service to what it stores.

#include <string_view>

#include "online/servertext.h"

namespace brix::club {

using brix::online::TextVerdict;

enum class AccountTextMode { kCharacter = 0, kNick = 1, kCity = 2, kPassword = 3, kEMail = 4 };

// The text is code page 1251. Cyrillic letters are accepted only in the city; a password has 4
// to 12 characters; an e-mail at most 30, with an "@" that is neither first nor last.
TextVerdict CheckAccountText(std::string_view cp1251, AccountTextMode mode);

}  // namespace brix::club
