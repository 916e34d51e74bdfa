#include <gtest/gtest.h>

#include "literal_search.h"
#include "parse_position.h"
#include "position.h"
#include "randomplay.h"
#include "search.h"

namespace brix {
namespace {

double Eval(const SearchRequest& r, int ply) {
  return Evaluate(r.side, r.board, ply, r.flags, r.hand1, r.hand2);
}

TEST(Evaluate, MatchesTheLiteralSumToTheLastBit) {
  int compared = 0;
  for (const SearchRequest& r : RandomPositions(3000, 11)) {
    for (uint8_t side : {kComputer, kHuman}) {
      // Every phase's terms on the same board, whatever the position's own ply.
      for (int ply : {r.ply, 16, 17, 19}) {
        const double fast = Evaluate(side, r.board, ply, r.flags, r.hand1, r.hand2);
        const double slow = literal::Evaluate(side, r.board, ply, r.flags, r.hand1, r.hand2);
        ASSERT_EQ(fast, slow) << FormatPosition(r) << " side " << int(side) << " ply " << ply;
        ++compared;
      }
    }
  }
  EXPECT_EQ(compared, 3000 * 2 * 4);
}

TEST(Evaluate, PlacingCountsOpenTwosOfBothSides) {
  // Side 1: (1,1) (4,1) with (7,1) empty: +1 pattern. Side 2: (2,2) (2,4) with (2,6) empty: -1.
  // Material: 2 - 2 on the board, hands 7,7.
  const auto r = ParseOrFail(
      "side=1 ply=5 limit=7 hand=7,7 board=1..22....1.............. flags1=0000000000000000 "
      "flags2=0000000000000000");
  EXPECT_EQ(Eval(r, 5), 0.0 + 0.01 - 0.01);
  EXPECT_EQ(Eval(r, 17), 0.0) << "plies 17 and 18 count material only";
  EXPECT_EQ(Eval(r, 18), 0.0);
}

TEST(Evaluate, MovingCountsClosableTwosUnlessTheLineIsFlagged) {
  // Side 1 holds (1,1) and (7,1) with (4,1) empty; (4,2) of side 1 can step up into the gap.
  // Side 2 has three scattered pieces, side 1 three: material 0.
  SearchRequest r;
  r.ply = 25;
  r.hand1 = r.hand2 = 0;
  r.board = TBoard::NewGame();
  for (Point p : {Point{1, 1}, Point{7, 1}, Point{4, 2}}) r.board.at(p) = kComputer;
  for (Point p : {Point{2, 6}, Point{4, 6}, Point{5, 5}}) r.board.at(p) = kHuman;
  EXPECT_EQ(Eval(r, 25), 0.01);
  r.flags.of(1)[0] = 1;  // line 1 already closed once by side 1
  EXPECT_EQ(Eval(r, 25), 0.0);
  EXPECT_EQ(Evaluate(kHuman, r.board, 25, r.flags, 0, 0), 0.0);
  r.flags.of(1)[0] = 0;
  EXPECT_EQ(Evaluate(kHuman, r.board, 25, r.flags, 0, 0), -0.01);
}

}  // namespace
}  // namespace brix
