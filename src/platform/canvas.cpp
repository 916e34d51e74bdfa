/*
 * Draws onto a QImage by opening a new QPainter for each operation. begin() sets antialiasing off,
 * and only roundRect turns it back on. plot() fills rectangles. Each drawing method ends by
 * passing the logical rectangle it may have changed to notify. The pen position is the only
 * drawing state carried between calls: moveTo sets it, and lineTo moves it even when nothing is
 * drawn. Coordinates are logical, and pixel() scales them by the device-pixel ratio to reach the
 * stored pixel.
 */
#include "platform/canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <cstdlib>

namespace brix {

Canvas::Canvas(QImage* target, std::function<void(const QRect&)> changed)
    : target_(target), changed_(std::move(changed)) {}

int Canvas::width() const {
  if (!target_ || target_->isNull()) return 0;
  // The image is stored in device pixels, so dividing by the ratio gives the logical size: 400
  // pixels wide at ratio 2 gives 200.
  return qRound(target_->width() / target_->devicePixelRatio());
}

int Canvas::height() const {
  if (!target_ || target_->isNull()) return 0;
  return qRound(target_->height() / target_->devicePixelRatio());
}

bool Canvas::begin(QPainter& p) const {
  if (!target_ || target_->isNull()) return false;
  if (!p.begin(target_)) return false;
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  return true;
}

void Canvas::plot(QPainter& p, int x, int y, int w, int h, const QColor& c) const {
  p.fillRect(QRect(x, y, w, h), c);
}

void Canvas::lineTo(int x, int y) {
  const QPoint from = penPos_;
  penPos_ = {x, y};
  // The pen position is updated before this return, so a clear pen or a zero-length line still
  // moves the start of the next lineTo.
  if (penStyle_ == Style::Clear || from == penPos_) return;
  QPainter p;
  if (!begin(p)) return;
  // Wider pens are stroked by QPainter with flat caps, so the stroke is not extended past the
  // points by a cap.
  if (penWidth_ > 1) {
    QPen pen(penColor_, penWidth_);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(from, penPos_);
  } else if (from.y() == y) {
    const int lo = std::min(from.x(), x), hi = std::max(from.x(), x);
    // The end point is left out: a line towards the left covers (x+1)..from.x.
    plot(p, from.x() < x ? lo : lo + 1, y, hi - lo, 1, penColor_);
  } else if (from.x() == x) {
    const int lo = std::min(from.y(), y), hi = std::max(from.y(), y);
    plot(p, x, from.y() < y ? lo : lo + 1, 1, hi - lo, penColor_);
  } else {
    // Bresenham, stopping one pixel short of the end point.
    int x0 = from.x(), y0 = from.y();
    const int dx = std::abs(x - x0), dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    // The loop condition is tested before plotting, so the end point itself is never painted.
    while (!(x0 == x && y0 == y)) {
      plot(p, x0, y0, 1, 1, penColor_);
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y0 += sy;
      }
    }
  }
  p.end();
  const int m = penWidth_;  // wide pens reach past the end points
  notify(QRect(from, penPos_).normalized().adjusted(-m, -m, m, m));
}

void Canvas::rectangle(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x2 - x1 < 1 || y2 - y1 < 1) return;
  QPainter p;
  if (!begin(p)) return;
  if (brushStyle_ == Style::Solid) plot(p, x1, y1, x2 - x1, y2 - y1, brushColor_);
  if (penStyle_ == Style::Solid) {
    const int w = penWidth_;
    // The four edge bands are the pen width thick and clipped with min and max, so a pen wider
    // than the rectangle stays inside it; they paint over the edge of the brush fill.
    plot(p, x1, y1, x2 - x1, std::min(w, y2 - y1), penColor_);
    plot(p, x1, std::max(y1, y2 - w), x2 - x1, std::min(w, y2 - y1), penColor_);
    plot(p, x1, y1, std::min(w, x2 - x1), y2 - y1, penColor_);
    plot(p, std::max(x1, x2 - w), y1, std::min(w, x2 - x1), y2 - y1, penColor_);
  }
  p.end();
  notify(QRect(x1, y1, x2 - x1, y2 - y1));
}

void Canvas::roundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x2 - x1 < 2 || y2 - y1 < 2) return;
  QPainter p;
  if (!begin(p)) return;
  // The outline runs through the centres of the outer pixel ring, so the shape covers
  // x1..x2-1 by y1..y2-1 like a plain rectangle.
  const QRectF r(x1 + 0.5, y1 + 0.5, x2 - x1 - 1, y2 - y1 - 1);
  if (penStyle_ == Style::Solid) {
    QPen pen(penColor_, penWidth_);
    p.setPen(pen);
  } else {
    p.setPen(Qt::NoPen);
  }
  p.setBrush(brushStyle_ == Style::Solid ? QBrush(brushColor_) : QBrush(Qt::NoBrush));
  // Antialiasing is turned on only here so curved corners look smooth; straight shapes stay
  // pixel-exact.
  p.setRenderHint(QPainter::Antialiasing, true);
  p.drawRoundedRect(r, cornerWidth / 2.0, cornerHeight / 2.0);
  p.end();
  notify(QRect(x1, y1, x2 - x1, y2 - y1).adjusted(-penWidth_, -penWidth_, penWidth_, penWidth_));
}

void Canvas::fillRect(int x1, int y1, int x2, int y2) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  QPainter p;
  if (!begin(p)) return;
  // Source composition replaces pixels, alpha included, instead of blending, so a translucent
  // brush colour is stored as it is.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  plot(p, x1, y1, x2 - x1, y2 - y1, brushColor_);
  p.end();
  notify(QRect(x1, y1, x2 - x1, y2 - y1));
}

void Canvas::setPixel(int x, int y, const QColor& c) {
  QPainter p;
  if (!begin(p)) return;
  p.setCompositionMode(QPainter::CompositionMode_Source);
  plot(p, x, y, 1, 1, c);
  p.end();
  notify(QRect(x, y, 1, 1));
}

QColor Canvas::pixel(int x, int y) const {
  if (!target_ || target_->isNull()) return {};
  const qreal d = target_->devicePixelRatio();
  // Logical coordinates are scaled to device ones: x=3 at ratio 2 reads device pixel 6.
  const int px = int(x * d), py = int(y * d);
  if (!target_->valid(px, py)) return {};
  return target_->pixelColor(px, py);
}

void Canvas::textOut(int x, int y, const QString& text) {
  if (text.isEmpty()) return;
  QPainter p;
  if (!begin(p)) return;
  p.setFont(font_);
  const QFontMetrics fm(font_, target_);
  if (brushStyle_ == Style::Solid) {
    plot(p, x, y, fm.horizontalAdvance(text), fm.height(), brushColor_);
  }
  p.setPen(fontColor_);
  // drawText places text by its baseline, so the top-left y is moved down by the ascent.
  p.drawText(QPoint(x, y + fm.ascent()), text);
  p.end();
  // Glyphs may overhang their cell (bold, italic, smoothing): the inked box plus a margin.
  const QRect cell(x, y, fm.horizontalAdvance(text), fm.height());
  notify(cell.united(fm.boundingRect(text).translated(x, y + fm.ascent())).adjusted(-2, -2, 2, 2));
}

int Canvas::textWidth(const QString& text) const {
  return QFontMetrics(font_, target_).horizontalAdvance(text);
}

int Canvas::textHeight(const QString& text) const {
  Q_UNUSED(text);
  return QFontMetrics(font_, target_).height();
}

void Canvas::drawText(const QRect& r, int flags, const QString& text) {
  QPainter p;
  if (!begin(p)) return;
  if (brushStyle_ == Style::Solid) plot(p, r.x(), r.y(), r.width(), r.height(), brushColor_);
  p.setFont(font_);
  p.setPen(fontColor_);
  p.drawText(r, flags, text);
  p.end();
  notify(r.adjusted(-2, -2, 2, 2));
}

void Canvas::draw(int x, int y, const QImage& picture) {
  if (picture.isNull()) return;
  QPainter p;
  if (!begin(p)) return;
  p.drawImage(QPoint(x, y), picture);
  p.end();
  const qreal d = picture.devicePixelRatio();
  // Rounding up keeps a partly covered logical pixel in the area: a picture 101 pixels wide at
  // ratio 2 reports 51.
  notify(QRect(x, y, qCeil(picture.width() / d), qCeil(picture.height() / d)));
}

void Canvas::stretchDraw(int x1, int y1, int x2, int y2, const QImage& picture) {
  if (picture.isNull() || x2 <= x1 || y2 <= y1) return;
  QPainter p;
  if (!begin(p)) return;
  p.drawImage(QRect(x1, y1, x2 - x1, y2 - y1), picture);
  p.end();
  notify(QRect(x1, y1, x2 - x1, y2 - y1));
}

}  // namespace brix
