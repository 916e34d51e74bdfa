// The game driver: plays one game at a time between the human (clicks on the board picture) and
// the computer (a timer tick), owns the live game state, finds the end of a game, offers draws and
// keeps the score. Drawing, flights, panels, sounds and the draw question go through GameView, and
// what a game means to the outside (reports, ratings, tables) through GameHooks, so the driver runs
// without a window.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "board.h"
#include "search.h"

namespace brix {

// Turn values.
inline constexpr uint8_t kTurnOver = 0;  // game over, not recorded yet (also before the first game)
inline constexpr uint8_t kTurnComputer = 1;
inline constexpr uint8_t kTurnHuman = 2;
inline constexpr uint8_t kTurnRecorded = 3;

// GameResult values.
inline constexpr uint8_t kResultNone = 0;
inline constexpr uint8_t kHumanLost = 1;
inline constexpr uint8_t kHumanWon = 2;
inline constexpr uint8_t kDrawn = 3;

// MoveMode values.
inline constexpr uint8_t kModeNormal = 1;
inline constexpr uint8_t kModeRemove = 2;  // the human closed a line and removes a computer piece

// FirstMoveMode values.
inline constexpr int kFirstInTurn = 1;
inline constexpr int kFirstComputer = 2;
inline constexpr int kFirstHuman = 3;

// The live state of the game. Index 0 of InHand and Remaining is side 1 (the computer), index 1
// side 2 (the human).
struct GameState {
  TBoard Board = TBoard::NewGame();
  TFlagBlock LineFlags;
  int PlyCount = 0;
  std::array<uint8_t, 2> InHand = {9, 9};
  std::array<uint8_t, 2> Remaining = {9, 9};  // on the board plus in hand
  uint8_t Turn = kTurnOver;
  uint8_t MoveMode = kModeNormal;
  uint8_t SelCol = 0, SelRow = 0;  // the human's lifted piece; 0, 0 when none
  uint8_t GameResult = kResultNone;
  uint8_t Busy = 0;
  int GameScore = 0;
  double LastEval = 0.0;  // root score of the computer's last search, from its side
  uint8_t DepthLimit = 7;
};

// Settings the driver reads (colour numbers 1..7) and FirstSide, which it writes and which is kept
// with the settings so that "in turn" carries over between runs.
struct PlaySettings {
  int PcColour = 6;      // blue
  int PlayerColour = 1;  // red
  int FirstMoveMode = kFirstInTurn;
  int FirstSide = 2;
};

// The board view and the window, as the driver uses them.
class GameView {
 public:
  virtual ~GameView() = default;
  virtual void DrawBoard() = 0;
  // Flies a piece of the colour between two top-left corners in board-picture pixels; may let the
  // window process events meanwhile (the driver is Busy then).
  virtual void AnimatePiece(int x0, int y0, int x1, int y1, int colour) = 0;
  virtual void DrawPanels() = 0;
  virtual void PlaySound(std::string_view name) = 0;
  virtual bool ConfirmDraw() = 0;  // "Draw" + "?" as a Yes/No question
  virtual void SetHandCursor(bool hand) = 0;
  virtual void HideAnimation() = 0;  // the window's GIF, hidden while a game is on
};

// What a game means outside the board; all optional.
class GameHooks {
 public:
  virtual ~GameHooks() = default;
  // Before a New Game press starts a game; false keeps the current game.
  virtual bool BeforeNewGame() { return true; }
  virtual void AfterNewGame() {}
  virtual void GameStarted() {}         // after the new board is drawn
  virtual void RecordFinishedGame() {}  // the tick after the end, once the result is shown
};

class GameDriver {
 public:
  GameDriver(GameView& view, PlaySettings& settings, GameHooks* hooks = nullptr);

  // The New Game button: nothing while a ply is under way.
  void NewGameClicked();
  // Resets the live state and draws it.
  void NewGame();
  // Any mouse button released over the board picture at (x, y).
  void MouseUp(int x, int y);
  // Cursor feedback: the hand over a point where a click would act.
  void MouseMove(int x, int y);
  // The 1000 ms timer: the computer's ply, or the hand-over of a finished game.
  void TimerTick();
  // Recomputes the score, redraws the panels and sounds the result of a lost or won game.
  void RefreshPanels();
  // Whether a click at the point would act (what the cursor shows).
  bool Actionable(Point p) const;

  const GameState& state() const { return state_; }
  GameState& mutableState() { return state_; }  // for loading a position in tests and tools
  void setTieDraw(TieDraw draw) { draw_ = std::move(draw); }
  void setSearchOptions(SearchOptions options) { options_ = options; }

  // The score rule: material balance times 300, less or plus the plies; a blocked side with four
  // or more pieces on the board scores against 2071.
  static int ScoreOf(const GameState& s);

 private:
  void FinishHumanArrival(Point p);
  void ComputerPly();
  void OfferDraw();
  TSearchResult Search(uint8_t side);

  GameView& view_;
  PlaySettings& settings_;
  GameHooks* hooks_;
  GameHooks noHooks_;
  GameState state_;
  TieDraw draw_ = ClockSeededDraw();
  SearchOptions options_;
};

}  // namespace brix
