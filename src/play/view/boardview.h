// The board view: draws the driver's live state on the main window (board, hand rows, closed
// lines, flying pieces, the four side panels) and maps clicks back to points. It keeps no
// pictures between calls: every drawing loads what it needs from the resources.
#pragma once

#include <QImage>
#include <chrono>
#include <functional>

#include "game_driver.h"
#include "platform/picturebox.h"
#include "shell/texttable.h"

class QWidget;

namespace brix {

class Prompts;

// The forecast panel's text: the computer's last root score turned to the human's view and
// rounded half to even; "X" for the sentinel scores and after a draw.
QString ForecastText(double lastEval, uint8_t gameResult);

class BoardView : public GameView {
 public:
  struct Context {
    const QImage* background = nullptr;  // the main window's background, drawn at (0, 0)
    const PlaySettings* settings = nullptr;
    std::function<LanguageIndex()> language;
    Prompts* prompts = nullptr;
    std::function<void()> hideAnimation;            // the window's GIF between games
    std::function<void(const QString&)> playSound;  // by resource name, in the background
  };

  // Creates the board picture and the four panels as children of `window`, at their places.
  BoardView(QWidget* window, Context context);

  void setState(const GameState* state) { state_ = state; }
  // Pause after each frame of a flight; the window processes its events there.
  void setFramePause(std::chrono::milliseconds pause) { framePause_ = pause; }

  PictureBox& board() { return *board_; }
  PictureBox& panel(int i) { return *panels_[i]; }  // ImPoz, ImProg, ImMoves, ImScore

  // GameView.
  void DrawBoard() override;
  void AnimatePiece(int x0, int y0, int x1, int y1, int colour) override;
  void DrawPanels() override;
  void PlaySound(std::string_view name) override;
  bool ConfirmDraw() override;
  void SetHandCursor(bool hand) override;
  void HideAnimation() override;

  // One piece picture with its top-left corner at (x, y): kind 1 the computer's, 2 the human's,
  // 3 the human's lifted piece; other kinds draw nothing.
  void DrawChip(int x, int y, int kind);

 private:
  void DrawBoardOn(Canvas& canvas);

  Context ctx_;
  const GameState* state_ = nullptr;
  PictureBox* board_;
  PictureBox* panels_[4];
  std::chrono::milliseconds framePause_{1};
};

}  // namespace brix
