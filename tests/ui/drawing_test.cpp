/*
 * Checks the drawing helpers against a Canvas over a QImage. Frames and the bevel panel are probed
 * pixel by pixel. Text routines are checked by drawing the same text again with Canvas::textOut at
 * the place the routine should have chosen, then comparing whole images, so any difference in
 * position, colour or extra pixels fails. Render gives both sides the same blank image, crisp font
 * and clear brush.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "shell/ui/drawing.h"

namespace brix {
namespace {

// The grey the bevel panel puts between its rings and in its field.
const QColor kSilver(0xC0, 0xC0, 0xC0);

QImage Blank(int w, int h, QColor c) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(c);
  return img;
}

// A crisp font, so that every glyph pixel has exactly the font colour.
QFont Crisp() {
  QFont f = CellHeightFont("Comic Sans MS", 24, true);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

// Draws with `draw` on a fresh canvas and returns the picture.
QImage Render(const std::function<void(Canvas&)>& draw, QColor bg = Qt::black) {
  // The static image gets a fresh blank on every call, so no drawing leaks into the next call; an
  // image already returned keeps its own data after img is reassigned.
  static QImage img;
  img = Blank(300, 60, bg);
  Canvas c(&img);
  c.setFont(Crisp());
  c.setBrushStyle(Canvas::Style::Clear);
  draw(c);
  return img;
}

TEST(DrawFrame, ClosedFrameIncludingAllFourCorners) {
  QImage img = Blank(10, 10, Qt::white);
  Canvas c(&img);
  c.setPenColor(Qt::black);
  // Ends are inclusive: (6, 8) is drawn and (7, 8) is not, and the inside stays unfilled.
  DrawFrame(2, 3, 6, 8, c);
  for (const QPoint p : {QPoint(2, 3), QPoint(6, 3), QPoint(6, 8), QPoint(2, 8), QPoint(4, 3),
                         QPoint(6, 5), QPoint(4, 8), QPoint(2, 5)}) {
    EXPECT_EQ(img.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
  }
  EXPECT_EQ(img.pixelColor(4, 5), QColor(Qt::white));
  EXPECT_EQ(img.pixelColor(7, 8), QColor(Qt::white));
}

TEST(DrawBevelPanel, RaisedOuterBevelAndSunkenInnerField) {
  QImage img = Blank(40, 40, Qt::blue);
  Canvas c(&img);
  c.setPenColor(Qt::black);
  // Rings at 2 and 3 are white on top and left and black on right and bottom; the right edge wins
  // the top-right corner and the left edge the bottom-left. Silver fills 4 to 6, and the inner
  // frame at 7 and 8 is black on top and left and white on the bottom and right at 25 and 24.
  // Nothing is drawn past 30.
  DrawBevelPanel(2, 2, 30, 30, c);
  struct Probe {
    int x, y;
    QColor want;
    const char* what;
  };
  const Probe probes[] = {
      {2, 2, Qt::white, "outer top-left"},
      {29, 2, Qt::white, "outer top edge"},
      {3, 3, Qt::white, "second outer ring"},
      {30, 2, Qt::black, "outer right edge, shaded from the top"},
      {30, 30, Qt::black, "outer bottom-right corner"},
      {3, 30, Qt::black, "outer bottom edge"},
      {2, 30, Qt::white, "outer left edge reaches the bottom"},
      {29, 29, Qt::black, "second ring bottom-right"},
      {4, 4, kSilver, "silver between the bevels"},
      {6, 15, kSilver, "silver just outside the inner field"},
      {7, 7, Qt::black, "inner frame top-left"},
      {8, 15, Qt::black, "second inner ring"},
      {7, 25, Qt::black, "inner left edge reaches the bottom"},
      {25, 25, Qt::white, "inner bottom-right lit"},
      {25, 8, Qt::white, "inner right edge lit"},
      {24, 24, Qt::white, "second inner ring lit"},
      {15, 15, kSilver, "inner field"},
      {31, 31, Qt::blue, "nothing outside"},
  };
  for (const Probe& p : probes) EXPECT_EQ(img.pixelColor(p.x, p.y), p.want) << p.what;
}

TEST(TextPlacement, CentredByTruncatedHalfAndRightAlignedByWidth) {
  QImage probe = Blank(1, 1, Qt::black);
  Canvas m(&probe);
  m.setFont(Crisp());
  const QString text = "Brix";
  const int w = m.textWidth(text);
  // The text must be wider than the 3-pixel span below, so the centring offset there is negative.
  ASSERT_GT(w, 20);
  struct Case {
    const char* name;
    std::function<void(Canvas&)> routine;
    int expectedX;
  };
  // Centred x is the left bound plus half of span minus width: with span 201 and w = 41, x = 10 +
  // 80 = 90. With span 3 and w = 26, half of -23 truncates to -11, where floor would give -12.
  const Case cases[] = {
      {"centred", [&](Canvas& c) { TextCentered(text, 10, 211, c, 5); }, 10 + (201 - w) / 2},
      // Text wider than the span: the half is truncated towards zero, not floored.
      {"centred, wider than the span", [&](Canvas& c) { TextCentered(text, 100, 103, c, 5); },
       100 + (3 - w) / 2},
      {"right", [&](Canvas& c) { TextRight(text, 200, 5, c); }, 200 - w},
      {"plain", [&](Canvas& c) { TextOutAt(text, 17, 5, c); }, 17},
  };
  for (const Case& c : cases) {
    const QImage got = Render([&](Canvas& cv) {
      cv.setFontColor(Qt::yellow);
      c.routine(cv);
    });
    const QImage want = Render([&](Canvas& cv) {
      cv.setFontColor(Qt::yellow);
      cv.textOut(c.expectedX, 5, text);
    });
    EXPECT_EQ(got, want) << c.name;
  }
}

TEST(ShadowText, ShadowIsHalfTheColourOnePixelDownRight) {
  // Each channel is halved: 0xFF gives 127.5, which rounds to the even 128, 0x80.
  EXPECT_EQ(ShadowColour(QColor(0xFF, 0x00, 0x00)), QColor(0x80, 0x00, 0x00));
  // Halves go to the even neighbour: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2.
  EXPECT_EQ(ShadowColour(QColor(1, 3, 5)), QColor(0, 2, 2));

  const QString text = "Top 10";
  struct Case {
    char mode;
    std::function<void(Canvas&, int shift)> expected;
  };
  // Each routine draws the expected placement moved by `shift`; for centring both bounds move, so
  // the centre moves by one.
  const Case cases[] = {
      {'l', [&](Canvas& c, int s) { c.textOut(20 + s, 10 + s, text); }},
      {'c', [&](Canvas& c, int s) { TextCentered(text, 20 + s, 280 + s, c, 10 + s); }},
      {'r', [&](Canvas& c, int s) { TextRight(text, 280 + s, 10 + s, c); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mode);
    QColor after;
    const QImage got = Render([&](Canvas& c) {
      // ShadowText draws the shadow first and the text over it, then leaves the font colour at the
      // text colour.
      ShadowText(text, 20, 280, k.mode, Qt::red, c, 10);
      after = c.fontColor();
    });
    const QImage want = Render([&](Canvas& c) {
      c.setFontColor(QColor(0x80, 0, 0));
      k.expected(c, 1);
      c.setFontColor(Qt::red);
      k.expected(c, 0);
    });
    EXPECT_EQ(got, want);
    EXPECT_EQ(after, QColor(Qt::red));
    // The shadow shows where the text does not cover it.
    bool shadowSeen = false;
    for (int y = 0; y < got.height() && !shadowSeen; ++y) {
      for (int x = 0; x < got.width(); ++x) {
        if (got.pixelColor(x, y) == QColor(0x80, 0, 0)) shadowSeen = true;
      }
    }
    EXPECT_TRUE(shadowSeen);
  }
  // An unknown mode draws nothing.
  EXPECT_EQ(Render([&](Canvas& c) { ShadowText(text, 20, 280, 'x', Qt::red, c, 10); }),
            Render([](Canvas&) {}));
}

TEST(CaptionText, OrangeThenBrownOnePixelLowerAtEachAnchor) {
  const QColor orange(0xFF, 0x80, 0x40), brown(0x80, 0x40, 0x20);
  const QString text = "Score:";
  struct Case {
    const char* alignment;
    std::function<void(Canvas&)> expected;
  };
  const Case cases[] = {
      {"left",
       [&](Canvas& c) {
         c.setFontColor(orange);
         c.textOut(25, 5, text);
         c.setFontColor(brown);
         c.textOut(26, 6, text);
       }},
      {"right",
       [&](Canvas& c) {
         c.setFontColor(orange);
         TextRight(text, 154, 5, c);  // ends at x - 1
         c.setFontColor(brown);
         TextRight(text, 155, 6, c);  // ends at x
       }},
      {"center",
       [&](Canvas& c) {
         c.setFontColor(orange);
         TextCentered(text, 55, 255, c, 5);
         c.setFontColor(brown);
         TextCentered(text, 56, 256, c, 6);
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.alignment);
    // Left anchors at x; right and centre both use 155, where right ends at x and centre spans x -
    // 100 to x + 100.
    const int x = QString(k.alignment) == "left" ? 25 : QString(k.alignment) == "right" ? 155 : 155;
    QColor after;
    const QImage got = Render(
        [&](Canvas& c) {
          // The brush is set to solid green here, yet the result must match an image drawn with a
          // clear brush.
          c.setBrushStyle(Canvas::Style::Solid);  // the caption clears the brush itself
          c.setBrushColor(Qt::green);
          CaptionText(text, x, 5, c, k.alignment);
          after = c.fontColor();
        },
        Qt::white);
    const QImage want = Render(k.expected, Qt::white);
    EXPECT_EQ(got, want);
    EXPECT_EQ(after, brown);
  }
}

}  // namespace
}  // namespace brix
