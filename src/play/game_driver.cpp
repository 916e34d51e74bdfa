/*
 * Runs one game in which nine pieces a side are placed and then moved. Clicks reach MouseUp, which
 * places, lifts, moves, puts down or removes according to PlyCount and MoveMode, and
 * FinishHumanArrival marks closed lines before passing the turn. TimerTick then runs ComputerPly,
 * which searches, applies the move and any removal, and tests whether the human can still move.
 * Busy blocks input while a piece flies. RefreshPanels rescores after every change, and OfferDraw
 * follows each computer ply.
 */
#include "game_driver.h"

#include <cmath>
#include <cstdlib>

#include "geometry.h"

namespace brix {

namespace {

// The search returns coordinates as doubles; they are truncated to bytes, so 3.0 becomes column 3.
Point PairAt(double col, double row) {
  return {static_cast<uint8_t>(col), static_cast<uint8_t>(row)};
}

// PointIndex is negative for grid cells that are not board points, which PointAt can return.
bool IsPoint(Point p) {
  return PointIndex(p.col, p.row) >= 0;
}

}  // namespace

GameDriver::GameDriver(GameView& view, PlaySettings& settings, GameHooks* hooks)
    : view_(view), settings_(settings), hooks_(hooks ? hooks : &noHooks_) {}

void GameDriver::NewGameClicked() {
  if (state_.Busy) return;
  if (!hooks_->BeforeNewGame()) return;
  NewGame();
  hooks_->AfterNewGame();
}

void GameDriver::NewGame() {
  view_.HideAnimation();
  GameState& s = state_;
  s.InHand = {9, 9};
  s.Remaining = {9, 9};
  s.SelCol = s.SelRow = 0;
  s.PlyCount = 0;
  s.LastEval = 0.0;
  s.MoveMode = kModeNormal;
  s.GameResult = kResultNone;
  s.GameScore = 0;
  switch (settings_.FirstMoveMode) {
    case kFirstInTurn:
      // "In turn" flips the side: 1 becomes 2, and any other value becomes 1.
      settings_.FirstSide = settings_.FirstSide == 1 ? 2 : 1;
      break;
    case kFirstComputer:
      settings_.FirstSide = 1;
      break;
    case kFirstHuman:
      settings_.FirstSide = 2;
      break;
    default:
      settings_.FirstSide = 1;
  }
  s.Turn = static_cast<uint8_t>(settings_.FirstSide);
  s.Board = TBoard::NewGame();
  s.LineFlags = TFlagBlock{};
  view_.DrawBoard();
  RefreshPanels();
  hooks_->GameStarted();
}

void GameDriver::MouseUp(int x, int y) {
  GameState& s = state_;
  if (s.Busy) return;
  const std::optional<Point> hit = PointAt(x, y);
  if (!hit || !IsPoint(*hit)) return;
  const Point p = *hit;
  const uint8_t cell = s.Board.at(p);
  // Columns start at 1, so SelCol alone tells whether a piece is lifted.
  const bool lifted = s.SelCol != 0;

  // 1. Place.
  if (cell == kEmpty && s.Turn == kTurnHuman && s.PlyCount <= 17 && s.MoveMode == kModeNormal) {
    view_.PlaySound("WClick");
    // The slot is taken before the decrement, so the flight starts at the last filled slot: with 9
    // in hand that is slot 9, at x = 35 + 40 * 8 = 355.
    const int slot = s.InHand[1];
    --s.InHand[1];
    s.Busy = 1;
    view_.AnimatePiece(SlotX(slot), kHumanRowY, kPieceX[p.col], kPieceY[p.row],
                       settings_.PlayerColour);
    FinishHumanArrival(p);
    return;
  }
  // 2. Move the lifted piece to one of its targets.
  if (cell == kEmpty && s.Turn == kTurnHuman && s.PlyCount >= 18 && s.MoveMode == kModeNormal &&
      lifted) {
    // The lifted piece is set back to kHuman only while its targets are listed, then marked again,
    // so a rejected target leaves the lift in place.
    s.Board.at(s.SelCol, s.SelRow) = kHuman;
    const TMoveList targets = ListMoves(kHuman, s.Board, s.SelCol, s.SelRow);
    s.Board.at(s.SelCol, s.SelRow) = kPickedUp;
    if (!targets.contains(p)) return;
    const Point from{s.SelCol, s.SelRow};
    s.Board.at(from) = kEmpty;
    view_.PlaySound("WClick");
    s.SelCol = s.SelRow = 0;
    s.Busy = 1;
    view_.AnimatePiece(kPieceX[from.col], kPieceY[from.row], kPieceX[p.col], kPieceY[p.row],
                       settings_.PlayerColour);
    FinishHumanArrival(p);
    return;
  }
  // 3. Pick up.
  if (cell == kHuman && s.Turn == kTurnHuman && s.PlyCount >= 18 && s.MoveMode == kModeNormal &&
      !lifted) {
    s.SelCol = p.col;
    s.SelRow = p.row;
    s.Board.at(p) = kPickedUp;
    view_.PlaySound("WClick");
    view_.DrawBoard();
    return;
  }
  // 4. Put down.
  if (cell == kPickedUp && s.PlyCount >= 18 && s.MoveMode == kModeNormal && lifted) {
    // Clicking the lifted piece again puts it back unchanged; no ply is counted.
    s.SelCol = s.SelRow = 0;
    s.Board.at(p) = kHuman;
    view_.PlaySound("WClick");
    view_.DrawBoard();
    return;
  }
  // 5. Remove a computer piece after closing a line.
  if (cell == kComputer && s.Turn == kTurnHuman && s.MoveMode == kModeRemove) {
    view_.PlaySound("WClick");
    s.Board.at(p) = kEmpty;
    s.Busy = 1;
    // The captured piece flies to slot Remaining[0] before the decrement, the slot that
    // DrawBoardOn next fills from 9 downward.
    view_.AnimatePiece(kPieceX[p.col], kPieceY[p.row], SlotX(s.Remaining[0]), kHumanRowY,
                       settings_.PcColour);
    --s.Remaining[0];
    // MoveMode stays kModeRemove here; ComputerPly sets it back to normal after its own ply.
    s.Turn = kTurnComputer;
    view_.DrawBoard();
    s.Busy = 0;
    ++s.PlyCount;
    RefreshPanels();
  }
}

void GameDriver::FinishHumanArrival(Point p) {
  GameState& s = state_;
  s.Board.at(p) = kHuman;
  // The result is the closed line's 1-based number, or 0. Flag slot n - 1 then holds n.
  const uint8_t line = FindClosedLine(s.Board, p.col, p.row, s.LineFlags.of(kHuman));
  if (line != 0) {
    s.LineFlags.of(kHuman)[line - 1] = line;
    view_.PlaySound("WLine");
  }
  // With no computer piece on the board there is nothing to remove: the ply ends here, or the
  // game would wait for a click that cannot come.
  if (line != 0 && CountPieces(kComputer, s.Board) > 0) {
    s.MoveMode = kModeRemove;
  } else {
    ++s.PlyCount;
    s.Turn = kTurnComputer;
  }
  view_.DrawBoard();
  s.Busy = 0;
  RefreshPanels();
}

bool GameDriver::Actionable(Point p) const {
  const GameState& s = state_;
  if (s.Turn != kTurnHuman || !IsPoint(p)) return false;
  const uint8_t cell = s.Board.at(p);
  const bool lifted = s.SelCol != 0;
  if (cell == kComputer && s.MoveMode == kModeRemove) return true;
  // During placement (plies 0 to 17) only empty points act, and only in normal mode.
  if (s.PlyCount <= 17) return cell == kEmpty && s.MoveMode == kModeNormal;
  if (s.MoveMode != kModeNormal) return false;
  if (cell == kHuman && !lifted) return true;
  if (cell == kPickedUp && lifted) return true;
  if (cell == kEmpty && lifted) {
    // The board is copied so the const check can mark the lifted piece for ListMoves.
    TBoard b = s.Board;
    b.at(s.SelCol, s.SelRow) = kHuman;
    return ListMoves(kHuman, b, s.SelCol, s.SelRow).contains(p);
  }
  return false;
}

void GameDriver::MouseMove(int x, int y) {
  const std::optional<Point> hit = PointAt(x, y);
  view_.SetHandCursor(hit && Actionable(*hit));
}

TSearchResult GameDriver::Search(uint8_t side) {
  const GameState& s = state_;
  SearchRequest r;
  r.side = side;
  r.board = s.Board;
  // The search sees the number of the ply it is choosing, one past those played.
  r.ply = s.PlyCount + 1;
  r.flags = s.LineFlags;
  r.hand1 = s.InHand[0];
  r.hand2 = s.InHand[1];
  r.depthLimit = s.DepthLimit;
  return SearchMove(r, draw_, options_).result;
}

void GameDriver::TimerTick() {
  GameState& s = state_;
  if (s.Turn == kTurnOver && s.GameResult != kResultNone) {
    RefreshPanels();
    s.Turn = kTurnRecorded;
    hooks_->RecordFinishedGame();
    return;
  }
  if (s.Turn == kTurnComputer && !s.Busy) ComputerPly();
}

void GameDriver::ComputerPly() {
  GameState& s = state_;
  // 1. The first answer to a human opening is searched shallowly so the game starts quickly.
  s.DepthLimit = s.PlyCount <= 17 ? 7 : 6;
  if (s.PlyCount == 1) s.DepthLimit = 2;
  // 2.
  const TSearchResult r = Search(kComputer);
  s.LastEval = r.Score;
  // 3. Blocked, or down to two pieces: the human has won; the result is recorded next tick.
  if (r.Score == kNoPlyAtRoot || (s.PlyCount >= 18 && CountPieces(kComputer, s.Board) <= 2)) {
    s.GameResult = kHumanWon;
    s.Turn = kTurnOver;
    return;
  }
  // 4.
  view_.PlaySound("WClick");
  Point from{}, to{}, removal{};
  int fromX, fromY;
  if (s.PlyCount <= 17) {
    // During placement the result's first pair is the destination and the second the removal; in
    // the movement phase the pairs are source, destination and removal.
    to = PairAt(r.Col1, r.Row1);
    removal = PairAt(r.Col2, r.Row2);
    fromX = SlotX(s.InHand[0]);
    fromY = kComputerRowY;
    --s.InHand[0];
  } else {
    from = PairAt(r.Col1, r.Row1);
    to = PairAt(r.Col2, r.Row2);
    removal = PairAt(r.Col3, r.Row3);
    // The source is emptied before the flight, so the snapshot taken by AnimatePiece no longer
    // shows the piece there.
    s.Board.at(from) = kEmpty;
    fromX = kPieceX[from.col];
    fromY = kPieceY[from.row];
  }
  // 5.
  s.Busy = 1;
  view_.AnimatePiece(fromX, fromY, kPieceX[to.col], kPieceY[to.row], settings_.PcColour);
  // The destination is filled only after the flight, so it is not drawn under the moving piece.
  s.Board.at(to) = kComputer;
  // 6. A closed line earns a removal, when the human has a piece there to remove.
  if (const uint8_t line = FindClosedLine(s.Board, to.col, to.row, s.LineFlags.of(kComputer))) {
    s.LineFlags.of(kComputer)[line - 1] = line;
    view_.PlaySound("WLine");
    // A removal is made only when the result names a board point that still holds a human piece.
    if (IsPoint(removal) && s.Board.at(removal) == kHuman) {
      s.Board.at(removal) = kEmpty;
      view_.DrawBoard();
      s.Busy = 1;
      view_.AnimatePiece(kPieceX[removal.col], kPieceY[removal.row], SlotX(s.Remaining[1]),
                         kComputerRowY, settings_.PlayerColour);
      --s.Remaining[1];
    }
  }
  // 7.
  view_.DrawBoard();
  s.Busy = 0;
  s.Turn = kTurnHuman;
  s.MoveMode = kModeNormal;
  ++s.PlyCount;
  RefreshPanels();
  // 8. Can the human still move?
  if (s.PlyCount >= 18) {
    // A shallow search is enough to find whether the human has any ply left at all.
    s.DepthLimit = 2;
    const TSearchResult t = Search(kHuman);
    if (t.Score <= kNoPlyBelow || CountPieces(kHuman, s.Board) <= 2) {
      s.GameResult = kHumanLost;
      s.Turn = kTurnOver;
    }
  }
  // When the game has just ended, OfferDraw returns without asking.
  OfferDraw();
}

void GameDriver::OfferDraw() {
  GameState& s = state_;
  if (s.Turn == kTurnOver || s.GameResult != kResultNone) return;
  // Ply counts are one higher when the computer opened, so offers always follow its own ply.
  const int n = s.PlyCount - (settings_.FirstSide == 1 ? 1 : 0);
  // d is the gap in remaining pieces: 7 against 6 gives 1, enough for an offer at n = 80 but not
  // at 70.
  const int d = std::abs(int(s.Remaining[1]) - int(s.Remaining[0]));
  // The limit on the gap loosens by one every ten plies from 70 to 100, and from 110 on an offer
  // comes every tenth ply whatever the gap.
  const bool offer = (n == 70 && d == 0) || (n == 80 && d <= 1) || (n == 90 && d <= 2) ||
                     (n == 100 && d <= 3) || (n >= 110 && n % 10 == 0);
  if (!offer) return;
  // A refused offer leaves the game running; the next chance is ten plies on.
  if (view_.ConfirmDraw()) {
    s.GameResult = kDrawn;
    s.Turn = kTurnOver;
    s.GameScore = 0;
    view_.PlaySound("WLine");
  }
}

int GameDriver::ScoreOf(const GameState& s) {
  if (s.GameResult == kDrawn) return 0;  // a draw scores nothing, whatever the material
  const int pieces1 = CountPieces(kComputer, s.Board), pieces2 = CountPieces(kHuman, s.Board);
  // The human's pieces on the board and in hand, less the computer's: 5 + 0 against 4 + 0 gives t
  // = 1, and at ply 40 the score is 300 - 40 = 260.
  const int t = (pieces2 + s.InHand[1]) - (pieces1 + s.InHand[0]);
  int score = 300 * t;
  if (t > 0) score -= s.PlyCount;
  if (t < 0) score += s.PlyCount;
  const bool bothStanding = pieces1 >= 4 && pieces2 >= 4;
  // An end with four or more pieces a side on the board replaces the material score: a loss at ply
  // 50 gives 50 - 2071 = -2021.
  if (s.GameResult == kHumanLost && bothStanding) score = s.PlyCount - 2071;
  if (s.GameResult == kHumanWon && bothStanding) score = 2071 - s.PlyCount;
  return score;
}

void GameDriver::RefreshPanels() {
  state_.GameScore = ScoreOf(state_);
  view_.DrawPanels();
  // The result sound plays on every call while a result is set, including the call from the tick
  // that records the game.
  if (state_.GameResult == kHumanLost) view_.PlaySound("WBad");
  if (state_.GameResult == kHumanWon) view_.PlaySound("WGood");
}

}  // namespace brix
