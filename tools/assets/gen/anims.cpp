// The animated GIFs.
//
//   GBrix      350 x 350  main window, over the board between games: the seven pieces circling a
//                         brass board emblem
//   GSalut     250 x 170  name entry of a new champion: fireworks
//   GGlobusV    60 x  75  club currency tab: a turning globe on a stand
//   StarR0/StarY0/StarG0   55 x 45  club state star: red signed out, yellow signed in, green rated
//   GAbout1    130 x  28  about window, top of the contact panel: pieces dancing in a wave
//   GAbout2     35 x  35  about window, beside the mail address: a letter popping from its envelope
//   GAbout3    170 x 210  about window, over the portrait: glints running round the frame

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

#include "art.h"

namespace art {
namespace {

// Draws a wooden emblem with brass trim, a square of half-size `half` centred on c, with a light
// band at `shine`. The shadow mask and wood texture are 2*c.x by 2*c.y, so with c=(175,160) they
// are 350 by 320 and cover the tray only while it lies inside that area.
void emblem(QPainter& p, QPointF c, double half, double shine) {
  const QRectF r(c.x() - half, c.y() - half, 2 * half, 2 * half);
  QImage shape = blank(int(c.x() * 2), int(c.y() * 2));
  {
    QPainter sp(&shape);
    sp.setRenderHint(QPainter::Antialiasing);
    sp.setBrush(Qt::black);
    sp.drawRoundedRect(r, 14, 14);
  }
  // The shadow is blurred with radius 8 and moved 3 right and 5 down. It is drawn before the tray,
  // so the tray covers all of it except the offset edge.
  p.drawImage(0, 0, shadowOf(shape, 8, 3, 5, QColor(0, 0, 0, 160)));
  QPainterPath tray;
  tray.addRoundedRect(r, 14, 14);
  fillWith(p, tray,
           wood(int(c.x() * 2), int(c.y() * 2), QColor(222, 170, 104), QColor(160, 100, 48), 4711));
  p.setPen(QPen(QColor(70, 38, 16), 4));
  p.setBrush(Qt::NoBrush);
  // With half=92 the outer square is 76 px from the centre and step is about 25.3, giving nested
  // squares at 76, 50.7 and 25.3, like the three squares of the board.
  const double step = (half - 16) / 3.0;
  for (int i = 0; i < 3; ++i) {
    const double m = half - 16 - i * step;
    p.drawRect(QRectF(c.x() - m, c.y() - m, 2 * m, 2 * m));
  }
  // The four cross lines join the midpoints of the outer square to those of the inner one, 25.3 to
  // 76 px from the centre, leaving the middle open.
  const double in = half - 16 - 2 * step, out = half - 16;
  p.drawLine(QPointF(c.x(), c.y() - out), QPointF(c.x(), c.y() - in));
  p.drawLine(QPointF(c.x(), c.y() + in), QPointF(c.x(), c.y() + out));
  p.drawLine(QPointF(c.x() - out, c.y()), QPointF(c.x() - in, c.y()));
  p.drawLine(QPointF(c.x() + in, c.y()), QPointF(c.x() + out, c.y()));
  // Brass sockets on the 24 points.
  for (int i = 0; i < 3; ++i) {
    const double m = half - 16 - i * step;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        // Skipping (0,0) leaves the four corners and four midpoints of each square, 3 x 8 = 24
        // sockets.
        if (dx == 0 && dy == 0) continue;
        glossyDisc(p, QPointF(c.x() + dx * m, c.y() + dy * m), 4.2, QColor(214, 166, 70), 0.8);
      }
    }
  }
  // A band of light sweeping across the emblem.
  p.save();
  p.setClipPath(tray);
  // As shine goes from 0 to 1, the band centre moves from 80 px left of the tray to 80 px right of
  // it, so the 36 px band is wholly outside at both ends.
  const double x = r.left() - 80 + (r.width() + 160) * shine;
  QLinearGradient sweep(x - 18, 0, x + 18, 0);
  sweep.setColorAt(0.0, QColor(255, 255, 255, 0));
  sweep.setColorAt(0.5, QColor(255, 250, 230, 80));
  sweep.setColorAt(1.0, QColor(255, 255, 255, 0));
  // Rotating by -25 degrees about c tilts the band. The rectangle reaches 100 px above and below
  // the tray so the tilted band still spans its full height inside the clip.
  p.translate(c);
  p.rotate(-25);
  p.translate(-c);
  p.fillRect(QRectF(x - 18, r.top() - 100, 36, r.height() + 200), sweep);
  // Restoring drops the clip and rotation before brassRim, so the rim is drawn upright and over
  // the band.
  p.restore();
  brassRim(p, r, 14, 7);
}

std::vector<QImage> brixFrames() {
  std::vector<QImage> frames;
  const int n = 36;
  // The centre sits 15 px above the image middle. The ring of pieces is centred 48 px lower.
  const QPointF c(175, 160);
  for (int f = 0; f < n; ++f) {
    QImage img = blank(350, 350);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // t runs from 0 to 35/36, so a 36th frame would equal frame 0 and the loop joins without a
    // jump.
    const double t = double(f) / n;
    // The seven pieces on a tilted ring round the emblem: the far half passes behind it, smaller.
    struct Item {
      double depth;
      QPointF pos;
      double r;
      int colour;
    };
    std::vector<Item> items;
    for (int i = 0; i < 7; ++i) {
      // The i/7 offset spaces the seven pieces evenly, and each piece goes once round the ring per
      // loop.
      const double a = 2 * M_PI * (t + i / 7.0);
      // depth = sin(a) lies in -1..1. Positive depth puts a piece lower on screen, nearer and
      // larger (radius 24+6*depth, 18 to 30); negative depth puts it higher and smaller.
      const double depth = std::sin(a);
      const QPointF pos(c.x() + std::cos(a) * 148, c.y() + 48 + depth * 78);
      items.push_back({depth, pos, 24 + depth * 6, i + 1});
    }
    // Sorting from far to near makes nearer pieces paint over farther ones where they overlap.
    std::sort(items.begin(), items.end(),
              [](const Item& a, const Item& b) { return a.depth < b.depth; });
    const auto draw = [&p](const Item& it) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0, 0, 0, 50));
      // A flat shadow ellipse sits 4 px right of the piece, just below its lower edge.
      p.drawEllipse(QPointF(it.pos.x() + 4, it.pos.y() + it.r * 1.05), it.r * 0.85, it.r * 0.28);
      glossyDisc(p, it.pos, it.r, pieceColour(it.colour));
    };
    // Pieces with negative depth are drawn before the emblem so it hides them; the rest are drawn
    // after it.
    for (const Item& it : items) {
      if (it.depth < 0) draw(it);
    }
    // t*1.5 reaches 1 at frame 24, so the band crosses once over frames 0 to 23 and then starts
    // again.
    emblem(p, c, 92, std::fmod(t * 1.5, 1.0));
    for (const Item& it : items) {
      if (it.depth >= 0) draw(it);
    }
    frames.push_back(img);
  }
  return frames;
}

std::vector<QImage> salutFrames() {
  std::vector<QImage> frames;
  const int n = 40, w = 250, h = 170;
  struct Burst {
    QPointF at;
    QColor colour;
    int start;
  };
  // start is the frame in which the rocket launches, and at is the burst centre in pixels.
  const Burst bursts[] = {
      {QPointF(70, 60), QColor(255, 80, 60), 0},     {QPointF(180, 50), QColor(255, 220, 60), 12},
      {QPointF(125, 80), QColor(90, 200, 255), 24},  {QPointF(200, 100), QColor(150, 255, 120), 32},
      {QPointF(45, 105), QColor(255, 120, 230), 20},
  };
  // The background is drawn once and copied into every frame. The gradient fill covers every pixel
  // before anything else is drawn.
  QImage sky(w, h, QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&sky);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, QColor(10, 12, 40));
    g.setColorAt(1, QColor(60, 26, 70));
    p.fillRect(sky.rect(), g);
    // Fixed seeds make the stars, roofs and windows come out the same on every run.
    Rng rng(77);
    for (int i = 0; i < 60; ++i) {
      p.setPen(QColor(255, 255, 230, int(rng.range(60, 200))));
      p.drawPoint(QPointF(rng.range(0, w), rng.range(0, h * 0.8)));
    }
    // Roofs of a little town along the bottom.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 8, 20));
    QPainterPath town;
    town.moveTo(0, h);
    double x = 0;
    Rng r2(5);
    // Buildings 18 to 34 px wide are added until x reaches w. The last one may run past the right
    // edge, and lineTo(w, h) then closes the outline at the bottom right.
    while (x < w) {
      const double bw = r2.range(18, 34), bh = r2.range(14, 34);
      town.lineTo(x, h - bh);
      // The roof peak is at the middle of the building, 4 to 12 px above its eaves.
      town.lineTo(x + bw / 2, h - bh - r2.range(4, 12));
      town.lineTo(x + bw, h - bh);
      x += bw;
    }
    town.lineTo(w, h);
    town.closeSubpath();
    p.drawPath(town);
    p.setBrush(QColor(255, 210, 120, 200));
    Rng r3(9);
    for (int i = 0; i < 14; ++i)
      p.drawRect(QRectF(r3.range(4, w - 8), h - r3.range(5, 14), 2.5, 3));
  }
  for (int f = 0; f < n; ++f) {
    QImage img = sky.copy();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (const Burst& b : bursts) {
      // Adding n before the modulo keeps age non-negative and lets a burst wrap round the loop.
      // For example, a burst starting at 32 has age (5-32+40)%40 = 13 at frame 5.
      const int age = (f - b.start + n) % n;
      if (age < 6) {
        // The rocket climbing to where it bursts.
        const double k = age / 6.0;
        const QPointF from(b.at.x() + 10, h);
        const QPointF at = from + (b.at - from) * k;
        p.setPen(QPen(QColor(255, 230, 180, 200), 1.5));
        p.drawLine(at, at + QPointF(-1.5, 10));
        continue;
      }
      // Ages 6 to 24 map life onto 0..1. Later ages draw nothing, so each burst shows for 25 of
      // the 40 frames.
      const double life = (age - 6) / 18.0;
      if (life > 1.0) continue;
      const int sparks = 36;
      for (int s = 0; s < sparks; ++s) {
        // Adding b.start as radians turns each burst's ring of sparks by a different angle.
        const double a = 2 * M_PI * s / sparks + b.start;
        // Speeds range from 36 to 52 px, so the ring is not perfectly round.
        const double speed = 44 + 8 * std::sin(s * 1.7);
        // 1-(1-life)^2.2 rises from 0 to 1 and grows fastest at first, so sparks shoot out and
        // then slow down.
        const double dist = speed * (1 - std::pow(1 - life, 2.2));
        const QPointF pos =
            b.at + QPointF(std::cos(a) * dist, std::sin(a) * dist + 16 * life * life);
        const QPointF tail =
            b.at + QPointF(std::cos(a) * dist * 0.7, std::sin(a) * dist * 0.7 + 14 * life * life);
        // Opacity fades from 255 to 0 as life goes from 0 to 1; the trail uses two thirds of it.
        const int alpha = int(255 * (1 - life * life));
        p.setPen(QPen(withAlpha(b.colour, alpha * 2 / 3), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(tail, pos);
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(lighter(b.colour, 0.25), alpha));
        p.drawEllipse(pos, 2.3, 2.3);
      }
      // life < 0.2 covers ages 6 to 9 (age 9 gives 1/6). The white flash fades from alpha 200 over
      // those frames.
      if (life < 0.2) {
        QRadialGradient flash(b.at, 26);
        flash.setColorAt(0, QColor(255, 255, 240, int(200 * (1 - life / 0.2))));
        flash.setColorAt(1, QColor(255, 255, 240, 0));
        p.setBrush(flash);
        p.drawEllipse(b.at, 26, 26);
      }
    }
    // A soft rounded frame so the picture sits well on any background.
    p.setBrush(Qt::NoBrush);
    // The gold frame is drawn last in each frame, so sparks never cover it.
    p.setPen(QPen(QColor(214, 166, 70), 2));
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 6, 6);
    frames.push_back(img);
  }
  return frames;
}

std::vector<QImage> globeFrames() {
  std::vector<QImage> frames;
  const int n = 30;
  for (int f = 0; f < n; ++f) {
    QImage img = blank(60, 75);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Stand: a foot, a stem and a brass meridian ring.
    QLinearGradient brassG(0, 56, 0, 74);
    brassG.setColorAt(0, QColor(255, 230, 150));
    brassG.setColorAt(1, QColor(130, 80, 24));
    p.setPen(QPen(QColor(90, 54, 14), 0.8));
    p.setBrush(brassG);
    p.drawEllipse(QRectF(14, 66, 32, 8));
    p.drawRect(QRectF(28, 54, 4, 13));
    // The globe makes one full turn, with a negative angle, per 30 frames. The meridian arc is
    // drawn after the globe so it lies in front.
    drawGlobe(p, QPointF(30, 29), 21, -2 * M_PI * f / n);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 150, 60), 2.4));
    // Qt arc angles are in sixteenths of a degree. This arc starts at -60 degrees and sweeps 210
    // degrees anticlockwise, ending at 150 degrees, so it is open on the left and bottom.
    p.drawArc(QRectF(5.5, 4.5, 49, 49), -60 * 16, 210 * 16);
    // A gold "V" coin orbiting the globe: the club's currency.
    const double a = 2 * M_PI * f / n;
    // The coin goes once per loop round a flat ellipse, 24 px out and 8 px up or down from the
    // globe centre. It is drawn after the globe, so it always shows in front.
    const QPointF coinAt(30 + std::cos(a) * 24, 29 + std::sin(a) * 8);
    glossyDisc(p, coinAt, 5.5, QColor(236, 180, 40), 1.0);
    p.setPen(QColor(120, 70, 10));
    p.setFont(sansFont(7, true));
    p.drawText(QRectF(coinAt.x() - 5, coinAt.y() - 5, 10, 10), Qt::AlignCenter, "V");
    frames.push_back(img);
  }
  return frames;
}

// Builds a five-pointed star from ten vertices 36 degrees apart, alternating outer and inner
// radius and starting at the top. squash scales only x, and turn rotates every vertex.
QPainterPath starPath(QPointF c, double outer, double inner, double squash, double turn) {
  QPainterPath s;
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5 + turn;
    const double r = (i % 2 == 0) ? outer : inner;
    const QPointF pt(c.x() + std::cos(a) * r * squash, c.y() + std::sin(a) * r);
    if (i == 0) {
      s.moveTo(pt);
    } else {
      s.lineTo(pt);
    }
  }
  s.closeSubpath();
  return s;
}

// Draws a soft radial glow of radius size/2 under a four-pointed cross. The cross is two thin
// diamonds, size long and 0.12*size wide on each side. save and restore leave the caller's pen and
// brush as they were.
void glint(QPainter& p, QPointF c, double size, int alpha) {
  p.save();
  p.setPen(Qt::NoPen);
  QRadialGradient g(c, size);
  g.setColorAt(0, QColor(255, 255, 240, alpha));
  g.setColorAt(1, QColor(255, 255, 240, 0));
  p.setBrush(g);
  p.drawEllipse(c, size * 0.5, size * 0.5);
  p.setBrush(QColor(255, 255, 245, alpha));
  QPainterPath cross;
  cross.moveTo(c.x() - size, c.y());
  cross.lineTo(c.x(), c.y() - size * 0.12);
  cross.lineTo(c.x() + size, c.y());
  cross.lineTo(c.x(), c.y() + size * 0.12);
  cross.closeSubpath();
  cross.moveTo(c.x(), c.y() - size);
  cross.lineTo(c.x() + size * 0.12, c.y());
  cross.lineTo(c.x(), c.y() + size);
  cross.lineTo(c.x() - size * 0.12, c.y());
  cross.closeSubpath();
  p.drawPath(cross);
  p.restore();
}

std::vector<QImage> starFrames(QColor colour) {
  std::vector<QImage> frames;
  const int n = 24;
  for (int f = 0; f < n; ++f) {
    QImage img = blank(55, 45);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double t = double(f) / n;
    // The star turns about its upright axis: its width follows the cosine of the angle.
    const double squash = std::max(0.12, std::fabs(std::cos(2 * M_PI * t)));
    // A negative cosine marks about the middle half of the turn, when the back faces forward and
    // is drawn 20% darker.
    const bool back = std::cos(2 * M_PI * t) < 0;
    const QPointF c(27.5, 23);
    const QPainterPath star = starPath(c, 19, 8, squash, 0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 20, 0, 70));
    p.drawPath(star.translated(1.5, 2));
    // The gradient spans the squashed width, so the shading narrows with the star.
    QLinearGradient g(c.x() - 19 * squash, 4, c.x() + 19 * squash, 42);
    const QColor face = back ? darker(colour, 0.2) : colour;
    g.setColorAt(0, lighter(face, 0.55));
    g.setColorAt(0.5, face);
    g.setColorAt(1, darker(face, 0.45));
    p.setPen(QPen(darker(colour, 0.6), 1.0));
    p.setBrush(g);
    p.drawPath(star);
    // Facets: lines from the centre to the points.
    p.setPen(QPen(withAlpha(lighter(colour, 0.6), 150), 0.8));
    for (int i = 0; i < 5; ++i) {
      const double a = -M_PI / 2 + i * 2 * M_PI / 5;
      // Facet lines stop at 17 px, just short of the 19 px points, and are squashed the same way
      // as the star.
      p.drawLine(c, QPointF(c.x() + std::cos(a) * 17 * squash, c.y() + std::sin(a) * 17));
    }
    // sin(4πt) is positive in the first and third quarters of the loop. The glint therefore shows
    // twice per turn, peaking at frames 3 and 15 with size 8 and alpha 240.
    const double tw = std::sin(2 * M_PI * t * 2);
    if (tw > 0) glint(p, QPointF(c.x() - 8 * squash, c.y() - 9), 8 * tw, int(240 * tw));
    frames.push_back(img);
  }
  return frames;
}

std::vector<QImage> waveFrames() {
  std::vector<QImage> frames;
  const int n = 24;
  for (int f = 0; f < n; ++f) {
    QImage img = blank(130, 28);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 7; ++i) {
      // Piece i lags by i/7 of the loop, so the hop passes from left to right along the seven
      // pieces, which are 18 px apart.
      const double phase = 2 * M_PI * (double(f) / n - i / 7.0);
      // Only the positive half of the sine lifts a piece, by up to 6 px, so each piece rests for
      // half the loop.
      const double lift = std::max(0.0, std::sin(phase)) * 6;
      const QPointF c(11 + i * 18, 19 - lift);
      p.setPen(Qt::NoPen);
      // As a piece rises, its shadow fades from alpha 70 to 34 and narrows from 6.5 to 4.1 px.
      p.setBrush(QColor(90, 40, 30, int(70 - lift * 6)));
      p.drawEllipse(QPointF(c.x() + 1, 25.5), 6.5 - lift * 0.4, 1.6);
      glossyDisc(p, c, 7.5, pieceColour(i + 1));
    }
    frames.push_back(img);
  }
  return frames;
}

std::vector<QImage> letterFrames() {
  std::vector<QImage> frames;
  const int n = 20;
  for (int f = 0; f < n; ++f) {
    QImage img = blank(35, 35);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double t = double(f) / n;
    // The letter rises during the first half of the loop, reaching 9 px at frame 5, and rests
    // inside the envelope for the second half.
    const double rise = std::max(0.0, std::sin(2 * M_PI * t)) * 9;
    const QRectF env(3, 14, 29, 18);
    // The back of the envelope, the letter rising out of it, then the front pocket.
    p.setPen(QPen(QColor(150, 70, 40), 1));
    p.setBrush(QColor(236, 210, 170));
    p.drawRect(env);
    p.setBrush(QColor(255, 255, 250));
    p.setPen(QPen(QColor(160, 160, 170), 0.8));
    const QRectF letter(7, 15 - rise, 21, 15);
    p.drawRect(letter);
    p.setPen(QPen(QColor(60, 90, 200), 1));
    p.drawLine(QPointF(10, 19 - rise), QPointF(25, 19 - rise));
    p.drawLine(QPointF(10, 22 - rise), QPointF(22, 22 - rise));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 40, 60));
    // A little heart on the letter.
    QPainterPath heart;
    // Two cubic curves leave the bottom point h and meet at a dip 3.5 px above it, forming the two
    // lobes.
    const QPointF h(23.5, 26 - rise);
    heart.moveTo(h);
    heart.cubicTo(h + QPointF(-4, -3), h + QPointF(-2, -6), h + QPointF(0, -3.5));
    heart.cubicTo(h + QPointF(2, -6), h + QPointF(4, -3), h);
    p.drawPath(heart);
    // The front pocket is drawn last so it hides the lower part of the letter. Its flap edges run
    // from 5 px below the envelope top at the sides to 12 px below at the centre.
    QPainterPath pocket;
    pocket.moveTo(env.bottomLeft());
    pocket.lineTo(env.left(), env.top() + 5);
    pocket.lineTo(env.center().x(), env.top() + 12);
    pocket.lineTo(env.right(), env.top() + 5);
    pocket.lineTo(env.bottomRight());
    pocket.closeSubpath();
    QLinearGradient g(0, env.top(), 0, env.bottom());
    g.setColorAt(0, QColor(250, 230, 190));
    g.setColorAt(1, QColor(220, 180, 130));
    p.setPen(QPen(QColor(150, 70, 40), 1));
    p.setBrush(g);
    p.drawPath(pocket);
    frames.push_back(img);
  }
  return frames;
}

std::vector<QImage> sparkleFrames() {
  std::vector<QImage> frames;
  const int n = 24;
  // Glints run on an ellipse 3 px inside this oval, with radii 73 and 95 around (84, 104).
  const QRectF oval(8, 6, 152, 196);
  for (int f = 0; f < n; ++f) {
    QImage img = blank(170, 210);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int g = 0; g < 4; ++g) {
      // Each glint runs round the frame and flares half way through its own quarter.
      const double t = double(f) / n + g / 4.0;
      const double a = 2 * M_PI * t - M_PI / 2;
      const QPointF at(oval.center().x() + std::cos(a) * (oval.width() / 2 - 3),
                       oval.center().y() + std::sin(a) * (oval.height() / 2 - 3));
      // Adding a whole-number g adds whole turns to the sine, so all four glints flare together,
      // once every 6 frames. Size runs from 5 to 11 and alpha from 120 to 255.
      const double flare = 0.5 + 0.5 * std::sin(2 * M_PI * (double(f) / n * 4 + g));
      glint(p, at, 5 + 6 * flare, int(120 + 135 * flare));
    }
    frames.push_back(img);
  }
  return frames;
}

}  // namespace

void makeAnimations(Context& ctx) {
  // Delays are in hundredths of a second, so this loop lasts 36 x 8 = 288. Transparent GIFs blend
  // soft edges over the matte colour given last.
  ctx.out.gif("GBrix", brixFrames(), 8, true, QColor(80, 44, 22));
  ctx.out.gif("GSalut", salutFrames(), 7, false);
  ctx.out.gif("GGlobusV", globeFrames(), 8, true, QColor(100, 226, 255));
  // The three club stars share one animation and differ only in face colour.
  ctx.out.gif("StarR0", starFrames(QColor(230, 40, 40)), 6, true, QColor(246, 234, 208));
  ctx.out.gif("StarY0", starFrames(QColor(250, 204, 30)), 6, true, QColor(246, 234, 208));
  ctx.out.gif("StarG0", starFrames(QColor(40, 190, 60)), 6, true, QColor(246, 234, 208));
  ctx.out.gif("GAbout1", waveFrames(), 6, true, QColor(255, 200, 180));
  ctx.out.gif("GAbout2", letterFrames(), 8, true, QColor(255, 200, 180));
  ctx.out.gif("GAbout3", sparkleFrames(), 7, true, QColor(230, 196, 120));
}

}  // namespace art
