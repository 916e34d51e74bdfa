// Pixel geometry of the board picture (420 x 486): where points, hand rows and slots are.
#pragma once

#include <array>
#include <optional>

#include "board.h"

namespace brix {

inline constexpr int kBoardPictureWidth = 420;
inline constexpr int kBoardPictureHeight = 486;
inline constexpr int kPieceSize = 30;

// Top-left corners of the 30 x 30 piece pictures, by column and by row (index 1..7).
inline constexpr std::array<int, 8> kPieceX = {0, 37, 89, 142, 195, 247, 300, 352};
inline constexpr std::array<int, 8> kPieceY = {0, 70, 122, 175, 228, 280, 333, 385};

// The computer's hand row runs along the top, the human's along the bottom.
inline constexpr int kComputerRowY = 0;
inline constexpr int kHumanRowY = 454;

// Slot k = 1..9 of a hand row.
constexpr int SlotX(int k) {
  return 35 + 40 * (k - 1);
}

// The grid cell whose 31 x 31 box (both ends included) holds (x, y); cells that are not points
// can be returned, and the rules ignore them.
constexpr std::optional<Point> PointAt(int x, int y) {
  for (int c = 1; c <= 7; ++c) {
    if (x < kPieceX[c] || x > kPieceX[c] + kPieceSize) continue;
    for (int r = 1; r <= 7; ++r) {
      if (y >= kPieceY[r] && y <= kPieceY[r] + kPieceSize) {
        return Point{static_cast<uint8_t>(c), static_cast<uint8_t>(r)};
      }
    }
  }
  return std::nullopt;
}

}  // namespace brix
