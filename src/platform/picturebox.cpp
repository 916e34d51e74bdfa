/*
 * Keeps a QImage the size of the widget at the widget's device-pixel ratio; Canvas draws into that
 * image and reports changed areas, which become widget repaints. rebuild() makes a new image when
 * size or ratio changes, copies the old pixels and points the canvas at it. Mouse events are
 * passed on as signals.
 */
#include "platform/picturebox.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace brix {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
  canvas_.setChanged([this](const QRect& area) { update(area); });
  setMouseTracking(true);
  rebuild(width(), height());
}

void PictureBox::rebuild(int w, int h) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  const qreal dpr = devicePixelRatioF();
  // Example: 100 by 50 logical pixels at ratio 2 give a 200 by 100 pixel image that still measures
  // 100 by 50 logical pixels.
  QImage next(qRound(w * dpr), qRound(h * dpr), QImage::Format_ARGB32_Premultiplied);
  next.setDevicePixelRatio(dpr);
  next.fill(Qt::transparent);
  if (!picture_.isNull()) {
    QPainter p(&next);
    // Source mode copies the old pixels, transparency included, rather than blending them onto the
    // transparent fill.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(0, 0), picture_);
  }
  picture_ = std::move(next);
  canvas_.setTarget(&picture_);
}

void PictureBox::setPictureSize(int w, int h) {
  resize(w, h);
  rebuild(w, h);
  update();
}

void PictureBox::setPicture(const QImage& picture) {
  const qreal d = picture.devicePixelRatio();
  const int w = qRound(picture.width() / d), h = qRound(picture.height() / d);
  resize(w, h);
  // Emptying the picture first keeps rebuild() from copying old content under the new picture.
  picture_ = QImage();
  rebuild(w, h);
  canvas_.draw(0, 0, picture);
}

void PictureBox::clear() {
  picture_.fill(Qt::transparent);
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  // On a screen of another density the picture is rebuilt at the new ratio (old content scaled),
  // so that later drawing is crisp there.
  if (!qFuzzyCompare(picture_.devicePixelRatio(), devicePixelRatioF())) {
    rebuild(width(), height());
  }
  QPainter p(this);
  p.drawImage(QPoint(0, 0), picture_);
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
  pressed_ = e->button() == Qt::LeftButton;
  emit mousePressed(e->button(), e->position().toPoint());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
  const QPoint pos = e->position().toPoint();
  emit mouseReleased(e->button(), pos);
  // clicked() needs a left press in this widget followed by a left release inside its bounds;
  // dragging out before release gives no click.
  if (pressed_ && e->button() == Qt::LeftButton && rect().contains(pos)) emit clicked();
  pressed_ = false;
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) {
  emit mouseMoved(e->position().toPoint());
}

}  // namespace brix
