/*
 * Runs CheckAccountText over a table of text, mode and expected verdict, one EXPECT per row, so a
 * failing row is reported without stopping the rest.
 */
#include "club/accountcheck.h"

#include <gtest/gtest.h>

namespace {

using brix::club::AccountTextMode;
using brix::club::CheckAccountText;
using brix::club::TextVerdict;

TEST(CheckAccountText, Table) {
  // Rows mark the limits. A password of 3 letters is refused, 4 is accepted and 13 is refused. An
  // e-mail needs text both before and after the @, and a long domain is refused. A one-letter city
  // is refused while a one-letter character passes. A space or a tilde is refused in a city.
  const struct {
    const char* text;
    AccountTextMode mode;
    TextVerdict expected;
  } cases[] = {
      {"Ann", AccountTextMode::kNick, TextVerdict::kFine},
      {"\xC0nn", AccountTextMode::kNick, TextVerdict::kRefused},  // Cyrillic only in the city
      {"\xCE\xEC\xF1\xEA", AccountTextMode::kCity, TextVerdict::kCyrillic},
      {"abc", AccountTextMode::kPassword, TextVerdict::kRefused},
      {"abcd", AccountTextMode::kPassword, TextVerdict::kFine},
      {"abcdefghijklm", AccountTextMode::kPassword, TextVerdict::kRefused},
      {"a@b.c", AccountTextMode::kEMail, TextVerdict::kFine},
      {"@b.c", AccountTextMode::kEMail, TextVerdict::kRefused},
      {"ab.c@", AccountTextMode::kEMail, TextVerdict::kRefused},
      {"abc", AccountTextMode::kEMail, TextVerdict::kRefused},
      {"a@bbbbbbbbbbbbbbbbbbbbbbbbbbbbb", AccountTextMode::kEMail, TextVerdict::kRefused},
      {"x", AccountTextMode::kCity, TextVerdict::kRefused},
      {"x", AccountTextMode::kCharacter, TextVerdict::kFine},
      {"a b", AccountTextMode::kCity, TextVerdict::kRefused},
      {"a~b", AccountTextMode::kCity, TextVerdict::kRefused},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CheckAccountText(c.text, c.mode), c.expected) << c.text;
  }
}

}  // namespace
