// The compact board the search works on: one 24-bit mask per side, bit i for point i of kPoints,
// so that scanning bits upwards is the visiting order (column by column, rows top to bottom).
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "board.h"

namespace brix::compact {

inline constexpr std::array<uint32_t, kLineCount> kLineMask = [] {
  std::array<uint32_t, kLineCount> masks{};
  for (int l = 0; l < kLineCount; ++l) {
    for (uint8_t p : kLinePoints[l]) masks[l] |= 1u << p;
  }
  return masks;
}();

// For point p and its horizontal (0) or vertical (1) line: the line's two other points.
inline constexpr std::array<std::array<uint32_t, 2>, kPointCount> kOthersOnLine = [] {
  std::array<std::array<uint32_t, 2>, kPointCount> masks{};
  for (int p = 0; p < kPointCount; ++p) {
    for (int k = 0; k < 2; ++k) masks[p][k] = kLineMask[kPointLines[p][k]] & ~(1u << p);
  }
  return masks;
}();

// Neighbours of point p that are not on line l, for each line l through p. A point lies on
// exactly two lines, so these are its neighbours along the other line.
inline constexpr std::array<std::array<uint32_t, kLineCount>, kPointCount> kNeighboursOffLine = [] {
  std::array<std::array<uint32_t, kLineCount>, kPointCount> masks{};
  for (int p = 0; p < kPointCount; ++p) {
    for (int l = 0; l < kLineCount; ++l) {
      for (uint8_t nb : kNeighbours[p]) {
        if (nb != kNoPoint && !(kLineMask[l] & (1u << nb))) masks[p][l] |= 1u << nb;
      }
    }
  }
  return masks;
}();

// A position for the search: pieces, line flags (bit l for line l + 1) and hands, index 0 for
// side 1.
// No member initialisers: the search keeps arrays of these on the stack and fills them itself.
struct Pos {
  std::array<uint32_t, 2> men;
  std::array<uint16_t, 2> flags;
  std::array<uint8_t, 2> hand;
};

inline uint32_t Occupied(const Pos& p) {
  return p.men[0] | p.men[1];
}

// The newly closed line (1..16) at point `at` for a side whose pieces are `men`, or 0; the
// vertical line wins when both close.
inline int ClosedLine(uint32_t men, int at, uint16_t flags) {
  int found = 0;
  for (int k = 0; k < 2; ++k) {
    const int l = kPointLines[at][k];
    if ((men & kLineMask[l]) == kLineMask[l] && !(flags >> l & 1)) found = l + 1;
  }
  return found;
}

inline bool Crowded(uint32_t occupied, int at) {
  return (occupied & kOthersOnLine[at][0]) == kOthersOnLine[at][0] ||
         (occupied & kOthersOnLine[at][1]) == kOthersOnLine[at][1];
}

inline int Material(const Pos& p, int s) {
  return std::popcount(p.men[s]) - std::popcount(p.men[1 - s]) +
         (static_cast<int>(p.hand[s]) - static_cast<int>(p.hand[1 - s]));
}

// Weight of one two-in-a-line pattern.
inline constexpr double kPatternTerm = 0.01;

// How far the pattern terms can move an evaluation away from its material value: at most one
// open two per line, at most two closable-two neighbours per line.
inline constexpr double kPatternSpan = 0.33;

// Evaluation for side index s (0 or 1) at ply number `ply`; see brix::Evaluate. The terms are
// added one at a time in line order, point order and neighbour order.
inline double Evaluate(const Pos& p, int s, int ply) {
  const int o = 1 - s;
  double v = Material(p, s);
  if (ply >= 17 && ply <= 18) return v;
  const uint32_t empty = ~(p.men[0] | p.men[1]) & 0xFFFFFFu;
  for (int l = 0; l < kLineCount; ++l) {
    const uint32_t lm = kLineMask[l];
    const uint32_t gap = empty & lm;
    if (gap == 0 || (gap & (gap - 1)) != 0) continue;  // not exactly one empty point
    int x;
    if (((p.men[s] | gap) & lm) == lm) {
      x = s;
    } else if (((p.men[o] | gap) & lm) == lm) {
      x = o;
    } else {
      continue;
    }
    const double term = x == s ? kPatternTerm : -kPatternTerm;
    if (ply <= 16) {
      v += term;  // an open two
      continue;
    }
    // From ply 19 on: a two whose gap a piece of the same side can step into from off the line,
    // once per such piece, unless that side has already closed the line.
    if (p.flags[x] >> l & 1) continue;
    const int n = std::popcount(kNeighboursOffLine[std::countr_zero(gap)][l] & p.men[x]);
    for (int i = 0; i < n; ++i) v += term;
  }
  return v;
}

// Points holding anything but a piece of side 1 or 2 count as empty here; searches are only
// started on boards without lifted pieces.
Pos FromBoard(const TBoard& board, const TFlagBlock& flags, uint8_t hand1, uint8_t hand2);

}  // namespace brix::compact
