/*
 * Searches for the computer's ply by a plain depth-limited negamax over every cell of the board:
 * Node tries each placement, move and follow-up removal and negates the child's score. Scoring
 * happens at the depth limit through Evaluate, and a removal that leaves the opponent two or fewer
 * pieces counts as a win. Context carries the depth limit, the node counter and, for the root
 * only, the tie list and the draw that picks among equal best moves. Record keeps the best result
 * found at each node.
 */
#include "literal_search.h"

namespace brix::literal {

namespace {

// `ties` and `draw` are owned by the caller of SearchMove; `nodes` counts every call of Node,
// leaves included.
struct Context {
  uint8_t depthLimit;
  TTieList* ties;
  const TieDraw* draw;
  uint64_t nodes = 0;
};

uint8_t Other(uint8_t side) {
  return side == 1 ? 2 : 1;
}

// Step 6 of the search: only a strictly better value replaces; at the root the tie list is
// emptied on a better value and takes equal ones while it has room.
void Record(Context& ctx, TSearchResult& r, int depth, double v, const uint8_t c[6], int pairs) {
  const double b = r.Score;
  if (v > b) {
    r.Score = v;
    r.Col1 = c[0];
    r.Row1 = c[1];
    if (pairs >= 2) {
      r.Col2 = c[2];
      r.Row2 = c[3];
    }
    if (pairs >= 3) {
      r.Col3 = c[4];
      r.Row3 = c[5];
    }
  }
  if (depth == 1) {
    if (v > b) ctx.ties->clear();
    // Once kMaxTies entries are held, later equal values are dropped, so only the first equals
    // found can be drawn.
    if (v >= b && ctx.ties->count < kMaxTies) {
      TTieEntry e;
      e.Score = v;
      for (int i = 0; i < 6; ++i) e.Coords[i] = c[i];
      ctx.ties->push(e);
    }
  }
}

TSearchResult Node(Context& ctx, uint8_t s, const TBoard& board, int ply, const TFlagBlock& flags,
                   int depth, uint8_t hand1, uint8_t hand2) {
  ++ctx.nodes;
  TSearchResult r;
  // A leaf returns only a score; its coordinates are left at their defaults.
  if (depth >= ctx.depthLimit) {
    r.Score = literal::Evaluate(s, board, ply, flags, hand1, hand2);
    return r;
  }
  // -20 lies below any reachable value (a forced win is 19 plus a bonus), so it doubles as a
  // "nothing recorded yet" marker.
  r.Score = -20.0;
  if (depth == 1) ctx.ties->clear();
  const uint8_t o = Other(s);

  for (int col = 1; col <= 7; ++col) {
    for (int row = 1; row <= 7; ++row) {
      if (board.at(col, row) == kOffBoard) continue;
      TFlagBlock flagCopy = flags;
      uint8_t handCopy1 = hand1, handCopy2 = hand2;

      // Plies up to 18 are placements onto empty points; later plies move own pieces.
      if (ply <= 18) {
        if (board.at(col, row) != kEmpty) continue;
        // Below depth 2 a placement is tried only on a crowded line. The single exception is when
        // nothing has been recorded yet, so the node still gets a move.
        const bool eligible = depth <= 2 || CrowdedLine(board, col, row) != 0 || r.Score == -20.0;
        if (!eligible) continue;
        TBoard copy = board;
        copy.at(col, row) = s;
        if (s == 1) {
          --handCopy1;
        } else {
          --handCopy2;
        }
        // A nonzero return is a 1-based line number; the slot at line-1 is set to it so that line
        // cannot count again.
        const uint8_t line = FindClosedLine(copy, col, row, flagCopy.of(s));
        if (line == 0) {
          const double v =
              -Node(ctx, o, copy, ply + 1, flagCopy, depth + 1, handCopy1, handCopy2).Score;
          const uint8_t c[6] = {uint8_t(col), uint8_t(row), 0, 0, 0, 0};
          Record(ctx, r, depth, v, c, 1);
          continue;
        }
        flagCopy.of(s)[line - 1] = line;
        // One child is tried for each opposing piece that could be removed. If the opponent has
        // none on the board, this placement records nothing at all.
        for (int c2 = 1; c2 <= 7; ++c2) {
          for (int r2 = 1; r2 <= 7; ++r2) {
            if (copy.at(c2, r2) != o) continue;
            TBoard second = copy;
            second.at(c2, r2) = kEmpty;
            const double v =
                -Node(ctx, o, second, ply + 1, flagCopy, depth + 1, handCopy1, handCopy2).Score +
                ClosingBonus(depth);
            const uint8_t c[6] = {uint8_t(col), uint8_t(row), uint8_t(c2), uint8_t(r2), 0, 0};
            Record(ctx, r, depth, v, c, 2);
          }
        }
        continue;
      }

      if (board.at(col, row) != s) continue;
      const TMoveList moves = ListMoves(s, board, col, row);
      for (int m = 0; m < moves.size(); ++m) {
        const Point to = moves[m];
        TBoard copy = board;
        copy.at(col, row) = kEmpty;
        copy.at(to) = s;
        const uint8_t line = FindClosedLine(copy, to.col, to.row, flagCopy.of(s));
        if (line == 0) {
          const double v = -Node(ctx, o, copy, ply + 1, flagCopy, depth + 1, hand1, hand2).Score;
          const uint8_t c[6] = {uint8_t(col), uint8_t(row), to.col, to.row, 0, 0};
          Record(ctx, r, depth, v, c, 2);
          continue;
        }
        // Away from the root, a move that closes a line ends the whole node at once with a static
        // value plus 1 and the bonus; the rest of this node's moves are not tried.
        if (depth >= 2) {
          r.Score =
              literal::Evaluate(s, copy, ply, flags, hand1, hand2) + 1.0 + ClosingBonus(depth);
          return r;
        }
        flagCopy.of(s)[line - 1] = line;
        for (int c2 = 1; c2 <= 7; ++c2) {
          for (int r2 = 1; r2 <= 7; ++r2) {
            if (copy.at(c2, r2) != o) continue;
            TBoard second = copy;
            second.at(c2, r2) = kEmpty;
            double v;
            // Taking the opponent down to two pieces ends the game, so the node takes a fixed win
            // value instead of searching on.
            if (CountPieces(o, second) > 2) {
              v = -Node(ctx, o, second, ply + 1, flagCopy, depth + 1, hand1, hand2).Score +
                  ClosingBonus(depth);
            } else {
              v = 19.0 + ClosingBonus(depth);
            }
            const uint8_t c[6] = {uint8_t(col), uint8_t(row), to.col,
                                  to.row,       uint8_t(c2),  uint8_t(r2)};
            Record(ctx, r, depth, v, c, 3);
          }
        }
      }
    }
  }

  // Only the root draws among ties, and only when a real move was found and at least two are held.
  // The chosen entry replaces every coordinate pair in the result.
  if (depth == 1) {
    if (r.Score != -20.0 && ctx.ties->count >= 2) {
      const TTieEntry& e = ctx.ties->entries[(*ctx.draw)(ctx.ties->count)];
      r = {e.Score,
           double(e.Coords[0]),
           double(e.Coords[1]),
           double(e.Coords[2]),
           double(e.Coords[3]),
           double(e.Coords[4]),
           double(e.Coords[5])};
    }
  } else if (r.Score == -20.0) {
    // A node below the root with no move scores -19, so its parent sees +19, as for a win by
    // removal.
    r.Score = -19.0;
  }
  return r;
}

}  // namespace

// Scores from `s`'s side: material on the board plus pieces still in hand. Up to ply 16, each line
// with two like pieces and an empty third point adds 0.01 for `s` or subtracts 0.01 for the
// opponent. From ply 19, each unflagged line with such a gap gains 0.01 per piece of the same side
// beside the gap but off the line, since that piece could slide in.
double Evaluate(uint8_t s, const TBoard& board, int ply, const TFlagBlock& flags, uint8_t hand1,
                uint8_t hand2) {
  const uint8_t o = Other(s);
  const int handS = s == 1 ? hand1 : hand2;
  const int handO = s == 1 ? hand2 : hand1;
  double v = CountPieces(s, board) - CountPieces(o, board) + (handS - handO);
  if (ply <= 16) {
    for (int l = 0; l < kLineCount; ++l) {
      for (int g = 0; g < 3; ++g) {
        const Point gap = kPoints[kLinePoints[l][g]];
        const Point a = kPoints[kLinePoints[l][(g + 1) % 3]];
        const Point b = kPoints[kLinePoints[l][(g + 2) % 3]];
        if (board.at(gap) != kEmpty || board.at(a) != board.at(b)) continue;
        if (board.at(a) == s) v += 0.01;
        if (board.at(a) == o) v += -0.01;
      }
    }
  }
  if (ply >= 19) {
    for (int l = 0; l < kLineCount; ++l) {
      for (int g = 0; g < 3; ++g) {
        const int gapIndex = kLinePoints[l][g];
        const Point gap = kPoints[gapIndex];
        const Point a = kPoints[kLinePoints[l][(g + 1) % 3]];
        const Point b = kPoints[kLinePoints[l][(g + 2) % 3]];
        if (board.at(gap) != kEmpty) continue;
        for (uint8_t x : {s, o}) {
          if (flags.of(x)[l] != 0 || board.at(a) != x || board.at(b) != x) continue;
          for (uint8_t nb : kNeighbours[gapIndex]) {
            // Neighbour lists end at kNoPoint.
            if (nb == kNoPoint) break;
            bool onLine = false;
            for (uint8_t q : kLinePoints[l]) onLine = onLine || q == nb;
            if (!onLine && board.at(kPoints[nb]) == x) v += x == s ? 0.01 : -0.01;
          }
        }
      }
    }
  }
  return v;
}

// The search starts at depth 1, which is the root where ties are gathered; the tie list is
// returned with the result.
SearchOutcome SearchMove(const SearchRequest& request, const TieDraw& draw) {
  SearchOutcome out;
  Context ctx{request.depthLimit, &out.ties, &draw};
  out.result = Node(ctx, request.side, request.board, request.ply, request.flags, 1, request.hand1,
                    request.hand2);
  out.nodes = ctx.nodes;
  return out;
}

}  // namespace brix::literal
