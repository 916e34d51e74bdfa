#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

class QPainter;

namespace brix {

// Drawing on an off-screen picture with a pen, a brush and a font, in the picture's logical pixels
// (a picture with a device-pixel ratio above 1 is drawn at that scale, so it stays crisp on dense
// screens). Coordinates follow the conventions our drawing routines are written for:
// - a line from A to B covers A but not B;
// - a rectangle (x1, y1)-(x2, y2) covers x1..x2-1 and y1..y2-1: outline in the pen, inside in the
//   brush;
// - text is placed by the top-left corner of its cell; with a clear brush its background stays
//   untouched, with a solid brush the cell is filled with the brush colour first.
// Each operation paints at once; the optional change callback gets the logical rectangle that
// may have changed, so a widget repaints only that part.
class Canvas {
 public:
  enum class Style { Solid, Clear };

  Canvas() = default;
  explicit Canvas(QImage* target, std::function<void(const QRect&)> changed = {});

  void setTarget(QImage* target) { target_ = target; }
  QImage* target() const { return target_; }
  void setChanged(std::function<void(const QRect&)> changed) { changed_ = std::move(changed); }
  // Logical size of the target.
  int width() const;
  int height() const;

  void setPenColor(const QColor& c) { penColor_ = c; }
  QColor penColor() const { return penColor_; }
  void setPenWidth(int w) { penWidth_ = w < 1 ? 1 : w; }
  int penWidth() const { return penWidth_; }
  void setPenStyle(Style s) { penStyle_ = s; }
  Style penStyle() const { return penStyle_; }

  void setBrushColor(const QColor& c) { brushColor_ = c; }
  QColor brushColor() const { return brushColor_; }
  void setBrushStyle(Style s) { brushStyle_ = s; }
  Style brushStyle() const { return brushStyle_; }

  void setFont(const QFont& f) { font_ = f; }
  const QFont& font() const { return font_; }
  QFont& font() { return font_; }
  void setFontColor(const QColor& c) { fontColor_ = c; }
  QColor fontColor() const { return fontColor_; }

  void moveTo(int x, int y) { penPos_ = {x, y}; }
  void lineTo(int x, int y);
  QPoint penPos() const { return penPos_; }
  void line(int x1, int y1, int x2, int y2) {
    moveTo(x1, y1);
    lineTo(x2, y2);
  }
  void rectangle(int x1, int y1, int x2, int y2);
  // Rounded rectangle; cornerWidth and cornerHeight are the full sizes of the corner ellipse.
  void roundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
  // Fills x1..x2-1 by y1..y2-1 with the brush colour, whatever the brush style.
  void fillRect(int x1, int y1, int x2, int y2);
  void fillRect(const QRect& r) { fillRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1); }
  // Sets one pixel in the given colour.
  void setPixel(int x, int y, const QColor& c);
  QColor pixel(int x, int y) const;

  void textOut(int x, int y, const QString& text);
  int textWidth(const QString& text) const;
  int textHeight(const QString& text) const;
  // Text laid out in a rectangle with Qt alignment flags (single line when asked), in the font
  // colour; the brush fills the rectangle first when it is solid.
  void drawText(const QRect& r, int flags, const QString& text);

  // Pictures keep their alpha: transparent parts let what is below show through.
  void draw(int x, int y, const QImage& picture);
  // Stretches a picture into the rectangle (x1, y1)-(x2, y2), right and bottom edges exclusive.
  void stretchDraw(int x1, int y1, int x2, int y2, const QImage& picture);
  void stretchDraw(const QRect& r, const QImage& picture) {
    stretchDraw(r.left(), r.top(), r.right() + 1, r.bottom() + 1, picture);
  }

 private:
  bool begin(QPainter& p) const;
  void plot(QPainter& p, int x, int y, int w, int h, const QColor& c) const;
  void notify(const QRect& area) {
    if (changed_) changed_(area);
  }

  QImage* target_ = nullptr;
  std::function<void(const QRect&)> changed_;
  QColor penColor_ = Qt::black;
  int penWidth_ = 1;
  Style penStyle_ = Style::Solid;
  QColor brushColor_ = Qt::white;
  Style brushStyle_ = Style::Solid;
  QFont font_;
  QColor fontColor_ = Qt::black;
  QPoint penPos_;
};

}  // namespace brix
