/*
 * Shared drawing toolkit for the asset generator. Output's writers build a file name, write the
 * file under dir_ and pass success to record(), which lists written files and clears ok_ on any
 * failure. Colour helpers blend in floating point, and blur runs three box passes over
 * premultiplied pixels to back shadowOf. noise2 is deterministic value noise that drives the wood,
 * brass and parchment textures, so every run gives the same pixels. fillWith, brassRim, glossyDisc
 * and goldText save and restore the painter around their work.
 */
#include <QFile>
#include <QFontDatabase>
#include <QImageWriter>
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "art.h"

namespace art {

// A failed file is logged and not listed, and ok_ stays false for the rest of the run; nothing
// here sets it back.
void Output::record(const QString& file, bool written) {
  if (!written) {
    std::fprintf(stderr, "brix-asset-generator: cannot write %s\n", qPrintable(file));
    ok_ = false;
    return;
  }
  files_.append(file);
}

void Output::png(const QString& name, const QImage& image) {
  const QString file = name + ".png";
  QImageWriter w(dir_ + "/" + file, "png");
  // The image is converted to straight ARGB32 so the PNG carries unpremultiplied alpha.
  record(file, w.write(image.convertToFormat(QImage::Format_ARGB32)));
}

void Output::jpeg(const QString& name, const QImage& image, int quality) {
  const QString file = name + ".jpg";
  QImageWriter w(dir_ + "/" + file, "jpeg");
  w.setQuality(quality);
  // RGB32 drops alpha, which JPEG cannot store.
  record(file, w.write(image.convertToFormat(QImage::Format_RGB32)));
}

QImage blank(int w, int h) {
  // The image is premultiplied, so the transparent fill leaves every pixel 0.
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

QColor mix(const QColor& a, const QColor& b, double t) {
  // Blends linearly in float per channel, alpha included: t 0 gives a, t 1 gives b, and mix(black,
  // white, 0.25) is about grey 64.
  const double u = 1.0 - t;
  return QColor::fromRgbF(
      float(a.redF() * u + b.redF() * t), float(a.greenF() * u + b.greenF() * t),
      float(a.blueF() * u + b.blueF() * t), float(a.alphaF() * u + b.alphaF() * t));
}
QColor lighter(const QColor& c, double t) {
  // Keeps c's alpha so only the colour moves: lighter(c, 0.3) goes 30% of the way to white, and
  // darker likewise towards black.
  return mix(c, QColor(255, 255, 255, c.alpha()), t);
}
QColor darker(const QColor& c, double t) {
  return mix(c, QColor(0, 0, 0, c.alpha()), t);
}
QColor withAlpha(QColor c, int alpha) {
  c.setAlpha(alpha);
  return c;
}

namespace {

// One horizontal and one vertical box pass over premultiplied pixels.
void boxPass(std::vector<float>& px, int w, int h, int r) {
  // Each row and column uses a running sum over 2r + 1 pixels, with edge pixels repeated past the
  // border. The first loop fills the window for position 0; each step then writes the mean, adds
  // the pixel entering at +r+1 and drops the one at -r. With r 1 at x 0 the window is pixels -1, 0
  // and 1, read as 0, 0 and 1.
  std::vector<float> tmp(px.size());
  const float inv = 1.0f / float(2 * r + 1);
  for (int y = 0; y < h; ++y) {
    for (int c = 0; c < 4; ++c) {
      float acc = 0;
      for (int x = -r; x <= r; ++x) acc += px[(y * w + std::clamp(x, 0, w - 1)) * 4 + c];
      for (int x = 0; x < w; ++x) {
        tmp[(y * w + x) * 4 + c] = acc * inv;
        acc += px[(y * w + std::min(x + r + 1, w - 1)) * 4 + c];
        acc -= px[(y * w + std::max(x - r, 0)) * 4 + c];
      }
    }
  }
  // The vertical pass reads the horizontal result from tmp and writes back into px.
  for (int x = 0; x < w; ++x) {
    for (int c = 0; c < 4; ++c) {
      float acc = 0;
      for (int y = -r; y <= r; ++y) acc += tmp[(std::clamp(y, 0, h - 1) * w + x) * 4 + c];
      for (int y = 0; y < h; ++y) {
        px[(y * w + x) * 4 + c] = acc * inv;
        acc += tmp[(std::min(y + r + 1, h - 1) * w + x) * 4 + c];
        acc -= tmp[(std::max(y - r, 0) * w + x) * 4 + c];
      }
    }
  }
}

}  // namespace

QImage blur(const QImage& src, int radius) {
  QImage img = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // A radius of zero or less returns the premultiplied copy unchanged.
  if (radius <= 0) return img;
  const int w = img.width(), h = img.height();
  std::vector<float> px(size_t(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      float* p = &px[(y * w + x) * 4];
      p[0] = qRed(line[x]);
      p[1] = qGreen(line[x]);
      p[2] = qBlue(line[x]);
      p[3] = qAlpha(line[x]);
    }
  }
  // Three box passes of width 2r + 1 approximate a Gaussian: radius 5 gives r 2 and width 5, and
  // radius 1 still gets r 1.
  const int r = std::max(1, radius / 2);
  for (int i = 0; i < 3; ++i) boxPass(px, w, h, r);
  for (int y = 0; y < h; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const float* p = &px[(y * w + x) * 4];
      // Colour channels are capped at alpha so the rounded result stays valid premultiplied data.
      const int a = std::clamp(int(std::lround(p[3])), 0, 255);
      line[x] = qRgba(std::min(a, int(std::lround(p[0]))), std::min(a, int(std::lround(p[1]))),
                      std::min(a, int(std::lround(p[2]))), a);
    }
  }
  return img;
}

QImage shadowOf(const QImage& shape, int radius, int dx, int dy, QColor colour) {
  QImage tinted = blank(shape.width(), shape.height());
  {
    QPainter p(&tinted);
    // The shape is drawn shifted by (dx, dy); parts moved past the canvas edge are lost.
    p.drawImage(dx, dy, shape);
    // SourceIn replaces the colour but keeps the shape's coverage, scaled by the colour's alpha.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(tinted.rect(), colour);
  }
  return blur(tinted, radius);
}

double noise2(double x, double y, uint32_t seed) {
  // An integer hash of the lattice corner and seed, mapped to [0, 1]; the same inputs always give
  // the same value.
  const auto hash = [seed](int ix, int iy) {
    uint32_t h = uint32_t(ix) * 374761393u + uint32_t(iy) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
  };
  const int ix = int(std::floor(x)), iy = int(std::floor(y));
  const double fx = x - ix, fy = y - iy;
  // Smoothstep weights 3t^2 - 2t^3 make the bilinear blend flat at lattice points: t 0.5 gives
  // 0.5, and t 0.25 gives about 0.156.
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double a = hash(ix, iy), b = hash(ix + 1, iy), c = hash(ix, iy + 1),
               d = hash(ix + 1, iy + 1);
  // The result lies between the four corner values, so it stays in [0, 1].
  return (a * (1 - sx) + b * sx) * (1 - sy) + (c * (1 - sx) + d * sx) * sy;
}

QImage wood(int w, int h, QColor base, QColor grain, uint32_t seed, double waviness) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < h; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) {
      // Rings: a slow wave across y, bent by low-frequency noise, with fine fibres on top.
      const double bend = noise2(x / 90.0, y / 40.0, seed) * 6.0 * waviness;
      const double ring =
          0.5 + 0.5 * std::sin((y + bend * 4.0) / 3.1 + noise2(x / 30.0, y / 9.0, seed + 7) * 2.2);
      const double fibre = noise2(x / 3.0, y / 0.7, seed + 13);
      const double streak = noise2(x / 160.0, y / 14.0, seed + 29);
      // Cubing ring narrows the dark bands, and the -0.1 offset with the clamp leaves some pixels
      // at the pure base colour.
      double t = 0.55 * std::pow(ring, 3.0) + 0.25 * fibre + 0.35 * streak - 0.1;
      t = std::clamp(t, 0.0, 1.0);
      const QColor c = mix(base, grain, t);
      line[x] = c.rgba();
    }
  }
  return img;
}

QImage brass(int w, int h) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  const QColor hi(255, 236, 170), mid(214, 168, 74), lo(122, 80, 28);
  for (int y = 0; y < h; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    // t runs from 0 at the top row to 1 at the bottom; a single row uses 0 to avoid dividing by
    // zero.
    const double t = h > 1 ? double(y) / (h - 1) : 0.0;
    for (int x = 0; x < w; ++x) {
      // Horizontal brush marks shift t by at most 0.09 either way.
      const double brush = noise2(x / 40.0, y * 1.7, 991) * 0.18 - 0.09;
      const double v = std::clamp(t + brush, 0.0, 1.0);
      // The colour goes from pale to mid over the first 35% of v, then from mid to dark: v 0.2 is
      // 57% of the way to mid.
      const QColor c = v < 0.35 ? mix(hi, mid, v / 0.35) : mix(mid, lo, (v - 0.35) / 0.65);
      line[x] = c.rgba();
    }
  }
  return img;
}

QImage parchment(int w, int h, uint32_t seed) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  const QColor light(252, 243, 222), warm(236, 214, 170);
  for (int y = 0; y < h; ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < w; ++x) {
      const double cloud =
          noise2(x / 60.0, y / 60.0, seed) * 0.6 + noise2(x / 17.0, y / 17.0, seed + 3) * 0.3;
      const double fibre = noise2(x / 2.0, y / 9.0, seed + 5) * 0.1;
      // dx and dy run from -1 to 1 between the edges, with 0 at the centre.
      const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
      // At a corner (dx = dy = 1) the distance is sqrt(1.2), capped to 1, so edge adds 0.5 warmth.
      // The centre adds nothing, and a point halfway to a side edge adds about 0.03.
      const double edge = std::pow(std::min(1.0, std::sqrt(dx * dx * 0.6 + dy * dy * 0.6)), 3.0);
      line[x] = mix(light, warm, std::clamp(cloud * 0.55 + fibre + edge * 0.5, 0.0, 1.0)).rgba();
    }
  }
  return img;
}

void fillWith(QPainter& p, const QPainterPath& path, const QImage& texture) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // The texture brush tiles from the painter's origin, not from the path's position.
  p.setBrush(QBrush(texture));
  p.drawPath(path);
  p.restore();
}

void brassRim(QPainter& p, const QRectF& outer, double radius, double width) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath ring;
  ring.addRoundedRect(outer, radius, radius);
  QPainterPath inner;
  // The inner radius shrinks by the rim width, floored at 0, so the ring keeps an even width
  // around the corners.
  const QRectF in = outer.adjusted(width, width, -width, -width);
  inner.addRoundedRect(in, std::max(0.0, radius - width), std::max(0.0, radius - width));
  ring = ring.subtracted(inner);
  QLinearGradient g(outer.topLeft(), outer.bottomRight());
  g.setColorAt(0.0, QColor(255, 238, 176));
  g.setColorAt(0.3, QColor(222, 176, 80));
  g.setColorAt(0.55, QColor(160, 110, 40));
  g.setColorAt(0.8, QColor(214, 170, 82));
  g.setColorAt(1.0, QColor(110, 70, 24));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(ring);
  // Bevel lines: light on the outer top-left, dark on the inner edge.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 246, 210, 170), 1.0));
  p.drawRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  p.setPen(QPen(QColor(70, 40, 10, 200), 1.2));
  p.drawRoundedRect(outer.adjusted(0.6, 0.6, -0.6, -0.6).adjusted(0, 0, 0, 0), radius, radius);
  p.setPen(QPen(QColor(60, 34, 8, 220), 1.5));
  p.drawRoundedRect(in.adjusted(-0.75, -0.75, 0.75, 0.75), std::max(0.0, radius - width + 0.75),
                    std::max(0.0, radius - width + 0.75));
  p.setPen(QPen(QColor(255, 240, 190, 120), 1.0));
  p.drawRoundedRect(outer.adjusted(width * 0.45, width * 0.45, -width * 0.45, -width * 0.45),
                    std::max(0.0, radius - width * 0.45), std::max(0.0, radius - width * 0.45));
  p.restore();
}

void glossyDisc(QPainter& p, QPointF c, double r, QColor colour, double gloss) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  // Body: lit from the upper left, deep towards the lower right rim.
  QRadialGradient body(c + QPointF(-r * 0.35, -r * 0.4), r * 1.45);
  // The gradient centre sits up and left of c with radius 1.45 r, so the light stop falls upper
  // left and the darkest stops near the lower right rim.
  body.setColorAt(0.0, lighter(colour, 0.35));
  body.setColorAt(0.45, colour);
  body.setColorAt(0.85, darker(colour, 0.45));
  body.setColorAt(1.0, darker(colour, 0.7));
  p.setBrush(body);
  p.drawEllipse(c, r, r);
  // Inner bevel ring: the piece reads as a thick token rather than a flat circle.
  QPen ring(darker(colour, 0.55), std::max(0.8, r * 0.09));
  p.setPen(ring);
  p.setBrush(Qt::NoBrush);
  // The ring is drawn at 0.72 r, with its pen at least 0.8 wide so that small discs still show it.
  p.drawEllipse(c, r * 0.72, r * 0.72);
  p.setPen(QPen(withAlpha(lighter(colour, 0.5), 150), std::max(0.6, r * 0.06)));
  p.drawEllipse(c + QPointF(r * 0.04, r * 0.05), r * 0.72, r * 0.72);
  p.setPen(Qt::NoPen);
  // Reflected light along the lower rim.
  QRadialGradient bounce(c + QPointF(r * 0.2, r * 0.75), r * 0.8);
  // gloss scales every highlight's alpha: gloss 0.6 gives the bounce 66 and the specular centre
  // 141.
  bounce.setColorAt(0.0, withAlpha(lighter(colour, 0.6), int(110 * gloss)));
  bounce.setColorAt(1.0, withAlpha(lighter(colour, 0.6), 0));
  p.setBrush(bounce);
  p.drawEllipse(c, r * 0.98, r * 0.98);
  // Specular highlight: a soft ellipse top left and a crisp glint.
  QRadialGradient spec(c + QPointF(-r * 0.32, -r * 0.42), r * 0.62);
  spec.setColorAt(0.0, QColor(255, 255, 255, int(235 * gloss)));
  spec.setColorAt(0.5, QColor(255, 255, 255, int(90 * gloss)));
  spec.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.setBrush(spec);
  p.drawEllipse(QRectF(c.x() - r * 0.85, c.y() - r * 0.9, r * 1.2, r * 0.95));
  p.setBrush(QColor(255, 255, 255, int(230 * gloss)));
  p.drawEllipse(c + QPointF(-r * 0.42, -r * 0.5), r * 0.14, r * 0.1);
  // Dark outer edge, thin, so the piece separates from any board colour.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(withAlpha(darker(colour, 0.75), 200), std::max(0.7, r * 0.06)));
  // Stroking at 0.97 r keeps the pen mostly inside the body.
  p.drawEllipse(c, r - r * 0.03, r - r * 0.03);
  p.restore();
}

namespace {
QFont familyFont(const char* family, double px, bool bold) {
  QFont f(QString::fromLatin1(family));
  // The pixel size is rounded to a whole pixel and is at least 1; with no hinting, glyph outlines
  // are not snapped to the pixel grid.
  f.setPixelSize(std::max(1, int(std::lround(px))));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}
}  // namespace

QFont comicFont(double px, bool bold) {
  return familyFont("Pangolin", px, bold);
}
QFont sansFont(double px, bool bold) {
  return familyFont("Liberation Sans", px, bold);
}
QFont plainFont(double px, bool bold) {
  return familyFont("DejaVu Sans", px, bold);
}

QPainterPath textPath(const QString& text, const QFont& font, double cx, double baseline) {
  QPainterPath path;
  // addText at the origin puts the baseline at y 0. The path is then shifted so its bounding box
  // centres on cx, while the baseline lands on the given y, with no vertical centring.
  path.addText(0, 0, font, text);
  const QRectF b = path.boundingRect();
  return path.translated(cx - b.center().x(), baseline);
}

void goldText(QPainter& p, const QPainterPath& path, double top, double bottom, double outline) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // Soft shadow below.
  {
    // The shadow canvas is the size of the painter's device and is drawn back at (0, 0).
    const QRect r = p.device() ? QRect(0, 0, p.device()->width(), p.device()->height()) : QRect();
    QImage sh = blank(r.width(), r.height());
    QPainter sp(&sh);
    sp.setRenderHint(QPainter::Antialiasing);
    // The stroke of width 2 x outline makes the shadow as wide as the outlined letters. It is
    // offset by (2, 3), blurred with radius 5 and drawn at 55% opacity.
    sp.setPen(QPen(QColor(0, 0, 0), outline * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    sp.setBrush(QColor(0, 0, 0));
    sp.drawPath(path.translated(2, 3));
    sp.end();
    QImage soft = blur(sh, 5);
    p.setOpacity(0.55);
    p.drawImage(0, 0, soft);
    p.setOpacity(1.0);
  }
  // The dark stroke is twice the outline width; the fill drawn over it covers the inner half,
  // leaving `outline` units of dark showing outside the letters.
  p.setPen(QPen(QColor(58, 26, 6), outline * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0.0, QColor(255, 250, 214));
  g.setColorAt(0.35, QColor(255, 214, 90));
  g.setColorAt(0.55, QColor(226, 150, 30));
  g.setColorAt(0.8, QColor(255, 196, 70));
  g.setColorAt(1.0, QColor(180, 100, 20));
  p.setPen(QPen(QColor(255, 230, 150), 1.0));
  p.setBrush(g);
  p.drawPath(path);
  // A thin gleam across the upper part of every letter.
  p.setClipPath(path);
  // Clipped to the letters, the gleam fades from alpha 160 to 0 over the top 45% of [top, bottom],
  // across a 4000-wide rect starting at x 0.
  QLinearGradient gl(0, top, 0, top + (bottom - top) * 0.45);
  gl.setColorAt(0.0, QColor(255, 255, 255, 160));
  gl.setColorAt(1.0, QColor(255, 255, 255, 0));
  p.fillRect(QRectF(0, top, 4000, (bottom - top) * 0.45), gl);
  p.restore();
}

}  // namespace art
