// The board POLE and the 32 line bands drawn over it.
//
//   (1,1)-----------(4,1)-----------(7,1)      line 1 along row 1, line 9 down column 1, ...
//     |               |               |
//     |   (2,2)-----(4,2)-----(6,2)   |        point (c, r) has its centre at
//     |     |         |         |     |        (kBoardCentre[c-1], kBoardCentre[r-1]) in POLE,
//     |     |  (3,3)-(4,3)-(5,3)  |     |        which is the centre of the 30 x 30 piece box
//   (1,4)-(2,4)-(3,4)     (5,4)-(6,4)-(7,4)    whose corner the board view puts at (X, Y - 33).
//     |     |  (3,5)-(4,5)-(5,5)  |     |
//     |     |         |         |     |
//     |   (2,6)-----(4,6)-----(6,6)   |
//     |               |               |
//   (1,7)-----------(4,7)-----------(7,7)

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>

#include "art.h"

namespace art {
namespace {

constexpr int kSize = 420;

struct Line {
  int c1, r1, c2, r2;  // first and last point (column, row)
};
// Lines 1..16 in the game's numbering: rows first, then columns.
constexpr std::array<Line, 16> kLines = {{
    {1, 1, 7, 1},
    {2, 2, 6, 2},
    {3, 3, 5, 3},
    {1, 4, 3, 4},
    {5, 4, 7, 4},
    {3, 5, 5, 5},
    {2, 6, 6, 6},
    {1, 7, 7, 7},
    {1, 1, 1, 7},
    {2, 2, 2, 6},
    {3, 3, 3, 5},
    {4, 1, 4, 3},
    {4, 5, 4, 7},
    {5, 3, 5, 5},
    {6, 2, 6, 6},
    {7, 1, 7, 7},
}};

constexpr std::array<std::pair<int, int>, 24> kPoints = {{
    {1, 1}, {1, 4}, {1, 7}, {2, 2}, {2, 4}, {2, 6}, {3, 3}, {3, 4}, {3, 5}, {4, 1}, {4, 2}, {4, 3},
    {4, 5}, {4, 6}, {4, 7}, {5, 3}, {5, 4}, {5, 5}, {6, 2}, {6, 4}, {6, 6}, {7, 1}, {7, 4}, {7, 7},
}};

QPointF centre(int c, int r) {
  return QPointF(kBoardCentre[c - 1], kBoardCentre[r - 1]);
}

void drawGrooves(QPainter& p) {
  const auto all = [&](const QPen& pen, QPointF shift) {
    p.setPen(pen);
    for (const Line& l : kLines) p.drawLine(centre(l.c1, l.r1) + shift, centre(l.c2, l.r2) + shift);
  };
  p.setRenderHint(QPainter::Antialiasing, false);
  // Carved look: a soft dark bed, the dark inlay itself, and a light lip on its lower right.
  all(QPen(QColor(90, 52, 20, 70), 10, Qt::SolidLine, Qt::SquareCap), QPointF(0, 0));
  all(QPen(QColor(255, 226, 170, 110), 2, Qt::SolidLine, Qt::SquareCap), QPointF(1, 4));
  all(QPen(QColor(255, 226, 170, 110), 2, Qt::SolidLine, Qt::SquareCap), QPointF(4, 1));
  all(QPen(QColor(70, 38, 16), 6, Qt::SolidLine, Qt::SquareCap), QPointF(0, 0));
  all(QPen(QColor(110, 64, 28), 2, Qt::SolidLine, Qt::SquareCap), QPointF(0, 0));
}

void drawSocket(QPainter& p, QPointF c) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // Brass ring set into the wood, with a dark hole where a piece rests.
  p.setBrush(QColor(60, 32, 10, 90));
  p.drawEllipse(c + QPointF(0.8, 1.2), 9.8, 9.8);
  QLinearGradient ring(c + QPointF(-9, -9), c + QPointF(9, 9));
  ring.setColorAt(0.0, QColor(255, 236, 168));
  ring.setColorAt(0.5, QColor(206, 156, 62));
  ring.setColorAt(1.0, QColor(118, 76, 24));
  p.setBrush(ring);
  p.drawEllipse(c, 9, 9);
  QRadialGradient hole(c + QPointF(1.5, 2), 7);
  hole.setColorAt(0.0, QColor(96, 58, 24));
  hole.setColorAt(0.7, QColor(58, 30, 10));
  hole.setColorAt(1.0, QColor(30, 14, 4));
  p.setBrush(hole);
  p.drawEllipse(c, 5.6, 5.6);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 240, 190, 160), 0.8));
  p.drawArc(QRectF(c.x() - 8.2, c.y() - 8.2, 16.4, 16.4), 40 * 16, 150 * 16);
}

void drawCompass(QPainter& p, QPointF c) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(c);
  // An eight-pointed brass star inlaid in the middle field.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < 8; ++i) {
      const double len = (i % 2 == 0) ? 30 : 18;
      const double a = i * M_PI / 4 - M_PI / 2;
      QPainterPath ray;
      const QPointF tip(std::cos(a) * len, std::sin(a) * len);
      const QPointF l(std::cos(a - M_PI / 2) * 5.5, std::sin(a - M_PI / 2) * 5.5);
      ray.moveTo(tip);
      ray.lineTo(l);
      ray.lineTo(QPointF(0, 0));
      ray.closeSubpath();
      QPainterPath ray2;
      ray2.moveTo(tip);
      ray2.lineTo(-l);
      ray2.lineTo(QPointF(0, 0));
      ray2.closeSubpath();
      if (pass == 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(50, 26, 8, 80));
        p.drawPath(ray.translated(1, 1.5).united(ray2.translated(1, 1.5)));
      } else {
        p.setPen(QPen(QColor(90, 56, 18), 0.6));
        p.setBrush(QColor(250, 220, 140));
        p.drawPath(ray);
        p.setBrush(QColor(178, 124, 46));
        p.drawPath(ray2);
      }
    }
  }
  QRadialGradient hub(QPointF(-1.5, -1.5), 6);
  hub.setColorAt(0.0, QColor(255, 244, 200));
  hub.setColorAt(1.0, QColor(160, 104, 34));
  p.setBrush(hub);
  p.setPen(QPen(QColor(90, 56, 18), 0.6));
  p.drawEllipse(QPointF(0, 0), 4.2, 4.2);
  p.restore();
}

QImage drawPole() {
  QImage img = blank(kSize, kSize);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF outer(1, 1, kSize - 2, kSize - 2);
  // Soft shadow of the whole tray on the window behind it.
  {
    QImage shape = blank(kSize, kSize);
    QPainter sp(&shape);
    sp.setRenderHint(QPainter::Antialiasing);
    sp.setBrush(Qt::black);
    sp.setPen(Qt::NoPen);
    sp.drawRoundedRect(outer.adjusted(3, 3, -3, -3), 20, 20);
    sp.end();
    p.drawImage(0, 0, shadowOf(shape, 6, 1, 3, QColor(0, 0, 0, 150)));
  }
  QPainterPath tray;
  tray.addRoundedRect(outer.adjusted(2, 2, -2, -2), 20, 20);
  fillWith(p, tray, wood(kSize, kSize, QColor(222, 170, 104), QColor(160, 100, 48), 4711));
  // A darker field inside the middle square and a gentle light across the board.
  {
    QRadialGradient light(QPointF(150, 120), 380);
    light.setColorAt(0.0, QColor(255, 240, 210, 60));
    light.setColorAt(0.6, QColor(255, 240, 210, 0));
    light.setColorAt(1.0, QColor(60, 30, 10, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(tray);
    QRectF mid(kBoardCentre[2] + 8, kBoardCentre[2] + 8, kBoardCentre[4] - kBoardCentre[2] - 16,
               kBoardCentre[4] - kBoardCentre[2] - 16);
    QPainterPath field;
    field.addRoundedRect(mid, 6, 6);
    fillWith(p, field, wood(kSize, kSize, QColor(150, 86, 40), QColor(96, 50, 20), 77, 0.6));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 220, 160, 90), 1));
    p.drawRoundedRect(mid.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
  }
  brassRim(p, outer.adjusted(2, 2, -2, -2), 20, 10);
  // Inner shadow just inside the rim, as if the field were sunk into the frame.
  {
    QImage shape = blank(kSize, kSize);
    QPainter sp(&shape);
    sp.setRenderHint(QPainter::Antialiasing);
    sp.fillRect(shape.rect(), Qt::black);
    sp.setCompositionMode(QPainter::CompositionMode_Clear);
    sp.setBrush(Qt::black);
    sp.drawRoundedRect(outer.adjusted(13, 13, -13, -13), 11, 11);
    sp.end();
    QImage soft = shadowOf(shape, 8, 2, 3, QColor(40, 20, 5, 150));
    QPainter cp(&soft);
    cp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QImage mask = blank(kSize, kSize);
    QPainter mp(&mask);
    mp.setRenderHint(QPainter::Antialiasing);
    mp.setBrush(Qt::black);
    mp.setPen(Qt::NoPen);
    mp.drawRoundedRect(outer.adjusted(12, 12, -12, -12), 11, 11);
    mp.end();
    cp.drawImage(0, 0, mask);
    cp.end();
    p.drawImage(0, 0, soft);
  }
  drawCompass(p, centre(4, 4));
  drawGrooves(p);
  for (const auto& [c, r] : kPoints) drawSocket(p, centre(c, r));
  // Brass studs in the four corners of the field.
  for (const QPointF s : {QPointF(24, 24), QPointF(396, 24), QPointF(24, 396), QPointF(396, 396)}) {
    glossyDisc(p, s, 4.2, QColor(214, 166, 70), 0.8);
  }
  p.end();
  return img;
}

// A band along line `l`: a capsule around the segment between its end points, bright in the
// middle, darker towards its edge, with a soft glow outside. Pixels are set directly so that every
// visible pixel of a red band keeps its red channel strictly above green and blue (the board view
// recolours the red bands by swapping channels, and orange applies only to such pixels).
QImage drawBand(const Line& l, QColor hot, QColor body, QColor edge, QColor glow) {
  QImage img(kSize, kSize, QImage::Format_ARGB32);
  img.fill(0);
  // The band's ends reach two pixels past the end points, round.
  const QPointF p1 = centre(l.c1, l.r1), p2 = centre(l.c2, l.r2);
  const QPointF dir = (p2 - p1) / std::hypot((p2 - p1).x(), (p2 - p1).y());
  const QPointF a = p1 - dir * 2.0, b = p2 + dir * 2.0;
  const double half = 6.0, glowWidth = 5.0;
  const QPointF ab = b - a;
  const double len2 = ab.x() * ab.x() + ab.y() * ab.y();
  for (int y = 0; y < kSize; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < kSize; ++x) {
      const QPointF pt(x + 0.5, y + 0.5);
      const double t = std::clamp(((pt - a).x() * ab.x() + (pt - a).y() * ab.y()) / len2, 0.0, 1.0);
      const QPointF q = a + ab * t - pt;
      const double dd = std::sqrt(q.x() * q.x() + q.y() * q.y());
      if (dd > half + glowWidth) continue;
      QColor c;
      int alpha;
      if (dd <= half) {
        const double k = dd / half;
        c = k < 0.45 ? mix(hot, body, k / 0.45) : mix(body, edge, (k - 0.45) / 0.55);
        alpha = 255;
        if (dd > half - 1.0) alpha = int(255 - (dd - (half - 1.0)) * 60);
      } else {
        const double k = (dd - half) / glowWidth;
        c = glow;
        alpha = int(195 * (1.0 - k) * (1.0 - k));
      }
      if (alpha <= 0) continue;
      line[x] = qRgba(c.red(), c.green(), c.blue(), alpha);
    }
  }
  return img;
}

}  // namespace

void makeBoard(Context& ctx) {
  ctx.out.png("POLE", drawPole());
  for (size_t i = 0; i < kLines.size(); ++i) {
    const QString n = QString("%1").arg(i + 1, 2, 10, QChar('0'));
    ctx.out.png("LineR" + n, drawBand(kLines[i], QColor(255, 150, 120), QColor(236, 34, 24),
                                      QColor(150, 6, 4), QColor(255, 46, 24)));
    ctx.out.png("LineK" + n, drawBand(kLines[i], QColor(246, 204, 140), QColor(136, 70, 22),
                                      QColor(64, 30, 8), QColor(104, 50, 14)));
  }
}

}  // namespace art
