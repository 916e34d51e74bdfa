// The club's profile pictures: the fourteen 32 x 32 field icons, the default photos of a member
// without one, the photo frame, and the about window's portrait ("Portrait", 170 x 210).

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

#include "art.h"

namespace art {
namespace {

// A glossy rounded tile in `colour` with a white glyph drawn by `glyph` (coordinates 0..32).
QImage badge(QColor top, QColor bottom, const std::function<void(QPainter&)>& glyph) {
  // The tile is painted into its own image first, and shadowOf then builds the drop shadow from
  // that finished image. The shadow becomes the base, and the tile is drawn back over it at the
  // origin. The rounded rect runs from 1.5 to 29.5, which leaves a 2.5 px margin on the right and
  // bottom of the 32 px canvas.
  QImage art = blank(32, 32);
  {
    // The painter lives in this block so that it is destroyed, and painting on art ends, before
    // shadowOf reads art and before art is drawn onto img.
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(1.5, 1.5, 28, 28), 7, 7);
    QLinearGradient g(0, 1.5, 0, 29.5);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(QPen(darker(bottom, 0.35), 1.0));
    p.setBrush(g);
    p.drawPath(shape);
    // Each glyph starts with no pen and a white brush, so its plain fills come out white. Pen or
    // brush changes made inside a glyph carry on past it, but the gloss below uses fillRect with
    // its own gradient and is not affected by them.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    glyph(p);
    // The clip is set only after the glyph, so it limits only the gloss to the tile's outline. The
    // gloss fades from white at alpha 120 at the top edge to clear at y = 15 and lies over the
    // glyph as well.
    p.setClipPath(shape);
    QLinearGradient gl(0, 1.5, 0, 15);
    gl.setColorAt(0, QColor(255, 255, 255, 120));
    gl.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 1.5, 32, 13.5), gl);
  }
  QImage img = shadowOf(art, 2, 1, 1, QColor(20, 8, 0, 130));
  QPainter p(&img);
  p.drawImage(0, 0, art);
  return img;
}

void letters(QPainter& p, const QString& text, double px, double baseline, bool comic = false) {
  // 15.5 is the tile's horizontal middle (1.5 + 28 / 2). Only the size, the baseline and the font
  // choice vary between callers.
  p.drawPath(textPath(text, comic ? comicFont(px, true) : sansFont(px, true), 15.5, baseline));
}

// Scale multiplies every offset from (cx, top). With top 6 and scale 1.05, as in GAcName1, the
// head's centre is at y = 11.25 and the shoulders' base at y = 27. The body spans 18.9 px, from x
// = 6.05 to 24.95.
void person(QPainter& p, double cx, double top, double scale) {
  p.drawEllipse(QPointF(cx, top + 5 * scale), 4.6 * scale, 5 * scale);
  QPainterPath body;
  body.moveTo(cx - 9 * scale, top + 20 * scale);
  body.cubicTo(cx - 9 * scale, top + 11 * scale, cx + 9 * scale, top + 11 * scale, cx + 9 * scale,
               top + 20 * scale);
  body.closeSubpath();
  p.drawPath(body);
}

QImage photo(bool woman) {
  const int w = 200, h = 250;
  // No blank() here: the gradient fill right after covers every pixel with opaque colour, so the
  // image's initial contents never show. 200 x 250 matches the window cut into photoFrame.
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient bg(QPointF(100, 90), 190);
  bg.setColorAt(0, woman ? QColor(250, 226, 226) : QColor(222, 232, 246));
  bg.setColorAt(1, woman ? QColor(190, 140, 150) : QColor(130, 150, 180));
  p.fillRect(img.rect(), bg);
  const QColor tone = woman ? QColor(150, 90, 100) : QColor(80, 96, 124);
  QLinearGradient fill(0, 40, 0, 250);
  fill.setColorAt(0, lighter(tone, 0.25));
  fill.setColorAt(1, darker(tone, 0.2));
  p.setPen(Qt::NoPen);
  p.setBrush(fill);
  QPainterPath s;
  if (woman) {
    // Long hair framing the face, falling to the shoulders.
    s.moveTo(48, 180);
    s.cubicTo(34, 120, 52, 44, 100, 44);
    s.cubicTo(148, 44, 166, 120, 152, 180);
    s.closeSubpath();
  }
  QPainterPath head;
  head.addEllipse(QRectF(66, 58, 68, 84));
  QPainterPath neck;
  neck.addRoundedRect(QRectF(84, 124, 32, 52), 10, 10);
  QPainterPath shoulders;
  shoulders.moveTo(20, 250);
  shoulders.cubicTo(22, 186, 60, 166, 100, 166);
  shoulders.cubicTo(140, 166, 178, 186, 180, 250);
  shoulders.closeSubpath();
  // Hair, head, neck and shoulders are united into one path, so the overlaps are filled once and
  // the vertical gradient runs unbroken across the whole figure. For the man, s is empty and adds
  // nothing to the union.
  p.drawPath(s.united(head).united(neck).united(shoulders));
  // The man's short hair is a darker cap drawn on top of the silhouette. It spans y = 40..96 over
  // the head ellipse, which spans y = 58..142.
  if (!woman) {
    p.setBrush(darker(tone, 0.25));
    QPainterPath hair;
    hair.moveTo(66, 96);
    hair.cubicTo(60, 40, 140, 40, 134, 96);
    hair.cubicTo(124, 70, 80, 68, 66, 96);
    p.drawPath(hair);
  }
  QRadialGradient vignette(QPointF(100, 125), 170);
  vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
  // The vignette is clear out to 0.6 of its 170 px radius (102 px) and darkens to alpha 70 at the
  // rim, so only the corners and edges are shaded.
  vignette.setColorAt(1.0, QColor(0, 0, 0, 70));
  p.fillRect(img.rect(), vignette);
  return img;
}

QImage photoFrame() {
  const int w = 240, h = 290;
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath outer;
  outer.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 10, 10);
  QPainterPath window;
  window.addRect(QRectF(20, 20, 200, 250));
  // The 240 x 290 outline minus the 200 x 250 window at (20, 20) leaves a 20 px border, sized so a
  // photo fits the opening exactly.
  const QPainterPath frame = outer.subtracted(window);
  fillWith(p, frame, wood(w, h, QColor(150, 86, 36), QColor(84, 40, 14), 515, 0.8));
  // Gilded moulding: a brass band half way, bevel lines, and a soft shadow cast into the photo.
  p.setBrush(Qt::NoBrush);
  QLinearGradient gold(0, 0, w, h);
  gold.setColorAt(0, QColor(255, 238, 170));
  gold.setColorAt(0.5, QColor(190, 136, 50));
  gold.setColorAt(1, QColor(240, 200, 110));
  p.setPen(QPen(QBrush(gold), 4));
  p.drawRoundedRect(QRectF(9, 9, w - 18, h - 18), 6, 6);
  p.setPen(QPen(QColor(255, 240, 200, 150), 1));
  p.drawRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), 9, 9);
  p.setPen(QPen(QColor(40, 16, 4), 2));
  // This dark line at 19 px sits just outside the window edge at 20, and the gold line at 16.5
  // sits a little farther out.
  p.drawRect(QRectF(19, 19, 202, 252));
  p.setPen(QPen(QBrush(gold), 1.5));
  p.drawRect(QRectF(16.5, 16.5, 207, 257));
  // Six one-pixel lines inward from the top and left edges of the window, with alpha 70, 58, 46,
  // 34, 22, 10. The last one is at 25.5 and nearly clear, so the shadow falls only from the
  // upper-left.
  for (int i = 0; i < 6; ++i) {
    p.setPen(QPen(QColor(0, 0, 0, 70 - i * 12), 1));
    p.drawLine(QPointF(20, 20.5 + i), QPointF(220, 20.5 + i));
    p.drawLine(QPointF(20.5 + i, 20), QPointF(20.5 + i, 270));
  }
  // Four glossy studs of radius 5, one centred 9 px in from each corner, on the gold band drawn at
  // that inset.
  for (const QPointF c :
       {QPointF(9, 9), QPointF(w - 9, 9), QPointF(9, h - 9), QPointF(w - 9, h - 9)}) {
    glossyDisc(p, c, 5, QColor(214, 166, 70), 0.8);
  }
  return img;
}

QImage portrait() {
  // A cameo: an ivory profile on a deep red oval, in a brass frame.
  const int w = 170, h = 210;
  QImage img = blank(w, h);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF oval(8, 6, 152, 196);
  {
    QImage shape = blank(w, h);
    QPainter sp(&shape);
    sp.setRenderHint(QPainter::Antialiasing);
    sp.setBrush(Qt::black);
    sp.drawEllipse(oval);
    sp.end();
    // The oval's shadow is drawn first so that the red background and frame cover its inner part
    // and only the blurred rim shows.
    p.drawImage(0, 0, shadowOf(shape, 6, 2, 4, QColor(0, 0, 0, 150)));
  }
  // The highlight centre is moved from the oval's centre (84, 104) up and left to (64, 74).
  QRadialGradient bg(oval.center() + QPointF(-20, -30), 130);
  bg.setColorAt(0, QColor(170, 50, 40));
  bg.setColorAt(1, QColor(70, 14, 10));
  p.setPen(Qt::NoPen);
  p.setBrush(bg);
  p.drawEllipse(oval);
  // The profile, facing right: forehead, nose, lips, chin, neck and shoulders, with a pony tail.
  QPainterPath head;
  // The outline starts at the back of the neck (60, 176), goes up and over the crown, down the
  // forehead to the nose tip at (128, 102), over the lips to the chin at (104, 133), and out to
  // the shoulder. It closes along y = 190.
  head.moveTo(60, 176);
  head.cubicTo(62, 156, 58, 146, 52, 136);
  head.cubicTo(34, 120, 36, 76, 58, 58);
  head.cubicTo(80, 40, 116, 44, 118, 72);
  head.cubicTo(119, 80, 118, 84, 121, 90);
  head.lineTo(128, 102);
  head.cubicTo(129, 105, 126, 106, 122, 107);
  head.cubicTo(124, 111, 123, 113, 121, 114);
  head.cubicTo(123, 118, 121, 120, 118, 121);
  head.cubicTo(120, 128, 116, 134, 104, 133);
  head.cubicTo(100, 140, 100, 148, 104, 156);
  head.cubicTo(118, 162, 134, 170, 140, 190);
  head.lineTo(30, 190);
  head.cubicTo(36, 178, 48, 176, 60, 176);
  head.closeSubpath();
  QPainterPath clip;
  // The clip is the oval inset by 6. At y = 190 it is only about x = 61..107 wide, so it trims the
  // shoulders to the oval's curve.
  clip.addEllipse(oval.adjusted(6, 6, -6, -6));
  p.save();
  p.setClipPath(clip);
  p.setBrush(QColor(40, 8, 6, 120));
  // A copy of the head, moved down and right by 3 px in translucent dark red, is painted first as
  // the carved shadow under the ivory.
  p.drawPath(head.translated(3, 3));
  QLinearGradient ivory(40, 50, 130, 190);
  ivory.setColorAt(0, QColor(255, 248, 232));
  ivory.setColorAt(1, QColor(226, 206, 176));
  p.setBrush(ivory);
  p.drawPath(head);
  // Hair swept back into a bun, carved in slightly darker ivory with a few strands.
  QPainterPath hair;
  hair.moveTo(110, 58);
  hair.cubicTo(100, 40, 64, 40, 48, 64);
  hair.cubicTo(38, 82, 40, 112, 56, 134);
  hair.cubicTo(58, 116, 62, 98, 70, 84);
  hair.cubicTo(80, 70, 94, 62, 110, 58);
  hair.closeSubpath();
  QPainterPath bun;
  bun.addEllipse(QPointF(40, 86), 15, 15);
  QLinearGradient hg(40, 40, 110, 130);
  hg.setColorAt(0, QColor(248, 236, 212));
  hg.setColorAt(1, QColor(214, 190, 156));
  p.setPen(QPen(QColor(190, 164, 126), 1.0));
  p.setBrush(hg);
  // The hair and bun are drawn as one united path, so the outline pen traces only their outer
  // edge, not the seam where they overlap.
  p.drawPath(hair.united(bun));
  p.setPen(QPen(QColor(196, 170, 132), 1.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 4; ++i) {
    QPainterPath strand;
    // Each strand is shifted by i. Strand 0 runs from (104, 56) to (52, 88), and strand 3 from
    // (89, 65) to (46, 115).
    strand.moveTo(104 - i * 5, 56 + i * 3);
    strand.cubicTo(88 - i * 6, 50 + i * 5, 62 - i * 3, 58 + i * 6, 52 - i * 2, 88 + i * 9);
    p.drawPath(strand);
  }
  p.drawEllipse(QPointF(40, 86), 8, 8);
  p.drawEllipse(QRectF(88, 84, 7, 4.5));
  p.restore();
  // Frame.
  p.setBrush(Qt::NoBrush);
  QLinearGradient gold(0, 0, w, h);
  gold.setColorAt(0, QColor(255, 238, 170));
  gold.setColorAt(0.5, QColor(170, 116, 40));
  gold.setColorAt(1, QColor(240, 200, 110));
  // The 7 px stroke on the oval inset by 3 covers roughly 0..6.5 px in from the edge. That meets
  // the clip at 6, with a dark line marking its inner edge and a pale line at its outer edge.
  p.setPen(QPen(QBrush(gold), 7));
  p.drawEllipse(oval.adjusted(3, 3, -3, -3));
  p.setPen(QPen(QColor(80, 44, 10), 1.2));
  p.drawEllipse(oval.adjusted(6.5, 6.5, -6.5, -6.5));
  p.setPen(QPen(QColor(255, 246, 210, 170), 1));
  p.drawEllipse(oval.adjusted(0.5, 0.5, -0.5, -0.5));
  return img;
}

}  // namespace

void makeProfile(Context& ctx) {
  auto& out = ctx.out;
  // Fourteen badges are written, then the two default photos, the frame and the portrait. Each
  // call makes and saves one named PNG independently of the others.
  out.png("GAcName1", badge(QColor(255, 186, 80), QColor(214, 110, 20),
                            [](QPainter& p) { person(p, 15.5, 6, 1.05); }));
  out.png("GAcName2", badge(QColor(250, 150, 90), QColor(196, 70, 30), [](QPainter& p) {
            // A name card: a person and two lines of text.
            p.drawRoundedRect(QRectF(6, 9, 20, 14), 2, 2);
            // The card is filled with the starting white brush. Switching to dark orange makes the
            // figure and the two text lines read as printed on the card.
            p.setBrush(QColor(200, 80, 40));
            p.drawEllipse(QPointF(11, 14), 2.2, 2.4);
            p.drawRect(QRectF(8, 17, 6, 3.5));
            p.drawRect(QRectF(16, 13, 8, 1.6));
            p.drawRect(QRectF(16, 17, 6, 1.6));
          }));
  out.png("GAcAbout", badge(QColor(110, 180, 255), QColor(30, 90, 200),
                            [](QPainter& p) { letters(p, "i", 22, 24, true); }));
  out.png("GAcTelephone", badge(QColor(110, 220, 110), QColor(30, 140, 50), [](QPainter& p) {
            QPainterPath h;
            h.moveTo(9, 8);
            h.cubicTo(6, 12, 10, 20, 16, 24);
            h.cubicTo(19, 26, 22, 25, 24, 23);
            h.lineTo(20.5, 19);
            h.lineTo(18, 20.5);
            h.cubicTo(15.5, 19, 13, 16, 12, 14);
            h.lineTo(13.5, 11.5);
            h.closeSubpath();
            p.drawPath(h);
          }));
  out.png("GAcEMail", badge(QColor(255, 140, 110), QColor(210, 50, 40), [](QPainter& p) {
            p.drawRoundedRect(QRectF(6.5, 9.5, 19, 13), 1.5, 1.5);
            // Only the flap lines use this pen. The white brush is still set, but lines are not
            // filled.
            p.setPen(QPen(QColor(210, 60, 40), 1.4));
            p.drawLine(QPointF(7, 10.5), QPointF(16, 17));
            p.drawLine(QPointF(25, 10.5), QPointF(16, 17));
          }));
  out.png("GAcWebSite", badge(QColor(100, 200, 250), QColor(20, 110, 190), [](QPainter& p) {
            // The globe is drawn as white outlines only, so the brush is cleared first.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Qt::white, 1.6));
            p.drawEllipse(QPointF(15.5, 15.5), 9, 9);
            p.drawEllipse(QRectF(11.5, 6.5, 8, 18));
            p.drawLine(QPointF(6.5, 15.5), QPointF(24.5, 15.5));
            p.drawLine(QPointF(8, 11), QPointF(23, 11));
            p.drawLine(QPointF(8, 20), QPointF(23, 20));
          }));
  out.png("GAcSkype", badge(QColor(90, 200, 255), QColor(0, 140, 220),
                            [](QPainter& p) { letters(p, "S", 20, 23); }));
  out.png("GAcOK", badge(QColor(255, 180, 60), QColor(236, 120, 10),
                         [](QPainter& p) { letters(p, "ok", 16, 21); }));
  out.png("GAcVK", badge(QColor(110, 150, 210), QColor(60, 100, 160),
                         [](QPainter& p) { letters(p, "vk", 16, 21); }));
  out.png("GAcTelegram", badge(QColor(110, 200, 250), QColor(30, 140, 210), [](QPainter& p) {
            QPainterPath plane;
            plane.moveTo(6, 15);
            plane.lineTo(25, 7.5);
            plane.lineTo(21.5, 24.5);
            plane.lineTo(15.5, 19.5);
            plane.lineTo(12.5, 23);
            plane.lineTo(12.5, 18);
            plane.closeSubpath();
            p.drawPath(plane);
            // The fold line uses a blue close to the tile's own, so it reads as a crease in the
            // white plane.
            p.setPen(QPen(QColor(40, 150, 210), 1.2));
            p.drawLine(QPointF(12.5, 18), QPointF(22, 10.5));
          }));
  out.png("GAcFaceBook", badge(QColor(90, 120, 200), QColor(40, 70, 150),
                               [](QPainter& p) { letters(p, "f", 24, 27); }));
  out.png("GAcTwitter", badge(QColor(120, 210, 255), QColor(30, 160, 230), [](QPainter& p) {
            // A small bird in flight.
            QPainterPath bird;
            bird.moveTo(6, 18);
            bird.cubicTo(10, 24, 20, 24, 23, 15);
            bird.lineTo(26, 11);
            bird.lineTo(22.5, 11.5);
            bird.cubicTo(20, 8, 15, 9.5, 15.5, 14);
            bird.cubicTo(11, 13.5, 8, 11, 7, 9);
            bird.cubicTo(6.5, 12, 8, 14, 9.5, 15);
            bird.cubicTo(8, 15, 7, 14.5, 6.5, 14);
            bird.cubicTo(7, 16, 8, 17, 10, 17.5);
            bird.cubicTo(9, 18.5, 7.5, 18.5, 6, 18);
            p.drawPath(bird);
          }));
  out.png("GAcInstagramm", badge(QColor(250, 120, 150), QColor(150, 60, 200), [](QPainter& p) {
            // The ring and lens are outlines. The pen is then dropped and the brush set back to
            // white to fill the small dot.
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(Qt::white, 2.0));
            p.drawRoundedRect(QRectF(8, 8, 15, 15), 4.5, 4.5);
            p.drawEllipse(QPointF(15.5, 15.5), 3.6, 3.6);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(20, 11), 1.1, 1.1);
          }));
  out.png("GAcYouTube", badge(QColor(255, 90, 80), QColor(200, 10, 10), [](QPainter& p) {
            QPainterPath tri;
            tri.moveTo(12.5, 10);
            tri.lineTo(22, 15.5);
            tri.lineTo(12.5, 21);
            tri.closeSubpath();
            p.drawPath(tri);
          }));
  out.png("GAcNoM", photo(false));
  // The same drawing gives both defaults, and the flag picks the palette and the hair shape.
  out.png("GAcNoF", photo(true));
  out.png("GAcFrame", photoFrame());
  out.png("Portrait", portrait());
}

}  // namespace art
