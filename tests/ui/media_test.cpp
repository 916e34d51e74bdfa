#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/sound.h"
#include "shell/ui/media.h"

namespace brix {
namespace {

// A background whose every pixel tells where it came from: red = x / 4, green = y / 4.
QImage CoordinateBackground(int w, int h) {
  QImage bg(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) bg.setPixel(x, y, qRgb(x / 4, y / 4, 0));
  }
  return bg;
}

TEST(BackgroundSlice, MainWindowShowsTheUnstretchedBackgroundBehindTheControl) {
  const QImage bg = CoordinateBackground(800, 550);
  QImage control(48, 48, QImage::Format_ARGB32_Premultiplied);
  control.fill(Qt::transparent);
  Canvas c(&control);
  BackgroundSlice(c, bg, WindowKind::Main, {740, 10});
  EXPECT_EQ(control.pixel(0, 0), bg.pixel(740, 10));
  EXPECT_EQ(control.pixel(47, 47), bg.pixel(787, 57));
}

TEST(BackgroundSlice, DialogsShowTheStretchedBackgroundBehindTheControl) {
  // The options dialog: 530 x 205 client area, flag image at (5, 5), 192 x 192.
  const QImage bg = CoordinateBackground(800, 550);
  QImage control(192, 192, QImage::Format_ARGB32_Premultiplied);
  control.fill(Qt::transparent);
  Canvas c(&control);
  BackgroundSlice(c, bg, WindowKind::Dialog, {5, 5}, {530, 205});
  // Control pixel (x, y) is dialog pixel (x + 5, y + 5) of the background stretched 800 -> 530
  // and 550 -> 205, within a pixel of smoothing.
  for (const QPoint p : {QPoint(0, 0), QPoint(100, 100), QPoint(191, 191)}) {
    const double sx = (p.x() + 5 + 0.5) * 800.0 / 530.0, sy = (p.y() + 5 + 0.5) * 550.0 / 205.0;
    const QColor got = QColor::fromRgb(control.pixel(p));
    EXPECT_NEAR(got.red(), sx / 4, 1.5) << p.x();
    EXPECT_NEAR(got.green(), sy / 4, 1.5) << p.y();
    EXPECT_EQ(got.alpha(), 255);
  }
}

TEST(LoadJpegResource, LoadsTheBackgroundsAndReportsMissingOnes) {
  QImage jpeg;
  ASSERT_TRUE(LoadJpegResource("BGB", jpeg));
  EXPECT_EQ(jpeg.size(), QSize(800, 550));
  ASSERT_TRUE(LoadJpegResource("bgaccount", jpeg));
  EXPECT_EQ(jpeg.size(), QSize(750, 620));
  EXPECT_FALSE(LoadJpegResource("POLE", jpeg)) << "a PNG is not a JPEG resource";
  EXPECT_TRUE(jpeg.isNull());
  EXPECT_FALSE(LoadJpegResource("NoSuchBackground", jpeg));
}

TEST(PlayResourceSound, PlaysOnlyWhenEnabled) {
  RecordingSoundPlayer rec;
  PlayResourceSound(rec, "WClick");
  PlayResourceSound(rec, "WGood", false);
  PlayResourceSound(rec, "WBad", true);
  EXPECT_EQ(rec.played, QStringList({"WClick", "WBad"}));
}

}  // namespace
}  // namespace brix
