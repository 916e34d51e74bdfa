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

constexpr int kSheetWidth = 1800;
constexpr int kGap = 10;
constexpr int kLabel = 14;

QFont labelFont() {
  QFont f(brix::assets::kPlainFamily);
  f.setPixelSize(10);
  return f;
}

// Lays cells out in rows that wrap at the sheet's width; sections start on a new row.
class Sheet {
 public:
  void section(const QString& title) {
    newRow();
    items_.push_back({QImage(), title, QPoint(kGap, y_ + 4), true});
    y_ += 30;
  }
  void add(const QImage& img, const QString& label) {
    const int w = std::max(img.width(), 60), h = img.height() + kLabel;
    if (x_ + w + kGap > kSheetWidth) newRow();
    items_.push_back({img, label, QPoint(x_, y_), false});
    x_ += w + kGap;
    rowHeight_ = std::max(rowHeight_, h);
  }
  QImage render() {
    newRow();
    QImage sheet(kSheetWidth, y_ + kGap, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&sheet);
    p.fillRect(sheet.rect(), QColor(58, 62, 70));
    for (const Item& it : items_) {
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
      for (int cy = r.top(); cy < r.bottom(); cy += 8) {
        for (int cx = r.left(); cx < r.right(); cx += 8) {
          const bool dark = ((cx - r.left()) / 8 + (cy - r.top()) / 8) % 2;
          p.fillRect(
              QRect(cx, cy, std::min(8, r.right() - cx + 1), std::min(8, r.bottom() - cy + 1)),
              dark ? QColor(120, 124, 130) : QColor(150, 154, 160));
        }
      }
      p.drawImage(it.at, it.img);
      p.setFont(labelFont());
      p.setPen(QColor(230, 230, 230));
      p.drawText(QRect(it.at.x(), it.at.y() + it.img.height() + 1,
                       std::max(it.img.width(), 60) + kGap, kLabel),
                 Qt::AlignLeft | Qt::AlignTop, it.label);
    }
    return sheet;
  }

 private:
  struct Item {
    QImage img;
    QString label;
    QPoint at;
    bool title;
  };
  void newRow() {
    if (x_ > kGap) y_ += rowHeight_ + kGap;
    x_ = kGap;
    rowHeight_ = 0;
  }
  std::vector<Item> items_;
  int x_ = kGap, y_ = kGap, rowHeight_ = 0;
};

QImage load(const QString& name) {
  return QImage(":/brix/" + name).convertToFormat(QImage::Format_ARGB32);
}

// Channel recolouring of the button's red pieces by scheme (red, green, blue, navy, yellow,
// violet, orange) and lightening in percent; the button itself does the same.
QRgb recolour(QRgb c, int scheme, int light) {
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
      if (r > g && r > b) {
        b = int(std::nearbyint(0.7 * b));
        g = b + int(std::nearbyint(0.4 * std::abs(r - b)));
      }
      break;
    default:
      break;
  }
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
  const char* prefix = H <= 30 ? "R29" : H <= 45 ? "R44" : "R59";
  const int capW = H <= 30 ? 16 : H <= 45 ? 26 : 34;
  const int nominal = H <= 30 ? 30 : H <= 45 ? 45 : 60;
  const bool sized = H == 30 || H == 45 || H == 60;
  const QString pre = QString::fromLatin1(prefix);
  const QString L = lit ? "L" : "";
  const QImage left = recoloured(load(pre + "_Left" + L + ".png"), scheme, light);
  const QImage right = recoloured(load(pre + "_Right" + L + ".png"), scheme, light);
  const int q = int(std::nearbyint(double(capW) * H / nominal));
  QImage face(W, H, QImage::Format_ARGB32_Premultiplied);
  face.fill(Qt::transparent);
  QPainter p(&face);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(QRect(0, 0, q, H - 1), left);
  p.drawImage(QRect(W - q - 1, 0, q, H - 1), right);
  if (!sized) {
    p.drawImage(QRect(q, 0, W - 2 * q, H - 1),
                recoloured(load(pre + "_Telo" + L + ".png"), scheme, light));
  } else {
    const QImage top = recoloured(load(lit ? "R29_TeloL1.png" : "R29_Telo1.png"), scheme, light);
    const QImage bottom =
        recoloured(load(lit ? "R29_TeloL1.png" : pre + "_Telo2.png"), scheme, light);
    const QImage column = recoloured(load(pre + "_Telo" + L + ".png"), scheme, light);
    const int a = lit ? 1 : 2;
    const int n = int(std::nearbyint((W - 2.0 * capW) / 2.0));
    for (int k = 0; k < n; ++k) {
      p.drawImage(capW + 2 * k, 0, top);
      p.drawImage(capW + 2 * k, H - a - 1, bottom);
    }
    for (int y = 1; y <= H - a - 2; ++y) {
      p.setPen(QColor::fromRgba(column.pixel(0, y)));
      p.drawLine(capW, y, W - capW - 2, y);
    }
  }
  QFont f(brix::assets::kComicFamily);
  f.setPixelSize(H <= 30 ? 17 : 22);
  f.setBold(true);
  p.setFont(f);
  p.setPen(lit ? QColor(0, 255, 0) : QColor(255, 255, 0));
  p.drawText(QRect(0, 0, W, H), Qt::AlignCenter, caption);
  return face;
}

QImage waveform(const QString& name) {
  QFile f(":/brix/" + name);
  QImage img(240, 50, QImage::Format_ARGB32_Premultiplied);
  img.fill(QColor(30, 30, 36));
  if (!f.open(QIODevice::ReadOnly)) return img;
  const QByteArray b = f.readAll().mid(44);
  const int n = int(b.size() / 2);
  QPainter p(&img);
  p.setPen(QColor(120, 220, 140));
  for (int x = 0; x < img.width(); ++x) {
    int peak = 0;
    for (int i = x * n / img.width(); i < (x + 1) * n / img.width(); ++i) {
      const int v = qint16(quint8(b[2 * i]) | quint8(b[2 * i + 1]) << 8);
      peak = std::max(peak, std::abs(v));
    }
    const int h = peak * 24 / 32768;
    p.drawLine(x, 25 - h, x, 25 + h);
  }
  return img;
}

#ifdef BRIX_CONTACT_SHEET_BUTTON
// The game's own button, as the main window sets it up, in one state.
QImage gameButton(int height, int scheme, bool lit, bool enabled) {
  brix::TVokSuperButton b;
  b.setHeightSB(height <= 30   ? brix::THeightSB::D30
                : height <= 45 ? brix::THeightSB::D45
                               : brix::THeightSB::D60);
  b.resize(180, height);
  b.setText(lit ? "Options" : enabled ? "New Game" : "Exit");
  b.setFont(brix::CellHeightFont("Comic Sans MS", height <= 30 ? 18 : 24));
  b.setFontColor(Qt::yellow);
  b.setColorSB(static_cast<brix::TColorSB>(scheme));
  b.setColorMouse(QColor(0, 255, 0));
  b.setLightFont(true);
  b.setLightRect(true);
  b.setGrayDis(true);
  b.setEnabled(enabled);
  if (lit) {
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&b, &enter);
  }
  return b.renderFace().convertToFormat(QImage::Format_ARGB32);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: brix-contact-sheet OUT.png\n");
    return 2;
  }
  if (!brix::assets::Available()) {
    std::fprintf(stderr, "brix-contact-sheet: the embedded resources are missing\n");
    return 1;
  }
  QDirIterator fonts(":/brix/fonts", QDir::Files);
  while (fonts.hasNext()) QFontDatabase::addApplicationFont(fonts.next());

  QStringList names;
  QDirIterator it(":/brix", QDir::Files);
  while (it.hasNext()) names << it.next().mid(7);
  names.sort(Qt::CaseInsensitive);
  const auto pick = [&names](const std::function<bool(const QString&)>& want) {
    QStringList out;
    for (const QString& n : names) {
      if (want(n)) out << n;
    }
    return out;
  };
  const auto isFlag = [](const QString& n) { return n.startsWith("Flag") && n[4].isDigit(); };
  const auto isButton = [](const QString& n) {
    return n.startsWith("R29_") || n.startsWith("R44_") || n.startsWith("R59_");
  };
  const auto isLine = [](const QString& n) { return n.startsWith("Line"); };

  Sheet sheet;
  sheet.section("Board, bands over the board, pieces");
  for (const QString& n : pick([](const QString& n) { return n == "POLE.png"; }))
    sheet.add(load(n), n);
  {
    // The board picture as the game composes it: every red band tinted by nothing, one brown band,
    // and a few pieces, so the fit of bands and pieces shows.
    QImage board(420, 486, QImage::Format_ARGB32_Premultiplied);
    board.fill(QColor(70, 40, 20));
    QPainter p(&board);
    p.drawImage(0, 33, load("POLE.png"));
    for (const char* l :
         {"LineR01.png", "LineR09.png", "LineR05.png", "LineK13.png", "LineR11.png"}) {
      p.drawImage(0, 33, load(l));
    }
    const int X[7] = {37, 89, 142, 195, 247, 300, 352}, Y[7] = {70, 122, 175, 228, 280, 333, 385};
    const char* chips[] = {"ChipR1.png", "ChipB1.png", "ChipB2.png", "ChipG1.png", "ChipY1.png"};
    const int at[][2] = {{1, 1}, {4, 1}, {7, 1}, {1, 4}, {1, 7}, {5, 4},
                         {6, 4}, {7, 4}, {4, 5}, {4, 6}, {4, 7}, {3, 3}};
    for (size_t i = 0; i < std::size(at); ++i) {
      p.drawImage(X[at[i][0] - 1], Y[at[i][1] - 1], load(chips[i % 5]));
    }
    for (int k = 0; k < 9; ++k)
      p.drawImage(35 + 40 * k, k < 6 ? 0 : 0, load(k < 6 ? "ChipR1.png" : "ChipB1.png"));
    for (int k = 0; k < 7; ++k) p.drawImage(35 + 40 * k, 454, load("ChipB1.png"));
    sheet.add(board.convertToFormat(QImage::Format_ARGB32), "board picture, composed");
  }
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
  for (const QString& n : pick(isButton)) sheet.add(load(n).scaled(load(n).size() * 2), n);
  const char* schemes[] = {"DRed", "DGreen", "DBlue", "DNavy", "DYellow", "DViolet", "DOrang"};
  for (int h : {30, 45, 60, 38}) {
    for (int s = 0; s < 7; ++s) {
      for (bool lit : {false, true}) {
        sheet.add(buttonFace(180, h, s, lit, lit ? "Options" : "New Game"),
                  QString("%1 %2 %3").arg(h).arg(schemes[s]).arg(lit ? "lit" : ""));
      }
    }
  }
  sheet.add(buttonFace(180, 45, 0, false, "KLightSB 40", 40), "45 DRed light 40");
#ifdef BRIX_CONTACT_SHEET_BUTTON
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
  for (const QString& n : pick(isFlag)) sheet.add(load(n).scaled(28, 24), n.mid(4, 5));

  const QImage out = sheet.render();
  if (!out.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "brix-contact-sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("brix-contact-sheet: %d pictures, %dx%d\n", int(names.size()), out.width(),
              out.height());
  return 0;
}
