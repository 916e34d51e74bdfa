#include "club/scrambler.h"

#include <gtest/gtest.h>

namespace {

using brix::club::AddressKey;
using brix::club::ClubKey;
using brix::club::ScrambleText;
using brix::club::UnscrambleText;

TEST(Scrambler, LengthsAndAlphabet) {
  EXPECT_EQ(ScrambleText("", ClubKey), "");
  EXPECT_EQ(UnscrambleText("", ClubKey), "");
  const size_t expected[] = {0, 2, 3, 4, 6, 7, 8};
  for (size_t n = 0; n < 7; ++n) {
    EXPECT_EQ(ScrambleText(std::string(n, 'x'), AddressKey).size(), expected[n]) << n;
  }
  // A single byte: the second character carries only the byte's two highest bits.
  for (int b = 0; b < 256; ++b) {
    std::string s = ScrambleText(std::string(1, static_cast<char>(b)), ClubKey);
    EXPECT_NE(std::string("ABCD").find(s[1]), std::string::npos) << b;
  }
}

TEST(Scrambler, RoundTripEveryByteAndLength) {
  for (uint16_t key : {uint16_t{0}, ClubKey, AddressKey, uint16_t{65535}}) {
    for (size_t length = 0; length <= 300; ++length) {
      std::string text;
      for (size_t i = 0; i < length; ++i) text.push_back(static_cast<char>((i * 7 + length) & 255));
      std::string s = ScrambleText(text, key);
      ASSERT_EQ(
          s.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"),
          std::string::npos);
      ASSERT_EQ(UnscrambleText(s, key), text) << "key " << key << " length " << length;
    }
  }
}

TEST(Scrambler, UnscramblingEdges) {
  std::string s = ScrambleText("abc", ClubKey);
  EXPECT_EQ(UnscrambleText(s + "Q", ClubKey), "abc");  // a lone fifth character yields nothing
  // Characters outside the alphabet count as "A".
  EXPECT_EQ(UnscrambleText("=A A", ClubKey), UnscrambleText("AAAA", ClubKey));
  // A change early on reaches every later group through the running key.
  std::string a = ScrambleText("aaaaaaaaa", AddressKey);
  std::string b = ScrambleText("baaaaaaaa", AddressKey);
  EXPECT_NE(a.substr(0, 4), b.substr(0, 4));
  EXPECT_NE(a.substr(8), b.substr(8));
  EXPECT_EQ(ScrambleText("same", ClubKey), ScrambleText("same", ClubKey));
  EXPECT_NE(ScrambleText("same", ClubKey), ScrambleText("same", AddressKey));
}

}  // namespace
