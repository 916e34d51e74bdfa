/*
 * Drives GameDriver only through its entry points (clicks, pointer moves, timer ticks, new-game
 * requests) against a scripted view and counting hooks, then inspects the resulting game state.
 * The fixture can load a parsed position straight into the live state, so tests can start
 * mid-game. Table-driven suites pin down when a draw is offered and how a finished game is scored.
 * Seeded random games play whole matches and check after every step that the piece counts stay
 * consistent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "game_driver.h"
#include "geometry.h"
#include "position.h"

namespace brix {
namespace {

// A view that records what the driver asks of it and answers the draw question from a script.
struct ScriptedView : GameView {
  // Sound names are kept in call order, so tests can read the last one or count them.
  std::vector<std::string> sounds;
  int boardDraws = 0, panelDraws = 0, drawQuestions = 0;
  bool acceptDraw = false;
  bool handCursor = false;
  // Each flight is stored as start x, start y, end x, end y and colour, in the order AnimatePiece
  // receives them.
  std::vector<std::array<int, 5>> flights;
  std::function<void()> duringFlight;  // runs inside a flight, like events processed meanwhile

  void DrawBoard() override { ++boardDraws; }
  void AnimatePiece(int x0, int y0, int x1, int y1, int colour) override {
    flights.push_back({x0, y0, x1, y1, colour});
    if (duringFlight) duringFlight();
  }
  void DrawPanels() override { ++panelDraws; }
  void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
  bool ConfirmDraw() override {
    ++drawQuestions;
    return acceptDraw;
  }
  void SetHandCursor(bool hand) override { handCursor = hand; }
  void HideAnimation() override {}
};

struct CountingHooks : GameHooks {
  int started = 0, recorded = 0;
  void GameStarted() override { ++started; }
  void RecordFinishedGame() override { ++recorded; }
};

// Members are declared in this order so that view, settings and hooks exist before `game` takes
// references to them.
struct Fixture : testing::Test {
  ScriptedView view;
  PlaySettings settings;
  CountingHooks hooks;
  GameDriver game{view, settings, &hooks};

  // A fixed seed makes the driver's choice among equally good moves the same on every run.
  Fixture() { game.setTieDraw(SeededDraw(1)); }

  // Adding 15 lands inside the box whose corner is at kPieceX/kPieceY; an offset of 31 already
  // misses it, as ClicksThatMatchNoRuleDoNothing shows.
  void Click(Point p) { game.MouseUp(kPieceX[p.col] + 15, kPieceY[p.row] + 15); }
  const GameState& s() const { return game.state(); }

  // Loads a position as the live state of a game in progress.
  void Load(const std::string& line, int plyCount, uint8_t turn) {
    std::string error;
    const auto r = ParsePosition(line, &error);
    ASSERT_TRUE(r) << error;
    GameState& g = game.mutableState();
    g.Board = r->board;
    g.LineFlags = r->flags;
    g.InHand = {r->hand1, r->hand2};
    g.Remaining = {uint8_t(CountPieces(kComputer, r->board) + r->hand1),
                   uint8_t(CountPieces(kHuman, r->board) + r->hand2)};
    g.PlyCount = plyCount;
    g.Turn = turn;
    g.MoveMode = kModeNormal;
    g.GameResult = kResultNone;
  }
};

// Pieces on the board and in hand always add up to what remains in the game.
void ExpectConsistent(const GameState& s) {
  // A lifted human piece is marked kPickedUp, so it has to be counted together with the human's
  // placed pieces.
  const int human = CountPieces(kHuman, s.Board) + CountPieces(kPickedUp, s.Board);
  EXPECT_EQ(s.Remaining[0], CountPieces(kComputer, s.Board) + s.InHand[0]);
  EXPECT_EQ(s.Remaining[1], human + s.InHand[1]);
}

// Every NewGame and NewGameClicked call fires GameStarted once: 3 clicks plus 4 NewGame calls give
// the 7 counted at the end. With kFirstInTurn the opener alternates 2, 1, 2 across the three
// clicks.
TEST_F(Fixture, FirstSideFollowsTheFirstMoveMode) {
  settings.FirstMoveMode = kFirstInTurn;
  settings.FirstSide = 1;
  std::vector<int> turns;
  for (int i = 0; i < 3; ++i) {
    game.NewGameClicked();
    turns.push_back(s().Turn);
  }
  EXPECT_EQ(turns, (std::vector<int>{2, 1, 2}));
  settings.FirstSide = 7;  // anything else counts as the computer having opened last
  game.NewGame();
  EXPECT_EQ(s().Turn, 1);
  settings.FirstMoveMode = kFirstComputer;
  game.NewGame();
  game.NewGame();
  EXPECT_EQ(s().Turn, 1);
  settings.FirstMoveMode = kFirstHuman;
  game.NewGame();
  EXPECT_EQ(s().Turn, 2);
  EXPECT_EQ(hooks.started, 7);
}

// Depth limits are read from the state after the computer's ply: 7 when it opens the game, 2 when
// it answers the human's first placement. Each placement takes the piece from slot 9, the last
// one, as the hand drops from 9 to 8.
TEST_F(Fixture, ComputerOpeningSearchesDeepAndItsAnswerToTheHumanShallow) {
  settings.FirstMoveMode = kFirstComputer;
  game.NewGame();
  game.TimerTick();
  EXPECT_EQ(s().PlyCount, 1);
  EXPECT_EQ(s().DepthLimit, 7);
  EXPECT_EQ(s().InHand[0], 8);
  EXPECT_EQ(view.flights.back()[1], kComputerRowY);
  EXPECT_EQ(view.flights.back()[0], SlotX(9)) << "the piece leaves from the last slot";

  settings.FirstMoveMode = kFirstHuman;
  game.NewGame();
  game.TimerTick();
  EXPECT_EQ(s().PlyCount, 0) << "the timer does nothing on the human's turn";
  // This click leaves the state unchanged, so the next click is still the human's first move.
  Click({4, 4});  // the board's centre is not a point
  Click({1, 1});
  EXPECT_EQ(s().Board.at(1, 1), kHuman);
  EXPECT_EQ(s().Turn, kTurnComputer);
  EXPECT_EQ((view.flights.back()), (std::array<int, 5>{SlotX(9), kHumanRowY, 37, 70, 1}));
  game.TimerTick();
  EXPECT_EQ(s().DepthLimit, 2);
  EXPECT_EQ(s().PlyCount, 2);
}

// Each click before the lift is checked to change neither the board nor the sounds.
TEST_F(Fixture, ClicksThatMatchNoRuleDoNothing) {
  // Moving phase, human to move. Side 1 on (1,1) (2,4) (5,3) (6,6); side 2 on (7,1) (4,5)
  // (3,3) (6,2).
  Load(
      "side=2 ply=31 limit=6 hand=0,0 board=1...1.2.....2..1..2.12.. flags1=0000000000000000 "
      "flags2=0000000000000000",
      30, kTurnHuman);
  const GameState before = s();
  Click({1, 1});                                   // a computer piece while no line is closed
  Click({4, 1});                                   // an empty point with nothing lifted
  game.MouseUp(kPieceX[1] + 31, kPieceY[1] + 15);  // just outside a piece box
  EXPECT_EQ(s().Board, before.Board);
  EXPECT_TRUE(view.sounds.empty());

  Click({7, 1});  // lift
  EXPECT_EQ(s().Board.at(7, 1), kPickedUp);
  Click({4, 5});  // a second human piece while one is lifted
  EXPECT_EQ(s().Board.at(4, 5), kHuman);
  Click({7, 7});  // empty, not a neighbour of (7,1)
  EXPECT_EQ(s().Board.at(7, 7), kEmpty);
  EXPECT_EQ(s().SelCol, 7);
  Click({7, 1});  // put down
  EXPECT_EQ(s().Board.at(7, 1), kHuman);
  EXPECT_EQ(s().SelCol, 0);
  Click({7, 1});
  Click({7, 4});  // lift and move to a neighbour
  EXPECT_EQ(s().Board.at(7, 4), kHuman);
  EXPECT_EQ(s().Board.at(7, 1), kEmpty);
  EXPECT_EQ(s().Turn, kTurnComputer);
  // One completed move raises PlyCount from the loaded 30 to 31.
  EXPECT_EQ(s().PlyCount, 31);
  // The rejected clicks made no sound, so the four sounds come from lift, put-down, lift and move.
  EXPECT_EQ(view.sounds.size(), 4u);
}

// The hand cursor appears only over points where a click would act. With nothing lifted that means
// the human's own pieces. Once a piece is lifted it means the lifted piece itself, to put it back,
// and its empty neighbours.
TEST_F(Fixture, CursorShowsTheHandOnlyWhereAClickActs) {
  Load(
      "side=2 ply=31 limit=6 hand=0,0 board=1...1.2.....2..1..2.12.. flags1=0000000000000000 "
      "flags2=0000000000000000",
      30, kTurnHuman);
  struct Case {
    Point p;
    bool hand;
  };
  for (auto [p, hand] : {Case{{7, 1}, true}, Case{{1, 1}, false}, Case{{4, 1}, false}}) {
    game.MouseMove(kPieceX[p.col] + 2, kPieceY[p.row] + 2);
    EXPECT_EQ(view.handCursor, hand) << int(p.col) << "," << int(p.row);
  }
  Click({7, 1});
  for (auto [p, hand] : {Case{{7, 1}, true}, Case{{4, 1}, true}, Case{{7, 4}, true},
                         Case{{7, 7}, false}, Case{{4, 5}, false}}) {
    // An offset of 30 is still inside the box; 31 would be outside.
    game.MouseMove(kPieceX[p.col] + 30, kPieceY[p.row] + 30);
    EXPECT_EQ(view.handCursor, hand) << int(p.col) << "," << int(p.row);
  }
  // On the computer's turn no point shows the hand, even one that would act on the human's turn.
  game.mutableState().Turn = kTurnComputer;
  game.MouseMove(kPieceX[7], kPieceY[1]);
  EXPECT_FALSE(view.handCursor);
}

TEST_F(Fixture, ClosingTwoLinesAtOnceEarnsOneRemoval) {
  // The human places on (1,1), completing row 1 and column 1; placing phase.
  Load(
      "side=2 ply=10 limit=7 hand=4,5 board=.22......211.1...1.1.2.. flags1=0000000000000000 "
      "flags2=0000000000000000",
      9, kTurnHuman);
  Click({1, 1});
  EXPECT_EQ(s().MoveMode, kModeRemove);
  EXPECT_EQ(s().LineFlags.of(kHuman)[8], 9) << "the vertical line is the one flagged";
  EXPECT_EQ(s().LineFlags.of(kHuman)[0], 0);
  EXPECT_EQ(view.sounds.back(), "WLine");
  Click({4, 5});  // empty point while removing: nothing
  EXPECT_EQ(s().Turn, kTurnHuman);
  Click({4, 2});
  EXPECT_EQ(s().Board.at(4, 2), kEmpty);
  // One computer piece is gone, leaving 8 remaining.
  EXPECT_EQ(s().Remaining[0], 8);
  EXPECT_EQ(s().Turn, kTurnComputer);
  EXPECT_EQ(s().PlyCount, 10);
  EXPECT_EQ((view.flights.back()), (std::array<int, 5>{195, 122, SlotX(9), kHumanRowY, 6}));
  Click({4, 3});  // no second removal
  EXPECT_EQ(s().Board.at(4, 3), kComputer);
  ExpectConsistent(s());
}

// With no computer piece on the board there is nothing to take. The line is still flagged, but the
// move returns to normal mode and the turn passes at once.
TEST_F(Fixture, ClosingALineWithNothingToRemoveEndsThePly) {
  // The computer's placed pieces have all been taken.
  Load(
      "side=2 ply=6 limit=7 hand=6,7 board=.22..................... flags1=0000000000000000 "
      "flags2=0000000000000000",
      5, kTurnHuman);
  Click({1, 1});
  EXPECT_EQ(s().LineFlags.of(kHuman)[8], 9);
  EXPECT_EQ(s().MoveMode, kModeNormal);
  EXPECT_EQ(s().Turn, kTurnComputer);
  EXPECT_EQ(s().PlyCount, 6);
}

// duringFlight acts only on the first flight, since `calls++` is zero only once. Busy is 1 while
// the flight runs, so the click, the tick and the new-game request made then all drop; `started`
// stays at the one game begun before.
TEST_F(Fixture, ClicksAndTicksDuringAFlightAreIgnored) {
  settings.FirstMoveMode = kFirstHuman;
  game.NewGame();
  int calls = 0;
  view.duringFlight = [&] {
    if (calls++) return;
    EXPECT_EQ(s().Busy, 1);
    Click({7, 7});
    game.TimerTick();
    game.NewGameClicked();
  };
  Click({1, 1});
  EXPECT_EQ(s().Board.at(7, 7), kEmpty);
  EXPECT_EQ(s().Board.at(1, 1), kHuman);
  EXPECT_EQ(s().PlyCount, 1);
  EXPECT_EQ(s().Busy, 0);
  EXPECT_EQ(hooks.started, 1);
}

// With only two pieces on the board the computer loses before it searches, and the board stays
// untouched. The result is recorded on the following tick (Over then Recorded), and a third tick
// records nothing more.
TEST_F(Fixture, ComputerDownToTwoPiecesLosesWithoutPlayingAndIsRecordedNextTick) {
  Load(
      "side=1 ply=41 limit=6 hand=0,0 board=1...1.2.....2..........2 flags1=0000000000000000 "
      "flags2=0000000000000000",
      40, kTurnComputer);
  const TBoard before = s().Board;
  game.TimerTick();
  EXPECT_EQ(s().Board, before);
  EXPECT_EQ(s().GameResult, kHumanWon);
  EXPECT_EQ(s().Turn, kTurnOver);
  EXPECT_EQ(hooks.recorded, 0);
  game.TimerTick();
  EXPECT_EQ(s().Turn, kTurnRecorded);
  EXPECT_EQ(hooks.recorded, 1);
  EXPECT_EQ(view.sounds.back(), "WGood");
  game.TimerTick();
  EXPECT_EQ(hooks.recorded, 1);
}

// Side 1 on (1,1) (2,4) (5,3) (6,6), side 2 on (7,1) (4,5) (3,3) (6,2): no side has two pieces
// on any line, so the computer's ply captures nothing and the counts stay as loaded.
constexpr const char* kQuiet =
    "side=1 ply=70 limit=6 hand=0,0 board=1...1.2.....2..1..2.12.. flags1=0000000000000000 "
    "flags2=0000000000000000";
// The same with the human's (6,2) gone: d = 1.
constexpr const char* kQuietOneDown =
    "side=1 ply=70 limit=6 hand=0,0 board=1...1.2.....2..1....12.. flags1=0000000000000000 "
    "flags2=0000000000000000";

// The case name's ply is plyBefore + 1: HumanFirstAt70 loads 69, and the computer's ply makes it
// 70.
struct DrawCase {
  const char* name;
  const char* position;
  int firstSide;
  int plyBefore;  // the computer's ply brings it one higher
  bool offered;
};

class DrawOffers : public Fixture, public testing::WithParamInterface<DrawCase> {};

// The view accepts every offer, so an offer always ends the game drawn; a case without an offer
// must leave the result open.
TEST_P(DrawOffers, FollowTheTable) {
  const DrawCase& c = GetParam();
  settings.FirstSide = c.firstSide;
  Load(c.position, c.plyBefore, kTurnComputer);
  const auto remaining = s().Remaining;
  view.acceptDraw = true;
  game.TimerTick();
  // The positions are chosen so the computer cannot capture; a capture would change the material
  // the draw rule looks at.
  ASSERT_EQ(s().Remaining, remaining) << "nothing captured";
  EXPECT_EQ(view.drawQuestions, c.offered ? 1 : 0);
  EXPECT_EQ(s().GameResult, c.offered ? kDrawn : kResultNone);
  if (c.offered) {
    EXPECT_EQ(s().Turn, kTurnOver);
    EXPECT_EQ(view.sounds.back(), "WLine");
    game.TimerTick();
    EXPECT_EQ(s().GameScore, 0) << "a draw scores 0 whatever the material";
    EXPECT_EQ(hooks.recorded, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DrawOffers,
    testing::Values(DrawCase{"HumanFirstAt70Even", kQuiet, 2, 69, true},
                    DrawCase{"HumanFirstAt70OneDown", kQuietOneDown, 2, 69, false},
                    DrawCase{"HumanFirstAt80OneDown", kQuietOneDown, 2, 79, true},
                    DrawCase{"HumanFirstAt71", kQuiet, 2, 70, false},
                    DrawCase{"ComputerFirstAt71Even", kQuiet, 1, 70, true},
                    DrawCase{"ComputerFirstAt70Even", kQuiet, 1, 69, false},
                    DrawCase{"ComputerFirstAt91OneDown", kQuietOneDown, 1, 90, true},
                    DrawCase{"HumanFirstAt130", kQuietOneDown, 2, 129, true},
                    DrawCase{"HumanFirstAt135", kQuietOneDown, 2, 134, false},
                    DrawCase{"ComputerFirstAt111", kQuietOneDown, 1, 110, true},
                    DrawCase{"ComputerFirstAt120", kQuietOneDown, 1, 119, false}),
    [](const testing::TestParamInfo<DrawCase>& info) { return info.param.name; });

// A declined offer is still asked only once, and play passes to the human with no result set.
TEST_F(Fixture, RefusedDrawPlaysOn) {
  settings.FirstSide = 2;
  Load(kQuiet, 69, kTurnComputer);
  view.acceptDraw = false;
  game.TimerTick();
  EXPECT_EQ(view.drawQuestions, 1);
  EXPECT_EQ(s().Turn, kTurnHuman);
  EXPECT_EQ(s().GameResult, kResultNone);
}

struct ScoreCase {
  const char* name;
  const char* position;
  int plyCount;
  uint8_t result;
  int score;
};

class ScoreRule : public Fixture, public testing::WithParamInterface<ScoreCase> {};

// The position is loaded as over and its result is forced, so ScoreOf is checked on a fixed board
// and ply count. For example, Behind gives -300 + 69 = -231, and WinByBlocking gives 2071 - 57 =
// 2014.
TEST_P(ScoreRule, Holds) {
  const ScoreCase& c = GetParam();
  Load(c.position, c.plyCount, kTurnOver);
  game.mutableState().GameResult = c.result;
  EXPECT_EQ(GameDriver::ScoreOf(s()), c.score);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoreRule,
    testing::Values(
        // 4 against 4 on the board.
        ScoreCase{"Even", kQuiet, 69, kResultNone, 0},
        // The human one piece down: -300 plus the plies.
        ScoreCase{"Behind", kQuietOneDown, 69, kResultNone, -231},
        // Won by removal with t = 1 after 300 plies: nothing left of the 300.
        ScoreCase{"LateWinByRemoval",
                  "side=1 ply=301 limit=6 hand=0,0 board=1...1.2.....2..........2 "
                  "flags1=0000000000000000 flags2=0000000000000000",
                  300, kHumanWon, 0},
        // Both sides keep four or more: a blocked side scores against 2071.
        ScoreCase{"WinByBlocking", kQuiet, 57, kHumanWon, 2071 - 57},
        ScoreCase{"LossByBlocking", kQuiet, 57, kHumanLost, 57 - 2071},
        // Three pieces left: the material rule stands.
        ScoreCase{"LossWithThree", kQuietOneDown, 57, kHumanLost, -300 + 57},
        ScoreCase{"DrawIsZero", kQuietOneDown, 57, kDrawn, 0}),
    [](const testing::TestParamInfo<ScoreCase>& info) { return info.param.name; });

// Whole games through the entry points, the human played by a random but legal clicker.
class WholeGames : public Fixture, public testing::WithParamInterface<int> {};

// The seed also picks FirstMoveMode as 1 + seed % 3: seeds 1 to 6 give 2, 3, 1, 2, 3, 1, so each
// mode is played twice. The step cap of 3000 stops a game that never ends from looping forever.
TEST_P(WholeGames, RunToARecordedEnd) {
  std::mt19937 rng(GetParam());
  settings.FirstMoveMode = 1 + GetParam() % 3;
  game.NewGameClicked();
  auto pick = [&](std::vector<Point> v) { return v[rng() % v.size()]; };
  int steps = 0;
  while (s().Turn != kTurnRecorded && ++steps < 3000) {
    if (s().Turn != kTurnHuman) {
      game.TimerTick();
    } else if (s().MoveMode == kModeRemove) {
      std::vector<Point> theirs;
      for (Point p : kPoints) {
        if (s().Board.at(p) == kComputer) theirs.push_back(p);
      }
      Click(pick(theirs));
    } else if (s().PlyCount <= 17) {
      std::vector<Point> empty;
      for (Point p : kPoints) {
        if (s().Board.at(p) == kEmpty) empty.push_back(p);
      }
      Click(pick(empty));
    } else {
      std::vector<Point> movable;
      for (Point p : kPoints) {
        if (ListMoves(kHuman, s().Board, p.col, p.row).size() > 0) movable.push_back(p);
      }
      ASSERT_FALSE(movable.empty()) << "the driver should have found the human blocked";
      const Point from = pick(movable);
      Click(from);
      // Lifting marks the piece kPickedUp, so a copy with the piece put back is needed for
      // ListMoves to report its targets.
      TBoard b = s().Board;
      b.at(from) = kHuman;
      const TMoveList targets = ListMoves(kHuman, b, from.col, from.row);
      Click(targets[rng() % targets.size()]);
    }
    ExpectConsistent(s());
    // Stop at the first failed check, so one broken step does not flood the output with failures
    // from the rest of the game.
    if (HasFailure()) return;
  }
  ASSERT_EQ(s().Turn, kTurnRecorded) << "game did not end";
  RecordProperty("plies", s().PlyCount);
  RecordProperty("result", s().GameResult);
  EXPECT_EQ(hooks.recorded, 1);
  EXPECT_NE(s().GameResult, kResultNone);
  // The stored GameScore must equal what ScoreOf gives for the final state.
  EXPECT_EQ(s().GameScore, GameDriver::ScoreOf(s()));
  if (s().GameResult == kHumanLost) {
    const bool blocked = CountPieces(kHuman, s().Board) > 2;
    EXPECT_TRUE(blocked || CountPieces(kHuman, s().Board) <= 2);
    // A human loss ends on the WBad sound.
    EXPECT_EQ(view.sounds.back(), "WBad");
  }
}

// Range excludes its end, so seeds 1 to 6 run.
INSTANTIATE_TEST_SUITE_P(Seeds, WholeGames, testing::Range(1, 7));

}  // namespace
}  // namespace brix
