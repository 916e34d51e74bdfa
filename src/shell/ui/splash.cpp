#include "shell/ui/splash.h"

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/picturebox.h"
#include "shell/ui/drawing.h"
#include "shell/ui/media.h"

namespace brix {
namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);
constexpr QRect kPath(QPoint(134, 118), QPoint(609, 373));  // corners of the pictures' path

// Starting x by title length 1..14; 0 where the layout has no value.
constexpr std::array<int, 15> kStart = {0,   382, 363, 344, 322, 306, 269, 250,
                                        237, 228, 218, 0,   0,   0,   218};

struct SpacingHeight {
  int spacing, height;
};

// Spacing and font height exist for the lengths the program's titles and their variants have.
// Other lengths borrow those of the nearest listed length, so any title still lays out.
SpacingHeight spacingFor(int length) {
  switch (length) {
    case 4:
      return {36, 60};
    case 7:
      return {42, 54};
    case 8:
      return {40, 50};
    case 9:
      return {38, 46};
    case 10:
      return {36, 44};
    case 14:
      return {25, 30};
  }
  if (length < 4) return {36, 60};
  if (length < 7) return length == 5 ? SpacingHeight{36, 60} : SpacingHeight{42, 54};
  return length < 12 ? SpacingHeight{36, 44} : SpacingHeight{25, 30};
}

}  // namespace

SplashTitleLayout LayoutSplashTitle(const QString& title) {
  SplashTitleLayout l;
  const int length = int(title.size());
  l.letters = std::min(length, 14);
  const SpacingHeight sh = spacingFor(length);
  l.spacing = sh.spacing;
  l.fontHeight = sh.height;
  if (length >= 1 && length <= 14 && kStart[length] != 0) {
    l.start = kStart[length];
  } else {
    // No listed start: centre the letters on the 800-pixel window.
    l.start = (800 - l.letters * (l.spacing + 2)) / 2;
  }
  for (int i = 1; i <= l.letters; ++i) {
    const QChar ch = title.at(i - 1);
    int add = 0;
    if (ch == u'M') {
      add = 15;
      l.start -= 5;
    } else if (ch == u'\u0428') {  // Cyrillic capital Sha
      add = 8;
      l.start -= 5;
    } else if (ch == u'I') {
      add = -12;
      l.start += 5;
    }
    for (int j = i + 1; j <= 14; ++j) l.offsets[j - 1] += add;
  }
  return l;
}

QPoint NextSplashPlace(QPoint p) {
  const int left = kPath.left(), top = kPath.top(), right = kPath.right(), bottom = kPath.bottom();
  if (p.y() == top && p.x() < right) return {p.x() + 1, p.y()};
  if (p.x() == right && p.y() < bottom) return {p.x(), p.y() + 1};
  if (p.y() == bottom && p.x() > left) return {p.x() - 1, p.y()};
  if (p.x() == left && p.y() > top) return {p.x(), p.y() - 1};
  // Off the path (never from the starting places): step towards the top-left corner.
  return {p.x() > left ? p.x() - 1 : p.x(), p.y() > top ? p.y() - 1 : p.y()};
}

void SplashSetUp(Canvas& c, SplashState& state, const SplashTexts& texts) {
  // 2. Black over the whole surface.
  c.setPenColor(Qt::black);
  c.setBrushColor(Qt::black);
  c.setBrushStyle(Canvas::Style::Solid);
  c.rectangle(0, 0, c.width(), c.height());
  // 3. The two panels.
  DrawBevelPanel(120, 105, 680, 445, c);
  DrawBevelPanel(200, 185, 600, 365, c);
  // 4. Date, author credit and version in the inner field.
  c.setFont(CellHeightFont("Comic Sans MS", 24));
  c.setBrushStyle(Canvas::Style::Clear);
  c.setFontColor(QColor(0xFF, 0x00, 0x00));
  TextCentered(texts.date, 120, 680, c, 255);
  c.setFontColor(QColor(0x00, 0x00, 0xFF));
  TextCentered(texts.credit, 120, 680, c, 280);
  c.setFontColor(QColor(0x00, 0x64, 0x64));
  TextCentered(texts.version, 120, 680, c, 330);
  // 5. Two logos.
  const QImage logo = LoadPngResource("Logo");
  c.draw(230, 265, logo);
  c.draw(510, 265, logo);
  // 6. The pictures start from their places.
  state.places = kSplashStartPlaces;
  state.drawn = kSplashStartPlaces;
  // 7. Fourteen colour colourSlots and the tick counter.
  state.colourSlots = {QColor(0x800000), QColor(0x0000FF), QColor(0xFFFF00), QColor(0x008000),
                       QColor(0xFF0000), QColor(0x000080), QColor(0xFF8040), QColor(0x00FFFF),
                       QColor(0x800080), QColor(0x00FF00), QColor(0x808000), QColor(0x008080),
                       QColor(0x4080FF), QColor(0x800000)};
  state.ticks = 0;
  c.setBrushStyle(Canvas::Style::Solid);
  // 8. The pictures are drawn on silver (the ring's colour), so each step covers the trail of
  // the one before. The set-up surface is kept to put back under the title letters.
  if (c.target()) state.setUp = c.target()->copy();
}

void SplashStep(Canvas& c, SplashState& state, const QString& title,
                const std::array<QImage, 7>& pictures) {
  // 1. Clear brush.
  c.setBrushStyle(Canvas::Style::Clear);
  // 2, 3. Layout by the title's length and capitals.
  const SplashTitleLayout layout = LayoutSplashTitle(title);
  // 4. The letters, letter k in the colour of slot 14 - k. The boxes of all letters are first
  // put back as set up, so that smoothed edges do not pile up from step to step; neighbours
  // overlap, so every box is restored before any letter is drawn.
  c.setFont(CellHeightFont("Arial", layout.fontHeight, true));
  if (!state.setUp.isNull()) {
    const qreal d = state.setUp.devicePixelRatio();
    for (int k = 0; k < layout.letters; ++k) {
      const QString letter = title.mid(k, 1);
      const QRect box(layout.letterX(k) - 2, kSplashTitleY, c.textWidth(letter) + 4,
                      c.textHeight(letter));
      QImage part = state.setUp.copy(QRect(qRound(box.x() * d), qRound(box.y() * d),
                                           qRound(box.width() * d), qRound(box.height() * d)));
      part.setDevicePixelRatio(d);
      c.draw(box.x(), box.y(), part);
    }
  }
  for (int k = 0; k < layout.letters; ++k) {
    c.setFontColor(state.colourSlots[13 - k]);
    c.textOut(layout.letterX(k), kSplashTitleY, title.mid(k, 1));
  }
  // 5. Every tenth tick the colours move on by one letter.
  if (state.ticks == 10) {
    const QColor first = state.colourSlots[0];
    for (int i = 0; i < 13; ++i) state.colourSlots[i] = state.colourSlots[i + 1];
    state.colourSlots[13] = first;
    state.ticks = 0;
  }
  ++state.ticks;
  // 6, 7. The pictures, each on its silver square, then one pixel further clockwise.
  // The square left behind is cleared to silver first, so a picture without a transparent
  // border leaves no trail either.
  c.setBrushColor(kSilver);
  for (int j = 0; j < 7; ++j) {
    const QPoint old = state.drawn[j];
    c.fillRect(old.x(), old.y(), old.x() + 60, old.y() + 60);
  }
  for (int j = 0; j < 7; ++j) {
    const QPoint p = state.places[j];
    c.fillRect(p.x(), p.y(), p.x() + 60, p.y() + 60);
    c.draw(p.x(), p.y(), pictures[j]);
    state.drawn[j] = p;
    state.places[j] = NextSplashPlace(p);
  }
  // 8. Solid brush again.
  c.setBrushStyle(Canvas::Style::Solid);
}

void DrawSplash(int mode, SplashState& state, const SplashTexts& texts,
                const std::array<QImage, 7>& pictures, PictureBox& surface, QSize clientSize) {
  if (mode == 0) {
    surface.place(0, 0, clientSize.width(), clientSize.height());
    SplashSetUp(surface.canvas(), state, texts);
  } else if (mode == 1) {
    SplashStep(surface.canvas(), state, texts.title, pictures);
    surface.update();
  }
}

}  // namespace brix
