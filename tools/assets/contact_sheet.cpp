// brix-contact-sheet: renders every embedded picture, a few frames of every animation, the
// waveform of every sound and the owner-drawn button in every height and colour scheme (assembled
// from its pieces the way the button paints itself) into one PNG, for reviewing the art at a
// glance.
//
//   brix-contact-sheet OUT.png

#include <QApplication>
#include <QDirIterator>
#include <QEnterEvent>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "assets/assets.h"
#ifdef BRIX_CONTACT_SHEET_BUTTON
#include "platform/fonts.h"
#include "shell/ui/voksuperbutton.h"
#endif

namespace {

// Width of the whole sheet in pixels; rows of cells wrap before reaching it.
constexpr int kSheetWidth = 1800;
// Spacing between cells and between rows, and also the left and top margin.
constexpr int kGap = 10;
// Height of the caption strip reserved under each picture.
constexpr int kLabel = 14;

// Small font for the captions under pictures, 10 pixels tall in the embedded plain family.
QFont labelFont() {
  QFont f(brix::assets::kPlainFamily);
  f.setPixelSize(10);
  return f;
}

// Lays cells out in rows that wrap at the sheet's width; sections start on a new row.
class Sheet {
 public:
  // Closes the current row, records a heading at the new row's top and reserves 30 pixels for it,
  // so the next picture starts on a row of its own below the heading.
  void section(const QString& title) {
    newRow();
    items_.push_back({QImage(), title, QPoint(kGap, y_ + 4), true});
    y_ += 30;
  }
  // Each cell takes at least 60 pixels of width so short captions fit under narrow pictures, and
  // its height includes the 14-pixel caption strip.
  void add(const QImage& img, const QString& label) {
    const int w = std::max(img.width(), 60), h = img.height() + kLabel;
    // Wraps when the cell would cross the right edge: with x_ at 1700, a 100-wide picture needs
    // 1700 + 100 + 10 = 1810 > 1800. A picture wider than the sheet still gets a row to itself and
    // is cut off when painted.
    if (x_ + w + kGap > kSheetWidth) newRow();
    items_.push_back({img, label, QPoint(x_, y_), false});
    x_ += w + kGap;
    // The row is as tall as its tallest cell, so the next row clears every picture and caption in
    // this one.
    rowHeight_ = std::max(rowHeight_, h);
  }
  // Closes the last row so y_ includes its height, then paints the recorded items in order on a
  // dark background. Calling it twice adds no extra space, since newRow only moves y_ down when
  // the row holds a cell.
  QImage render() {
    newRow();
    QImage sheet(kSheetWidth, y_ + kGap, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&sheet);
    p.fillRect(sheet.rect(), QColor(58, 62, 70));
    for (const Item& it : items_) {
      // Headings have no picture, only their text, drawn in 22-pixel type with the baseline 22
      // pixels below the recorded point.
      if (it.title) {
        QFont f(brix::assets::kComicFamily);
        f.setPixelSize(22);
        p.setFont(f);
        p.setPen(QColor(255, 220, 120));
        p.drawText(it.at + QPoint(0, 22), it.label);
        continue;
      }
      // A checkerboard under every picture, so that transparency shows.
      const QRect r(it.at, it.img.size());
      // Squares are counted from the picture's own corner, the parity of the square's column plus
      // row picks the shade, and the min terms clip the last squares to the picture's edge.
      for (int cy = r.top(); cy < r.bottom(); cy += 8) {
        for (int cx = r.left(); cx < r.right(); cx += 8) {
          const bool dark = ((cx - r.left()) / 8 + (cy - r.top()) / 8) % 2;
          p.fillRect(
              QRect(cx, cy, std::min(8, r.right() - cx + 1), std::min(8, r.bottom() - cy + 1)),
              dark ? QColor(120, 124, 130) : QColor(150, 154, 160));
        }
      }
      // Drawn after the checkerboard so that transparent pixels let it show through.
      p.drawImage(it.at, it.img);
      p.setFont(labelFont());
      p.setPen(QColor(230, 230, 230));
      // The caption box is the cell's layout width plus the gap, left and top aligned just under
      // the picture.
      p.drawText(QRect(it.at.x(), it.at.y() + it.img.height() + 1,
                       std::max(it.img.width(), 60) + kGap, kLabel),
                 Qt::AlignLeft | Qt::AlignTop, it.label);
    }
    return sheet;
  }

 private:
  // One recorded entry: a picture with its caption, or a heading (title true) whose label is the
  // heading text and whose image is null.
  struct Item {
    QImage img;
    QString label;
    QPoint at;
    bool title;
  };
  // Starts a new row at the left margin; y_ moves down only if the current row holds a cell, so a
  // heading at the top or right after another heading leaves no empty row.
  void newRow() {
    if (x_ > kGap) y_ += rowHeight_ + kGap;
    x_ = kGap;
    rowHeight_ = 0;
  }
  std::vector<Item> items_;
  // Where the next cell goes, and the height of the tallest cell in the current row.
  int x_ = kGap, y_ = kGap, rowHeight_ = 0;
};

// Loads a picture from the embedded resources and converts it to non-premultiplied 32-bit ARGB, so
// callers all see the same pixel layout.
QImage load(const QString& name) {
  return QImage(":/brix/" + name).convertToFormat(QImage::Format_ARGB32);
}

// Channel recolouring of the button's red pieces by scheme (red, green, blue, navy, yellow,
// violet, orange) and lightening in percent; the button itself does the same.
QRgb recolour(QRgb c, int scheme, int light) {
  // Channel moves, traced for a red pixel (200, 10, 20): scheme 1 gives (10, 200, 20); 2 puts old
  // blue in red and old red in green and blue, (20, 200, 200); 3 gives (20, 10, 200); 4 copies red
  // into green, (200, 200, 20); 5 copies red into blue, (200, 10, 200). Scheme 0 and unknown
  // values leave the channels alone.
  int r = qRed(c), g = qGreen(c), b = qBlue(c);
  switch (scheme) {
    case 1:
      std::swap(r, g);
      break;
    case 2: {
      const int ob = b;
      b = r;
      g = r;
      r = ob;
      break;
    }
    case 3:
      std::swap(r, b);
      break;
    case 4:
      g = r;
      break;
    case 5:
      b = r;
      break;
    case 6:
      // Orange changes only pixels where red dominates: (200, 10, 20) gets blue round(0.7 × 20) =
      // 14 and green 14 + round(0.4 × 186) = 88. Greys and mainly green or blue pixels pass
      // unchanged.
      if (r > g && r > b) {
        b = int(std::nearbyint(0.7 * b));
        g = b + int(std::nearbyint(0.4 * std::abs(r - b)));
      }
      break;
    default:
      break;
  }
  // Lightening moves each channel the given percent of the way to 255: at 40, a channel of 100
  // becomes 100 + 155 × 0.4 = 162, and 255 stays 255. Alpha is carried over untouched.
  if (light != 0) {
    const auto up = [light](int v) {
      return std::min(255, int(std::nearbyint(v + (255 - v) * light / 100.0)));
    };
    r = up(r);
    g = up(g);
    b = up(b);
  }
  return qRgba(r, g, b, qAlpha(c));
}

// Works on its own copy; the conversion makes every scan line a run of QRgb values that recolour
// can rewrite in place.
QImage recoloured(QImage img, int scheme, int light) {
  img = img.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < img.height(); ++y) {
    QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) line[x] = recolour(line[x], scheme, light);
  }
  return img;
}

// The face of a button W x H, assembled from the pieces as the button paints it.
QImage buttonFace(int W, int H, int scheme, bool lit, const QString& caption, int light = 0) {
  // Height picks the piece set, the cap width of those pieces and the height they were drawn for:
  // up to 30 uses the 29 set (caps 16, nominal 30), up to 45 the 44 set (26, 45), anything taller
  // the 59 set (34, 60).
  const char* prefix = H <= 30 ? "R29" : H <= 45 ? "R44" : "R59";
  const int capW = H <= 30 ? 16 : H <= 45 ? 26 : 34;
  const int nominal = H <= 30 ? 30 : H <= 45 ? 45 : 60;
  // Only the exact nominal heights take the tiled body below; any other height stretches the body
  // picture between the caps.
  const bool sized = H == 30 || H == 45 || H == 60;
  const QString pre = QString::fromLatin1(prefix);
  const QString L = lit ? "L" : "";
  const QImage left = recoloured(load(pre + "_Left" + L + ".png"), scheme, light);
  const QImage right = recoloured(load(pre + "_Right" + L + ".png"), scheme, light);
  // Cap width scaled to the real height: for H 38 in the 44 set, round(26 × 38 / 45) =
  // round(21.96) = 22; at nominal heights q equals capW.
  const int q = int(std::nearbyint(double(capW) * H / nominal));
  QImage face(W, H, QImage::Format_ARGB32_Premultiplied);
  face.fill(Qt::transparent);
  QPainter p(&face);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // Caps are drawn one pixel shorter than the face, and the right cap ends one pixel before the
  // right edge.
  p.drawImage(QRect(0, 0, q, H - 1), left);
  p.drawImage(QRect(W - q - 1, 0, q, H - 1), right);
  if (!sized) {
    p.drawImage(QRect(q, 0, W - 2 * q, H - 1),
                recoloured(load(pre + "_Telo" + L + ".png"), scheme, light));
  } else {
    // A lit face uses the same lit strip for top and bottom; a normal face takes its bottom strip
    // from its own height set.
    const QImage top = recoloured(load(lit ? "R29_TeloL1.png" : "R29_Telo1.png"), scheme, light);
    const QImage bottom =
        recoloured(load(lit ? "R29_TeloL1.png" : pre + "_Telo2.png"), scheme, light);
    const QImage column = recoloured(load(pre + "_Telo" + L + ".png"), scheme, light);
    // The bottom strip sits at H − a − 1, one pixel higher on a normal face than on a lit one, and
    // the filled rows stop just above it.
    const int a = lit ? 1 : 2;
    // Top and bottom strips are placed every 2 pixels from x = capW: for W 180 and H 45 that is
    // round((180 − 52) / 2) = 64 tiles.
    const int n = int(std::nearbyint((W - 2.0 * capW) / 2.0));
    for (int k = 0; k < n; ++k) {
      p.drawImage(capW + 2 * k, 0, top);
      p.drawImage(capW + 2 * k, H - a - 1, bottom);
    }
    // Rows between the strips are filled with solid lines, each in the colour of the body
    // picture's leftmost pixel on that row, from capW to W − capW − 2.
    for (int y = 1; y <= H - a - 2; ++y) {
      p.setPen(QColor::fromRgba(column.pixel(0, y)));
      p.drawLine(capW, y, W - capW - 2, y);
    }
  }
  QFont f(brix::assets::kComicFamily);
  f.setPixelSize(H <= 30 ? 17 : 22);
  f.setBold(true);
  p.setFont(f);
  // The caption is green when lit and yellow otherwise, centred on the whole face, in 17-pixel
  // type for the smallest set and 22 for the others.
  p.setPen(lit ? QColor(0, 255, 0) : QColor(255, 255, 0));
  p.drawText(QRect(0, 0, W, H), Qt::AlignCenter, caption);
  return face;
}

// Draws a 240 × 50 envelope of a sound: each column shows the largest absolute sample in its share
// of the file, mirrored about the middle row.
QImage waveform(const QString& name) {
  QFile f(":/brix/" + name);
  QImage img(240, 50, QImage::Format_ARGB32_Premultiplied);
  img.fill(QColor(30, 30, 36));
  // A resource that cannot be opened yields only the dark background.
  if (!f.open(QIODevice::ReadOnly)) return img;
  // Skips the 44-byte header of a canonical WAV file and reads the rest as 16-bit little-endian
  // signed samples, half the remaining bytes; an odd trailing byte is ignored.
  const QByteArray b = f.readAll().mid(44);
  const int n = int(b.size() / 2);
  QPainter p(&img);
  p.setPen(QColor(120, 220, 140));
  for (int x = 0; x < img.width(); ++x) {
    int peak = 0;
    // Column x covers samples x × n / 240 up to (x + 1) × n / 240; with fewer than 240 samples
    // some columns get none and draw only a dot on the middle row.
    for (int i = x * n / img.width(); i < (x + 1) * n / img.width(); ++i) {
      const int v = qint16(quint8(b[2 * i]) | quint8(b[2 * i + 1]) << 8);
      peak = std::max(peak, std::abs(v));
    }
    // The peak becomes a half height of at most 24 pixels: a peak of 16384 gives 12, so the line
    // spans rows 13 to 37.
    const int h = peak * 24 / 32768;
    p.drawLine(x, 25 - h, x, 25 + h);
  }
  return img;
}

// The main window's screen put together from the pictures at their places, to judge whether the
// pieces of art belong together: background, caption, icons, side panels, board, buttons.
QImage mainWindowMockup() {
  QImage w(800, 550, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&w);
  p.drawImage(0, 0, load("BGB.jpg"));
  p.drawImage(200, 2, load("CAPTION_ENG.png"));
  const struct {
    const char* name;
    int x;
  } icons[] = {{"Android.png", 5},  {"Account48.png", 58}, {"GPlay48.png", 111},
               {"Help48.png", 634}, {"Stat48.png", 687},   {"Earth48.png", 740}};
  for (const auto& i : icons) p.drawImage(i.x, 10, load(i.name));
  // The lamp is drawn over the account icon, 24 pixels to its right.
  p.drawImage(58 + 24, 10, load("LampY24.png"));
  QFont panel(brix::assets::kComicFamily);
  panel.setPixelSize(24);
  panel.setBold(true);
  p.setFont(panel);
  const struct {
    int x, y;
    const char* left;
    const char* right;
  } panels[] = {{5, 70, "Position:", "-2"},
                {5, 165, "Forecast:", "3"},
                {615, 70, "Moves:", "24"},
                {615, 165, "Score:", "1450"}};
  for (const auto& pn : panels) {
    p.drawImage(pn.x, pn.y, load("Ramka2.png"));
    // The value is right-aligned to end at pixel 154 of the panel: its left edge is panel x + 155
    // − 1 minus the text's advance.
    const int right = pn.x + 155 - 1 - p.fontMetrics().horizontalAdvance(pn.right);
    // Each text is drawn twice, orange first, then dark brown one pixel right and down, so the
    // brown pass is painted on top.
    p.setPen(QColor(255, 128, 64));
    // Adding the ascent to the baseline puts the tops of the letters 32 pixels below the panel's
    // top.
    p.drawText(pn.x + 25, pn.y + 32 + p.fontMetrics().ascent(), pn.left);
    p.drawText(right, pn.y + 32 + p.fontMetrics().ascent(), pn.right);
    p.setPen(QColor(128, 64, 32));
    p.drawText(pn.x + 26, pn.y + 33 + p.fontMetrics().ascent(), pn.left);
    p.drawText(right + 1, pn.y + 33 + p.fontMetrics().ascent(), pn.right);
  }
  // The board is composed on its own transparent picture and then placed at (190, 63) on the
  // window.
  QImage board(420, 486, QImage::Format_ARGB32_Premultiplied);
  board.fill(Qt::transparent);
  {
    QPainter b(&board);
    b.drawImage(0, 33, load("POLE.png"));
    b.drawImage(0, 33, load("LineR09.png"));
    // Pixel positions of the seven columns and seven rows; the piece lists give a 1-based column
    // and row, so {4, 3} lands at (195, 175).
    const int X[7] = {37, 89, 142, 195, 247, 300, 352}, Y[7] = {70, 122, 175, 228, 280, 333, 385};
    const int red[][2] = {{1, 1}, {1, 4}, {1, 7}, {4, 3}, {6, 6}};
    const int blue[][2] = {{4, 1}, {2, 2}, {5, 4}, {4, 6}};
    for (const auto& c : red) b.drawImage(X[c[0] - 1], Y[c[1] - 1], load("ChipR1.png"));
    for (const auto& c : blue) b.drawImage(X[c[0] - 1], Y[c[1] - 1], load("ChipB1.png"));
    b.drawImage(X[6], Y[3], load("ChipB2.png"));
    // A row of pieces above the board at y 0 and one below it at y 454, 40 pixels apart from x 35.
    for (int k = 0; k < 4; ++k) b.drawImage(35 + 40 * k, 0, load("ChipR1.png"));
    for (int k = 0; k < 4; ++k) b.drawImage(35 + 40 * k, 454, load("ChipB1.png"));
    b.drawImage(35 + 40 * 8, 454, load("ChipR1.png"));
  }
  p.drawImage(190, 63, board);
  const struct {
    int x, y;
    const char* text;
  } buttons[] = {{5, 300, "New Game"},
                 {4, 370, "Champions"},
                 {5, 440, "Options"},
                 {616, 300, "About"},
                 {615, 440, "Exit"}};
  for (const auto& b : buttons) p.drawImage(b.x, b.y, buttonFace(180, 45, 0, false, b.text));
  // Converted to plain ARGB32 like the other sheet entries.
  return w.convertToFormat(QImage::Format_ARGB32);
}

// The World Top Ten table as its window draws it on the big frame.
QImage topTenMockup() {
  // The background is stretched to fill the 810 × 460 window.
  QImage w(810, 460, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&w);
  p.drawImage(w.rect(), load("BGB.jpg"));
  // The whole table is drawn onto a premultiplied copy of the big frame, which is then placed at
  // (5, 5).
  QImage t = load("Ramka1.png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
  {
    QPainter q(&t);
    q.setRenderHint(QPainter::Antialiasing);
    q.drawImage(670, 60, load("Earth48.png"));
    q.drawImage(62, 250, load("Windows.png"));
    q.drawImage(690, 250, load("Android.png"));
    q.setPen(QPen(Qt::red, 2));
    q.drawRoundedRect(QRect(60, 248, 52, 52), 7, 7);
    QFont title(brix::assets::kComicFamily);
    title.setPixelSize(30);
    title.setBold(true);
    q.setFont(title);
    q.setPen(QColor(255, 128, 64));
    q.drawText(QRect(300, 55, 200, 40), Qt::AlignHCenter | Qt::AlignTop, "WORLD TOP TEN");
    q.setPen(QColor(128, 64, 32));
    q.drawText(QRect(301, 56, 200, 40), Qt::AlignHCenter | Qt::AlignTop, "WORLD TOP TEN");
    QFont row(brix::assets::kComicFamily);
    row.setPixelSize(16);
    q.setFont(row);
    const char* nicks[] = {"Zantor", "Masha", "Pierre", "Kenji", "Olga",
                           "Tom",    "Ivan",  "Anna",   "Li",    "Bob"};
    const char* codes[] = {"1-001", "1-001", "1-015", "2-020", "1-046",
                           "3-034", "1-005", "1-016", "2-010", "6-046"};
    for (int k = 1; k <= 10; ++k) {
      // Rows are 20 pixels apart, row 1 at y 100 and row 10 at y 280, with text baselines 14
      // pixels lower.
      const int y = 20 * k + 80;
      q.setPen(Qt::red);
      q.drawText(128, y + 14, QString("%1.").arg(k));
      // Each listed code is well formed, so FlagName returns that code's own flag picture, not the
      // fallback.
      q.drawImage(153, y + 6, load(brix::assets::FlagName(codes[k - 1]) + ".png"));
      // The woman's face goes on rows 1, 4, 7 and 10, where k mod 3 is 1.
      q.drawImage(173, y + 3, load(k % 3 == 1 ? "FaceWoman16.png" : "FaceMan16.png"));
      q.drawText(193, y + 14, nicks[k - 1]);
      q.drawText(400, y + 14, "Town");
      // Scores fall by 173 per row, from 2827 to 1270, and are right-aligned to end at x 672.
      const QString score = QString::number(3000 - k * 173);
      q.drawText(672 - q.fontMetrics().horizontalAdvance(score), y + 14, score);
    }
    QFont bold(brix::assets::kComicFamily);
    bold.setPixelSize(16);
    bold.setBold(true);
    q.setFont(bold);
    q.setPen(Qt::white);
    q.drawText(QRect(0, 370, 800, 20), Qt::AlignHCenter | Qt::AlignTop, "All games: 123456");
  }
  p.drawImage(5, 5, t);
  p.drawImage(150, 410, buttonFace(510, 45, 0, false, "Ok"));
  return w.convertToFormat(QImage::Format_ARGB32);
}

// The account window's first tab, with the pictures its drawing uses.
QImage accountMockup() {
  QImage w(730, 610, QImage::Format_ARGB32_Premultiplied);
  QPainter p(&w);
  p.setRenderHint(QPainter::Antialiasing);
  p.drawImage(0, 0, load("BGAccount.jpg"));
  p.drawImage(5, 5, load("Account48.png"));
  p.drawImage(5 + 24, 5, load("LampG24.png"));
  QFont title(brix::assets::kComicFamily);
  title.setPixelSize(36);
  title.setBold(true);
  p.setFont(title);
  p.setPen(QColor(128, 128, 0));
  p.drawText(QRect(59, 10, 605, 48), Qt::AlignHCenter | Qt::AlignTop, "CLUB \"ZANTOR GAMES\"");
  p.setPen(Qt::yellow);
  p.drawText(QRect(58, 9, 605, 48), Qt::AlignHCenter | Qt::AlignTop, "CLUB \"ZANTOR GAMES\"");
  QImage tab(702, 452, QImage::Format_ARGB32_Premultiplied);
  {
    QPainter q(&tab);
    // A vertical gradient: green rises from 100 on the top row to 255 on row 451, with red fixed
    // at 100 and blue at 255.
    for (int y = 0; y < 452; ++y) {
      const double k = y / 451.0;
      q.setPen(QColor(100, int(100 + 155 * k), 255));
      q.drawLine(0, y, 701, y);
    }
    q.drawImage(180, 360, load("RamkaAc.png"));
    // A single read gives the animation's first frame.
    QImageReader star(":/brix/StarG0.gif");
    q.drawImage(194, 365, star.read());
    q.drawImage(30, 400, load("Windows.png"));
    q.drawImage(622, 400, load("Android.png"));
    q.setRenderHint(QPainter::Antialiasing);
    q.setPen(QPen(Qt::red, 2));
    q.drawRoundedRect(QRect(28, 398, 52, 52), 7, 7);
    q.drawRoundedRect(QRect(620, 398, 52, 52), 7, 7);
    q.drawImage(180, 91, load("LampG24.png"));
    q.drawImage(410, 91, load("LampY24.png"));
    q.drawImage(180, 165, load("LampR24.png"));
    q.drawImage(410, 165, load("LampG24.png"));
    q.drawImage(630, 220, QImageReader(":/brix/GGlobusV.gif").read());
  }
  p.drawImage(9, 84, tab);
  p.drawImage(5, 550, buttonFace(710, 45, 0, false, "Ok"));
  return w.convertToFormat(QImage::Format_ARGB32);
}

#ifdef BRIX_CONTACT_SHEET_BUTTON
// The game's own button, as the main window sets it up, in one state.
QImage gameButton(int height, int scheme, bool lit, bool enabled) {
  // Builds the game's own button widget, set up as the main window sets it, and renders its face
  // off screen.
  brix::TVokSuperButton b;
  b.setHeightSB(height <= 30   ? brix::THeightSB::D30
                : height <= 45 ? brix::THeightSB::D45
                               : brix::THeightSB::D60);
  b.resize(180, height);
  b.setText(lit ? "Options" : enabled ? "New Game" : "Exit");
  b.setFont(brix::CellHeightFont("Comic Sans MS", height <= 30 ? 18 : 24));
  b.setFontColor(Qt::yellow);
  // The scheme index is cast straight to the button's colour type, so 0 to 6 must follow that
  // type's order.
  b.setColorSB(static_cast<brix::TColorSB>(scheme));
  b.setColorMouse(QColor(0, 255, 0));
  b.setLightFont(true);
  b.setLightRect(true);
  b.setGrayDis(true);
  b.setEnabled(enabled);
  // A synthetic enter event puts the button into its under-the-mouse state before rendering, since
  // there is no real pointer off screen.
  if (lit) {
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&b, &enter);
  }
  return b.renderFace().convertToFormat(QImage::Format_ARGB32);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  // Uses the offscreen platform unless the caller chose one, so the tool runs without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Checked after QApplication has removed the options it recognises from argc and argv, so only
  // the output path may remain.
  if (argc != 2) {
    std::fprintf(stderr, "usage: brix-contact-sheet OUT.png\n");
    return 2;
  }
  // Exit codes: 2 for wrong usage, 1 for missing resources or a failed write, 0 on success.
  if (!brix::assets::Available()) {
    std::fprintf(stderr, "brix-contact-sheet: the embedded resources are missing\n");
    return 1;
  }
  // Registers every embedded font before anything is drawn, so the families the drawings ask for
  // can come from the resources.
  QDirIterator fonts(":/brix/fonts", QDir::Files);
  while (fonts.hasNext()) QFontDatabase::addApplicationFont(fonts.next());

  QStringList names;
  QDirIterator it(":/brix", QDir::Files);
  while (it.hasNext()) names << it.next().mid(7);
  // Sorting ignores case, and pick keeps this order, so each section comes out alphabetical.
  names.sort(Qt::CaseInsensitive);
  // Returns the names that satisfy a predicate, in sorted order; a name accepted by several
  // predicates appears in several sections.
  const auto pick = [&names](const std::function<bool(const QString&)>& want) {
    QStringList out;
    for (const QString& n : names) {
      if (want(n)) out << n;
    }
    return out;
  };
  // Flags by code are "Flag" followed by a digit, as FlagName builds them; names starting "Flag_"
  // go to the backgrounds section instead.
  const auto isFlag = [](const QString& n) { return n.startsWith("Flag") && n[4].isDigit(); };
  // Button pieces of the three height sets.
  const auto isButton = [](const QString& n) {
    return n.startsWith("R29_") || n.startsWith("R44_") || n.startsWith("R59_");
  };
  const auto isLine = [](const QString& n) { return n.startsWith("Line"); };

  Sheet sheet;
  sheet.section("The main window put together from the pictures");
  sheet.add(mainWindowMockup(), "main window");
  sheet.add(topTenMockup(), "World Top Ten window");
  sheet.add(accountMockup(), "account window, first tab");
  sheet.section("Board, bands over the board, pieces");
  for (const QString& n : pick([](const QString& n) { return n == "POLE.png"; }))
    sheet.add(load(n), n);
  {
    // The board picture as the game composes it: every red band tinted by nothing, one brown band,
    // and a few pieces, so the fit of bands and pieces shows.
    QImage board(420, 486, QImage::Format_ARGB32_Premultiplied);
    // A brown fill under the board shows where its picture is transparent.
    board.fill(QColor(70, 40, 20));
    QPainter p(&board);
    p.drawImage(0, 33, load("POLE.png"));
    // Bands are drawn in list order at the board's offset, so later bands cover earlier ones where
    // they overlap.
    for (const char* l :
         {"LineR01.png", "LineR09.png", "LineR05.png", "LineK13.png", "LineR11.png"}) {
      p.drawImage(0, 33, load(l));
    }
    const int X[7] = {37, 89, 142, 195, 247, 300, 352}, Y[7] = {70, 122, 175, 228, 280, 333, 385};
    const char* chips[] = {"ChipR1.png", "ChipB1.png", "ChipB2.png", "ChipG1.png", "ChipY1.png"};
    const int at[][2] = {{1, 1}, {4, 1}, {7, 1}, {1, 4}, {1, 7}, {5, 4},
                         {6, 4}, {7, 4}, {4, 5}, {4, 6}, {4, 7}, {3, 3}};
    for (size_t i = 0; i < std::size(at); ++i) {
      // The piece pictures cycle through the five kinds by index.
      p.drawImage(X[at[i][0] - 1], Y[at[i][1] - 1], load(chips[i % 5]));
    }
    for (int k = 0; k < 9; ++k)
      p.drawImage(35 + 40 * k, k < 6 ? 0 : 0, load(k < 6 ? "ChipR1.png" : "ChipB1.png"));
    // A bottom row of seven blue pieces, 40 pixels apart.
    for (int k = 0; k < 7; ++k) p.drawImage(35 + 40 * k, 454, load("ChipB1.png"));
    sheet.add(board.convertToFormat(QImage::Format_ARGB32), "board picture, composed");
  }
  // Bands are shrunk to fit in 105 × 105, keeping their proportions.
  for (const QString& n : pick(isLine))
    sheet.add(load(n).scaled(105, 105, Qt::KeepAspectRatio, Qt::SmoothTransformation), n);
  for (const QString& n :
       pick([](const QString& n) { return n.startsWith("Chip") || n.startsWith("Splash"); })) {
    sheet.add(load(n), n);
  }

  sheet.section("Backgrounds, frames, captions");
  for (const QString& n : pick([](const QString& n) {
         return n.endsWith(".jpg") || n.startsWith("Ramka") || n.startsWith("CAPTION") ||
                n.startsWith("Flag_");
       })) {
    sheet.add(load(n), n);
  }

  sheet.section("Icons, lamps, faces, currency, profile");
  // Collects every remaining .png that no other section claims; jpg, gif and wav files have
  // sections of their own.
  for (const QString& n : pick([&](const QString& n) {
         return n.endsWith(".png") && !isFlag(n) && !isButton(n) && !isLine(n) && n != "POLE.png" &&
                !n.startsWith("Chip") && !n.startsWith("Splash") && !n.startsWith("Ramka") &&
                !n.startsWith("CAPTION") && !n.startsWith("Flag_");
       })) {
    sheet.add(load(n), n);
  }

  sheet.section("Animations (every fourth frame)");
  for (const QString& n : pick([](const QString& n) { return n.endsWith(".gif"); })) {
    QImageReader reader(":/brix/" + n);
    // Every frame is read in order, since each read moves the reader on, but only frames 0, 4, 8,
    // 12, 16 and 20 are added, at most six per animation.
    const int count = reader.imageCount();
    for (int i = 0; i < count; ++i) {
      const QImage frame = reader.read();
      if (i % 4 == 0 && i < 24)
        sheet.add(frame.convertToFormat(QImage::Format_ARGB32), QString("%1 #%2").arg(n).arg(i));
    }
  }

  sheet.section("Sounds");
  for (const QString& n : pick([](const QString& n) { return n.endsWith(".wav"); }))
    sheet.add(waveform(n), n);

  sheet.section("Button pieces, and buttons in every height and scheme (normal, lit)");
  // Pieces are doubled in size without smoothing, so single pixels stay visible.
  for (const QString& n : pick(isButton)) sheet.add(load(n).scaled(load(n).size() * 2), n);
  const char* schemes[] = {"DRed", "DGreen", "DBlue", "DNavy", "DYellow", "DViolet", "DOrang"};
  // Heights 30, 45 and 60 take the tiled body; 38 falls in the 44 set but takes the stretched
  // body. Each height gives 14 faces, 7 schemes by 2 states.
  for (int h : {30, 45, 60, 38}) {
    for (int s = 0; s < 7; ++s) {
      for (bool lit : {false, true}) {
        sheet.add(buttonFace(180, h, s, lit, lit ? "Options" : "New Game"),
                  QString("%1 %2 %3").arg(h).arg(schemes[s]).arg(lit ? "lit" : ""));
      }
    }
  }
  // One face lightened by 40 percent, to compare with the plain red one.
  sheet.add(buttonFace(180, 45, 0, false, "KLightSB 40", 40), "45 DRed light 40");
#ifdef BRIX_CONTACT_SHEET_BUTTON
  // Registers the game's embedded fonts before building buttons that request a font family by
  // name.
  brix::Fonts::registerEmbedded();
  sheet.section(
      "The game's button (TVokSuperButton): normal, under the mouse, disabled with GrayDis");
  for (int h : {30, 45, 60, 38}) {
    for (int s = 0; s < 7; ++s) {
      sheet.add(gameButton(h, s, false, true), QString("%1 %2").arg(h).arg(schemes[s]));
      sheet.add(gameButton(h, s, true, true), QString("%1 %2 lit").arg(h).arg(schemes[s]));
      sheet.add(gameButton(h, s, false, false), QString("%1 %2 off").arg(h).arg(schemes[s]));
    }
  }
#endif

  sheet.section("Flags by country code");
  // Flags are scaled to 28 × 24 and labelled by the five characters after "Flag", which are the
  // country code.
  for (const QString& n : pick(isFlag)) sheet.add(load(n).scaled(28, 24), n.mid(4, 5));

  const QImage out = sheet.render();
  // QImage picks the file format from the suffix of the given path.
  if (!out.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "brix-contact-sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  // The count is of all embedded resource files, not of the cells on the sheet.
  std::printf("brix-contact-sheet: %d pictures, %dx%d\n", int(names.size()), out.width(),
              out.height());
  return 0;
}
