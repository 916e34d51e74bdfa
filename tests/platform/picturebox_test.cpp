/*
 * Checks PictureBox: placing it sets its geometry and canvas size, the picture starts fully
 * transparent and keeps what was drawn when resized, a click needs both press and release inside
 * the box, and setPicture sizes the box to the image. SendMouse builds a left-button event at a
 * widget position and delivers it synchronously.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "platform/picturebox.h"

namespace brix {
namespace {

void SendMouse(QWidget& w, QEvent::Type type, QPoint pos) {
  // On release the held-buttons state is NoButton because the button is no longer down, while the
  // button that changed is still the left one.
  QMouseEvent e(type, QPointF(pos), w.mapToGlobal(QPointF(pos)), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &e);
}

TEST(PictureBox, KeepsWhatIsDrawnAndResizesWithoutLosingIt) {
  PictureBox box;
  box.place(10, 20, 40, 30);
  EXPECT_EQ(box.geometry(), QRect(10, 20, 40, 30));
  EXPECT_EQ(box.canvas().width(), 40);
  // Starts transparent, so the window shows through until something is drawn.
  EXPECT_EQ(box.canvas().pixel(5, 5).alpha(), 0);
  box.canvas().setBrushColor(Qt::red);
  box.canvas().fillRect(0, 0, 10, 10);
  // Growing from 40 by 30 to 60 by 60 keeps the red block at (5,5) and leaves the new area
  // transparent.
  box.setPictureSize(60, 60);
  EXPECT_EQ(box.canvas().pixel(5, 5), QColor(Qt::red));
  EXPECT_EQ(box.canvas().pixel(50, 50).alpha(), 0);
}

TEST(PictureBox, ClickNeedsPressAndReleaseInside) {
  PictureBox box;
  box.setPictureSize(50, 50);
  int clicks = 0;
  QObject::connect(&box, &PictureBox::clicked, [&clicks] { ++clicks; });
  SendMouse(box, QEvent::MouseButtonPress, {10, 10});
  SendMouse(box, QEvent::MouseButtonRelease, {12, 12});
  EXPECT_EQ(clicks, 1);
  SendMouse(box, QEvent::MouseButtonPress, {10, 10});
  // (80,80) lies outside the 50 by 50 box.
  SendMouse(box, QEvent::MouseButtonRelease, {80, 80});  // dragged off
  EXPECT_EQ(clicks, 1);
}

TEST(PictureBox, SetPictureSizesTheBoxToThePicture) {
  QImage pic(30, 20, QImage::Format_ARGB32);
  pic.fill(Qt::blue);
  PictureBox box;
  box.setPicture(pic);
  EXPECT_EQ(box.size(), QSize(30, 20));
  EXPECT_EQ(box.canvas().pixel(29, 19), QColor(Qt::blue));
}

}  // namespace
}  // namespace brix
