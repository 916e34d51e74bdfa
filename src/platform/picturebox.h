#pragma once

#include <QImage>
#include <QWidget>

#include "platform/canvas.h"

namespace brix {

// A picture control: a widget that shows a persistent picture that code draws on through
// canvas(). The picture is kept at the widget's device-pixel ratio, so drawing in fixed logical
// pixels stays crisp on dense screens. Transparent parts of the picture show the parent window.
class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // Resizes the widget and its picture (the old content is kept where it fits).
  void setPictureSize(int width, int height);
  // Moves and sizes in one call, in the parent's logical pixels.
  void place(int left, int top, int width, int height) {
    move(left, top);
    setPictureSize(width, height);
  }
  Canvas& canvas() { return canvas_; }
  const QImage& picture() const { return picture_; }
  // Replaces the picture and resizes to it (the "sizes itself to its picture" behaviour).
  void setPicture(const QImage& picture);
  // Clears the picture to fully transparent.
  void clear();

 signals:
  void clicked();
  void mousePressed(Qt::MouseButton button, QPoint pos);
  void mouseReleased(Qt::MouseButton button, QPoint pos);
  void mouseMoved(QPoint pos);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void rebuild(int width, int height);

  QImage picture_;
  Canvas canvas_;
  bool pressed_ = false;
};

}  // namespace brix
