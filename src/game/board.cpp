/*
 * Sets up a new board and implements the rule routines over the tables of board.h. Each routine
 * turns (col, row) into a point index with PointIndex and walks kPointLines, kLinePoints or
 * kNeighbours from there.
 */
#include "board.h"

namespace brix {

TBoard TBoard::NewGame() {
  TBoard board;
  board.cells.fill(kOffBoard);
  for (Point p : kPoints) board.at(p) = kEmpty;
  return board;
}

uint8_t FindClosedLine(const TBoard& board, int col, int row, const TLineFlags& flags) {
  const int point = PointIndex(col, row);
  // A cell that is not a point has no lines, so the routine reports 0 without any table lookup.
  if (point < 0) return 0;
  const uint8_t value = board.at(col, row);
  uint8_t found = 0;
  for (uint8_t line : kPointLines[point]) {
    bool full = true;
    for (uint8_t p : kLinePoints[line]) full = full && board.at(kPoints[p]) == value;
    // A flag of 0 means the side has not closed that line yet. The vertical line is visited
    // second, so when both lines qualify it overwrites the horizontal one in found.
    if (full && flags[line] == 0) found = static_cast<uint8_t>(line + 1);
  }
  return found;
}

uint8_t CrowdedLine(const TBoard& board, int col, int row) {
  const int point = PointIndex(col, row);
  if (point < 0) return 0;
  uint8_t found = 0;
  for (uint8_t line : kPointLines[point]) {
    bool crowded = true;
    for (uint8_t p : kLinePoints[line]) {
      // The point itself is skipped, so its own content never matters here.
      if (p != point) crowded = crowded && board.at(kPoints[p]) != kEmpty;
    }
    if (crowded) found = static_cast<uint8_t>(line + 1);
  }
  return found;
}

int CountPieces(uint8_t value, const TBoard& board) {
  int count = 0;
  // All 49 cells are counted, so a new board gives 25 for kOffBoard and 24 for kEmpty.
  for (uint8_t cell : board.cells) count += cell == value;
  return count;
}

TMoveList ListMoves(uint8_t side, const TBoard& board, int col, int row) {
  TMoveList list;
  const int point = PointIndex(col, row);
  if (point < 0 || board.at(col, row) != side) return list;
  int n = 0;
  for (uint8_t nb : kNeighbours[point]) {
    // The list is zero-filled, so the pairs that are never written end it for size().
    if (nb == kNoPoint) break;
    if (board.at(kPoints[nb]) == kEmpty) {
      list.bytes[2 * n] = kPoints[nb].col;
      list.bytes[2 * n + 1] = kPoints[nb].row;
      ++n;
    }
  }
  return list;
}

}  // namespace brix
