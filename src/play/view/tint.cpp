#include "play/view/tint.h"

#include <cstdlib>

namespace brix {

namespace {

// v * num / 10 rounded to the nearest integer, exact halves to the even neighbour.
int ScaleTenths(int v, int num) {
  const int whole = v * num / 10, rest = v * num % 10;
  if (rest > 5 || (rest == 5 && (whole & 1))) return whole + 1;
  return whole;
}

}  // namespace

QChar ColourLetter(int colour) {
  static const char kLetters[] = "ROYGABV";
  return colour >= 1 && colour <= 7 ? QChar(kLetters[colour - 1]) : QChar('R');
}

void TintPicture(QImage& picture, int colour) {
  if (colour < 2 || colour > 7 || picture.isNull()) return;
  // Work on straight (not premultiplied) channels so that the table applies to the colours as
  // drawn.
  if (picture.format() != QImage::Format_ARGB32)
    picture = picture.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < picture.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]), a = qAlpha(line[x]);
      int nr = r, ng = g, nb = b;
      switch (colour) {
        case 2:
          if (r > g && r > b) {
            nb = ScaleTenths(b, 7);
            ng = nb + ScaleTenths(std::abs(r - nb), 4);
          }
          break;
        case 3:
          ng = r;
          break;
        case 4:
          nr = g;
          ng = r;
          break;
        case 5:
          nr = b;
          ng = r;
          nb = r;
          break;
        case 6:
          nr = b;
          nb = r;
          break;
        case 7:
          nb = r;
          break;
      }
      line[x] = qRgba(nr, ng, nb, a);
    }
  }
}

}  // namespace brix
