#include <gtest/gtest.h>

#include "shell/ui/media.h"

namespace brix {
namespace {

QImage Rgb2x2() {
  QImage img(2, 2, QImage::Format_RGB32);
  img.setPixel(0, 0, qRgb(0, 0, 0));
  img.setPixel(1, 0, qRgb(100, 0, 0));
  img.setPixel(0, 1, qRgb(0, 200, 0));
  img.setPixel(1, 1, qRgb(100, 200, 40));
  return img;
}

TEST(ResizePng, BilinearRuleByExactPixels) {
  // Scales are new size / (old size - 1): for 2 -> 3, source x = target x / 3, so the target
  // samples 0, 1/3 and 2/3 of the way and never reaches the far source corner.
  QImage img = Rgb2x2();
  const ResizeResult r = ResizePng(img, 3, 3);
  ASSERT_TRUE(r.ok) << r.error.toStdString();
  ASSERT_EQ(img.size(), QSize(3, 3));
  struct Probe {
    int x, y;
    QRgb want;
  };
  const Probe probes[] = {
      {0, 0, qRgb(0, 0, 0)},   {2, 0, qRgb(67, 0, 0)},    {0, 2, qRgb(0, 133, 0)},
      {1, 1, qRgb(33, 67, 4)}, {2, 2, qRgb(67, 133, 18)}, {1, 0, qRgb(33, 0, 0)},
  };
  for (const Probe& p : probes) {
    EXPECT_EQ(QColor::fromRgba(img.pixel(p.x, p.y)), QColor::fromRgba(p.want)) << p.x << "," << p.y;
  }
}

TEST(ResizePng, WeightedSumsRoundHalvesToEven) {
  // 2 -> 2 samples at 0 and 0.5: the middle value of 1 and 2 is 1.5 -> 2, of 2 and 3 is 2.5 -> 2.
  QImage img(2, 2, QImage::Format_ARGB32);
  for (int y = 0; y < 2; ++y) {
    img.setPixel(0, y, qRgba(1, 2, 0, 255));
    img.setPixel(1, y, qRgba(2, 3, 0, 255));
  }
  ASSERT_TRUE(ResizePng(img, 2, 2).ok);
  EXPECT_EQ(qRed(img.pixel(1, 0)), 2);
  EXPECT_EQ(qGreen(img.pixel(1, 0)), 2);
}

TEST(ResizePng, AlphaIsResampledLikeTheColours) {
  QImage img(2, 2, QImage::Format_ARGB32);
  img.fill(qRgba(255, 0, 0, 0));
  img.setPixel(1, 0, qRgba(255, 0, 0, 255));
  img.setPixel(1, 1, qRgba(255, 0, 0, 255));
  ASSERT_TRUE(ResizePng(img, 4, 4).ok);
  // Target x 1 sits at source x 0.25: a quarter of the opaque column.
  EXPECT_EQ(qAlpha(img.pixel(1, 0)), 64);
  EXPECT_EQ(qRed(img.pixel(1, 0)), 255) << "colour is not premultiplied by the resampler";
  EXPECT_TRUE(img.hasAlphaChannel());
}

TEST(ResizePng, PicturesWithoutAlphaComeOutOpaque) {
  QImage img = Rgb2x2();
  ASSERT_TRUE(ResizePng(img, 5, 4).ok);
  EXPECT_TRUE(img.hasAlphaChannel());
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(qAlpha(img.pixel(x, y)), 255);
  }
}

TEST(ResizePng, PalettePicturesAreRefusedAndLeftAsTheyWere) {
  QImage img(4, 4, QImage::Format_Indexed8);
  img.setColorCount(2);
  img.setColor(0, qRgb(0, 0, 0));
  img.setColor(1, qRgb(255, 0, 0));
  img.fill(1);
  const QImage before = img;
  const ResizeResult r = ResizePng(img, 8, 8);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "Only COLOR_RGBALPHA and COLOR_RGB formats are supported");
  EXPECT_EQ(img, before);

  QImage grey(4, 4, QImage::Format_Grayscale8);
  grey.fill(0);
  EXPECT_FALSE(ResizePng(grey, 2, 2).ok);
}

TEST(ResizePng, OnePixelWideSourcesAndImpossibleTargets) {
  QImage line(1, 3, QImage::Format_RGB32);
  line.fill(qRgb(10, 20, 30));
  ASSERT_TRUE(ResizePng(line, 4, 4).ok);
  EXPECT_EQ(line.pixel(3, 3), qRgba(10, 20, 30, 255));
  QImage keep = Rgb2x2();
  EXPECT_FALSE(ResizePng(keep, 0, 5).ok);
  EXPECT_EQ(keep.size(), QSize(2, 2));
  // A size no memory can hold is refused, not a crash.
  EXPECT_FALSE(ResizePng(keep, 1000000, 1000000).ok);
  EXPECT_EQ(keep.size(), QSize(2, 2));
}

TEST(ResizePng, ProfileIconsShrinkTo27) {
  QImage icon = LoadPngResource("GAcName1");
  ASSERT_FALSE(icon.isNull());
  ASSERT_TRUE(ResizePng(icon, 27, 27).ok);
  EXPECT_EQ(icon.size(), QSize(27, 27));
}

}  // namespace
}  // namespace brix
