// The pieces in the seven colours of the game, and the seven big pieces that circle on the splash.

#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

#include "art.h"

namespace art {
namespace {

struct PieceColour {
  char letter;
  QColor colour;
};
// Colour numbers 1..7: red, orange, yellow, green, aqua, blue, violet.
const std::array<PieceColour, 7> kColours = {{
    {'R', QColor(214, 28, 30)},
    {'O', QColor(246, 122, 22)},
    {'Y', QColor(244, 204, 34)},
    {'G', QColor(34, 164, 58)},
    {'A', QColor(24, 196, 214)},
    {'B', QColor(36, 78, 214)},
    {'V', QColor(136, 46, 196)},
}};

// One piece of `size` pixels. Lifted pieces sit higher (a longer, softer shadow), are drawn a
// little larger and carry a golden halo, so a picked-up piece stands out at a glance.
QImage piece(int size, QColor colour, bool lifted) {
  const double s = size / 30.0;
  QImage img = blank(size, size);
  const double r = (lifted ? 12.6 : 12.0) * s;
  const QPointF c = lifted ? QPointF(14.3 * s, 13.6 * s) : QPointF(14.6 * s, 14.3 * s);
  {
    QImage shape = blank(size, size);
    QPainter sp(&shape);
    sp.setRenderHint(QPainter::Antialiasing);
    sp.setPen(Qt::NoPen);
    sp.setBrush(Qt::black);
    sp.drawEllipse(c, r * 0.96, r * 0.96);
    sp.end();
    QPainter p(&img);
    if (lifted) {
      p.drawImage(0, 0,
                  shadowOf(shape, int(4 * s), int(std::lround(2 * s)), int(std::lround(3 * s)),
                           QColor(20, 8, 0, 150)));
    } else {
      p.drawImage(0, 0,
                  shadowOf(shape, int(2 * s), int(std::lround(1 * s)), int(std::lround(1.6 * s)),
                           QColor(20, 8, 0, 200)));
    }
  }
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  if (lifted) {
    QRadialGradient halo(c, r + 2.6 * s);
    halo.setColorAt(0.78, QColor(255, 236, 140, 0));
    halo.setColorAt(0.88, QColor(255, 230, 120, 230));
    halo.setColorAt(1.0, QColor(255, 200, 60, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(c, r + 2.6 * s, r + 2.6 * s);
  }
  glossyDisc(p, c, r, lifted ? lighter(colour, 0.12) : colour, lifted ? 1.0 : 0.9);
  if (lifted) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 242, 170, 230), 1.1 * s));
    p.drawEllipse(c, r + 0.6 * s, r + 0.6 * s);
  }
  p.end();
  return img;
}

}  // namespace

void makePieces(Context& ctx) {
  for (const PieceColour& pc : kColours) {
    ctx.out.png(QString("Chip%1%2").arg(pc.letter).arg(1), piece(30, pc.colour, false));
    ctx.out.png(QString("Chip%1%2").arg(pc.letter).arg(2), piece(30, pc.colour, true));
  }
  // The splash's seven moving pictures (60 x 60): the seven colours of the game as big pieces,
  // shown on the silver ring in this order.
  for (size_t i = 0; i < kColours.size(); ++i) {
    ctx.out.png(QString("Splash%1").arg(i), piece(60, kColours[i].colour, false));
  }
}

QColor pieceColour(int number) {
  return kColours[std::clamp(number, 1, 7) - 1].colour;
}

}  // namespace art
