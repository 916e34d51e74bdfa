/*
 * Checks the code-page conversions and the server text check against fixed inputs. The first test
 * builds a string of byte values, converts it to UTF-8 and back by both the strict and the lenient
 * route, and then feeds in inputs that each converter must refuse or replace. The second test runs
 * a table of text, mode and expected verdict through CheckServerText.
 */
#include "online/codepage.h"
#include "online/servertext.h"

#include <gtest/gtest.h>

namespace {

using namespace brix::online;

TEST(Codepage, RoundTripAndRefusals) {
  // Every defined byte of the code page survives 1251 -> UTF-8 -> 1251.
  std::string all;
  // The loop starts at 1, so byte zero is never part of the round trip. 0x98 is left out here
  // because the check further down expects the conversion to refuse it.
  for (int b = 1; b < 256; ++b) {
    if (b != 0x98) all.push_back(static_cast<char>(b));
  }
  auto utf8 = Cp1251ToUtf8(all);
  ASSERT_TRUE(utf8.has_value());
  // Both converters must return exactly the input: the strict one finds nothing to refuse and the
  // lenient one replaces nothing.
  EXPECT_EQ(Utf8ToCp1251Strict(*utf8), all);
  EXPECT_EQ(Utf8ToCp1251(*utf8), all);

  // The literal is split because "\x98b" would be read as one hex escape. One refused byte makes
  // the whole result empty instead of a partial string.
  EXPECT_FALSE(Cp1251ToUtf8("a\x98"
                            "b")
                   .has_value());
  EXPECT_FALSE(Utf8ToCp1251Strict("\xE4\xB8\xAD").has_value());  // a CJK character
  EXPECT_FALSE(Utf8ToCp1251Strict("\xC0\x80").has_value());      // overlong
  // The lenient converter carries on past an invalid UTF-8 byte and puts one "?" in its place, so
  // "a", 0xFF, "b" becomes "a?b".
  EXPECT_EQ(Utf8ToCp1251("a\xFF"
                         "b"),
            "a?b");
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // surrogate
}

// The rows fix the length limits per mode: a nick takes 12 characters and refuses 13, and a town
// takes 15 and refuses 16. A single letter is refused as a nick but fine as a character.
TEST(CheckServerText, Table) {
  const struct {
    const char* text;
    ServerTextMode mode;
    TextVerdict expected;
  } cases[] = {
      {"", ServerTextMode::kNick, TextVerdict::kRefused},
      {"A", ServerTextMode::kNick, TextVerdict::kRefused},
      {"A", ServerTextMode::kCharacter, TextVerdict::kFine},
      {"Ann_(1)!", ServerTextMode::kNick, TextVerdict::kFine},
      {"ABCDEFGHIJKL", ServerTextMode::kNick, TextVerdict::kFine},
      {"ABCDEFGHIJKLM", ServerTextMode::kNick, TextVerdict::kRefused},
      {"ABCDEFGHIJKLMNO", ServerTextMode::kTown, TextVerdict::kFine},
      {"ABCDEFGHIJKLMNOP", ServerTextMode::kTown, TextVerdict::kRefused},
      {"\xCE\xEC\xF1\xEA", ServerTextMode::kTown, TextVerdict::kCyrillic},  // Омск
      {"\xA8\xB8", ServerTextMode::kNick, TextVerdict::kCyrillic},          // Ёё
      {"\xCE\xEC sk", ServerTextMode::kTown, TextVerdict::kRefused},        // space outweighs
      {"a$b", ServerTextMode::kNick, TextVerdict::kRefused},
      {"a*b", ServerTextMode::kNick, TextVerdict::kRefused},
      {"a'b", ServerTextMode::kNick, TextVerdict::kRefused},
  };
  for (const auto& c : cases) {
    // The text is streamed into the failure message so the failing row can be told apart.
    EXPECT_EQ(CheckServerText(c.text, c.mode), c.expected) << c.text;
  }
}

}  // namespace
