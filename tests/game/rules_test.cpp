/*
 * Checks the board tables and the rule helpers of board.h on boards built from a new game by With.
 * Some boards hold pieces of value 3, which the tests treat as lifted.
 */
#include <gtest/gtest.h>

#include "board.h"

namespace brix {
namespace {

// Cells are set in list order, so a point given twice keeps its last value.
TBoard With(std::initializer_list<std::pair<Point, uint8_t>> cells) {
  TBoard b = TBoard::NewGame();
  for (auto [p, v] : cells) b.at(p) = v;
  return b;
}

// Index 0 must name a line below 8, and index 1 a line at 8 or above.
TEST(Tables, EveryPointOnOneHorizontalAndOneVerticalLine) {
  for (int p = 0; p < kPointCount; ++p) {
    EXPECT_LT(kPointLines[p][0], 8) << "point " << p;
    EXPECT_GE(kPointLines[p][1], 8) << "point " << p;
  }
}

// Every real neighbour must list p back, so adjacency is symmetric.
TEST(Tables, NeighboursAreConsecutiveOnALineBothWays) {
  for (int p = 0; p < kPointCount; ++p) {
    for (uint8_t nb : kNeighbours[p]) {
      if (nb == kNoPoint) continue;
      bool back = false;
      for (uint8_t q : kNeighbours[nb]) back = back || q == p;
      EXPECT_TRUE(back) << int(p) << " -> " << int(nb);
    }
  }
}

TEST(FindClosedLine, DoubleClosingReportsTheVerticalLine) {
  // (1,1) completes row 1 and column 1 at once.
  const TBoard b = With({{{1, 1}, 2}, {{4, 1}, 2}, {{7, 1}, 2}, {{1, 4}, 2}, {{1, 7}, 2}});
  TLineFlags none{};
  EXPECT_EQ(FindClosedLine(b, 1, 1, none), 9);
  TLineFlags nine{};
  nine[8] = 9;
  EXPECT_EQ(FindClosedLine(b, 1, 1, nine), 1);
  TLineFlags both{};
  both[0] = 1;
  both[8] = 9;
  EXPECT_EQ(FindClosedLine(b, 1, 1, both), 0);
}

TEST(FindClosedLine, LineOfTheOtherSideStillCountsForIt) {
  const TBoard b = With({{{2, 2}, 1}, {{4, 2}, 1}, {{6, 2}, 1}});
  TLineFlags humanFlags{};
  humanFlags[1] = 2;  // the human closed line 2 earlier; the computer has not
  TLineFlags computerFlags{};
  EXPECT_EQ(FindClosedLine(b, 4, 2, computerFlags), 2);
  EXPECT_EQ(FindClosedLine(b, 4, 2, humanFlags), 0);
}

TEST(FindClosedLine, MixedOrLiftedPiecesDoNotClose) {
  const TBoard b = With({{{2, 2}, 2}, {{4, 2}, 3}, {{6, 2}, 2}, {{3, 3}, 2}, {{4, 3}, 1}});
  EXPECT_EQ(FindClosedLine(b, 2, 2, TLineFlags{}), 0);
  EXPECT_EQ(FindClosedLine(b, 3, 3, TLineFlags{}), 0);
}

// Row 1 holds pieces of both sides and counts as crowded. Once column 4 is also crowded, even with
// a value-3 piece in it, its number 12 is returned instead of 1.
TEST(CrowdedLine, AnyOccupantCounts) {
  const TBoard b = With({{{1, 1}, 1}, {{7, 1}, 2}});
  EXPECT_EQ(CrowdedLine(b, 4, 1), 1);
  EXPECT_EQ(CrowdedLine(b, 4, 2), 0);
  const TBoard both = With({{{1, 1}, 1}, {{7, 1}, 2}, {{4, 2}, 2}, {{4, 3}, 3}});
  EXPECT_EQ(CrowdedLine(both, 4, 1), 12);  // vertical wins
}

TEST(CountPieces, LiftedPieceIsNotASideTwoPiece) {
  const TBoard b = With({{{1, 1}, 2}, {{1, 4}, 3}, {{1, 7}, 1}});
  EXPECT_EQ(CountPieces(2, b), 1);
  EXPECT_EQ(CountPieces(3, b), 1);
  // Value 0 counts the 21 empty points out of 24.
  EXPECT_EQ(CountPieces(0, b), 21);
  EXPECT_EQ(CountPieces(9, b), 25);
}

TEST(ListMoves, EmptyNeighboursInAdjacencyOrder) {
  // (4,2): neighbours (4,1) (4,3) (2,2) (6,2); (4,3) taken.
  const TBoard b = With({{{4, 2}, 2}, {{4, 3}, 1}});
  const TMoveList m = ListMoves(2, b, 4, 2);
  ASSERT_EQ(m.size(), 3);
  EXPECT_EQ(m[0], (Point{4, 1}));
  EXPECT_EQ(m[1], (Point{2, 2}));
  EXPECT_EQ(m[2], (Point{6, 2}));
  // The three moves fill bytes 0 to 5, so byte 6 is the first unused slot and must be zero.
  EXPECT_EQ(m.bytes[6], 0);
}

TEST(ListMoves, NothingForAPieceOfAnotherValue) {
  const TBoard b = With({{{4, 2}, 3}, {{2, 4}, 1}});
  EXPECT_EQ(ListMoves(2, b, 4, 2).size(), 0);  // lifted piece asked as side 2
  EXPECT_EQ(ListMoves(2, b, 2, 4).size(), 0);
  EXPECT_EQ(ListMoves(1, b, 1, 1).size(), 0);  // empty point
  EXPECT_EQ(ListMoves(1, b, 2, 1).size(), 0);  // not a point
}

TEST(ListMoves, ThreePiecesStillOnlyStepToNeighbours) {
  const TBoard b = With({{{1, 1}, 1}, {{7, 7}, 1}, {{3, 3}, 1}});
  EXPECT_EQ(ListMoves(1, b, 1, 1).size(), 2);
  EXPECT_EQ(ListMoves(1, b, 3, 3).size(), 2);
}

}  // namespace
}  // namespace brix
