#pragma once

#include <QImage>
#include <QRgb>
#include <QString>
#include <cstdint>
#include <span>

namespace brix {

// Colour schemes of the owner-drawn button. The art is red; every other scheme is a permutation
// of colour channels (orange a small formula), so one set of pictures serves seven colours.
enum class TColorSB { DRed, DGreen, DBlue, DNavy, DYellow, DViolet, DOrang };
enum class THeightSB { D30, D45, D60 };

// Round num/den to the nearest integer, halves to even (num >= 0, den > 0). Integer arithmetic,
// so the halves that the colour rules produce are met exactly.
int RoundHalfEven(std::int64_t num, std::int64_t den);

// One colour through the scheme, then lightened by `light` percent (0 to 100) towards white.
// Alpha is kept.
QRgb RecolourRgb(QRgb colour, TColorSB scheme, int light);
// A table colour: untouched for the red scheme without lightening.
QRgb RecolourTableColour(QRgb colour, TColorSB scheme, int light);
// A piece picture, pixel by pixel, alpha untouched; only when the scheme is not red or the
// lightening is not 0. Works on straight (not premultiplied) colour, so translucent edges keep
// their hue.
QImage RecolourPicture(const QImage& picture, TColorSB scheme, int light);

// Tinting by the program's colour numbers 1 to 7 (red, orange, yellow, green, aqua, blue, violet)
// is the same channel mapping as the button schemes.
TColorSB SchemeForColourNumber(int colourNumber);

// The body gradients of the three button heights, one colour per body row from row 1 (red art).
std::span<const QRgb> ButtonGradient(THeightSB size, bool lit);

// Which pictures a button of a given height is assembled from.
struct ButtonPieces {
  THeightSB range;  // D30 up to 30 high, D45 for 31 to 45, D60 above
  int capWidth;     // w
  int nominal;      // 30, 45 or 60
  QString left, right;
  QString topTile, bottomTile;  // body tiles for the nominal heights
  QString body;                 // stretched body for other heights
};
ButtonPieces PiecesForHeight(int height, bool lit);
// 1, 2, 3 for heights exactly 30, 45, 60; 0 for any other height.
int SizeClass(int height);

// The stretched body picture of a range, for heights other than the nominal ones, when the
// resources do not carry one: the top tile, the gradient rows and the bottom tile stacked into a
// column (nominal - 1) rows high, exactly as a nominal-height body is drawn.
QImage SynthesiseBody(THeightSB range, bool lit);

}  // namespace brix
