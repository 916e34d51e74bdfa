#pragma once

#include <QColor>
#include <QImage>
#include <QPushButton>
#include <functional>

#include "platform/canvas.h"
#include "shell/ui/buttonart.h"

namespace brix {

// The program's push button: a glossy pill assembled from small red pictures (two caps and a
// body) and a hand-made body gradient, recoloured into seven schemes and optionally lightened.
// Under the mouse or with the keyboard focus it can switch to lit pictures and a lit caption
// colour; pressed, the whole face moves one pixel down-right. Buttons 30, 45 and 60 high are
// drawn from tiles and the gradient of their size; other heights stretch one body picture.
class TVokSuperButton : public QPushButton {
  Q_OBJECT
 public:
  enum class GlyphLayout { Left, Right, Top, Bottom };
  // Owner-draw state flags handed to OnDrawButton.
  struct DrawState {
    bool selected = false;  // pressed
    bool disabled = false;
    bool focus = false;
  };
  using DrawButtonEvent =
      std::function<void(TVokSuperButton* control, const QRect& rect, DrawState state)>;

  explicit TVokSuperButton(QWidget* owner = nullptr);
  ~TVokSuperButton() override;

  void setOnDrawButton(DrawButtonEvent e) { onDrawButton_ = std::move(e); }
  TColorSB colorSB() const { return colorSB_; }
  void setColorSB(TColorSB c);
  QColor colorMouse() const { return colorMouse_; }
  void setColorMouse(const QColor& c);
  bool lightFont() const { return lightFont_; }
  void setLightFont(bool on);
  bool lightRect() const { return lightRect_; }
  void setLightRect(bool on);
  bool grayDis() const { return grayDis_; }
  void setGrayDis(bool on);
  THeightSB heightSB() const { return heightSB_; }
  void setHeightSB(THeightSB h);
  int kLightSB() const { return kLightSB_; }
  // Percent, 0 to 100 (larger values are taken as 100: the channels cannot go past white).
  void setKLightSB(int percent);
  bool kontur() const { return kontur_; }
  void setKontur(bool on);

  // The caption colour when no other rule applies (the font's colour).
  QColor fontColor() const { return fontColor_; }
  void setFontColor(const QColor& c);
  const QImage& glyph() const { return glyph_; }
  void setGlyph(const QImage& g);
  GlyphLayout layout() const { return layout_; }
  void setLayout(GlyphLayout l);
  // -1 centres the caption; any other value aligns it beside the glyph.
  int margin() const { return margin_; }
  void setMargin(int m);

  // The canvas the face is painted on; valid during OnDrawButton.
  Canvas& canvas() { return canvas_; }
  bool mouseInPos() const { return mouseInPos_; }
  bool isFocused() const { return hasFocus(); }

  // Paints the face into an image of the button's size as the widget would show it. Used by
  // paintEvent and by tests and screenshots.
  QImage renderFace(qreal devicePixelRatio = 1.0);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void paintFace(Canvas& face, int W, int H, bool lit, int& q);

  DrawButtonEvent onDrawButton_;
  Canvas canvas_;
  QColor colorMouse_ = Qt::black;
  bool lightFont_ = false;
  bool lightRect_ = false;
  TColorSB colorSB_ = TColorSB::DRed;
  int kLightSB_ = 0;
  THeightSB heightSB_ = THeightSB::D30;
  bool grayDis_ = false;
  bool mouseInPos_ = false;
  bool kontur_ = true;
  QColor fontColor_ = Qt::black;
  QImage glyph_;
  GlyphLayout layout_ = GlyphLayout::Left;
  int margin_ = -1;
};

// The contour colour of a scheme, and the corner size of the contour by the control's height.
QColor ContourColour(TColorSB scheme);
int ContourCorner(int height);

}  // namespace brix
