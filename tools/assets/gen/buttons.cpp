// The pieces of the owner-drawn button, red, for the three nominal heights 30, 45 and 60.
//
// The button paints its body row by row from colour tables (one colour per body row) and puts
// caps and tiles at the ends and edges. The caps are made from the very same tables, so that a cap
// meets the body without a seam: in the straight part of a cap every row has exactly the table's
// colour, and around the rounded end the rim rows (the outer glow, the dark edge and the grey-red
// border) follow the curve while the inner rows keep the vertical gradient.
//
// Pieces (the names the button asks for):
//   R29_Left, R29_Right, R29_LeftL, R29_RightL   16 x 29 caps, normal and lit
//   R44_Left, R44_Right, R44_LeftL, R44_RightL   26 x 44
//   R59_Left, R59_Right, R59_LeftL, R59_RightL   34 x 59
//   R29_Telo1 (2 x 1)  top tile (row 0) of every height, normal
//   R29_TeloL1 (2 x 1) top and bottom tile of every height, lit
//   R29_Telo2, R44_Telo2, R59_Telo2 (2 x 2)  bottom tiles, normal
//   R29_Telo, R44_Telo, R59_Telo, and ...TeloL (8 x 29, 44, 59)  whole body columns, stretched by
//   buttons of other heights.

#include <array>
#include <cmath>
#include <vector>

#include "art.h"

namespace art {
namespace {

// Body rows 1.. of each table, as the button defines them.
const char* const kNormal30 =
    "120000 847676 DED9D9 D0C7C7 C4B5B5 B9A3A3 AF9090 A78080 A06E6E 995B5B 954949 913737 8F2525 "
    "880909 8C0000 950000 9E0000 A70000 B00000 B80000 C10000 CA0000 D30000 DC0000 E50000 ED0000";
const char* const kNormal45 =
    "0C0000 827979 E8E6E6 DDD9D9 D4CDCD CBC1C1 C2B5B5 BBAAAA B39D9D AC9090 A68585 A27A7A 9C6E6E "
    "986262 935555 904949 8D3D3D 8B3131 882525 871818 830606 850000 8B0000 900000 960000 9C0000 "
    "A20000 A80000 AE0000 B30000 B90000 BF0000 C50000 CB0000 D00000 D60000 DC0000 E20000 E80000 "
    "EE0000 F30000";
const char* const kNormal60 =
    "090000 827B7B EDECEC E6EEEE DFDBDB D7D2D2 D0C9C9 C9C0C0 C3B7B7 BEAFAF B8A6A6 B29D9D AD9494 "
    "A88B8B A48383 A27C7C 9E7373 9A6A6A 976161 945858 915050 8F4747 8D3E3E 8B3535 8A2C2C 882323 "
    "871B1B 871212 840505 860000 8A0000 8E0000 930000 970000 9B0000 A00000 A40000 A80000 AD0000 "
    "B10000 B50000 BA0000 BE0000 C20000 C70000 CB0000 CF0000 D40000 D80000 DC0000 E10000 E50000 "
    "E90000 EE0000 F20000 F60000";
const char* const kLit30 =
    "FFC0C0 C29090 140000 857575 DAD3D3 CABEBE BEAAAA B09393 A78080 9F6B6B 965555 914040 8D2B2B "
    "850B0B 890000 930000 9D0000 A60000 B00000 BA0000 C40000 CE0000 D80000 E10000 EB0000 FD9090 "
    "FFC0C0";
const char* const kLit45 =
    "FFC0C0 C19090 0C0000 837979 E7E4E4 DDD8D8 D3CCCC C9BEBE C0B1B1 B8A4A4 B19898 AA8B8B A58080 "
    "9F7373 9A6666 975A5A 934D4D 8F4040 8D3333 8B2626 8A1A1A 860707 890000 8F0000 950000 9B0000 "
    "A10000 A80000 AE0000 B40000 BA0000 C10000 C70000 CD0000 D30000 DA0000 E00000 E60000 EC0000 "
    "F30000 FE9090 FFC0C0";
const char* const kLit60 =
    "FFC0C0 C19090 090000 827B7B ECEBEB E5E2E2 DCD8D8 D5CFCF CDC5C5 C7BCBC C0B2B2 BBAAAA B4A0A0 "
    "AE9696 A98C8C A48383 A17B7B 9D7272 996868 965F5F 925555 8F4C4C 8D4242 8B3939 892F2F 872626 "
    "861D1D 851313 820505 840000 890000 8D0000 910000 960000 9A0000 9F0000 A40000 A80000 AD0000 "
    "B10000 B60000 BA0000 BF0000 C40000 C80000 CD0000 D10000 D60000 DA0000 DF0000 E40000 E80000 "
    "ED0000 F10000 F60000 FE9090 FFC0C0";

std::vector<QRgb> parse(const char* table) {
  std::vector<QRgb> rows;
  const QStringList parts = QString::fromLatin1(table).split(' ', Qt::SkipEmptyParts);
  for (const QString& s : parts) rows.push_back(0xFF000000u | s.toUInt(nullptr, 16));
  return rows;
}

// Tiles: row 0 of every body is a soft dark rim; the normal bottom is a dark edge over a faint
// shadow; the lit tiles are a half-transparent pink glow.
const QRgb kTopTile = qRgba(90, 0, 0, 120);
const QRgb kBottomEdge = qRgba(70, 0, 0, 255);
const QRgb kBottomShadow = qRgba(40, 0, 0, 80);
const QRgb kLitTile = qRgba(255, 192, 192, 120);

// The full column of one body, rows 0 .. nominal - 2: tile, table rows, bottom tile rows.
std::vector<QRgb> column(int nominal, bool lit, const std::vector<QRgb>& table) {
  std::vector<QRgb> col;
  col.push_back(lit ? kLitTile : kTopTile);
  col.insert(col.end(), table.begin(), table.end());
  if (lit) {
    col.push_back(kLitTile);
  } else {
    col.push_back(kBottomEdge);
    col.push_back(kBottomShadow);
  }
  // Rows: normal 1 + (nominal - 4) + 2, lit 1 + (nominal - 3) + 1; both nominal - 1.
  Q_ASSERT(int(col.size()) == nominal - 1);
  return col;
}

struct Acc {
  double r = 0, g = 0, b = 0, a = 0;
  void add(QRgb c, double w) {
    const double al = qAlpha(c) / 255.0 * w;
    r += qRed(c) * al;
    g += qGreen(c) * al;
    b += qBlue(c) * al;
    a += al;
  }
  QRgb rgba(double total) const {
    if (a <= 0) return 0;
    const double alpha = a / total;
    return qRgba(int(std::lround(r / a)), int(std::lround(g / a)), int(std::lround(b / a)),
                 int(std::lround(alpha * 255)));
  }
};

// A left cap of width w for a body column `col` (height h = col.size()). `topRim` and
// `bottomRim` are how many rows at each end form the rim that bends around the end.
QImage leftCap(int w, const std::vector<QRgb>& col, int topRim, int bottomRim) {
  const int h = int(col.size());
  QImage img(w, h, QImage::Format_ARGB32);
  img.fill(0);
  const double radius = h / 2.0, cy = h / 2.0, cx = radius;
  constexpr int kSub = 5;
  for (int y = 0; y < h; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) {
      Acc acc;
      for (int sy = 0; sy < kSub; ++sy) {
        for (int sx = 0; sx < kSub; ++sx) {
          const double px = x + (sx + 0.5) / kSub, py = y + (sy + 0.5) / kSub;
          double depth;  // distance from the outline, in rows
          if (px >= cx) {
            depth = std::min(py, h - py);
          } else {
            depth = radius - std::hypot(px - cx, py - cy);
          }
          if (depth <= 0) continue;
          const bool upper = py < cy;
          const int d = int(depth);
          QRgb c;
          if (upper && d < topRim) {
            c = col[d];
          } else if (!upper && d < bottomRim) {
            c = col[h - 1 - d];
          } else {
            c = col[std::clamp(int(py), 0, h - 1)];
          }
          acc.add(c, 1.0);
        }
      }
      line[x] = acc.rgba(kSub * kSub);
    }
  }
  return img;
}

QImage tile(int w, const std::vector<QRgb>& rows) {
  QImage img(w, int(rows.size()), QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < w; ++x) img.setPixel(x, y, rows[y]);
  }
  return img;
}

}  // namespace

void makeButtons(Context& ctx) {
  struct Size {
    const char* prefix;
    int nominal, capWidth;
    const char* normal;
    const char* lit;
  };
  const std::array<Size, 3> sizes = {{
      {"R29", 30, 16, kNormal30, kLit30},
      {"R44", 45, 26, kNormal45, kLit45},
      {"R59", 60, 34, kNormal60, kLit60},
  }};
  for (const Size& s : sizes) {
    const QString pre = QString::fromLatin1(s.prefix);
    const std::vector<QRgb> normal = column(s.nominal, false, parse(s.normal));
    const std::vector<QRgb> lit = column(s.nominal, true, parse(s.lit));
    // Rims: normal = tile, dark edge, grey-red border at the top, edge and shadow at the bottom;
    // lit adds the two glow rows above and the glow rows below.
    const QImage left = leftCap(s.capWidth, normal, 3, 2);
    const QImage leftLit = leftCap(s.capWidth, lit, 5, 3);
    ctx.out.png(pre + "_Left", left);
    ctx.out.png(pre + "_Right", left.mirrored(true, false));
    ctx.out.png(pre + "_LeftL", leftLit);
    ctx.out.png(pre + "_RightL", leftLit.mirrored(true, false));
    ctx.out.png(pre + "_Telo", tile(8, normal));
    ctx.out.png(pre + "_TeloL", tile(8, lit));
    ctx.out.png(pre + "_Telo2", tile(2, {kBottomEdge, kBottomShadow}));
  }
  ctx.out.png("R29_Telo1", tile(2, {kTopTile}));
  ctx.out.png("R29_TeloL1", tile(2, {kLitTile}));
}

}  // namespace art
