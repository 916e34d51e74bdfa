#include "shell/ui/voksuperbutton.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/resources.h"

namespace brix {
namespace {

// Rounds num/den for any sign of num (den > 0), halves to even.
int RoundSigned(int num, int den) {
  return num >= 0 ? RoundHalfEven(num, den) : -RoundHalfEven(-num, den);
}

QImage Piece(const QString& name, TColorSB scheme, int light) {
  return RecolourPicture(Resources::picture(name, Resources::Kind::Png), scheme, light);
}

// Extra room beside the glyph for a caption that is not centred, by size class 1 to 3.
constexpr int kCaptionGap[] = {25, 28, 30};
// Glyph x from the near edge, by size class 1 to 3.
constexpr int kGlyphInset[] = {15, 18, 20};

}  // namespace

QColor ContourColour(TColorSB scheme) {
  switch (scheme) {
    case TColorSB::DRed:
    case TColorSB::DYellow:
      return QColor(0xFF, 0xC8, 0xC8);
    case TColorSB::DGreen:
      return QColor(0xC8, 0xC8, 0xFF);
    case TColorSB::DBlue:
    case TColorSB::DNavy:
      return QColor(0xC8, 0xFF, 0xC8);
    case TColorSB::DViolet:
      return QColor(0xFF, 0xFF, 0xC8);
    case TColorSB::DOrang:
      return QColor(0xFF, 0x80, 0x40);
  }
  return Qt::white;
}

int ContourCorner(int height) {
  if (height <= 20) return 3;
  if (height <= 30) return 4;
  if (height <= 45) return 5;
  if (height <= 60) return 6;
  return 7;
}

TVokSuperButton::TVokSuperButton(QWidget* owner) : QPushButton(owner) {
  // The face is painted whole each time, over the parent's background where the pill is
  // transparent; nothing is erased first.
  setAttribute(Qt::WA_NoSystemBackground, true);
  setAttribute(Qt::WA_Hover, true);
  resize(100, 30);
}

TVokSuperButton::~TVokSuperButton() = default;

void TVokSuperButton::setColorSB(TColorSB c) {
  colorSB_ = c;
  update();
}

void TVokSuperButton::setColorMouse(const QColor& c) {
  colorMouse_ = c;
  update();
}

void TVokSuperButton::setLightFont(bool on) {
  lightFont_ = on;
  update();
}

void TVokSuperButton::setLightRect(bool on) {
  lightRect_ = on;
  update();
}

void TVokSuperButton::setGrayDis(bool on) {
  grayDis_ = on;
  update();
}

void TVokSuperButton::setHeightSB(THeightSB h) {
  heightSB_ = h;
  resize(width(), h == THeightSB::D30 ? 30 : h == THeightSB::D45 ? 45 : 60);
  update();
}

void TVokSuperButton::setKLightSB(int percent) {
  kLightSB_ = std::clamp(percent, 0, 100);
  update();
}

void TVokSuperButton::setKontur(bool on) {
  kontur_ = on;
  update();
}

void TVokSuperButton::setFontColor(const QColor& c) {
  fontColor_ = c;
  update();
}

void TVokSuperButton::setGlyph(const QImage& g) {
  glyph_ = g;
  update();
}

void TVokSuperButton::setLayout(GlyphLayout l) {
  layout_ = l;
  update();
}

void TVokSuperButton::setMargin(int m) {
  margin_ = m;
  update();
}

void TVokSuperButton::paintFace(Canvas& fc, int W, int H, bool lit, int& q) {
  const int cls = SizeClass(H);
  const ButtonPieces pieces = PiecesForHeight(H, lit);
  // 4, 5. Caps, scaled to the height.
  q = RoundHalfEven(std::int64_t(pieces.capWidth) * H, pieces.nominal);
  fc.stretchDraw(0, 0, q, H - 1, Piece(pieces.left, colorSB_, kLightSB_));
  fc.stretchDraw(W - q - 1, 0, W - 1, H - 1, Piece(pieces.right, colorSB_, kLightSB_));
  if (cls == 0) {
    // 6. Other heights: one body picture stretched between the caps.
    QImage body = Resources::picture(pieces.body, Resources::Kind::Png);
    if (body.isNull()) body = SynthesiseBody(pieces.range, lit);
    fc.stretchDraw(q, 0, W - q, H - 1, RecolourPicture(body, colorSB_, kLightSB_));
    return;
  }
  // 7. Nominal heights: tiles along the top and bottom edges, the gradient in between.
  const int w = pieces.capWidth;
  const int n = W - 2 * w > 0 ? RoundHalfEven(W - 2 * w, 2) : 0;
  const QImage top = Piece(pieces.topTile, colorSB_, kLightSB_);
  const QImage bottom = Piece(pieces.bottomTile, colorSB_, kLightSB_);
  const int a = lit ? 1 : 2;
  for (int k = 0; k < n; ++k) fc.draw(w + 2 * k, 0, top);
  for (int k = 0; k < n; ++k) fc.draw(w + 2 * k, H - a - 1, bottom);
  const auto gradient = ButtonGradient(pieces.range, lit);
  for (int y = 1; y <= H - a - 2 && y - 1 < int(gradient.size()); ++y) {
    fc.setPenColor(QColor::fromRgb(RecolourTableColour(gradient[y - 1], colorSB_, kLightSB_)));
    fc.line(w, y, W - w - 1, y);
  }
}

QImage TVokSuperButton::renderFace(qreal dpr) {
  const int W = width(), H = height();
  const int cls = SizeClass(H);
  const bool pressed = isDown();
  const bool disabled = !isEnabled();
  const bool focused = hasFocus();
  const bool lit = lightRect_ && (mouseInPos_ || focused);

  const auto blank = [&] {
    QImage img(qRound(W * dpr), qRound(H * dpr), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(dpr);
    img.fill(Qt::transparent);
    return img;
  };
  // 3-7. The face is assembled off-screen and copied in one go, so that it never flickers.
  QImage face = blank();
  Canvas fc(&face);
  int q = 0;
  paintFace(fc, W, H, lit, q);

  // 8. The glyph, vertically centred, beside the caption.
  if (!glyph_.isNull()) {
    const int gw = glyph_.width(), gh = glyph_.height();
    const int q1 = RoundHalfEven(std::int64_t(6) * q, 10);
    const int gy = RoundSigned(H - 1 - gh, 2);
    const int inset = cls == 0 ? q1 : kGlyphInset[cls - 1];
    switch (layout_) {
      case GlyphLayout::Left:
        fc.draw(inset, gy, glyph_);
        break;
      case GlyphLayout::Right:
        fc.draw(W - gw - inset, gy, glyph_);
        break;
      case GlyphLayout::Bottom:
        fc.draw(RoundSigned(W - gw, 2), gy, glyph_);
        break;
      case GlyphLayout::Top:
        break;
    }
    q = RoundHalfEven(std::int64_t(10) * q1, 6);
  }

  // 9. The face, one pixel down-right while pressed.
  QImage frame = blank();
  canvas_.setTarget(&frame);
  canvas_.draw(pressed ? 1 : 0, pressed ? 1 : 0, face);

  // 10, 11. The caption.
  QRect r(0, 0, W, H);
  if (pressed) r.translate(1, 1);
  canvas_.setBrushStyle(Canvas::Style::Clear);
  canvas_.setFont(font());
  QColor colour = lightFont_ && mouseInPos_ ? colorMouse_ : fontColor_;
  int flags = Qt::TextSingleLine | Qt::AlignVCenter;
  if (margin_ == -1) {
    flags |= Qt::AlignHCenter;
  } else {
    flags |= Qt::AlignLeft;
    const int gw = glyph_.isNull() ? 0 : glyph_.width();
    const int shift = gw + (cls == 0 ? q + 10 : kCaptionGap[cls - 1]);
    if (layout_ == GlyphLayout::Left) r.setLeft(r.left() + shift);
    if (layout_ == GlyphLayout::Right) r.setRight(r.right() - shift);
  }
  // 12. A disabled caption is silver when asked, else in the font colour.
  if (disabled) colour = grayDis_ ? QColor(0xC0, 0xC0, 0xC0) : fontColor_;
  canvas_.setFontColor(colour);
  canvas_.drawText(r, flags, text());

  // 13. Owner hook.
  canvas_.setBrushStyle(Canvas::Style::Solid);
  if (onDrawButton_) onDrawButton_(this, QRect(0, 0, W, H), DrawState{pressed, disabled, focused});

  // 14. The focus contour, when the lit pictures do not already show the focus.
  if (focused && !lightRect_ && kontur_) {
    canvas_.setPenColor(ContourColour(colorSB_));
    canvas_.setBrushStyle(Canvas::Style::Clear);
    const int f = pressed ? 1 : 0;
    const int e = ContourCorner(H);
    const int q2 = RoundHalfEven(std::int64_t(8) * q, 10);
    switch (cls) {
      case 0:
        canvas_.roundRect(q2 + f, e + f, W - q2 + f, H - e + f, 2 * e, 2 * e);
        break;
      case 1:
        canvas_.roundRect(10 + f, 4 + f, W - 10 + f, H - 4 + f, 7, 7);
        break;
      case 2:
        canvas_.roundRect(20 + f, 6 + f, W - 20 + f, H - 6 + f, 9, 9);
        break;
      case 3:
        canvas_.roundRect(25 + f, 7 + f, W - 25 + f, H - 7 + f, 11, 11);
        break;
    }
    canvas_.setBrushStyle(Canvas::Style::Solid);
  }
  canvas_.setTarget(nullptr);
  return frame;
}

void TVokSuperButton::paintEvent(QPaintEvent*) {
  const QImage frame = renderFace(devicePixelRatioF());
  QPainter p(this);
  p.drawImage(QPoint(0, 0), frame);
}

void TVokSuperButton::enterEvent(QEnterEvent* e) {
  mouseInPos_ = true;
  QPushButton::enterEvent(e);
  repaint();
}

void TVokSuperButton::leaveEvent(QEvent* e) {
  mouseInPos_ = false;
  QPushButton::leaveEvent(e);
  repaint();
}

void TVokSuperButton::focusInEvent(QFocusEvent* e) {
  QPushButton::focusInEvent(e);
  update();
}

void TVokSuperButton::focusOutEvent(QFocusEvent* e) {
  QPushButton::focusOutEvent(e);
  update();
}

void TVokSuperButton::changeEvent(QEvent* e) {
  QPushButton::changeEvent(e);
  if (e->type() == QEvent::EnabledChange || e->type() == QEvent::FontChange) update();
}

void TVokSuperButton::mousePressEvent(QMouseEvent* e) {
  QPushButton::mousePressEvent(e);
  update();
}

void TVokSuperButton::mouseReleaseEvent(QMouseEvent* e) {
  QPushButton::mouseReleaseEvent(e);
  update();
}

void TVokSuperButton::mouseDoubleClickEvent(QMouseEvent* e) {
  // A quick second click is a second press, not something else: two clicks, two actions.
  if (e->button() == Qt::LeftButton) {
    mousePressEvent(e);
  } else {
    QPushButton::mouseDoubleClickEvent(e);
  }
}

}  // namespace brix
