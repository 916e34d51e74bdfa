// Icons (48 x 48), lamps, the maker's logo, the small faces, the currency pictures and GFree.
//
// Names of pictures the windows keep "with their design" (the game gives them no resource name):
//   Help48, Stat48   the help and statistics icons of the main window's top row
//   Warning48        the notice window's warning picture

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "art.h"

namespace art {
namespace {

// Paints `draw` into a picture of size s, and puts a soft shadow of the result under it.
QImage withShadow(int s, const std::function<void(QPainter&)>& draw, int radius = 3, int dy = 2,
                  int alpha = 140) {
  // The picture is painted once on its own canvas. shadowOf then tints and blurs a copy offset by
  // (1, dy), and the picture is drawn back on top of that shadow.
  QImage art = blank(s, s);
  {
    // The painter lives in its own block so that it has finished with art before shadowOf reads
    // it.
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    draw(p);
  }
  // The shadow is dark brown at the given alpha; each picture may pass its own radius, dy and
  // alpha (voks uses 5, 4 and 150).
  QImage img = shadowOf(art, radius, 1, dy, QColor(20, 8, 0, alpha));
  QPainter p(&img);
  p.drawImage(0, 0, art);
  return img;
}

// Clipped to the shape, a white fade from alpha 150 to 0 covers the upper half of [top, bottom];
// with top 2 and bottom 45 it ends at y 23.5. The 400-wide rect starts at x 0.
void gloss(QPainter& p, const QPainterPath& shape, double top, double bottom) {
  p.save();
  p.setClipPath(shape);
  QLinearGradient g(0, top, 0, top + (bottom - top) * 0.5);
  g.setColorAt(0.0, QColor(255, 255, 255, 150));
  g.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.fillRect(QRectF(0, top, 400, (bottom - top) * 0.5), g);
  p.restore();
}

QPainterPath rounded(const QRectF& r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

// A rounded tile with a vertical gradient, an outline 40% of the way from the bottom colour to
// black, and gloss over its upper half.
void tile(QPainter& p, const QRectF& r, QColor top, QColor bottom, double radius = 9) {
  const QPainterPath shape = rounded(r, radius);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0.0, top);
  g.setColorAt(1.0, bottom);
  p.setPen(QPen(darker(bottom, 0.4), 1.2));
  p.setBrush(g);
  p.drawPath(shape);
  gloss(p, shape, r.top(), r.bottom());
}

QImage programIcon(int s) {
  return withShadow(s, [s](QPainter& p) {
    // All coordinates below are in a 48-unit space scaled to s.
    const double k = s / 48.0;
    p.scale(k, k);
    // A small board: the three squares and the middle lines, with a red and a blue piece.
    const QRectF r(2, 2, 43, 43);
    QPainterPath shape = rounded(r, 9);
    fillWith(p, shape, wood(48, 48, QColor(222, 170, 104), QColor(176, 116, 60), 99));
    p.setPen(QPen(QColor(70, 38, 16), 1.8));
    p.setBrush(Qt::NoBrush);
    // c is the board centre. The squares have half sides 15, 10 and 5, and the four middle lines
    // run from 5 to 15 out, leaving the centre open.
    const double c = 23.5;
    for (double m : {15.0, 10.0, 5.0}) p.drawRect(QRectF(c - m, c - m, 2 * m, 2 * m));
    p.drawLine(QPointF(c, c - 15), QPointF(c, c - 5));
    p.drawLine(QPointF(c, c + 5), QPointF(c, c + 15));
    p.drawLine(QPointF(c - 15, c), QPointF(c - 5, c));
    p.drawLine(QPointF(c + 5, c), QPointF(c + 15, c));
    // Gloss goes on before the pieces, so the pieces keep their own highlights.
    gloss(p, shape, 2, 45);
    glossyDisc(p, QPointF(c - 15, c - 15), 5.4, pieceColour(1), 0.7);
    glossyDisc(p, QPointF(c, c - 15), 5.4, pieceColour(1), 0.7);
    glossyDisc(p, QPointF(c + 15, c + 15), 5.4, pieceColour(6), 0.7);
    glossyDisc(p, QPointF(c + 5, c), 5.4, pieceColour(6), 0.7);
    // The rim is painted last so it covers the edge of the wood and the gloss.
    brassRim(p, r, 9, 2.6);
  });
}

QImage android() {
  return withShadow(48, [](QPainter& p) {
    // A figure with a half-disc head, a rounded body, arms and legs, two antenna lines and white
    // eyes, filled with one green gradient.
    const QColor green(126, 196, 60), dark(70, 130, 30);
    QLinearGradient g(0, 6, 0, 44);
    g.setColorAt(0, lighter(green, 0.25));
    g.setColorAt(1, darker(green, 0.15));
    p.setPen(QPen(dark, 1.0));
    p.setBrush(g);
    // Head: a half disc; body: a rounded block; arms and legs: rounded bars.
    QPainterPath head;
    head.moveTo(11, 20);
    // Starting at 180 degrees and sweeping -180 draws the upper half of the 26 x 26 circle, from
    // (11, 20) over y 7 to (37, 20). closeSubpath adds the flat bottom.
    head.arcTo(QRectF(11, 7, 26, 26), 180, -180);
    head.closeSubpath();
    p.drawPath(head);
    // The body starts 1.5 below the head, which leaves a thin gap.
    p.drawRoundedRect(QRectF(11, 21.5, 26, 17), 3.5, 3.5);
    p.drawRoundedRect(QRectF(4.5, 21.5, 5, 13), 2.5, 2.5);
    p.drawRoundedRect(QRectF(38.5, 21.5, 5, 13), 2.5, 2.5);
    p.drawRoundedRect(QRectF(16, 36, 5, 9), 2.5, 2.5);
    p.drawRoundedRect(QRectF(27, 36, 5, 9), 2.5, 2.5);
    p.setPen(QPen(dark, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 10), QPointF(13.5, 6));
    p.drawLine(QPointF(32, 10), QPointF(34.5, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(18.5, 14.5), 1.8, 1.8);
    p.drawEllipse(QPointF(29.5, 14.5), 1.8, 1.8);
    // Only the head gets the gloss.
    gloss(p, head, 7, 30);
  });
}

QImage windowsIcon() {
  return withShadow(48, [](QPainter& p) {
    // A window of four panes, seen a little from the side, in glossy blue.
    QPainterPath frame;
    // The left edge (y 10 to 39) is shorter than the right (y 5 to 43), which gives the slanted
    // look.
    frame.moveTo(5, 10);
    frame.lineTo(43, 5);
    frame.lineTo(43, 43);
    frame.lineTo(5, 39);
    frame.closeSubpath();
    QLinearGradient g(0, 5, 0, 43);
    g.setColorAt(0, QColor(90, 180, 255));
    g.setColorAt(1, QColor(16, 84, 200));
    p.setPen(QPen(QColor(10, 50, 130), 1.2));
    p.setBrush(g);
    p.drawPath(frame);
    p.setPen(QPen(QColor(235, 245, 255), 2.6));
    // The two light bars split the frame into four panes. The cross bar sits slightly lower at the
    // left, following the slant.
    p.drawLine(QPointF(22.5, 7.8), QPointF(22.5, 41));
    p.drawLine(QPointF(5, 24.6), QPointF(43, 24));
    gloss(p, frame, 5, 43);
  });
}

QImage storeIcon() {
  return withShadow(48, [](QPainter& p) {
    // A shopping bag with a many-coloured "play" triangle.
    QPainterPath bag;
    bag.moveTo(8, 15);
    bag.lineTo(40, 15);
    bag.lineTo(42, 44);
    bag.lineTo(6, 44);
    bag.closeSubpath();
    QLinearGradient g(0, 15, 0, 44);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(214, 220, 230));
    p.setPen(QPen(QColor(120, 130, 150), 1.2));
    p.setBrush(g);
    p.drawPath(bag);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 120, 140), 2.2, Qt::SolidLine, Qt::RoundCap));
    // Angles are in sixteenths of a degree: 0 to 180 x 16 is the upper half of the ellipse, the
    // bag's handle.
    p.drawArc(QRectF(16, 5, 16, 18), 0, 180 * 16);
    QPainterPath tri;
    tri.moveTo(18, 21);
    tri.lineTo(35, 30);
    tri.lineTo(18, 39);
    tri.closeSubpath();
    // The gradient runs along the diagonal from the triangle's top left corner to its bottom
    // point.
    QLinearGradient t(18, 21, 35, 39);
    t.setColorAt(0.0, QColor(0, 200, 120));
    t.setColorAt(0.35, QColor(0, 160, 255));
    t.setColorAt(0.7, QColor(255, 200, 0));
    t.setColorAt(1.0, QColor(240, 60, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(t);
    p.drawPath(tri);
  });
}

// Paints a shaded sea disc with noise continents at the given rotation, then a dark rim, a gleam
// and an outline. The same seed gives the same land.
void globe(QPainter& p, QPointF c, double r, double turn, uint32_t seed) {
  p.save();
  QPainterPath disc;
  disc.addEllipse(c, r, r);
  QRadialGradient sea(c + QPointF(-r * 0.35, -r * 0.4), r * 1.4);
  sea.setColorAt(0.0, QColor(120, 200, 255));
  sea.setColorAt(0.6, QColor(24, 110, 210));
  sea.setColorAt(1.0, QColor(8, 40, 110));
  p.setPen(Qt::NoPen);
  p.setBrush(sea);
  p.drawPath(disc);
  // Land: noise on the sphere, turned by `turn` (radians), shaded like the sea; worked out at
  // twice the size and scaled down, so that coasts are smooth.
  const int x0 = int(c.x() - r), y0 = int(c.y() - r), n = int(2 * r) + 2;
  // n covers the disc's 2r plus a margin for the truncation of x0 and y0. The land is worked out
  // on a 2n grid in which each pixel is half a unit.
  QImage big = blank(2 * n, 2 * n);
  for (int y = 0; y < 2 * n; ++y) {
    for (int x = 0; x < 2 * n; ++x) {
      // u and v place the sample on the unit disc, running from -1 to 1 across the globe.
      const double u = (x0 + (x + 0.5) / 2 - c.x()) / r, v = (y0 + (y + 0.5) / 2 - c.y()) / r;
      const double d2 = u * u + v * v;
      if (d2 >= 1.0) continue;
      // This inverts an orthographic projection: latitude comes from v, and longitude from u over
      // the circle's half width at that latitude. The visible face spans -pi/2 to pi/2 before
      // turn, and the 1e-9 floor keeps the division finite at the poles.
      const double lon = std::asin(u / std::sqrt(std::max(1e-9, 1 - v * v))) + turn;
      const double lat = std::asin(v);
      // Adding 20 pi before fmod keeps the longitude in [0, 2 pi) for any turn above -20 pi. A
      // coarse and a fine noise layer are mixed 70/30.
      const double h = noise2(std::fmod(lon + 20 * M_PI, 2 * M_PI) * 2.2, lat * 2.6, seed) * 0.7 +
                       noise2(lon * 5.0 + 40, lat * 5.0, seed + 1) * 0.3;
      // Only heights from 0.56 become land: above 0.68 it is olive, below it green.
      if (h < 0.56) continue;
      // Land darkens towards the rim, more to the lower right. At the upper left rim (u = v =
      // -0.71) shade is about 0.64, at the lower right rim (u = v = 0.71) about 0.48, and at the
      // centre 1.
      const double shade = 1.0 - 0.55 * std::sqrt(d2) * (0.6 + 0.4 * (u + v + 2) / 4);
      const QColor g = h > 0.68 ? QColor(150, 170, 70) : QColor(60, 160, 60);
      big.setPixel(x, y,
                   qRgba(int(g.red() * shade), int(g.green() * shade), int(g.blue() * shade), 255));
    }
  }
  // Smooth scaling from 2n to n averages the hard-edged land pixels into soft coasts.
  const QImage land = big.scaled(n, n, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  p.drawImage(x0, y0, land);
  // The clip keeps the rim shade and gleam inside the disc; restore() removes it before the
  // outline is stroked.
  p.setClipPath(disc);
  QRadialGradient rim(c, r);
  // Inside 0.75 of the radius the rim gradient is fully transparent, so only the outer quarter
  // darkens.
  rim.setColorAt(0.75, QColor(0, 0, 0, 0));
  rim.setColorAt(1.0, QColor(0, 20, 60, 120));
  p.fillRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), rim);
  QPainterPath gleam;
  gleam.addEllipse(QRectF(c.x() - r * 0.7, c.y() - r * 0.88, r * 1.1, r * 0.75));
  QLinearGradient gl(0, c.y() - r * 0.88, 0, c.y() - r * 0.15);
  gl.setColorAt(0, QColor(255, 255, 255, 170));
  gl.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillPath(gleam, gl);
  p.restore();
  p.setPen(QPen(QColor(6, 30, 80, 160), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r, r);
}

QImage earth() {
  // This uses the same seed 11 as drawGlobe, so both show the same land at their own turns.
  return withShadow(48, [](QPainter& p) { globe(p, QPointF(23.5, 23), 20.5, 0.4, 11); });
}

QImage account() {
  return withShadow(48, [](QPainter& p) {
    // A member badge: a portrait bust on a brass medal, kept to the lower left so that the
    // state lamp can sit in the top right quarter.
    const QPointF c(21, 26);
    // The light centre sits up and left of the medal centre, so the medal is lit from there.
    QRadialGradient medal(c + QPointF(-6, -7), 26);
    medal.setColorAt(0, QColor(120, 190, 255));
    medal.setColorAt(1, QColor(20, 70, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(medal);
    p.drawEllipse(c, 19, 19);
    QPainterPath clip;
    // Clipping to radius 18, one unit inside the medal, keeps the bust within it; the shoulders'
    // ellipse reaches y 55 and is cut at the medal edge.
    clip.addEllipse(c, 18, 18);
    p.save();
    p.setClipPath(clip);
    QLinearGradient skin(0, 12, 0, 30);
    skin.setColorAt(0, QColor(255, 226, 190));
    skin.setColorAt(1, QColor(226, 170, 120));
    p.setBrush(QColor(250, 240, 230));
    p.drawEllipse(QRectF(7, 31, 28, 24));
    p.setBrush(skin);
    p.drawEllipse(QRectF(14, 12, 14, 16));
    p.setBrush(QColor(90, 54, 26));
    QPainterPath hair;
    hair.moveTo(13.6, 20);
    // The outer curve goes over the top of the head and the inner one returns across the forehead,
    // closing a hair cap between x 13.6 and 28.4.
    hair.cubicTo(12, 8, 30, 6, 28.4, 20);
    hair.cubicTo(26, 14, 18, 13, 13.6, 20);
    p.drawPath(hair);
    p.restore();
    p.setBrush(Qt::NoBrush);
    // The brass ring is stroked after restore(), so the clip does not cut it; a thinner pale line
    // at radius 20 edges it.
    p.setPen(QPen(QColor(200, 150, 60), 2.6));
    p.drawEllipse(c, 19, 19);
    p.setPen(QPen(QColor(255, 236, 170, 200), 0.8));
    p.drawEllipse(c, 20, 20);
    gloss(p, clip, 7, 45);
  });
}

QImage help() {
  return withShadow(48, [](QPainter& p) {
    glossyDisc(p, QPointF(23.5, 23), 20, QColor(40, 120, 220), 0.6);
    p.setPen(QPen(QColor(10, 40, 100, 160), 3));
    p.setBrush(Qt::white);
    // textPath centres the mark on x 23.5 with its baseline at y 35.
    const QPainterPath q = textPath("?", sansFont(32, true), 23.5, 35);
    // A dark outlined copy drawn 0.5 right and 1 down gives an edge; the white mark without a pen
    // then goes on top.
    p.drawPath(q.translated(0.5, 1));
    p.setPen(Qt::NoPen);
    p.drawPath(q);
  });
}

QImage stats() {
  return withShadow(48, [](QPainter& p) {
    tile(p, QRectF(3, 5, 41, 38), QColor(255, 250, 236), QColor(226, 210, 180), 6);
    p.setPen(QPen(QColor(160, 130, 90), 1));
    // The lines fall at y 14, 21, 28 and 35, each moved half a pixel so that a 1-wide pen covers
    // one pixel row.
    for (int y = 14; y <= 36; y += 7) p.drawLine(QPointF(7, y + 0.5), QPointF(40, y + 0.5));
    const QColor colours[3] = {QColor(220, 50, 40), QColor(240, 180, 30), QColor(40, 160, 60)};
    const double heights[3] = {12, 20, 28};
    for (int i = 0; i < 3; ++i) {
      // The bars stand at x 9, 20 and 31 on a common bottom at y 39, with heights 12, 20 and 28.
      const QRectF bar(9 + i * 11, 39 - heights[i], 8, heights[i]);
      QLinearGradient g(bar.topLeft(), bar.topRight());
      g.setColorAt(0, lighter(colours[i], 0.3));
      g.setColorAt(1, darker(colours[i], 0.25));
      p.setPen(QPen(darker(colours[i], 0.5), 0.8));
      p.setBrush(g);
      p.drawRect(bar);
    }
  });
}

QImage warning() {
  return withShadow(48, [](QPainter& p) {
    QPainterPath tri;
    tri.moveTo(24, 4);
    tri.lineTo(45, 42);
    tri.lineTo(3, 42);
    tri.closeSubpath();
    QPainterPathStroker round;
    round.setWidth(5);
    round.setJoinStyle(Qt::RoundJoin);
    // Uniting the triangle with its 5-wide, round-joined stroke rounds the corners and grows the
    // outline by 2.5 on every side.
    const QPainterPath shape = tri.united(round.createStroke(tri));
    QLinearGradient g(0, 3, 0, 45);
    g.setColorAt(0, QColor(255, 226, 90));
    g.setColorAt(1, QColor(236, 150, 10));
    p.setPen(QPen(QColor(150, 80, 0), 1.2));
    p.setBrush(g);
    p.drawPath(shape);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 24, 8));
    // An exclamation mark made of a rounded bar and a dot, both centred on x 24.
    p.drawRoundedRect(QRectF(21.5, 15, 5, 16), 2.5, 2.5);
    p.drawEllipse(QPointF(24, 36.5), 2.9, 2.9);
    gloss(p, shape, 2, 30);
  });
}

// A 24 x 24 lamp: halo, brass bezel, then a glossy bulb in the lamp colour.
QImage lamp(QColor colour) {
  QImage img = blank(24, 24);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(12, 12);
  QRadialGradient glow(c, 12);
  // Inside 0.55 of the radius the gradient holds alpha 150, then fades to 0 at the edge; the bezel
  // later covers the inner part.
  glow.setColorAt(0.55, withAlpha(colour, 150));
  glow.setColorAt(1.0, withAlpha(colour, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c, 12, 12);
  // Brass bezel and a bright glass bulb.
  QLinearGradient bezel(0, 3, 0, 21);
  bezel.setColorAt(0, QColor(255, 236, 170));
  bezel.setColorAt(1, QColor(130, 84, 26));
  p.setBrush(bezel);
  p.drawEllipse(c, 8.6, 8.6);
  // Gloss 1.0 gives the bulb full-strength highlights.
  glossyDisc(p, c, 6.8, lighter(colour, 0.1), 1.0);
  return img;
}

QImage logo() {
  return withShadow(64, [](QPainter& p) {
    // The maker's mark: a gold coin with a "Z" monogram and a ring of dots.
    const QPointF c(31.5, 31);
    QRadialGradient coin(c + QPointF(-8, -10), 40);
    coin.setColorAt(0.0, QColor(255, 244, 190));
    coin.setColorAt(0.5, QColor(230, 176, 60));
    coin.setColorAt(1.0, QColor(140, 86, 20));
    p.setPen(QPen(QColor(110, 64, 14), 1.4));
    p.setBrush(coin);
    p.drawEllipse(c, 28, 28);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 96, 24), 1.6));
    p.drawEllipse(c, 23, 23);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 110, 30));
    // 24 dots, one every 15 degrees, on radius 25.6, between the rings at 23 and 28.
    for (int i = 0; i < 24; ++i) {
      const double a = i * M_PI / 12;
      p.drawEllipse(c + QPointF(std::cos(a) * 25.6, std::sin(a) * 25.6), 0.9, 0.9);
    }
    const QPainterPath z = textPath("Z", comicFont(38, true), c.x(), 45);
    p.setBrush(QColor(255, 240, 190));
    // A light copy up and left, a dark copy down and right, then the red letter on top, so the Z
    // looks embossed.
    p.drawPath(z.translated(-0.8, -0.8));
    p.setBrush(QColor(90, 50, 10));
    p.drawPath(z.translated(1.2, 1.4));
    // Red enamel in the gold.
    QLinearGradient zg(0, 14, 0, 46);
    zg.setColorAt(0, QColor(230, 70, 50));
    zg.setColorAt(1, QColor(140, 20, 10));
    p.setBrush(zg);
    p.drawPath(z);
    QPainterPath disc;
    disc.addEllipse(c, 28, 28);
    // The gloss spans y 3 to 59, so its fade ends halfway, at y 31.
    gloss(p, disc, 3, 59);
  });
}

QImage face(bool woman) {
  QImage img = blank(16, 16);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor skin(255, 214, 170), hair = woman ? QColor(200, 120, 40) : QColor(80, 50, 24);
  p.setPen(Qt::NoPen);
  // Long hair is a block behind the head, painted first so that the face covers it.
  if (woman) {
    p.setBrush(hair);
    p.drawRoundedRect(QRectF(2.2, 2, 11.6, 12.5), 5, 5);
  }
  p.setBrush(woman ? QColor(236, 80, 150) : QColor(40, 110, 210));
  // The shoulders reach y 17.5, past the 16-pixel edge.
  p.drawRoundedRect(QRectF(2, 12.5, 12, 5), 2.5, 2.5);
  QRadialGradient s(QPointF(6.5, 5.5), 8);
  s.setColorAt(0, lighter(skin, 0.3));
  s.setColorAt(1, darker(skin, 0.15));
  p.setBrush(s);
  p.drawEllipse(QRectF(3.5, 2.5, 9, 10));
  p.setBrush(hair);
  QPainterPath top;
  top.moveTo(3.4, 7);
  top.cubicTo(3, 0.5, 13, 0.5, 12.6, 7);
  // The hair goes out over the crown and back along a lower curve, leaving the forehead showing.
  top.cubicTo(10.5, 4, 6, 4, 3.4, 7);
  p.drawPath(top);
  p.setBrush(QColor(50, 30, 20));
  p.drawEllipse(QPointF(6.3, 7.6), 0.75, 0.85);
  p.drawEllipse(QPointF(9.7, 7.6), 0.75, 0.85);
  p.setPen(QPen(QColor(170, 60, 50), 0.8, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // The arc runs from 200 to 340 degrees, the lower part of the ellipse, which draws a smile.
  p.drawArc(QRectF(6.2, 8, 3.6, 2.6), 200 * 16, 140 * 16);
  p.setPen(QPen(QColor(90, 50, 20, 150), 0.7));
  p.drawEllipse(QRectF(3.5, 2.5, 9, 10));
  return img;
}

// A coin with horizontal radius rx and vertical radius ry, whose edge band shows thick units deep
// below the face.
void coin(QPainter& p, QPointF c, double rx, double ry, double thick) {
  // A gold coin seen from above at an angle: an edge band and a face with a "V".
  QLinearGradient edge(c.x() - rx, 0, c.x() + rx, 0);
  edge.setColorAt(0, QColor(150, 90, 20));
  edge.setColorAt(0.5, QColor(236, 180, 60));
  edge.setColorAt(1, QColor(130, 76, 16));
  p.setPen(QPen(QColor(100, 56, 10), 1.0));
  p.setBrush(edge);
  QPainterPath band;
  // The band is the face ellipse moved down by thick, joined to a rectangle from the centre line
  // down by thick; simplified() merges the two into one outline.
  band.addEllipse(QRectF(c.x() - rx, c.y() - ry + thick, 2 * rx, 2 * ry));
  band.addRect(QRectF(c.x() - rx, c.y(), 2 * rx, thick));
  p.drawPath(band.simplified());
  QRadialGradient face(c + QPointF(-rx * 0.3, -ry * 0.5), rx * 1.3);
  face.setColorAt(0, QColor(255, 246, 200));
  face.setColorAt(0.5, QColor(244, 196, 70));
  face.setColorAt(1, QColor(190, 130, 30));
  p.setBrush(face);
  p.drawEllipse(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(180, 120, 30), 1.2));
  p.drawEllipse(QRectF(c.x() - rx * 0.8, c.y() - ry * 0.8, 1.6 * rx, 1.6 * ry));
  p.save();
  p.translate(c);
  // Squeezing y by ry / rx lays the letter in the plane of the face. textPath centres it on x 0
  // with the baseline at 0.4 rx.
  p.scale(1.0, ry / rx);
  const QPainterPath v = textPath("V", sansFont(rx * 1.1, true), 0, rx * 0.4);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(150, 92, 16));
  // A dark copy 0.8 down and right stamps the V into the gold.
  p.drawPath(v.translated(0.8, 0.8));
  p.setBrush(QColor(255, 236, 160));
  p.drawPath(v);
  p.restore();
}

QImage voks() {
  return withShadow(
      128,
      [](QPainter& p) {
        // A stack of gold coins with one coin leaning on it.
        for (int i = 0; i < 6; ++i) coin(p, QPointF(54, 100 - i * 9), 34, 14, 8);
        // The loop above draws coins at y 100, 91, ... 55, bottom first, so each covers the one
        // below. This one at 46 keeps the 9-unit step and tops the stack.
        coin(p, QPointF(54, 46), 34, 14, 8);
        p.save();
        p.translate(98, 74);
        p.rotate(-12);
        // With rx 22, ry 26 and a -12 degree turn, the coin stands nearly upright and leans.
        coin(p, QPointF(0, 0), 22, 26, 6);
        p.restore();
      },
      5, 4, 150);
}

QImage voksPlate() {
  return withShadow(
      128,
      [](QPainter& p) {
        // The plate the balance is written on: a dark polished field in a brass rim, with two
        // coins as rivets.
        const QRectF r(3, 18, 121, 88);
        QPainterPath field;
        // The field sits 5 inside the rim rect while the rim is 6 wide, so the rim covers the
        // field's edge.
        field.addRoundedRect(r.adjusted(5, 5, -5, -5), 10, 10);
        QLinearGradient g(0, r.top(), 0, r.bottom());
        g.setColorAt(0, QColor(70, 30, 20));
        g.setColorAt(1, QColor(30, 10, 6));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawPath(field);
        gloss(p, field, r.top() + 5, r.bottom() - 20);
        brassRim(p, r, 14, 6);
        // These small coins are centred at y 112, below the rim's bottom at 106.
        coin(p, QPointF(20, 112), 9, 4, 3);
        coin(p, QPointF(107, 112), 9, 4, 3);
      },
      4, 3, 130);
}

}  // namespace

// Every picture is written as a PNG under its resource name; Output::png records each file or
// flags a failed write.
void makeIcons(Context& ctx) {
  ctx.out.png("Icon48", programIcon(48));
  ctx.out.png("Android", android());
  ctx.out.png("Windows", windowsIcon());
  ctx.out.png("GPlay48", storeIcon());
  ctx.out.png("Earth48", earth());
  ctx.out.png("Account48", account());
  ctx.out.png("Help48", help());
  ctx.out.png("Stat48", stats());
  ctx.out.png("Warning48", warning());
  ctx.out.png("LampR24", lamp(QColor(236, 30, 30)));
  ctx.out.png("LampY24", lamp(QColor(250, 210, 30)));
  ctx.out.png("LampG24", lamp(QColor(40, 210, 60)));
  ctx.out.png("Logo", logo());
  ctx.out.png("FaceMan16", face(false));
  ctx.out.png("FaceWoman16", face(true));
  // GFree is an empty, fully transparent 10 x 10 picture.
  ctx.out.png("GFree", blank(10, 10));
  ctx.out.png("GVoks128", voks());
  ctx.out.png("GVoksT128", voksPlate());
}

// This uses seed 11, as earth() does, so the pictures that call it show the same land.
void drawGlobe(QPainter& p, QPointF c, double r, double turn) {
  globe(p, c, r, turn, 11);
}

}  // namespace art
