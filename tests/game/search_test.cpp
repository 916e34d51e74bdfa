#include <gtest/gtest.h>

#include "literal_search.h"
#include "parse_position.h"
#include "position.h"
#include "randomplay.h"
#include "search.h"

namespace brix {
namespace {

TieDraw NeverDraws() {
  return [](int count) -> int {
    ADD_FAILURE() << "drew among " << count << " plies";
    return 0;
  };
}

std::string Ties(const TTieList& t) {
  std::string s;
  for (int i = 0; i < t.count; ++i) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", t.entries[i].Score);
    s += std::string(i ? " " : "") + buf + "@";
    for (uint8_t c : t.entries[i].Coords) s += std::to_string(c);
  }
  return s;
}

void ExpectSameAnswer(const SearchRequest& r, int threads, uint64_t seed) {
  const SearchOutcome slow = literal::SearchMove(r, SeededDraw(seed));
  SearchOptions options;
  options.threads = threads;
  const SearchOutcome fast = SearchMove(r, SeededDraw(seed), options);
  ASSERT_EQ(fast.result.Score, slow.result.Score) << FormatPosition(r);
  ASSERT_EQ(Ties(fast.ties), Ties(slow.ties)) << FormatPosition(r);
  if (slow.ties.count >= 2) {
    // Both drew from the same list with the same generator.
    EXPECT_EQ(fast.result.Col1, slow.result.Col1) << FormatPosition(r);
    EXPECT_EQ(fast.result.Row1, slow.result.Row1) << FormatPosition(r);
    EXPECT_EQ(fast.result.Col2, slow.result.Col2) << FormatPosition(r);
    EXPECT_EQ(fast.result.Row2, slow.result.Row2) << FormatPosition(r);
    EXPECT_EQ(fast.result.Col3, slow.result.Col3) << FormatPosition(r);
    EXPECT_EQ(fast.result.Row3, slow.result.Row3) << FormatPosition(r);
  }
}

// Thousands of positions reached by random play, as the game would search them.
class AgreesWithLiteralSearch : public testing::TestWithParam<int> {};

TEST_P(AgreesWithLiteralSearch, OnRandomPositions) {
  const int batch = GetParam();
  const auto positions = RandomPositions(250, 1000 + batch);
  for (size_t i = 0; i < positions.size(); ++i) {
    ExpectSameAnswer(positions[i], 1 + (i % 2), i);
    if (HasFatalFailure()) return;
  }
}

// The same positions searched by the human's legal-move test and at other limits.
TEST_P(AgreesWithLiteralSearch, AtOtherDepthLimits) {
  const int batch = GetParam();
  auto positions = RandomPositions(60, 5000 + batch);
  for (size_t i = 0; i < positions.size(); ++i) {
    for (uint8_t limit : {1, 2, 3, 4, 5}) {
      positions[i].depthLimit = limit;
      ExpectSameAnswer(positions[i], 2, i);
      if (HasFatalFailure()) return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Batches, AgreesWithLiteralSearch, testing::Range(0, 8));

TEST(SearchMove, OneBestPlyIsReturnedWithoutADraw) {
  // Side 1 closes line 1 by placing on (7,1); only removing (6,4) breaks both of side 2's open
  // twos, so that one ply beats every other.
  const auto r = ParseOrFail(
      "side=1 ply=7 limit=2 hand=6,6 board=1........1.........22.2. flags1=0000000000000000 "
      "flags2=0000000000000000");
  const SearchOutcome slow = literal::SearchMove(r, NeverDraws());
  const SearchOutcome fast = SearchMove(r, NeverDraws());
  ASSERT_EQ(fast.ties.count, 1) << Ties(fast.ties);
  EXPECT_EQ(Ties(fast.ties), Ties(slow.ties));
  EXPECT_EQ(fast.result.Col1, 7);
  EXPECT_EQ(fast.result.Row1, 1);
  EXPECT_EQ(fast.result.Score, fast.ties.entries[0].Score);
}

TEST(SearchMove, NoLegalPlyAtTheRootScoresMinusTwenty) {
  // Side 2 to move in the moving phase, its three pieces walled in by side 1.
  const auto r = ParseOrFail(
      "side=2 ply=30 limit=6 hand=0,0 board=21.......1.............. flags1=0000000000000000 "
      "flags2=0000000000000000");
  for (const SearchOutcome& out :
       {literal::SearchMove(r, NeverDraws()), SearchMove(r, NeverDraws())}) {
    EXPECT_EQ(out.result.Score, -20.0);
    EXPECT_EQ(out.ties.count, 0);
    EXPECT_EQ(out.result.Col1, 0);
  }
}

TEST(SearchMove, RootRemovalDownToTwoPiecesScoresNineteenPlusBonus) {
  // Side 1 moves (4,2) -> (4,1) closing line 1; side 2 keeps two pieces after the removal.
  const auto r = ParseOrFail(
      "side=1 ply=40 limit=6 hand=0,0 board=1.....2.2.1..........1.2 flags1=0000000000000000 "
      "flags2=0000000000000000");
  const SearchOutcome fast = SearchMove(r, SeededDraw(3));
  const SearchOutcome slow = literal::SearchMove(r, SeededDraw(3));
  EXPECT_EQ(fast.result.Score, 19.0 + 0.009000000000000001);
  EXPECT_EQ(fast.result.Score, 19.009);
  EXPECT_EQ(Ties(fast.ties), Ties(slow.ties));
  EXPECT_EQ(fast.ties.count, 3) << "any of the three pieces may go";
}

TEST(SearchMove, TheDrawPicksAmongTheTiesUniformlyByIndex) {
  const auto r = ParseOrFail(
      "side=1 ply=1 limit=2 hand=9,9 board=........................ flags1=0000000000000000 "
      "flags2=0000000000000000");
  int seen = -1;
  const SearchOutcome out = SearchMove(r, [&](int count) {
    seen = count;
    return count - 1;
  });
  ASSERT_EQ(seen, 24) << "every opening placement is equally good at depth 2";
  EXPECT_EQ(out.result.Col1, 7);
  EXPECT_EQ(out.result.Row1, 7);
}

TEST(SearchMove, AtMostFiftyNineTiesTakePartInTheDraw) {
  // Side 1 holds the corners of the outer and middle squares, side 2 the whole inner square.
  // Each of the 8 empty midpoints closes a line for side 1, each with 8 removals; at ply 18 only
  // material counts, so all 64 plies are worth the same.
  const auto r = ParseOrFail(
      "side=1 ply=17 limit=2 hand=1,1 board=1.11.1222..22..2221.11.1 flags1=0000000000000000 "
      "flags2=0000000000000000");
  int seen = -1;
  const SearchOutcome fast = SearchMove(r, [&](int count) { return seen = count, 0; });
  const SearchOutcome slow = literal::SearchMove(r, [](int) { return 0; });
  EXPECT_EQ(Ties(fast.ties), Ties(slow.ties));
  EXPECT_EQ(fast.ties.count, 59);
  EXPECT_EQ(seen, 59);
}

}  // namespace
}  // namespace brix
