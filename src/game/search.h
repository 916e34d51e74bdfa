// The computer player: a fixed-depth negamax search without bounds as the game defines it, with a
// material and two-in-a-line evaluation and a uniform draw among equally good root plies.
//
// The search below returns exactly the score and the tie list of a literal reading of those rules
// (a literal version lives in tests/reference and is checked against this one), but gets there far
// faster: a compact board, memoised node values, exact-preserving cut-offs, both cores at the root.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "board.h"

namespace brix {

// Score and up to three (column, row) pairs, all held as doubles. Placing: pair 1 the point placed
// on, pair 2 the removed piece. Moving: pair 1 from, pair 2 to, pair 3 the removed piece. Pairs
// that do not apply hold 0; the driver reads a removal pair only when the ply closes a line.
struct TSearchResult {
  double Score = -20.0;
  double Col1 = 0, Row1 = 0, Col2 = 0, Row2 = 0, Col3 = 0, Row3 = 0;
};

inline constexpr int kMaxTies = 59;

// A root ply whose value equals the best: its score and six coordinate bytes in result order.
struct TTieEntry {
  double Score = 0;
  std::array<uint8_t, 6> Coords{};
  friend bool operator==(const TTieEntry&, const TTieEntry&) = default;
};

struct TTieList {
  std::array<TTieEntry, kMaxTies> entries{};
  int count = 0;
  void clear() { count = 0; }
  void push(const TTieEntry& e) { entries[count++] = e; }
};

// Chooses an index in [0, count) uniformly. Injected so that tests and `brix-engine --seed`
// can make the draw repeatable; the game uses a clock-seeded one.
using TieDraw = std::function<int(int count)>;
TieDraw ClockSeededDraw();
TieDraw SeededDraw(uint64_t seed);

// Fixed values of the search.
inline constexpr double kNoPlyAtRoot = -20.0;    // the side to move has no legal ply at all
inline constexpr double kNoPlyBelow = -19.0;     // a node below the root without a legal ply
inline constexpr double kRootWin = 19.0;         // root removal that leaves two or fewer pieces
inline constexpr double kClosingEstimate = 1.0;  // closing ply below the root, moving phase

// Added to every ply that closes a line, so that earlier gains weigh more.
inline double ClosingBonus(int depth) {
  return (10 - depth) * 0.001;
}

// Everything a search starts from. `ply` is the number of the ply about to be made (from 1):
// 18 or less is placing, 19 or more moving. Positions at depth `depthLimit` are evaluated.
struct SearchRequest {
  uint8_t side = kComputer;
  TBoard board = TBoard::NewGame();
  int ply = 1;
  TFlagBlock flags;
  uint8_t hand1 = 9;
  uint8_t hand2 = 9;
  uint8_t depthLimit = 7;
};

struct SearchOutcome {
  TSearchResult result;
  TTieList ties;
  uint64_t nodes = 0;  // internal nodes searched (memoised answers not counted)
};

struct SearchOptions {
  int threads = 0;  // 0: as many as the machine has, at most 2
};

// The value of the position for `side`: material, then one hundredth per two-in-a-line pattern,
// summed in a fixed order so that the result is the same to the last bit everywhere.
double Evaluate(uint8_t side, const TBoard& board, int ply, const TFlagBlock& flags, uint8_t hand1,
                uint8_t hand2);

// Searches the root position (depth 1). The tie list holds every root ply whose value equals the
// best, the first kMaxTies in visiting order; with two or more, `draw` picks the returned one.
SearchOutcome SearchMove(const SearchRequest& request, const TieDraw& draw,
                         const SearchOptions& options = {});

// What makes a position one that no game played by the rules can reach, or "" when it is fine:
// sides, points and flags hold valid values; hands and pieces stay within nine; while placing the
// hands match the ply number (the side to move holds the larger half); while moving both hands are
// empty. The search relies on this (every value it meets then lies well inside -20..20).
std::string PositionProblem(const SearchRequest& request);
inline bool IsConsistentPosition(const SearchRequest& request) {
  return PositionProblem(request).empty();
}

}  // namespace brix
