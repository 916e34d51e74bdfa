/*
 * Tests for the board's drawing helpers and the BoardView widget. PointAt maps pixels to points,
 * TintPicture recolours pictures, FlightFrames steps a moving piece, and ForecastText formats the
 * computer's score. ViewFixture builds a BoardView over a GameState and PlaySettings that each
 * test edits before calling DrawBoard, then compares pixels of the board picture with the middles
 * of the piece pictures. Prompts are scripted, so questions are answered without a dialog.
 */
#include <gtest/gtest.h>

#include <QWidget>

#include "geometry.h"
#include "platform/prompts.h"
#include "platform/resources.h"
#include "play/view/boardview.h"
#include "play/view/flight.h"
#include "play/view/tint.h"
#include "shell/ui/media.h"

namespace brix {
namespace {

// A point's box spans 31 pixels, both ends included: x 37..67 and y 70..100 all give point (1, 1),
// while 36 and 68 fall outside.
TEST(PointAt, BoxesIncludeBothEnds) {
  EXPECT_EQ(PointAt(37, 70), (Point{1, 1}));
  EXPECT_EQ(PointAt(37 + 30, 70 + 30), (Point{1, 1}));
  EXPECT_FALSE(PointAt(37 + 31, 70));
  EXPECT_FALSE(PointAt(36, 70));
  EXPECT_EQ(PointAt(352 + 30, 385 + 30), (Point{7, 7}));
  EXPECT_EQ(PointAt(195 + 5, 228 + 5), (Point{4, 4})) << "not a point, but a cell";
}

struct TintCase {
  const char* name;
  int colour;
  QRgb in, out;
};

class Tint : public testing::TestWithParam<TintCase> {};

TEST_P(Tint, ChannelTable) {
  QImage img(1, 1, QImage::Format_ARGB32);
  img.setPixel(0, 0, GetParam().in);
  TintPicture(img, GetParam().colour);
  EXPECT_EQ(img.pixel(0, 0), GetParam().out)
      << std::hex << img.pixel(0, 0) << " expected " << GetParam().out;
}

// Each case recolours one pixel with colour index 1..7 and expects these exact channels. Alpha is
// kept, as Yellow's 77 shows. In OrangeHalfUp, B' = 3.5 -> 4 and G' = 4 + 96 * 0.4 = 42.4 -> 42.
// In OrangeHalfDown, B' = 10.5 -> 10 and G' = 10 + 90 * 0.4 = 46.
INSTANTIATE_TEST_SUITE_P(
    Cases, Tint,
    testing::Values(
        TintCase{"Red", 1, qRgba(200, 30, 10, 255), qRgba(200, 30, 10, 255)},
        // B' = 10 * 0.7 = 7; G' = 7 + (193 * 0.4 = 77.2 -> 77) = 84.
        TintCase{"Orange", 2, qRgba(200, 30, 10, 255), qRgba(200, 84, 7, 255)},
        // 5 * 0.7 = 3.5 -> 4 (even); 15 * 0.7 = 10.5 -> 10 (even).
        TintCase{"OrangeHalfUp", 2, qRgba(100, 0, 5, 255), qRgba(100, 42, 4, 255)},
        TintCase{"OrangeHalfDown", 2, qRgba(100, 0, 15, 255), qRgba(100, 46, 10, 255)},
        TintCase{"OrangeSkipsGreyish", 2, qRgba(90, 90, 20, 128), qRgba(90, 90, 20, 128)},
        TintCase{"OrangeSkipsBluish", 2, qRgba(90, 10, 95, 255), qRgba(90, 10, 95, 255)},
        TintCase{"Yellow", 3, qRgba(200, 30, 10, 77), qRgba(200, 200, 10, 77)},
        TintCase{"Green", 4, qRgba(200, 30, 10, 255), qRgba(30, 200, 10, 255)},
        TintCase{"Aqua", 5, qRgba(200, 30, 10, 255), qRgba(10, 200, 200, 255)},
        TintCase{"Blue", 6, qRgba(200, 30, 10, 255), qRgba(10, 30, 200, 255)},
        TintCase{"Violet", 7, qRgba(200, 30, 10, 255), qRgba(200, 30, 200, 255)}),
    [](const testing::TestParamInfo<TintCase>& info) { return info.param.name; });

TEST(Flight, EqualSpansStepAlongXAndLand) {
  // The spans are equal (6 and 6), so the frames step along x two pixels at a time: (-2, 2), (-4,
  // 4), (-6, 6).
  const auto frames = FlightFrames({0, 0}, {-6, 6});
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0], QPoint(-2, 2));
  EXPECT_EQ(frames.back(), QPoint(-6, 6));
}

TEST(Flight, FramesEverySecondStepAndOnTheTarget) {
  // Along y (7 > 2); x = 2 * step / 7 rounded half to even.
  const auto frames = FlightFrames({10, 10}, {12, 17});
  // The y span is 7, so steps 2, 4 and 6 give y = 12, 14, 16. x = 10 + 2 * step / 7 gives 0.57 ->
  // 1, 1.14 -> 1 and 1.71 -> 2. The last frame lands exactly on (12, 17).
  const std::vector<QPoint> expected = {{11, 12}, {11, 14}, {12, 16}, {12, 17}};
  EXPECT_EQ(frames, expected);
  // x = step / 2: 0.5 and 1.5 and 2.5 round to 0, 2, 2.
  const auto halves = FlightFrames({0, 0}, {6, 3});
  // Here x is the longer span (6): steps 2, 4 and 6 give y = step / 2 = 1, 2, 3.
  const std::vector<QPoint> expectedHalves = {{2, 1}, {4, 2}, {6, 3}};
  EXPECT_EQ(halves, expectedHalves);
}

TEST(Forecast, TurnsAndRoundsTheComputerScore) {
  // The sign is turned and the value rounded half to even: 2.4 gives "-2", while -2.5 and -1.5
  // both give "2". Scores of ±19 and beyond, and any drawn result, print "X".
  EXPECT_EQ(ForecastText(19.009, kResultNone), "X");
  EXPECT_EQ(ForecastText(-20.0, kResultNone), "X");
  EXPECT_EQ(ForecastText(-19.3, kResultNone), "X");
  EXPECT_EQ(ForecastText(2.4, kResultNone), "-2");
  EXPECT_EQ(ForecastText(-2.5, kResultNone), "2");
  EXPECT_EQ(ForecastText(-1.5, kResultNone), "2");
  EXPECT_EQ(ForecastText(1.0, kDrawn), "X");
}

struct ViewFixture : testing::Test {
  QWidget window;
  QImage background;
  PlaySettings settings;
  ScriptedPrompts prompts;
  GameState state;
  std::unique_ptr<BoardView> view;

  ViewFixture() {
    window.resize(800, 550);
    LoadJpegResource("BGB", background);
    BoardView::Context ctx;
    ctx.background = &background;
    ctx.settings = &settings;
    ctx.language = [] { return kEnglish; };
    ctx.prompts = &prompts;
    view = std::make_unique<BoardView>(&window, ctx);
    // The view draws from this state, so tests change the fixture's state and call DrawBoard
    // again.
    view->setState(&state);
    // A zero frame pause lets AnimatePiece run every frame without waiting.
    view->setFramePause(std::chrono::milliseconds(0));
  }

  // Board pixels are converted to ARGB32 so that they compare with PieceCentre's pixels.
  QImage Board() { return view->board().picture().convertToFormat(QImage::Format_ARGB32); }
};

// The middle of a piece picture, to tell which piece (if any) sits at a place.
QRgb PieceCentre(const QString& name) {
  return Resources::picture(name).convertToFormat(QImage::Format_ARGB32).pixel(15, 15);
}

TEST_F(ViewFixture, HandRowsShowPiecesInHandAndCaptures) {
  settings.PcColour = 6;
  settings.PlayerColour = 1;
  // InHand holds the computer's count first and the human's second, so the computer shows 3 pieces
  // in hand and the human 2. Remaining 7 and 8 mean two computer pieces and one human piece
  // captured.
  state.InHand = {3, 2};
  state.Remaining = {7, 8};  // two computer pieces captured, one human piece captured
  view->DrawBoard();
  const QImage b = Board();
  const QRgb blue = PieceCentre("ChipB1"), red = PieceCentre("ChipR1");
  // Bottom row: human pieces in slots 1..2, captured computer pieces in slots 9 and 8.
  EXPECT_EQ(b.pixel(SlotX(1) + 15, kHumanRowY + 15), red);
  EXPECT_EQ(b.pixel(SlotX(2) + 15, kHumanRowY + 15), red);
  EXPECT_NE(b.pixel(SlotX(3) + 15, kHumanRowY + 15), red);
  // Captured pieces fill the row from slot 9 downward, in the captured side's colour: blue here,
  // from PcColour 6.
  EXPECT_EQ(b.pixel(SlotX(9) + 15, kHumanRowY + 15), blue);
  EXPECT_EQ(b.pixel(SlotX(8) + 15, kHumanRowY + 15), blue);
  EXPECT_NE(b.pixel(SlotX(7) + 15, kHumanRowY + 15), blue);
  // Top row: computer pieces in slots 1..3, one captured human piece in slot 9.
  EXPECT_EQ(b.pixel(SlotX(3) + 15, kComputerRowY + 15), blue);
  EXPECT_EQ(b.pixel(SlotX(9) + 15, kComputerRowY + 15), red);
  EXPECT_NE(b.pixel(SlotX(8) + 15, kComputerRowY + 15), red);
}

TEST_F(ViewFixture, BoardPiecesAndLiftedPiece) {
  state.Board.at(1, 1) = kComputer;
  // kPickedUp is drawn as the lifted chip (suffix 2) in red.
  state.Board.at(7, 7) = kPickedUp;
  view->DrawBoard();
  const QImage b = Board();
  EXPECT_EQ(b.pixel(kPieceX[1] + 15, kPieceY[1] + 15), PieceCentre("ChipB1"));
  EXPECT_EQ(b.pixel(kPieceX[7] + 15, kPieceY[7] + 15), PieceCentre("ChipR2"));
}

TEST_F(ViewFixture, ClosedLinesTakeTheClosersColourOrBrown) {
  // Line 1 closed by the computer (orange), line 8 by both (brown band as drawn).
  settings.PcColour = 2;
  state.LineFlags.of(kComputer)[0] = 1;
  state.LineFlags.of(kComputer)[7] = 8;
  state.LineFlags.of(kHuman)[7] = 8;
  view->DrawBoard();
  const QImage b = Board();
  // Find an opaque pixel of each band between two points, away from the point markers.
  QImage band1 = Resources::picture("LineR01").convertToFormat(QImage::Format_ARGB32);
  QImage band8 = Resources::picture("LineK08").convertToFormat(QImage::Format_ARGB32);
  const int x = (kPieceX[1] + kPieceX[4]) / 2 + 15;
  const int y1 = kPieceY[1] + 15 - 33, y8 = kPieceY[7] + 15 - 33;
  // The expected pixel is read from the band pictures themselves, which sit 33 pixels higher than
  // on the board.
  ASSERT_EQ(qAlpha(band1.pixel(x, y1)), 255);
  ASSERT_EQ(qAlpha(band8.pixel(x, y8)), 255);
  // The computer's red band is tinted with PcColour 2 before comparing; the band of the line
  // closed by both, LineK08, is compared untinted.
  TintPicture(band1, 2);
  EXPECT_EQ(b.pixel(x, y1 + 33), band1.pixel(x, y1));
  EXPECT_EQ(b.pixel(x, y8 + 33), band8.pixel(x, y8));
}

TEST_F(ViewFixture, DrawQuestionIsDrawWithAQuestionMark) {
  prompts.answerConfirm(true);
  EXPECT_TRUE(view->ConfirmDraw());
  ASSERT_EQ(prompts.asked.size(), 1u);
  EXPECT_TRUE(prompts.asked[0].endsWith("Draw?")) << prompts.asked[0].toStdString();
}

TEST_F(ViewFixture, FlightEndsWithTheBoardAsBefore) {
  state.Board.at(4, 1) = kHuman;
  view->DrawBoard();
  const QImage before = Board();
  // The piece flies from the computer row's slot 9 to point (1, 1) with colour 6, which is blue.
  view->AnimatePiece(SlotX(9), kComputerRowY, kPieceX[1], kPieceY[1], 6);
  // The last frame shows the piece at the target over the unchanged board.
  const QImage after = Board();
  EXPECT_EQ(after.pixel(kPieceX[1] + 15, kPieceY[1] + 15), PieceCentre("ChipB1"));
  EXPECT_EQ(after.pixel(kPieceX[4] + 15, kPieceY[1] + 15),
            before.pixel(kPieceX[4] + 15, kPieceY[1] + 15));
}

}  // namespace
}  // namespace brix
