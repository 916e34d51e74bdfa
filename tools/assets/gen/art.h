#pragma once

// Shared drawing helpers and the output registry of the art generator.
//
// Every picture of the game is drawn here from code, so the art has one source of truth and one
// style: a warm wood-and-brass board, glossy pieces with soft shadows, parchment panels in brass
// frames. Coordinates are pixels of the picture being drawn.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace art {

// Where outputs go and what has been written, so the generator can list them for the resource
// file. Every write goes through here.
class Output {
 public:
  explicit Output(QString dir) : dir_(std::move(dir)) {}
  // PNG, always 8-bit RGBA (never a palette: the program's resampler accepts only true colour).
  void png(const QString& name, const QImage& image);
  void jpeg(const QString& name, const QImage& image, int quality = 90);
  // An endless animation. With `transparent`, pixels under half opacity become the transparent
  // index and the rest are blended over `matte` (the colour the animation is usually shown on),
  // so their soft edges do not fringe.
  void gif(const QString& name, const std::vector<QImage>& frames, int delayCs, bool transparent,
           QColor matte = QColor(0, 0, 0));
  void wav(const QString& name, const std::vector<float>& samples, int rate);
  const QStringList& files() const { return files_; }
  const QString& dir() const { return dir_; }
  bool ok() const { return ok_; }

 private:
  void record(const QString& file, bool written);
  QString dir_;
  QStringList files_;
  bool ok_ = true;
};

// A fresh transparent ARGB32 picture.
QImage blank(int w, int h);

// Colour helpers.
QColor mix(const QColor& a, const QColor& b, double t);
QColor lighter(const QColor& c, double t);  // towards white by t in 0..1
QColor darker(const QColor& c, double t);   // towards black by t in 0..1
QColor withAlpha(QColor c, int alpha);

// Gaussian-like blur (three box passes) of a premultiplied or plain ARGB picture.
QImage blur(const QImage& src, int radius);
// The soft drop shadow of a shape: its alpha, blurred, tinted, moved by (dx, dy).
QImage shadowOf(const QImage& shape, int radius, int dx, int dy, QColor colour);

// Procedural wood: `base` with darker grain running along x, for a w x h area.
QImage wood(int w, int h, QColor base, QColor grain, uint32_t seed, double waviness = 1.0);
// Brushed brass with a soft top light.
QImage brass(int w, int h);
// Warm parchment with faint fibres.
QImage parchment(int w, int h, uint32_t seed);

// Fills `path` with `texture`, clipped, antialiased.
void fillWith(QPainter& p, const QPainterPath& path, const QImage& texture);
// A bevelled brass rim along a rounded rectangle: outer edge `outer`, rim width `width`.
void brassRim(QPainter& p, const QRectF& outer, double radius, double width);

// A glossy ball or gem lens in `colour`, centre (cx, cy), radius r, drawn with light from the
// upper left; used by pieces, lamps and splash pictures.
void glossyDisc(QPainter& p, QPointF c, double r, QColor colour, double gloss = 1.0);

// Text helpers. Fonts are the embedded families.
QFont comicFont(double pixelSize, bool bold = false);
QFont sansFont(double pixelSize, bool bold = false);
QFont plainFont(double pixelSize, bool bold = false);
// Text as a path, centred on (cx, baseline y) horizontally.
QPainterPath textPath(const QString& text, const QFont& font, double cx, double baseline);
// Embossed golden lettering (dark outline, gold gradient, top gleam, soft shadow).
void goldText(QPainter& p, const QPainterPath& path, double top, double bottom,
              double outline = 3.0);

// Deterministic small random numbers (the art must be identical on every build).
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed ? seed : 1) {}
  uint32_t next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  double uniform() { return (next() & 0xFFFFFF) / double(0x1000000); }
  double range(double a, double b) { return a + (b - a) * uniform(); }

 private:
  uint32_t s_;
};

// Smooth value noise in 0..1.
double noise2(double x, double y, uint32_t seed);

// Each part of the art writes its own outputs.
struct Context {
  Output& out;
  QString flagsDir;  // 16 x 11 country flags by ISO code
};

void makeBoard(Context& ctx);       // POLE, LineR01..16, LineK01..16
void makePieces(Context& ctx);      // ChipR1..ChipV2, Splash0..6
void makeFrames(Context& ctx);      // BGB, BGAccount, Ramka1, Ramka2, RamkaAc, captions, flags
void makeIcons(Context& ctx);       // 48 x 48 icons, lamps, logo, faces, GFree, currency, ...
void makeProfile(Context& ctx);     // GAc* icons, default photos and frame, portrait
void makeButtons(Context& ctx);     // R29_*, R44_*, R59_* pieces
void makeAnimations(Context& ctx);  // GBrix, GSalut, GGlobusV, Star*, GAbout*
void makeSounds(Context& ctx);      // WClick, WGood, WBad, WLine
bool makeFlags(Context& ctx);       // Flag<continent>-<index>

// The piece colour of colour number 1..7 (red, orange, yellow, green, aqua, blue, violet).
QColor pieceColour(int number);

// A small turning globe (icons and the currency animation); `turn` in radians.
void drawGlobe(QPainter& p, QPointF c, double r, double turn);

// Board geometry shared with the game: point centres inside POLE.
constexpr int kBoardCentre[7] = {52, 104, 157, 210, 262, 315, 367};

}  // namespace art
