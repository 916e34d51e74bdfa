#include "online/bodies.h"

#include <gtest/gtest.h>

namespace {

using brix::online::BuildPostBody;
using brix::online::EncodePostBody;
using brix::online::EncodePostFields;

TEST(EncodePostFields, EncodesLikeAnHtmlForm) {
  EXPECT_EQ(EncodePostFields({{"nick", "Ann Lee"}, {"pw", "a*b-c._d"}}),
            "nick=Ann+Lee&pw=a*b-c._d");
  EXPECT_EQ(EncodePostFields({{"x", "a&b=c+d%~$"}}), "x=a%26b%3Dc%2Bd%25%7E%24");
  // UTF-8 bytes, each escaped: "Ж" is D0 96.
  EXPECT_EQ(EncodePostFields({{"city", "\xD0\x96"}}), "city=%D0%96");
  EXPECT_EQ(EncodePostFields({}), "");
}

TEST(PostBody, EscapesOnlyFourCharacters) {
  EXPECT_EQ(BuildPostBody({{"gid", "74"}, {"R10", "#*"}}), "gid=74&R10=#*");
  EXPECT_EQ(BuildPostBody({{"about", "a b%c&d=e+f~"}}), "about=a b%25c%26d%3De%2Bf~");
  // Code page 1251 on the wire; a character the page lacks becomes "?".
  EXPECT_EQ(EncodePostBody({{"city", "\xD0\x96\xE2\x82\xAC\xE4\xB8\xAD"}}), "city=\xC6\x88?");
}

}  // namespace
