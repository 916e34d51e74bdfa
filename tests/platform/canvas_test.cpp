/*
 * Checks drawing onto a QImage through Canvas pixel by pixel. Helpers make a filled image, collect
 * the device pixels of one exact colour and build inclusive coordinate blocks, and each test
 * compares these sets. The cases cover the end-point rules for lines and rectangles, text
 * background by brush style, alpha blending and stretching of pictures, drawing at a device pixel
 * ratio of 2, a canvas with no target, and whether the change callback's area covers every changed
 * pixel.
 */
#include <gtest/gtest.h>

#include <QPainter>
#include <functional>
#include <set>
#include <utility>

#include "platform/canvas.h"
#include "platform/fonts.h"

namespace brix {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// The device size is the logical size times dpr, so a 10 by 10 image at dpr 2.0 holds 20 by 20
// device pixels while painters still see 10 by 10.
QImage Blank(int w, int h, QColor c = Qt::white, qreal dpr = 1.0) {
  QImage img(int(w * dpr), int(h * dpr), QImage::Format_ARGB32_Premultiplied);
  img.setDevicePixelRatio(dpr);
  img.fill(c);
  return img;
}

// Device pixels of exactly this colour.
Pixels PixelsOf(const QImage& img, QColor c) {
  // Colours are compared exactly, so blended edge pixels of a near colour are not counted.
  Pixels out;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (img.pixelColor(x, y) == c) out.insert({x, y});
    }
  }
  return out;
}

// Both ends are inclusive in both directions: Span(2, 5, 5, 5) is the four pixels x = 2 to 5 on
// row 5.
Pixels Span(int x1, int y1, int x2, int y2) {
  Pixels out;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) out.insert({x, y});
  }
  return out;
}

struct LineCase {
  const char* name;
  QPoint from, to;
  Pixels expected;
};

TEST(Canvas, LinesCoverTheStartButNotTheEndPoint) {
  // Each expected set runs from the start point to one pixel short of the end, whatever the
  // direction: from (6,5) to (2,5) covers x = 3 to 6. The one-step diagonal draws only its start
  // pixel.
  const LineCase cases[] = {
      {"rightwards", {2, 5}, {6, 5}, Span(2, 5, 5, 5)},
      {"leftwards", {6, 5}, {2, 5}, Span(3, 5, 6, 5)},
      {"downwards", {4, 1}, {4, 4}, Span(4, 1, 4, 3)},
      {"upwards", {4, 4}, {4, 1}, Span(4, 2, 4, 4)},
      {"diagonal", {1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
      {"one step up-right", {3, 3}, {4, 2}, {{3, 3}}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    QImage img = Blank(10, 10);
    Canvas canvas(&img);
    canvas.setPenColor(Qt::red);
    canvas.line(c.from.x(), c.from.y(), c.to.x(), c.to.y());
    EXPECT_EQ(PixelsOf(img, Qt::red), c.expected);
    // After a line the pen sits at the end point even though that pixel is not drawn.
    EXPECT_EQ(canvas.penPos(), c.to);
  }
}

TEST(Canvas, RectangleCoversUpToButNotIncludingTheSecondCorner) {
  QImage img = Blank(10, 10);
  Canvas c(&img);
  c.setPenColor(Qt::black);
  c.setBrushColor(Qt::yellow);
  c.rectangle(2, 3, 7, 8);
  // The outline is the block from (2,3) to (6,7), one short of the second corner, minus the inner
  // block from (3,4) to (5,6) that the brush fills yellow.
  Pixels outline = Span(2, 3, 6, 7);
  for (const auto& p : Span(3, 4, 5, 6)) outline.erase(p);
  EXPECT_EQ(PixelsOf(img, Qt::black), outline);
  EXPECT_EQ(PixelsOf(img, Qt::yellow), Span(3, 4, 5, 6));

  // A clear brush leaves the inside alone.
  QImage img2 = Blank(10, 10);
  Canvas c2(&img2);
  c2.setBrushStyle(Canvas::Style::Clear);
  c2.rectangle(2, 3, 7, 8);
  // Pixel (4,5) lies inside the rectangle, so it keeps the white background.
  EXPECT_EQ(PixelsOf(img2, Qt::white).count({4, 5}), 1u);
}

TEST(Canvas, TextBackgroundFollowsTheBrushStyle) {
  QImage img = Blank(120, 40);
  Canvas c(&img);
  c.setFont(CellHeightFont("Arial", 20));
  c.setFontColor(Qt::black);
  c.setBrushColor(Qt::green);
  c.setBrushStyle(Canvas::Style::Clear);
  c.textOut(5, 5, "Hi");
  // With a clear brush no green appears, yet the black text is still drawn.
  EXPECT_TRUE(PixelsOf(img, Qt::green).empty());
  EXPECT_FALSE(PixelsOf(img, Qt::black).empty());

  c.setBrushStyle(Canvas::Style::Solid);
  c.textOut(5, 5, "Hi");
  const Pixels green = PixelsOf(img, Qt::green);
  ASSERT_FALSE(green.empty());
  // The filled cell starts at the given corner and is as wide as the text.
  EXPECT_EQ(green.begin()->first, 5);
  EXPECT_EQ(std::prev(green.end())->first, 5 + c.textWidth("Hi") - 1);
}

TEST(Canvas, PicturesBlendByTheirAlphaAndStretch) {
  QImage pic(2, 1, QImage::Format_ARGB32);
  pic.setPixel(0, 0, qRgba(255, 0, 0, 255));
  pic.setPixel(1, 0, qRgba(0, 0, 255, 0));  // fully transparent
  QImage img = Blank(10, 10, Qt::white);
  Canvas c(&img);
  c.draw(3, 3, pic);
  // The opaque red pixel replaces the white, and the transparent one leaves the white as it was.
  EXPECT_EQ(img.pixelColor(3, 3), QColor(Qt::red));
  EXPECT_EQ(img.pixelColor(4, 3), QColor(Qt::white));

  QImage solid(1, 1, QImage::Format_ARGB32);
  solid.fill(Qt::blue);
  // Stretching the 1 by 1 picture to corners (0,5) and (4,7) fills x 0 to 3 and y 5 to 6, again
  // stopping short of the second corner.
  c.stretchDraw(0, 5, 4, 7, solid);
  EXPECT_EQ(PixelsOf(img, Qt::blue), Span(0, 5, 3, 6));
}

TEST(Canvas, DenseScreensDrawTheSameLogicalPixelsAtTwiceTheResolution) {
  QImage img = Blank(10, 10, Qt::white, 2.0);
  Canvas c(&img);
  // The width is reported in logical pixels, not the 20 device pixels.
  EXPECT_EQ(c.width(), 10);
  c.setPenColor(Qt::red);
  c.line(2, 5, 5, 5);
  // The logical line at x 2 to 4 on row 5 doubles to device x 4 to 9 on rows 10 and 11.
  EXPECT_EQ(PixelsOf(img, Qt::red), Span(4, 10, 9, 11));
  // pixel() takes logical coordinates: (4,5) is on the line, and (5,5) is the undrawn end point.
  EXPECT_EQ(c.pixel(4, 5), QColor(Qt::red));
  EXPECT_EQ(c.pixel(5, 5), QColor(Qt::white));
}

TEST(Canvas, NoTargetDrawsNothingAndDoesNotCrash) {
  // A default-built canvas has no image, so every drawing call must return without effect.
  Canvas c;
  c.line(0, 0, 5, 5);
  c.rectangle(0, 0, 5, 5);
  c.textOut(0, 0, "x");
  c.draw(0, 0, QImage());
  EXPECT_EQ(c.width(), 0);
  EXPECT_FALSE(c.pixel(0, 0).isValid());
}

TEST(Canvas, ChangeCallbackGetsEveryChangedPixel) {
  // Each operation reports an area that holds every pixel it changed, so a widget that repaints
  // only that area shows everything.
  struct Case {
    const char* name;
    std::function<void(Canvas&)> draw;
  };
  const Case cases[] = {
      {"line", [](Canvas& c) { c.line(3, 4, 40, 30); }},
      {"wide line",
       [](Canvas& c) {
         c.setPenWidth(5);
         c.line(10, 10, 50, 10);
       }},
      {"rectangle", [](Canvas& c) { c.rectangle(5, 6, 30, 20); }},
      {"round rectangle", [](Canvas& c) { c.roundRect(5, 6, 30, 20, 8, 8); }},
      {"fill", [](Canvas& c) { c.fillRect(1, 2, 9, 9); }},
      {"text",
       [](Canvas& c) {
         c.setFont(CellHeightFont("Comic Sans MS", 30, true));
         c.textOut(8, 5, "Wij");
       }},
      {"italic text",
       [](Canvas& c) {
         QFont f = CellHeightFont("Arial", 30);
         f.setItalic(true);
         c.setFont(f);
         c.textOut(8, 5, "fff");
       }},
      {"picture",
       [](Canvas& c) {
         QImage pic(7, 9, QImage::Format_ARGB32);
         pic.fill(Qt::blue);
         c.draw(20, 21, pic);
       }},
      {"stretched picture",
       [](Canvas& c) {
         QImage pic(2, 2, QImage::Format_ARGB32);
         pic.fill(Qt::blue);
         c.stretchDraw(4, 5, 44, 25, pic);
       }},
  };
  // Each case gets a fresh image and an untouched copy to compare against.
  for (const Case& k : cases) {
    QImage img = Blank(80, 60, Qt::white);
    const QImage before = img.copy();
    QRect reported;
    int calls = 0;
    // The callback may fire more than once per operation, so the rectangles are united and the
    // union must cover the changes.
    Canvas c(&img, [&](const QRect& r) {
      reported |= r;
      ++calls;
    });
    c.setPenColor(Qt::red);
    c.setBrushColor(Qt::green);
    k.draw(c);
    EXPECT_GE(calls, 1) << k.name;
    // Only pixels that differ from the copy are checked, so reporting a larger area than needed
    // still passes.
    for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) {
        if (img.pixel(x, y) != before.pixel(x, y)) {
          ASSERT_TRUE(reported.contains(x, y)) << k.name << " changed " << x << "," << y;
        }
      }
    }
  }
}

}  // namespace
}  // namespace brix
