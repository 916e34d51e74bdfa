#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

namespace brix {

class Canvas;
class PictureBox;

// The animated splash of the main window: two bevelled panels on black, the date, author credit,
// version and two logos in the inner field, seven small pictures circling clockwise in the silver
// ring between the panels, and the product name across the top of the inner field with colours
// stepping from letter to letter.

struct SplashTexts {
  QString title;    // upper-case product name
  QString date;     // release date
  QString credit;   // author credit
  QString version;  // "V 1.4"
};

// Everything the animation carries from one step to the next.
struct SplashState {
  std::array<QPoint, 7> places{};        // top-left corners of the seven pictures' next drawing
  std::array<QPoint, 7> drawn{};         // where each was drawn last
  std::array<QColor, 14> colourSlots{};  // colour colourSlots 1 to 14 at indexes 0 to 13
  int ticks = 0;
  QImage setUp;  // the surface as set up, to put back under the title letters each step
};

// Where the title's letters go, from its length and its wide or narrow capitals.
struct SplashTitleLayout {
  int letters = 0;                // letters drawn (at most 14)
  int start = 0;                  // starting x, after the capitals' corrections
  int spacing = 0;                // letter spacing
  int fontHeight = 0;             // character cell height of the bold "Arial" font
  std::array<int, 14> offsets{};  // d(1..14) at indexes 0..13
  // x of letter k (0-based): start + k * spacing + d(k + 1) + 2k.
  int letterX(int k) const { return start + k * spacing + offsets[k] + 2 * k; }
};
SplashTitleLayout LayoutSplashTitle(const QString& title);

// One step clockwise along the border of the rectangle (134, 118)-(609, 373).
QPoint NextSplashPlace(QPoint place);

constexpr int kSplashTitleY = 195;
inline const std::array<QPoint, 7> kSplashStartPlaces = {
    QPoint(134, 118), QPoint(342, 118), QPoint(551, 118), QPoint(609, 268),
    QPoint(505, 373), QPoint(297, 373), QPoint(134, 327)};

// Mode 0 on a canvas of the client area's size: paint the panels and texts, reset the state.
void SplashSetUp(Canvas& canvas, SplashState& state, const SplashTexts& texts);
// Mode 1: one animation step (the main window runs it every 10 ms).
void SplashStep(Canvas& canvas, SplashState& state, const QString& title,
                const std::array<QImage, 7>& pictures);

// Both modes on the splash surface of a window: mode 0 first places the surface at (0, 0) and
// sizes it to the client area; mode 1 draws one step. Other modes do nothing.
void DrawSplash(int mode, SplashState& state, const SplashTexts& texts,
                const std::array<QImage, 7>& pictures, PictureBox& surface, QSize clientSize);

}  // namespace brix
