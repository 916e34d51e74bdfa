/*
 * Builds test positions by random legal play. Game holds the board, flags, hands, ply count and
 * side to move, and turns that state into a SearchRequest. PlayRandomPly places on a random empty
 * point for the first 18 plies, then moves a random piece to a random listed target. Closing a new
 * line removes a random opposing piece. RandomPositions starts each game with a random side, plays
 * until 400 plies or a loss, and keeps one recorded request at random.
 */
#include "randomplay.h"

#include <random>

namespace brix {

namespace {

struct Game {
  TBoard board = TBoard::NewGame();
  TFlagBlock flags;
  uint8_t hand[2] = {9, 9};
  int plyCount = 0;
  uint8_t turn = kComputer;

  SearchRequest Request() const {
    SearchRequest r;
    r.side = turn;
    r.board = board;
    // plyCount counts plies already played, so the request's ply is one-based: plyCount 17 gives
    // ply 18, the last placing ply.
    r.ply = plyCount + 1;
    r.flags = flags;
    r.hand1 = hand[0];
    r.hand2 = hand[1];
    r.depthLimit = plyCount <= 17 ? 7 : 6;
    if (plyCount == 1) r.depthLimit = 2;
    return r;
  }
};

template <typename Rng>
int Pick(Rng& rng, int n) {
  return std::uniform_int_distribution<int>(0, n - 1)(rng);
}

// Plays one random ply; false when the side to move has lost instead.
template <typename Rng>
bool PlayRandomPly(Game& g, Rng& rng) {
  const uint8_t s = g.turn, o = static_cast<uint8_t>(3 - s);
  Point to{};
  if (g.plyCount <= 17) {
    std::vector<Point> empty;
    for (Point p : kPoints) {
      if (g.board.at(p) == kEmpty) empty.push_back(p);
    }
    to = empty[Pick(rng, static_cast<int>(empty.size()))];
    // Side s uses hand[s - 1], so side 1 uses hand[0].
    --g.hand[s - 1];
  } else {
    // A side with two or fewer pieces, or with no listed move, loses here and the game stops.
    if (CountPieces(s, g.board) <= 2) return false;
    std::vector<std::pair<Point, Point>> moves;
    for (Point p : kPoints) {
      const TMoveList list = ListMoves(s, g.board, p.col, p.row);
      for (int i = 0; i < list.size(); ++i) moves.push_back({p, list[i]});
    }
    if (moves.empty()) return false;
    const auto [from, target] = moves[Pick(rng, static_cast<int>(moves.size()))];
    g.board.at(from) = kEmpty;
    to = target;
  }
  g.board.at(to) = s;
  if (const uint8_t line = FindClosedLine(g.board, to.col, to.row, g.flags.of(s))) {
    // The flag holds the line number, so FindClosedLine does not count this line again for this
    // side.
    g.flags.of(s)[line - 1] = line;
    std::vector<Point> victims;
    for (Point p : kPoints) {
      if (g.board.at(p) == o) victims.push_back(p);
    }
    if (!victims.empty()) g.board.at(victims[Pick(rng, static_cast<int>(victims.size()))]) = kEmpty;
  }
  ++g.plyCount;
  g.turn = o;
  return true;
}

}  // namespace

std::vector<SearchRequest> RandomPositions(int count, uint64_t seed) {
  std::mt19937_64 rng(seed);
  std::vector<SearchRequest> out;
  while (static_cast<int>(out.size()) < count) {
    Game g;
    g.turn = static_cast<uint8_t>(1 + Pick(rng, 2));
    std::vector<SearchRequest> seen{g.Request()};
    while (g.plyCount < 400 && PlayRandomPly(g, rng)) seen.push_back(g.Request());
    out.push_back(seen[Pick(rng, static_cast<int>(seen.size()))]);
  }
  return out;
}

}  // namespace brix
