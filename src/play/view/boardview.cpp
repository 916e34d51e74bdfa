/*
 * Implements GameView on picture boxes: one for the board at (190, 63) and four 180 x 90 panels.
 * DrawBoard repaints the board from the game state in layers: background slice, pole, closed-line
 * bands, hand rows and pieces. AnimatePiece draws the board once and then lays flight frames over
 * that snapshot while processing events. DrawPanels shows the balance or result, the forecast, the
 * ply count and the score. Sounds, the draw question, the language and hiding the animation go
 * through the Context callbacks, with a fallback when one is absent.
 */
#include "play/view/boardview.h"

#include <QCoreApplication>
#include <QThread>
#include <cmath>

#include "geometry.h"
#include "platform/fonts.h"
#include "platform/prompts.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "play/view/flight.h"
#include "play/view/tint.h"
#include "shell/ui/drawing.h"
#include "shell/ui/media.h"

namespace brix {

namespace {

constexpr QPoint kBoardPlace{190, 63};
constexpr int kPoleTop = 33;
constexpr QPoint kPanelPlaces[4] = {{5, 70}, {5, 165}, {615, 70}, {615, 165}};

// A lifted piece uses picture variant 2, any other piece variant 1.
QString PieceName(int colour, bool lifted) {
  return QString("Chip%1%2").arg(ColourLetter(colour)).arg(lifted ? 2 : 1);
}

}  // namespace

QString ForecastText(double lastEval, uint8_t gameResult) {
  // The computer's evaluation is negated to the human's side and rounded: -2.6 shows as 3. Values
  // of ±19 or ±20, or a drawn game, show "X".
  const double r = std::nearbyint(-lastEval);
  if (r == 19 || r == 20 || r == -19 || r == -20 || gameResult == kDrawn) return "X";
  return QString::number(static_cast<int>(r));
}

BoardView::BoardView(QWidget* window, Context context) : ctx_(std::move(context)) {
  board_ = new PictureBox(window);
  board_->place(kBoardPlace.x(), kBoardPlace.y(), kBoardPictureWidth, kBoardPictureHeight);
  for (int i = 0; i < 4; ++i) {
    panels_[i] = new PictureBox(window);
    panels_[i]->place(kPanelPlaces[i].x(), kPanelPlaces[i].y(), 180, 90);
  }
}

void BoardView::DrawChip(int x, int y, int kind) {
  // Kind 1 is drawn in the computer's colour, kinds 2 and 3 in the player's colour with 3 as the
  // lifted picture; any other value, an empty point among them, draws nothing.
  if (kind < 1 || kind > 3) return;
  const int colour = kind == 1 ? ctx_.settings->PcColour : ctx_.settings->PlayerColour;
  board_->canvas().draw(x, y, Resources::picture(PieceName(colour, kind == 3)));
}

void BoardView::DrawBoardOn(Canvas& canvas) {
  const GameState& s = *state_;
  // 2. The window's background behind the board, so the board's transparent edges blend in.
  BackgroundSlice(canvas, *ctx_.background, WindowKind::Main, kBoardPlace);
  // 3.
  canvas.draw(0, kPoleTop, Resources::picture("POLE"));
  // 4. Closed lines: in the closer's colour, brown when both sides closed the line.
  for (int n = 1; n <= kLineCount; ++n) {
    const bool computer = s.LineFlags.of(kComputer)[n - 1] != 0;
    const bool human = s.LineFlags.of(kHuman)[n - 1] != 0;
    if (!computer && !human) continue;
    const QString number = QString("%1").arg(n, 2, 10, QChar('0'));
    if (computer && human) {
      // A line closed by both sides is drawn in the picture's own colour; a line closed by one
      // side is a tinted copy of its band.
      canvas.draw(0, kPoleTop, Resources::picture("LineK" + number));
      continue;
    }
    QImage band = Resources::picture("LineR" + number);
    TintPicture(band, computer ? ctx_.settings->PcColour : ctx_.settings->PlayerColour);
    canvas.draw(0, kPoleTop, band);
  }
  // 5.-8. Hand rows: pieces in hand from slot 1, captured pieces from slot 9 down.
  for (int k = 1; k <= s.InHand[0]; ++k) DrawChip(SlotX(k), kComputerRowY, 1);
  for (int k = 1; k <= s.InHand[1]; ++k) DrawChip(SlotX(k), kHumanRowY, 2);
  // Captured pieces fill the opposite row from slot 9 down: with Remaining[1] = 7, slots 9 and 8
  // show captured human pieces.
  for (int k = 9; k > s.Remaining[1]; --k) DrawChip(SlotX(k), kComputerRowY, 2);
  for (int k = 9; k > s.Remaining[0]; --k) DrawChip(SlotX(k), kHumanRowY, 1);
  // 9. The board, column by column.
  for (int c = 1; c <= 7; ++c) {
    for (int r = 1; r <= 7; ++r) DrawChip(kPieceX[c], kPieceY[r], s.Board.at(c, r));
  }
}

void BoardView::DrawBoard() {
  // 1. Place and size the board picture.
  board_->place(kBoardPlace.x(), kBoardPlace.y(), kBoardPictureWidth, kBoardPictureHeight);
  // The board is cleared first, so nothing from the previous drawing or a flight frame remains.
  board_->clear();
  DrawBoardOn(board_->canvas());
}

void BoardView::AnimatePiece(int x0, int y0, int x1, int y1, int colour) {
  const QImage piece = Resources::picture(PieceName(colour, false));
  DrawBoard();
  // Each frame starts from a fresh copy of this snapshot, so earlier positions of the flying piece
  // leave no trail.
  const QImage snapshot = board_->picture();
  for (const QPoint at : FlightFrames({x0, y0}, {x1, y1})) {
    QImage frame = snapshot;
    Canvas(&frame).draw(at.x(), at.y(), piece);
    board_->canvas().draw(0, 0, frame);
    board_->repaint();
    // With a zero pause the frames run back to back, without sleeping.
    if (framePause_.count() > 0) QThread::msleep(static_cast<unsigned long>(framePause_.count()));
    // Events are handled between frames; the driver's Busy flag keeps clicks made meanwhile from
    // acting.
    QCoreApplication::processEvents();
  }
  board_->unsetCursor();
  // Nudge the pointer so the window works out the cursor again at its new place.
  Shell::setCursorPos(Shell::cursorPos() + QPoint(1, 0));
}

void BoardView::DrawPanels() {
  const GameState& s = *state_;
  const LanguageIndex lang = ctx_.language ? ctx_.language() : kEnglish;
  const int pieces1 = CountPieces(kComputer, s.Board), pieces2 = CountPieces(kHuman, s.Board);
  // The same balance that ScoreOf multiplies by 300.
  const int balance = (pieces2 + s.InHand[1]) - (pieces1 + s.InHand[0]);
  const QImage frame = Resources::picture("Ramka2");
  for (int i = 0; i < 4; ++i) {
    Canvas& c = panels_[i]->canvas();
    panels_[i]->clear();
    BackgroundSlice(c, *ctx_.background, WindowKind::Main, kPanelPlaces[i]);
    c.draw(0, 0, frame);
    c.setFont(CellHeightFont("Comic Sans MS", 27, true));
  }
  auto row = [&](int i, TextRow label, const QString& value) {
    CaptionText(Text(label, lang), 25, 32, panels_[i]->canvas(), "left");
    CaptionText(value, 155, 32, panels_[i]->canvas(), "right");
  };
  // Once a game has a result, panel 0 shows it in place of the balance.
  switch (s.GameResult) {
    case kHumanLost:
      CaptionText(Text(kYouLose, lang), 90, 32, panels_[0]->canvas(), "center");
      break;
    case kHumanWon:
      CaptionText(Text(kYouWon, lang), 90, 32, panels_[0]->canvas(), "center");
      break;
    case kDrawn:
      CaptionText(Text(kDraw, lang) + "!", 90, 32, panels_[0]->canvas(), "center");
      break;
    default:
      row(0, kPosition, QString::number(balance));
  }
  row(1, kForecast, ForecastText(s.LastEval, s.GameResult));
  row(2, kMoves, QString::number(s.PlyCount));
  row(3, kScore, QString::number(s.GameScore));
}

void BoardView::PlaySound(std::string_view name) {
  // A string_view need not end in a null, so its length is passed explicitly.
  const QString sound = QString::fromUtf8(name.data(), static_cast<int>(name.size()));
  if (ctx_.playSound) {
    ctx_.playSound(sound);
  } else {
    PlayResourceSound(sound);
  }
}

bool BoardView::ConfirmDraw() {
  const LanguageIndex lang = ctx_.language ? ctx_.language() : kEnglish;
  // Without a prompts object the offer counts as refused.
  return ctx_.prompts && ctx_.prompts->confirm(Text(kDraw, lang) + "?");
}

void BoardView::SetHandCursor(bool hand) {
  if (hand) {
    board_->setCursor(Qt::PointingHandCursor);
  } else {
    board_->unsetCursor();
  }
}

void BoardView::HideAnimation() {
  if (ctx_.hideAnimation) ctx_.hideAnimation();
}

}  // namespace brix
