#include "shell/ui/drawing.h"

#include "platform/canvas.h"
#include "shell/ui/buttonart.h"

namespace brix {

void DrawFrame(int x1, int y1, int x2, int y2, Canvas& c) {
  c.moveTo(x1, y1);
  c.lineTo(x2, y1);
  c.lineTo(x2, y2);
  c.lineTo(x1, y2);
  c.lineTo(x1, y1);
}

namespace {

// A line that also takes its end point: it goes on one step up and to the right, which draws the
// end point and nothing beyond it.
void EdgeLine(Canvas& c, int x1, int y1, int x2, int y2) {
  c.moveTo(x1, y1);
  c.lineTo(x2, y2);
  c.lineTo(x2 + 1, y2 - 1);
}

}  // namespace

void DrawBevelPanel(int x1, int y1, int x2, int y2, Canvas& c) {
  const QColor silver(0xC0, 0xC0, 0xC0);
  // 1. The silver field, outlined in the current pen.
  c.setBrushColor(silver);
  c.setBrushStyle(Canvas::Style::Solid);
  c.rectangle(x1, y1, x2, y2);
  // 2. The outer bevel catches the light on every edge...
  c.setPenColor(Qt::white);
  DrawFrame(x1, y1, x2, y2, c);
  DrawFrame(x1 + 1, y1 + 1, x2 - 1, y2 - 1, c);
  // 3. ...and is shaded at the bottom and right.
  c.setPenColor(Qt::black);
  EdgeLine(c, x1 + 1, y2, x2, y2);
  EdgeLine(c, x1 + 2, y2 - 1, x2, y2 - 1);
  EdgeLine(c, x2, y1, x2, y2);
  EdgeLine(c, x2 - 1, y1 + 1, x2 - 1, y2);
  // 4. The inner field, five pixels in, is sunken: dark on every edge...
  DrawFrame(x1 + 5, y1 + 5, x2 - 5, y2 - 5, c);
  DrawFrame(x1 + 6, y1 + 6, x2 - 6, y2 - 6, c);
  // 5. ...and lit at the bottom and right.
  c.setPenColor(Qt::white);
  EdgeLine(c, x1 + 6, y2 - 5, x2 - 5, y2 - 5);
  EdgeLine(c, x1 + 7, y2 - 6, x2 - 5, y2 - 6);
  EdgeLine(c, x2 - 5, y1 + 6, x2 - 5, y2 - 6);
  EdgeLine(c, x2 - 6, y1 + 7, x2 - 6, y2 - 6);
}

void TextOutAt(const QString& text, int x, int y, Canvas& c) {
  c.textOut(x, y, text);
}

void TextCentered(const QString& text, int x1, int x2, Canvas& c, int y) {
  // Integer division truncates towards zero, as the rule asks (also for text wider than the span).
  c.textOut(x1 + (x2 - x1 - c.textWidth(text)) / 2, y, text);
}

void TextRight(const QString& text, int x, int y, Canvas& c) {
  c.textOut(x - c.textWidth(text), y, text);
}

QColor ShadowColour(const QColor& colour) {
  return QColor(RoundHalfEven(colour.red(), 2), RoundHalfEven(colour.green(), 2),
                RoundHalfEven(colour.blue(), 2));
}

void ShadowText(const QString& text, int x1, int x2, char mode, const QColor& colour, Canvas& c,
                int y) {
  if (mode != 'l' && mode != 'c' && mode != 'r') return;
  const auto write = [&](int shift) {
    switch (mode) {
      case 'l':
        TextOutAt(text, x1 + shift, y + shift, c);
        break;
      case 'c':
        TextCentered(text, x1 + shift, x2 + shift, c, y + shift);
        break;
      case 'r':
        TextRight(text, x2 + shift, y + shift, c);
        break;
    }
  };
  c.setFontColor(ShadowColour(colour));
  write(1);
  c.setFontColor(colour);
  write(0);
}

void CaptionText(const QString& text, int x, int y, Canvas& c, const QString& alignment) {
  const QColor orange(0xFF, 0x80, 0x40), brown(0x80, 0x40, 0x20);
  if (alignment != "left" && alignment != "right" && alignment != "center") return;
  c.setBrushStyle(Canvas::Style::Clear);
  const auto write = [&](int shift) {
    if (alignment == "left") {
      TextOutAt(text, x + shift, y + shift, c);
    } else if (alignment == "right") {
      TextRight(text, x - 1 + shift, y + shift, c);
    } else {
      TextCentered(text, x - 100 + shift, x + 100 + shift, c, y + shift);
    }
  };
  c.setFontColor(orange);
  write(0);
  c.setFontColor(brown);
  write(1);
}

}  // namespace brix
