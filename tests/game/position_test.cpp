/*
 * Tests ParsePosition and FormatPosition. A known good line must parse, and random positions must
 * survive a format-then-parse round trip. Each line in a table of malformed lines must fail, with
 * a message that contains a given fragment. Every malformed line except the empty one and
 * TooManyPieces is kGood with one edit, so each case tests one rule.
 */
#include <gtest/gtest.h>

#include "position.h"
#include "randomplay.h"

namespace brix {
namespace {

constexpr const char* kGood =
    "side=2 ply=6 limit=7 hand=6,7 board=1..2.....1.2............ flags1=0000000000000000 "
    "flags2=0000000000000000";

TEST(Position, TheTableBaseLineIsGood) {
  std::string error;
  EXPECT_TRUE(ParsePosition(kGood, &error)) << error;
}

// Board and flags are also compared directly, not just the text, so a field that the format drops
// or misreads still shows up even when both texts agree.
TEST(Position, FormatReadsBackAsTheSamePosition) {
  for (const SearchRequest& r : RandomPositions(200, 3)) {
    std::string error;
    const auto back = ParsePosition(FormatPosition(r), &error);
    ASSERT_TRUE(back) << FormatPosition(r) << ": " << error;
    EXPECT_EQ(FormatPosition(*back), FormatPosition(r));
    EXPECT_EQ(back->board, r.board);
    EXPECT_EQ(back->flags, r.flags);
  }
}

// The name becomes the test's suffix, so each case needs a unique name that is a valid identifier.
struct BadLine {
  const char* name;
  std::string line;
  const char* error;  // part of the message
};

class RefusesMalformedLines : public testing::TestWithParam<BadLine> {};

TEST_P(RefusesMalformedLines, WithAClearReason) {
  std::string error;
  EXPECT_FALSE(ParsePosition(GetParam().line, &error)) << GetParam().line;
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << "got: " << error;
}

// Only the first occurrence is replaced. The from text must occur in line; otherwise find gives
// npos and replace throws std::out_of_range.
std::string Replace(std::string line, const std::string& from, const std::string& to) {
  line.replace(line.find(from), from.size(), to);
  return line;
}

// FlagsLong appends to the end of the line, which lengthens flags2 because it is the last field.
// Twice appends a second ply=. HandsWrongForPly swaps the hands to 7,6, which is refused while
// placing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusesMalformedLines,
    testing::Values(
        BadLine{"Empty", "", "missing side="},
        BadLine{"NoEquals", Replace(kGood, "side=2", "side"), "expected key=value"},
        BadLine{"UnknownKey", Replace(kGood, "side=2", "colour=2"), "unknown key"},
        BadLine{"Twice", std::string(kGood) + " ply=6", "given twice"},
        BadLine{"SideThree", Replace(kGood, "side=2", "side=3"), "side must be 1 or 2"},
        BadLine{"PlyZero", Replace(kGood, "ply=6", "ply=0"), "ply must be"},
        BadLine{"PlyText", Replace(kGood, "ply=6", "ply=six"), "ply must be"},
        BadLine{"LimitTen", Replace(kGood, "limit=7", "limit=10"), "limit must be"},
        BadLine{"HandOne", Replace(kGood, "hand=6,7", "hand=6"), "hand must be"},
        BadLine{"HandBig", Replace(kGood, "hand=6,7", "hand=6,10"), "hand must be"},
        BadLine{"BoardShort", Replace(kGood, "board=1..2", "board=1.."), "24 characters"},
        BadLine{"BoardChar", Replace(kGood, "board=1..2", "board=1..3"), "'.', '1' or '2'"},
        BadLine{"FlagsChar", Replace(kGood, "flags1=0000", "flags1=0020"), "flags1 must be"},
        BadLine{"FlagsLong", std::string(kGood) + "0", "flags2 must be"},
        BadLine{"HandsWrongForPly", Replace(kGood, "hand=6,7", "hand=7,6"), "while placing"},
        BadLine{"HandsWhileMoving", Replace(kGood, "ply=6", "ply=19"), "both hands must be empty"},
        BadLine{"TooManyPieces",
                "side=1 ply=19 limit=6 hand=0,0 board=1111111111.............. "
                "flags1=0000000000000000 flags2=0000000000000000",
                "more than 9 pieces"}),
    [](const testing::TestParamInfo<BadLine>& info) { return info.param.name; });

}  // namespace
}  // namespace brix
