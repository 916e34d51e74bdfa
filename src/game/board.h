// The board of Nine Men's Morris and the four rule routines everything else is built from.
//
//   (1,1)-----------(4,1)-----------(7,1)        line 1
//     |               |               |
//     |   (2,2)-----(4,2)-----(6,2)   |          line 2
//     |     |         |         |     |
//     |     |   (3,3)-(4,3)-(5,3)     |          line 3
//     |     |     |         |   |     |
//   (1,4)-(2,4)-(3,4)     (5,4)-(6,4)-(7,4)      lines 4 and 5
//     |     |     |         |   |     |
//     |     |   (3,5)-(4,5)-(5,5)     |          line 6
//     |     |         |         |     |
//     |   (2,6)-----(4,6)-----(6,6)   |          line 7
//     |               |               |
//   (1,7)-----------(4,7)-----------(7,7)        line 8
//
// Columns run left to right, rows top to bottom, both 1..7. Lines 9..16 are the verticals:
// columns 1, 2, 3, the upper and lower halves of column 4, then columns 5, 6, 7.
#pragma once

#include <array>
#include <cstdint>

namespace brix {

// Cell values. Side 1 is always the computer, side 2 always the human.
inline constexpr uint8_t kEmpty = 0;
inline constexpr uint8_t kComputer = 1;
inline constexpr uint8_t kHuman = 2;
inline constexpr uint8_t kPickedUp = 3;  // the human's piece lifted for a move (live board only)
inline constexpr uint8_t kOffBoard = 9;  // a grid cell that is not a point

inline constexpr int kPointCount = 24;
inline constexpr int kLineCount = 16;

struct Point {
  uint8_t col = 0;
  uint8_t row = 0;
  friend constexpr bool operator==(Point, Point) = default;
};

// The 24 points column by column; a point's index here is its place in every visiting order.
inline constexpr std::array<Point, kPointCount> kPoints = {{
    {1, 1}, {1, 4}, {1, 7}, {2, 2}, {2, 4}, {2, 6}, {3, 3}, {3, 4}, {3, 5}, {4, 1}, {4, 2}, {4, 3},
    {4, 5}, {4, 6}, {4, 7}, {5, 3}, {5, 4}, {5, 5}, {6, 2}, {6, 4}, {6, 6}, {7, 1}, {7, 4}, {7, 7},
}};

// Lines 1..16 (index 0..15), each as three point indices in table order.
inline constexpr std::array<std::array<uint8_t, 3>, kLineCount> kLinePoints = {{
    {0, 9, 21},    // 1: (1,1) (4,1) (7,1)
    {3, 10, 18},   // 2: (2,2) (4,2) (6,2)
    {6, 11, 15},   // 3: (3,3) (4,3) (5,3)
    {1, 4, 7},     // 4: (1,4) (2,4) (3,4)
    {16, 19, 22},  // 5: (5,4) (6,4) (7,4)
    {8, 12, 17},   // 6: (3,5) (4,5) (5,5)
    {5, 13, 20},   // 7: (2,6) (4,6) (6,6)
    {2, 14, 23},   // 8: (1,7) (4,7) (7,7)
    {0, 1, 2},     // 9: (1,1) (1,4) (1,7)
    {3, 4, 5},     // 10: (2,2) (2,4) (2,6)
    {6, 7, 8},     // 11: (3,3) (3,4) (3,5)
    {9, 10, 11},   // 12: (4,1) (4,2) (4,3)
    {12, 13, 14},  // 13: (4,5) (4,6) (4,7)
    {15, 16, 17},  // 14: (5,3) (5,4) (5,5)
    {18, 19, 20},  // 15: (6,2) (6,4) (6,6)
    {21, 22, 23},  // 16: (7,1) (7,4) (7,7)
}};

// Neighbours of each point in the fixed order that move lists report them in; the order is part
// of the computer player's tie-breaking, so it must not be "tidied". 0xFF ends a short list.
inline constexpr uint8_t kNoPoint = 0xFF;
inline constexpr std::array<std::array<uint8_t, 4>, kPointCount> kNeighbours = {{
    {9, 1, kNoPoint, kNoPoint},    // (1,1): (4,1) (1,4)
    {0, 4, 2, kNoPoint},           // (1,4): (1,1) (2,4) (1,7)
    {1, 14, kNoPoint, kNoPoint},   // (1,7): (1,4) (4,7)
    {10, 4, kNoPoint, kNoPoint},   // (2,2): (4,2) (2,4)
    {3, 1, 7, 5},                  // (2,4): (2,2) (1,4) (3,4) (2,6)
    {4, 13, kNoPoint, kNoPoint},   // (2,6): (2,4) (4,6)
    {11, 7, kNoPoint, kNoPoint},   // (3,3): (4,3) (3,4)
    {6, 4, 8, kNoPoint},           // (3,4): (3,3) (2,4) (3,5)
    {7, 12, kNoPoint, kNoPoint},   // (3,5): (3,4) (4,5)
    {0, 21, 10, kNoPoint},         // (4,1): (1,1) (7,1) (4,2)
    {9, 11, 3, 18},                // (4,2): (4,1) (4,3) (2,2) (6,2)
    {10, 6, 15, kNoPoint},         // (4,3): (4,2) (3,3) (5,3)
    {8, 17, 13, kNoPoint},         // (4,5): (3,5) (5,5) (4,6)
    {12, 5, 20, 14},               // (4,6): (4,5) (2,6) (6,6) (4,7)
    {13, 2, 23, kNoPoint},         // (4,7): (4,6) (1,7) (7,7)
    {11, 16, kNoPoint, kNoPoint},  // (5,3): (4,3) (5,4)
    {15, 19, 17, kNoPoint},        // (5,4): (5,3) (6,4) (5,5)
    {16, 12, kNoPoint, kNoPoint},  // (5,5): (5,4) (4,5)
    {10, 19, kNoPoint, kNoPoint},  // (6,2): (4,2) (6,4)
    {18, 16, 22, 20},              // (6,4): (6,2) (5,4) (7,4) (6,6)
    {19, 13, kNoPoint, kNoPoint},  // (6,6): (6,4) (4,6)
    {9, 22, kNoPoint, kNoPoint},   // (7,1): (4,1) (7,4)
    {21, 19, 23, kNoPoint},        // (7,4): (7,1) (6,4) (7,7)
    {22, 14, kNoPoint, kNoPoint},  // (7,7): (7,4) (4,7)
}};

// The two lines through each point: horizontal (0..7) first, vertical (8..15) second.
inline constexpr std::array<std::array<uint8_t, 2>, kPointCount> kPointLines = [] {
  std::array<std::array<uint8_t, 2>, kPointCount> lines{};
  for (int l = 0; l < kLineCount; ++l) {
    for (uint8_t p : kLinePoints[l]) lines[p][l < 8 ? 0 : 1] = static_cast<uint8_t>(l);
  }
  return lines;
}();

// Point index of a grid cell, or -1 for a cell that is not a point.
constexpr int PointIndex(int col, int row) {
  for (int i = 0; i < kPointCount; ++i) {
    if (kPoints[i].col == col && kPoints[i].row == row) return i;
  }
  return -1;
}

// 7 x 7 cells stored column by column: cell (c, r) is byte (c - 1) * 7 + (r - 1).
struct TBoard {
  std::array<uint8_t, 49> cells{};

  uint8_t& at(int col, int row) { return cells[(col - 1) * 7 + (row - 1)]; }
  uint8_t at(int col, int row) const { return cells[(col - 1) * 7 + (row - 1)]; }
  uint8_t& at(Point p) { return at(p.col, p.row); }
  uint8_t at(Point p) const { return at(p.col, p.row); }

  // Every cell 9 (not a point), then the 24 points empty: the board of a new game.
  static TBoard NewGame();
  friend bool operator==(const TBoard&, const TBoard&) = default;
};

// One side's line flags: entry L-1 holds L once that side has closed line L in this game.
using TLineFlags = std::array<uint8_t, kLineCount>;

// Both sides' flags, side 1 (computer) first: the form the game and the search hand around.
struct TFlagBlock {
  std::array<TLineFlags, 2> side{};
  TLineFlags& of(int s) { return side[s - 1]; }
  const TLineFlags& of(int s) const { return side[s - 1]; }
  friend bool operator==(const TFlagBlock&, const TFlagBlock&) = default;
};

// Up to 25 (column, row) pairs written from the start; the first pair whose column is 0 ends it.
struct TMoveList {
  std::array<uint8_t, 50> bytes{};
  int size() const {
    int n = 0;
    while (n < 25 && bytes[2 * n] != 0) ++n;
    return n;
  }
  Point operator[](int i) const { return {bytes[2 * i], bytes[2 * i + 1]}; }
  bool contains(Point p) const {
    for (int i = 0, n = size(); i < n; ++i) {
      if ((*this)[i] == p) return true;
    }
    return false;
  }
};

// A line through (col, row) that the piece just arrived there completes with pieces of its own
// value and that the given flags do not hold yet; 0 when none. When both lines through the point
// qualify, the vertical one is reported, so a double closing earns one line and one removal.
uint8_t FindClosedLine(const TBoard& board, int col, int row, const TLineFlags& flags);

// A line through (col, row) whose two other points are occupied by anyone; 0 when none.
// The vertical line wins when both qualify.
uint8_t CrowdedLine(const TBoard& board, int col, int row);

// Number of the 49 cells holding exactly `value` (a picked-up piece is not a side-2 piece).
int CountPieces(uint8_t value, const TBoard& board);

// Empty neighbours of (col, row) in adjacency order, when that cell holds the side's value.
TMoveList ListMoves(uint8_t side, const TBoard& board, int col, int row);

}  // namespace brix
