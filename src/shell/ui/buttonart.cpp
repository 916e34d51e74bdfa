/*
 * Turns the red button art into the other colour schemes and builds button bodies from named
 * picture pieces. RecolourRgb does the core work: it rearranges the colour channels for the chosen
 * scheme, then lightens the result towards white. RecolourTableColour applies it to one gradient
 * colour and RecolourPicture to every pixel of an image; both skip the work for red with no
 * lightening. PiecesForHeight turns a height into a range, a cap width and resource names.
 * SynthesiseBody combines those names with the constant gradient tables to build a two-pixel-wide
 * body column.
 */
#include "shell/ui/buttonart.h"

#include <array>
#include <cstdlib>

#include "platform/resources.h"

namespace brix {
namespace {

// Body gradients, red art: a dark edge row, a grey-red border row, a near-white highlight fading
// through greyish red to dark red, then pure red rising in brightness. The lit tables add a pink
// glow at the top and at the bottom.
constexpr std::array<QRgb, 26> kNormal30 = {
    0x120000, 0x847676, 0xDED9D9, 0xD0C7C7, 0xC4B5B5, 0xB9A3A3, 0xAF9090, 0xA78080, 0xA06E6E,
    0x995B5B, 0x954949, 0x913737, 0x8F2525, 0x880909, 0x8C0000, 0x950000, 0x9E0000, 0xA70000,
    0xB00000, 0xB80000, 0xC10000, 0xCA0000, 0xD30000, 0xDC0000, 0xE50000, 0xED0000};
constexpr std::array<QRgb, 41> kNormal45 = {
    0x0C0000, 0x827979, 0xE8E6E6, 0xDDD9D9, 0xD4CDCD, 0xCBC1C1, 0xC2B5B5, 0xBBAAAA, 0xB39D9D,
    0xAC9090, 0xA68585, 0xA27A7A, 0x9C6E6E, 0x986262, 0x935555, 0x904949, 0x8D3D3D, 0x8B3131,
    0x882525, 0x871818, 0x830606, 0x850000, 0x8B0000, 0x900000, 0x960000, 0x9C0000, 0xA20000,
    0xA80000, 0xAE0000, 0xB30000, 0xB90000, 0xBF0000, 0xC50000, 0xCB0000, 0xD00000, 0xD60000,
    0xDC0000, 0xE20000, 0xE80000, 0xEE0000, 0xF30000};
constexpr std::array<QRgb, 56> kNormal60 = {
    0x090000, 0x827B7B, 0xEDECEC, 0xE6EEEE, 0xDFDBDB, 0xD7D2D2, 0xD0C9C9, 0xC9C0C0,
    0xC3B7B7, 0xBEAFAF, 0xB8A6A6, 0xB29D9D, 0xAD9494, 0xA88B8B, 0xA48383, 0xA27C7C,
    0x9E7373, 0x9A6A6A, 0x976161, 0x945858, 0x915050, 0x8F4747, 0x8D3E3E, 0x8B3535,
    0x8A2C2C, 0x882323, 0x871B1B, 0x871212, 0x840505, 0x860000, 0x8A0000, 0x8E0000,
    0x930000, 0x970000, 0x9B0000, 0xA00000, 0xA40000, 0xA80000, 0xAD0000, 0xB10000,
    0xB50000, 0xBA0000, 0xBE0000, 0xC20000, 0xC70000, 0xCB0000, 0xCF0000, 0xD40000,
    0xD80000, 0xDC0000, 0xE10000, 0xE50000, 0xE90000, 0xEE0000, 0xF20000, 0xF60000};
// Each lit table has one more colour than the normal table of the same height (27 against 26).
// This matches SynthesiseBody, which fills one more gradient row for a lit button.
constexpr std::array<QRgb, 27> kLit30 = {
    0xFFC0C0, 0xC29090, 0x140000, 0x857575, 0xDAD3D3, 0xCABEBE, 0xBEAAAA, 0xB09393, 0xA78080,
    0x9F6B6B, 0x965555, 0x914040, 0x8D2B2B, 0x850B0B, 0x890000, 0x930000, 0x9D0000, 0xA60000,
    0xB00000, 0xBA0000, 0xC40000, 0xCE0000, 0xD80000, 0xE10000, 0xEB0000, 0xFD9090, 0xFFC0C0};
constexpr std::array<QRgb, 42> kLit45 = {
    0xFFC0C0, 0xC19090, 0x0C0000, 0x837979, 0xE7E4E4, 0xDDD8D8, 0xD3CCCC, 0xC9BEBE, 0xC0B1B1,
    0xB8A4A4, 0xB19898, 0xAA8B8B, 0xA58080, 0x9F7373, 0x9A6666, 0x975A5A, 0x934D4D, 0x8F4040,
    0x8D3333, 0x8B2626, 0x8A1A1A, 0x860707, 0x890000, 0x8F0000, 0x950000, 0x9B0000, 0xA10000,
    0xA80000, 0xAE0000, 0xB40000, 0xBA0000, 0xC10000, 0xC70000, 0xCD0000, 0xD30000, 0xDA0000,
    0xE00000, 0xE60000, 0xEC0000, 0xF30000, 0xFE9090, 0xFFC0C0};
constexpr std::array<QRgb, 57> kLit60 = {
    0xFFC0C0, 0xC19090, 0x090000, 0x827B7B, 0xECEBEB, 0xE5E2E2, 0xDCD8D8, 0xD5CFCF, 0xCDC5C5,
    0xC7BCBC, 0xC0B2B2, 0xBBAAAA, 0xB4A0A0, 0xAE9696, 0xA98C8C, 0xA48383, 0xA17B7B, 0x9D7272,
    0x996868, 0x965F5F, 0x925555, 0x8F4C4C, 0x8D4242, 0x8B3939, 0x892F2F, 0x872626, 0x861D1D,
    0x851313, 0x820505, 0x840000, 0x890000, 0x8D0000, 0x910000, 0x960000, 0x9A0000, 0x9F0000,
    0xA40000, 0xA80000, 0xAD0000, 0xB10000, 0xB60000, 0xBA0000, 0xBF0000, 0xC40000, 0xC80000,
    0xCD0000, 0xD10000, 0xD60000, 0xDA0000, 0xDF0000, 0xE40000, 0xE80000, 0xED0000, 0xF10000,
    0xF60000, 0xFE9090, 0xFFC0C0};

}  // namespace

int RoundHalfEven(std::int64_t num, std::int64_t den) {
  // With num >= 0 and den > 0, q is the floor and r is the remainder, all without floating point.
  const std::int64_t q = num / den, r = num % den;
  if (2 * r > den) return int(q + 1);
  // An exact half rounds to the even neighbour: 5/2 gives q = 2 and stays 2, while 7/2 gives q = 3
  // and becomes 4.
  if (2 * r == den) return int(q + (q & 1));
  return int(q);
}

QRgb RecolourRgb(QRgb colour, TColorSB scheme, int light) {
  int r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
  switch (scheme) {
    case TColorSB::DRed:
      break;
    case TColorSB::DGreen:
      std::swap(r, g);
      break;
    // Blue takes blue into red and copies the old red into both green and blue.
    case TColorSB::DBlue: {
      const int r0 = r;
      r = b;
      g = r0;
      b = r0;
      break;
    }
    case TColorSB::DNavy:
      std::swap(r, b);
      break;
    case TColorSB::DYellow:
      g = r;
      break;
    case TColorSB::DViolet:
      b = r;
      break;
    case TColorSB::DOrang:
      // Only red-dominant colours change, so greys and dark edges stay as they are. For example,
      // (160,110,110) gives b = 77 and g = 77 + round(332/10) = 110, so the result is
      // (160,110,77).
      if (r > g && r > b) {
        b = RoundHalfEven(7 * b, 10);
        g = b + RoundHalfEven(4 * std::abs(r - b), 10);
      }
      break;
  }
  // Lightening above 100 percent would leave the byte range; it is capped at white.
  light = std::clamp(light, 0, 100);
  if (light != 0) {
    // Each channel moves light percent of the way to 255. For r = 200 and light = 50, the sum
    // 22750/100 is exactly 227.5, which rounds to even and gives 228.
    r = RoundHalfEven(100 * r + (255 - r) * light, 100);
    g = RoundHalfEven(100 * g + (255 - g) * light, 100);
    b = RoundHalfEven(100 * b + (255 - b) * light, 100);
  }
  return qRgba(r, g, b, qAlpha(colour));
}

QRgb RecolourTableColour(QRgb colour, TColorSB scheme, int light) {
  if (scheme == TColorSB::DRed && light == 0) return colour;
  return RecolourRgb(colour, scheme, light);
}

QImage RecolourPicture(const QImage& picture, TColorSB scheme, int light) {
  // In the unchanged case the same image comes back in its own format. Otherwise the result is
  // always ARGB32, which makes each scanline readable as one QRgb per pixel.
  if (picture.isNull() || (scheme == TColorSB::DRed && light == 0)) return picture;
  QImage out = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) line[x] = RecolourRgb(line[x], scheme, light);
  }
  return out;
}

// Number 1, and any number outside 2 to 7, falls back to red.
TColorSB SchemeForColourNumber(int n) {
  switch (n) {
    case 2:
      return TColorSB::DOrang;
    case 3:
      return TColorSB::DYellow;
    case 4:
      return TColorSB::DGreen;
    case 5:
      return TColorSB::DBlue;
    case 6:
      return TColorSB::DNavy;
    case 7:
      return TColorSB::DViolet;
    default:
      return TColorSB::DRed;
  }
}

std::span<const QRgb> ButtonGradient(THeightSB size, bool lit) {
  switch (size) {
    case THeightSB::D30:
      return lit ? std::span<const QRgb>(kLit30) : std::span<const QRgb>(kNormal30);
    case THeightSB::D45:
      return lit ? std::span<const QRgb>(kLit45) : std::span<const QRgb>(kNormal45);
    case THeightSB::D60:
      return lit ? std::span<const QRgb>(kLit60) : std::span<const QRgb>(kNormal60);
  }
  // An out-of-range enum value gives an empty span, and SynthesiseBody's loop then writes no
  // gradient rows.
  return {};
}

int SizeClass(int height) {
  switch (height) {
    case 30:
      return 1;
    case 45:
      return 2;
    case 60:
      return 3;
    default:
      return 0;
  }
}

ButtonPieces PiecesForHeight(int height, bool lit) {
  ButtonPieces p;
  QString prefix;
  // Every height up to 30 falls into D30, including zero and negative heights. A height of 40 gets
  // R44 pieces.
  if (height <= 30) {
    p.range = THeightSB::D30;
    p.capWidth = 16;
    p.nominal = 30;
    prefix = "R29";
  } else if (height <= 45) {
    p.range = THeightSB::D45;
    p.capWidth = 26;
    p.nominal = 45;
    prefix = "R44";
  } else {
    p.range = THeightSB::D60;
    p.capWidth = 34;
    p.nominal = 60;
    prefix = "R59";
  }
  const QString l = lit ? "L" : "";
  p.left = prefix + "_Left" + l;
  p.right = prefix + "_Right" + l;
  // The top tile always uses the R29 name, whatever the range. A lit button also uses that same
  // tile at the bottom.
  p.topTile = lit ? "R29_TeloL1" : "R29_Telo1";
  p.bottomTile = lit ? "R29_TeloL1" : prefix + "_Telo2";
  p.body = prefix + "_Telo" + l;
  return p;
}

QImage SynthesiseBody(THeightSB range, bool lit) {
  // Any range other than D30 or D45 is treated as 60.
  const int nominal = range == THeightSB::D30 ? 30 : range == THeightSB::D45 ? 45 : 60;
  const ButtonPieces pieces = PiecesForHeight(nominal, lit);
  const auto gradient = ButtonGradient(range, lit);
  const int rows = nominal - 1;
  QImage body(2, rows, QImage::Format_ARGB32);
  // The column starts transparent, so any row that neither the gradient nor a tile reaches stays
  // see-through.
  body.fill(Qt::transparent);
  // Tiles are clipped to the two columns and to the body height. A null picture, such as a missing
  // resource, is skipped.
  const auto copyTile = [&body](const QImage& tile, int top) {
    if (tile.isNull()) return;
    const QImage t = tile.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < t.height() && top + y < body.height(); ++y) {
      for (int x = 0; x < 2 && x < t.width(); ++x) body.setPixel(x, top + y, t.pixel(x, y));
    }
  };
  const int a = lit ? 1 : 2;
  // For a normal D30 body (a = 2), rows 1 to 26 take gradient colours 0 to 25 and the bottom tile
  // starts at row 27 of 29. A lit one fills rows 1 to 27 and puts its tile at row 28. The table
  // colours carry no alpha, so it is ORed in here.
  for (int y = 1; y <= nominal - a - 2 && y - 1 < int(gradient.size()); ++y) {
    body.setPixel(0, y, 0xFF000000 | gradient[y - 1]);
    body.setPixel(1, y, 0xFF000000 | gradient[y - 1]);
  }
  // The tiles are copied after the gradient, so where they overlap they overwrite gradient rows.
  copyTile(Resources::picture(pieces.topTile, Resources::Kind::Png), 0);
  copyTile(Resources::picture(pieces.bottomTile, Resources::Kind::Png), nominal - a - 1);
  return body;
}

}  // namespace brix
