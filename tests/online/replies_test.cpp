/*
 * Pins down how server replies are read: a number after the last "$" marker, an "ok" status after
 * a marker, records cut by a terminator and split by a separator, and real and integer fields.
 * Most tests are tables whose row name is streamed into each failure, so the failing row shows.
 */
#include "online/replies.h"

#include <gtest/gtest.h>

namespace {

using brix::online::ReadFieldInteger;
using brix::online::ReadMarkedNumber;
using brix::online::ReadMarkedRecords;
using brix::online::ReadMarkedStatus;
using brix::online::ReadServerReal;

// One ReadMarkedNumber row: a label for failure output, the raw reply, and the number expected, or
// no value when the reply must be refused.
struct NumberCase {
  const char* name;
  const char* reply;
  std::optional<int32_t> expected;
};

TEST(ReadMarkedNumber, Table) {
  // The reply's last character is never read as data, so "$42" gives 4 and "$5" gives nothing once
  // its only digit is dropped. Only the rightmost marker is tried, so "$17 $x" fails even though
  // an earlier marker has digits. A marker with no digits after it gives no value, and a minus
  // sign counts as a non-digit. One past the 32-bit maximum is refused rather than wrapped.
  const NumberCase cases[] = {
      {"digits then line feed", "$42\n", 42},
      {"last character is never data", "$42", 4},
      {"only marker is last character", "abc$", std::nullopt},
      {"no marker", "42\n", std::nullopt},
      {"right-hand marker counts", "$17 x $42\n", 42},
      {"right-hand marker not retried leftwards", "$17 $x\n", std::nullopt},
      {"stops at non-digit", "$12ab\n", 12},
      {"sign ends the digits", "$-5\n", std::nullopt},
      {"largest 32-bit", "$2147483647\n", 2147483647},
      {"beyond 32 bits", "$2147483648\n", std::nullopt},
      {"empty reply", "", std::nullopt},
      {"marker before last", "$5", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadMarkedNumber(c.reply), c.expected) << c.name;
  }
}

TEST(ReadMarkedStatus, Table) {
  // The character right after the marker is skipped whatever it is, and "ok" must follow it. "$ok"
  // fails because the "o" lands in the skipped slot. Unlike ReadMarkedNumber, the end of the reply
  // does not drop a character, so "$ ok" passes.
  const struct {
    const char* name;
    const char* reply;
    bool ok;
  } cases[] = {
      {"space ok", "$ ok\n", true},
      {"any first character", "$Xok\n", true},
      {"with hash", "$ ok#\n", true},
      {"ok alone fails", "$ok\n", false},
      {"ok cut by hash", "$ o#k\n", false},
      {"last marker counts", "$ ok $ no\n", false},
      {"no marker", " ok\n", false},
      {"marker only at end", " ok$", false},
      {"end of reply counts without line feed", "$ ok", true},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadMarkedStatus(c.reply), c.ok) << c.name;
}

TEST(ReadMarkedRecords, FieldsAndEdges) {
  // Each record runs from a "$" to the terminator and is split on the separator. Every record
  // starts with an empty field, so the first data field sits at index 1. The last argument caps
  // how many records are returned.
  auto records = ReadMarkedRecords("$1 0 900 Ann*$2 0 800 Bob*\n", '*', ' ', 10);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], (std::vector<std::string>{"", "1", "0", "900", "Ann"}));
  EXPECT_EQ(records[1][4], "Bob");

  // Two separators give an empty field; a record that runs to the end loses the last character.
  records = ReadMarkedRecords("$a  b", '*', ' ', 10);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], (std::vector<std::string>{"", "a", "", ""}));

  // A "$" inside a record starts a further record; the limit stops the scan.
  records = ReadMarkedRecords("$a $b*\n", '*', ' ', 10);
  ASSERT_EQ(records.size(), 2u);
  // "$b" is both the last field of the first record and the start of the second, so the scan
  // resumes at the next marker rather than after the terminator.
  EXPECT_EQ(records[0], (std::vector<std::string>{"", "a", "$b"}));
  EXPECT_EQ(records[1], (std::vector<std::string>{"", "b"}));
  // Three records are present, but a limit of 2 returns only two.
  EXPECT_EQ(ReadMarkedRecords("$a*$b*$c*\n", '*', ' ', 2).size(), 2u);

  // Club payload: "$" terminator, "~" separator, fields may hold spaces.
  records = ReadMarkedRecords("$Ann Lee~~x$\n", '$', '~', 1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], (std::vector<std::string>{"", "Ann Lee", "", "x"}));

  // A reply with no marker, with a marker only as its last character, or an empty reply gives no
  // records.
  EXPECT_TRUE(ReadMarkedRecords("no\n", '*', ' ', 10).empty());
  EXPECT_TRUE(ReadMarkedRecords("x$", '*', ' ', 10).empty());
  EXPECT_TRUE(ReadMarkedRecords("", '*', ' ', 10).empty());
}

TEST(ReadServerReal, Table) {
  const struct {
    const char* name;
    const char* text;
    std::optional<double> expected;
  } cases[] = {
      {"point", "1234.5", 1234.5},          {"comma", "1234,5", 1234.5},
      {"negative", "-12.25", -12.25},       {"integer", "7", 7.0},
      {"empty gives default", "", 3.5},     {"letters", "abc", std::nullopt},
      {"two marks", "1.2.3", std::nullopt}, {"minus alone", "-", std::nullopt},
      {"spaces around", " 2,5 ", 2.5},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadServerReal(c.text, 3.5), c.expected) << c.name;
}

TEST(ReadFieldInteger, Table) {
  EXPECT_EQ(ReadFieldInteger("-15"), -15);
  EXPECT_EQ(ReadFieldInteger("0"), 0);
  EXPECT_EQ(ReadFieldInteger(""), std::nullopt);
  EXPECT_EQ(ReadFieldInteger("12a"), std::nullopt);
  EXPECT_EQ(ReadFieldInteger("#"), std::nullopt);
  // Eleven nines exceed the 32-bit range, so the text gives no value rather than a truncated
  // number.
  EXPECT_EQ(ReadFieldInteger("99999999999"), std::nullopt);
}

}  // namespace
