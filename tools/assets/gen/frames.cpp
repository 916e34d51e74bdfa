// Backgrounds, frames, the caption pictures and the language flags.

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "art.h"

namespace art {
namespace {

// Dark walnut planks, lit from above the middle, darker towards the edges: the backdrop of every
// window (the main window shows it as it is, dialogs stretch it).
QImage planks(int w, int h, QColor base, QColor grain, int plank, uint32_t seed) {
  // Draws the boards over the whole image; with the heights used here (550 and 620 against planks
  // of 110 and 124) exactly five boards fill it, so no row is left undrawn.
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  // Each pass draws one board of height plank at y = i * plank. The board's base is passed to
  // lighter with (i % 3) * 0.03, so the shade steps 0, 0.03, 0.06 and then repeats every three
  // boards. The seed moves by 17 per board, so no two boards get the same grain.
  for (int y = 0, i = 0; y < h; y += plank, ++i) {
    const QImage board = wood(w, plank, lighter(base, (i % 3) * 0.03), grain, seed + i * 17, 1.4);
    p.drawImage(0, y, board);
    // The seam between boards is a dark row on the board's top edge with a faint warm row under
    // it.
    p.fillRect(0, y, w, 1, QColor(20, 8, 2, 200));
    p.fillRect(0, y + 1, w, 1, QColor(255, 220, 170, 28));
  }
  // The light centres at half width and a quarter of the height, with a radius of 0.8 of the
  // longer side (640 for 800 x 550). It gives a warm tint in the middle, nothing at half radius,
  // and darkens towards alpha 150 at the rim.
  QRadialGradient light(QPointF(w * 0.5, h * 0.25), std::max(w, h) * 0.8);
  light.setColorAt(0.0, QColor(255, 210, 150, 46));
  light.setColorAt(0.5, QColor(0, 0, 0, 0));
  light.setColorAt(1.0, QColor(0, 0, 0, 150));
  p.fillRect(img.rect(), light);
  return img;
}

QImage background() {
  return planks(800, 550, QColor(96, 54, 28), QColor(50, 24, 10), 110, 31);
}

QImage accountBackground() {
  QImage img = planks(750, 620, QColor(100, 40, 30), QColor(70, 24, 16), 124, 57);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // A tooled gold line round the edge, as on a club's leather-bound register.
  p.setPen(QPen(QColor(220, 176, 90, 170), 1.5));
  // The half-pixel offsets centre the antialiased pens on pixel rows. The second line runs 4 px
  // further in, thinner and fainter.
  p.drawRoundedRect(QRectF(3.5, 3.5, 743, 613), 8, 8);
  p.setPen(QPen(QColor(220, 176, 90, 90), 1.0));
  p.drawRoundedRect(QRectF(7.5, 7.5, 735, 605), 6, 6);
  return img;
}

// A parchment field inside a brass rim; the usual panel of the game.
QImage framedPanel(int w, int h, double radius, double rim, uint32_t seed) {
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Shrunk by half a pixel, so a stroke along it stays inside the image.
  const QRectF outer(0.5, 0.5, w - 1, h - 1);
  QPainterPath field;
  // The field overlaps the rim by 1 px, so no gap shows between them. Its corner radius shrinks by
  // the same amount, so the curves stay concentric. Example for Ramka2 (180 x 90, radius 14, rim
  // 7): the field spans 6.5..173.5 by 6.5..83.5 with corner radius 8.
  field.addRoundedRect(outer.adjusted(rim - 1, rim - 1, -rim + 1, -rim + 1), radius - rim + 1,
                       radius - rim + 1);
  fillWith(p, field, parchment(w, h, seed));
  // Inner shadow along the top and left of the field.
  p.save();
  p.setClipPath(field);
  // Five strokes, each 1 px further in, with alpha 40, 33, 26, 19 and 12. Only their top and left
  // edges move inward; the right and bottom edges sit outside the field and are clipped away, so
  // the shadow falls on the top and left only.
  for (int i = 0; i < 5; ++i) {
    p.setPen(QPen(QColor(90, 50, 10, 40 - i * 7), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(outer.adjusted(rim + i, rim + i, -rim + 2, -rim + 2), radius - rim,
                      radius - rim);
  }
  // Lifts the clip before the rim is drawn, so the rim can cover the field's edge.
  p.restore();
  brassRim(p, outer, radius, rim);
  return img;
}

QImage bigFrame() {
  const int w = 800, h = 400;
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF outer(0.5, 0.5, w - 1, h - 1);
  QPainterPath all;
  all.addRoundedRect(outer, 20, 20);
  fillWith(p, all, wood(w, h, QColor(86, 44, 20), QColor(44, 20, 8), 303, 1.2));
  // The parchment sheet for the rows of the table; title above it, summary line below it.
  const QRectF sheet(28, 96, 744, 252);
  // Holds only the sheet's silhouette; shadowOf turns it into the shadow, which is painted before
  // the sheet so the sheet covers it.
  QImage shape = blank(w, h);
  {
    QPainter sp(&shape);
    sp.setRenderHint(QPainter::Antialiasing);
    sp.setBrush(Qt::black);
    sp.setPen(Qt::NoPen);
    sp.drawRoundedRect(sheet, 10, 10);
  }
  p.drawImage(0, 0, shadowOf(shape, 8, 2, 4, QColor(0, 0, 0, 170)));
  QPainterPath sheetPath;
  sheetPath.addRoundedRect(sheet, 10, 10);
  fillWith(p, sheetPath, parchment(w, h, 808));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(190, 140, 60), 1.5));
  // Two inset lines, 5 and 8 px inside the sheet.
  p.drawRoundedRect(sheet.adjusted(5, 5, -5, -5), 7, 7);
  p.setPen(QPen(QColor(150, 96, 40, 120), 1.0));
  p.drawRoundedRect(sheet.adjusted(8, 8, -8, -8), 5, 5);
  // Brass flourishes that flank the title.
  for (int side : {-1, 1}) {
    // The flourishes start at x 250 and 550 and run 150 px outward to 100 and 700. They sit at y
    // 72, above the sheet's top at 96, with a large disc past each outer end and a small one at
    // each start.
    const double x0 = 400 + side * 150, y = 72;
    QPainterPath f;
    f.moveTo(x0, y);
    f.cubicTo(x0 + side * 40, y - 14, x0 + side * 80, y + 14, x0 + side * 150, y);
    p.setPen(QPen(QColor(230, 186, 96), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(f);
    glossyDisc(p, QPointF(x0 + side * 156, y), 4.5, QColor(214, 166, 70), 0.8);
    glossyDisc(p, QPointF(x0 - side * 2, y), 3.2, QColor(214, 166, 70), 0.8);
  }
  brassRim(p, outer, 20, 9);
  return img;
}

QImage caption(const QString& text) {
  const int w = 400, h = 60;
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Text longer than five characters gets size 52 with spacing 1, otherwise size 62 with spacing
  // 5. "Brix" (4) takes the large setting and the eight-letter Russian caption the small one.
  QFont f = comicFont(text.size() > 5 ? 52 : 62, true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, text.size() > 5 ? 1 : 5);
  const QPainterPath path = textPath(text, f, w / 2.0, 48);
  const QRectF b = path.boundingRect();
  // Brass rods run out from the title to a red and a blue piece, the two sides of the game.
  for (int side : {-1, 1}) {
    const double inner = side < 0 ? b.left() - 8 : b.right() + 8;
    // The outer end lies 70 px past the text but is clamped 24 px from the image edge, so the
    // radius-12 disc centred there stays inside the image.
    const double outer =
        side < 0 ? std::max(24.0, b.left() - 70) : std::min(w - 24.0, b.right() + 70);
    QLinearGradient rod(0, 27, 0, 35);
    rod.setColorAt(0, QColor(255, 236, 170));
    rod.setColorAt(1, QColor(140, 90, 30));
    p.setPen(QPen(QColor(70, 40, 10), 1));
    p.setBrush(rod);
    // std::min and std::fabs give the same rectangle on either side. Its 5 px height (28.5 to
    // 33.5) is centred on y 31, the height of the disc.
    p.drawRoundedRect(QRectF(std::min(inner, outer), 28.5, std::fabs(outer - inner), 5), 2.5, 2.5);
    glossyDisc(p, QPointF(outer, 31), 12, pieceColour(side < 0 ? 1 : 6));
  }
  // Drawn last, so the letters cover the inner ends of the rods.
  goldText(p, path, 6, 52, 2.6);
  return img;
}

// A round glossy badge showing a flag, in a brass ring.
QImage flagBadge(const std::function<void(QPainter&, const QRectF&)>& drawFlag) {
  const int s = 192;
  QImage img = blank(s, s);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // The centre (94, 94) with radius 84 leaves 10 px free at the top-left and 14 px at the
  // bottom-right.
  const QPointF c(s / 2.0 - 2, s / 2.0 - 2);
  const double r = 84;
  {
    QImage shape = blank(s, s);
    QPainter sp(&shape);
    sp.setRenderHint(QPainter::Antialiasing);
    sp.setBrush(Qt::black);
    sp.drawEllipse(c, r, r);
    sp.end();
    p.drawImage(0, 0, shadowOf(shape, 8, 3, 5, QColor(0, 0, 0, 170)));
  }
  QPainterPath disc;
  disc.addEllipse(c, r - 8, r - 8);
  p.save();
  p.setClipPath(disc);
  // The flag's rectangle is 2r wide and 1.44r high, centred on c, then widened by 20 px on each
  // side and by 10 px at the top and bottom. The disc clip trims it to the glass.
  drawFlag(p, QRectF(c.x() - r, c.y() - r * 0.72, 2 * r, 1.44 * r).adjusted(-20, -10, 20, 10));
  // Glass: a dome of light over the flag.
  QRadialGradient shade(c + QPointF(-r * 0.3, -r * 0.4), r * 1.3);
  shade.setColorAt(0.0, QColor(255, 255, 255, 40));
  shade.setColorAt(0.6, QColor(0, 0, 0, 0));
  shade.setColorAt(1.0, QColor(0, 0, 0, 120));
  p.fillRect(img.rect(), shade);
  QPainterPath gleam;
  gleam.addEllipse(QRectF(c.x() - r * 0.62, c.y() - r * 0.78, r * 1.24, r * 0.7));
  QLinearGradient gl(0, c.y() - r * 0.78, 0, c.y() - r * 0.1);
  gl.setColorAt(0.0, QColor(255, 255, 255, 150));
  gl.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.fillPath(gleam, gl);
  // Ends the disc clip, so the ring can be drawn outside the glass.
  p.restore();
  QPainterPath ring;
  ring.addEllipse(c, r, r);
  QPainterPath inner;
  inner.addEllipse(c, r - 8, r - 8);
  QLinearGradient g(c - QPointF(r, r), c + QPointF(r, r));
  g.setColorAt(0.0, QColor(255, 240, 180));
  g.setColorAt(0.4, QColor(214, 166, 72));
  g.setColorAt(0.7, QColor(150, 100, 34));
  g.setColorAt(1.0, QColor(230, 186, 96));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  // The ring is the band between radius r and r - 8, lit by a diagonal brass gradient.
  p.drawPath(ring.subtracted(inner));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(80, 46, 12), 1.2));
  // Dark lines on both edges of the band and a pale one along its middle at r - 4.
  p.drawEllipse(c, r - 8, r - 8);
  p.drawEllipse(c, r - 0.5, r - 0.5);
  p.setPen(QPen(QColor(255, 246, 210, 160), 1.0));
  p.drawEllipse(c, r - 4, r - 4);
  return img;
}

void unionFlag(QPainter& p, const QRectF& r) {
  p.save();
  p.translate(r.topLeft());
  // Everything below is in a 60 x 30 flag space scaled onto r; the outer restore undoes this.
  p.scale(r.width() / 60.0, r.height() / 30.0);
  p.fillRect(QRectF(0, 0, 60, 30), QColor(1, 33, 105));
  p.setPen(QPen(Qt::white, 6));
  p.drawLine(QPointF(0, 0), QPointF(60, 30));
  p.drawLine(QPointF(60, 0), QPointF(0, 30));
  // The red diagonals are set off the centre line, clockwise in every quarter.
  p.save();
  // Each quarter is clipped separately, so that quarter's red diagonal, shifted 1 unit off the
  // white one, cannot spill into the others.
  p.setClipRect(QRectF(0, 0, 30, 15), Qt::IntersectClip);
  p.setPen(QPen(QColor(200, 16, 46), 2));
  p.drawLine(QPointF(0, 0 + 1), QPointF(30, 15 + 1));
  p.restore();
  p.save();
  p.setClipRect(QRectF(30, 15, 30, 15), Qt::IntersectClip);
  p.setPen(QPen(QColor(200, 16, 46), 2));
  p.drawLine(QPointF(30, 15 - 1), QPointF(60, 30 - 1));
  p.restore();
  p.save();
  p.setClipRect(QRectF(30, 0, 30, 15), Qt::IntersectClip);
  p.setPen(QPen(QColor(200, 16, 46), 2));
  p.drawLine(QPointF(60 - 1, 0), QPointF(30 - 1, 15));
  p.restore();
  p.save();
  p.setClipRect(QRectF(0, 15, 30, 15), Qt::IntersectClip);
  p.setPen(QPen(QColor(200, 16, 46), 2));
  p.drawLine(QPointF(30 + 1, 15), QPointF(0 + 1, 30));
  p.restore();
  // The white cross is painted before the narrower red cross, so 2 units of white stay on each
  // side.
  p.fillRect(QRectF(25, 0, 10, 30), Qt::white);
  p.fillRect(QRectF(0, 10, 60, 10), Qt::white);
  p.fillRect(QRectF(27, 0, 6, 30), QColor(200, 16, 46));
  p.fillRect(QRectF(0, 12, 60, 6), QColor(200, 16, 46));
  p.restore();
}

void russianFlag(QPainter& p, const QRectF& r) {
  const double h = r.height() / 3;
  // The top two stripes are 1 px taller than h and the next fill paints over the extra row, so no
  // gap is left between stripes when h is fractional.
  p.fillRect(QRectF(r.left(), r.top(), r.width(), h + 1), QColor(255, 255, 255));
  p.fillRect(QRectF(r.left(), r.top() + h, r.width(), h + 1), QColor(0, 57, 166));
  p.fillRect(QRectF(r.left(), r.top() + 2 * h, r.width(), h), QColor(213, 43, 30));
}

}  // namespace

void makeFrames(Context& ctx) {
  // The two plank backdrops are written as JPEG; the frames, captions and badges are written as
  // PNG.
  ctx.out.jpeg("BGB", background());
  ctx.out.jpeg("BGAccount", accountBackground());
  ctx.out.png("Ramka1", bigFrame());
  ctx.out.png("Ramka2", framedPanel(180, 90, 14, 7, 202));
  ctx.out.png("RamkaAc", framedPanel(360, 55, 12, 6, 404));
  ctx.out.png("CAPTION_ENG", caption("Brix"));
  ctx.out.png("CAPTION_RUS", caption(QString::fromUtf8("Бриксана")));
  ctx.out.png("Flag_Eng", flagBadge(unionFlag));
  ctx.out.png("Flag_Rus", flagBadge(russianFlag));
}

}  // namespace art
