// The embedded art: every picture and sound the game asks for exists in the size and format it
// is drawn at, the line bands lie on the board's lines, and the shipped fonts load and cover
// Russian.

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QRawFont>

#include <array>
#include <string>
#include <vector>

#include "assets/assets.h"

namespace {

// A picture the game draws, named by its file name, with the width and height in pixels that
// expectPng requires it to have.
struct Picture {
  const char* name;  // resource file name under :/brix/
  int w, h;
};

// Sizes at which the windows draw these pictures. PNG pictures must be true colour with alpha.
const std::vector<Picture> kPictures = {
    {"POLE.png", 420, 420},     {"Ramka1.png", 800, 400},     {"Ramka2.png", 180, 90},
    {"RamkaAc.png", 360, 55},   {"CAPTION_ENG.png", 400, 60}, {"CAPTION_RUS.png", 400, 60},
    {"Flag_Eng.png", 192, 192}, {"Flag_Rus.png", 192, 192},   {"Icon48.png", 48, 48},
    {"Android.png", 48, 48},    {"Windows.png", 48, 48},      {"GPlay48.png", 48, 48},
    {"Earth48.png", 48, 48},    {"Account48.png", 48, 48},    {"Help48.png", 48, 48},
    {"Stat48.png", 48, 48},     {"Warning48.png", 48, 48},    {"LampR24.png", 24, 24},
    {"LampY24.png", 24, 24},    {"LampG24.png", 24, 24},      {"Logo.png", 64, 64},
    {"FaceMan16.png", 16, 16},  {"FaceWoman16.png", 16, 16},  {"GFree.png", 10, 10},
    {"GVoks128.png", 128, 128}, {"GVoksT128.png", 128, 128},  {"GAcFrame.png", 240, 290},
    {"GAcNoM.png", 200, 250},   {"GAcNoF.png", 200, 250},     {"Portrait.png", 170, 210},
    {"R29_Left.png", 16, 29},   {"R29_Right.png", 16, 29},    {"R29_LeftL.png", 16, 29},
    {"R29_RightL.png", 16, 29}, {"R44_Left.png", 26, 44},     {"R44_Right.png", 26, 44},
    {"R44_LeftL.png", 26, 44},  {"R44_RightL.png", 26, 44},   {"R59_Left.png", 34, 59},
    {"R59_Right.png", 34, 59},  {"R59_LeftL.png", 34, 59},    {"R59_RightL.png", 34, 59},
    {"R29_Telo1.png", 2, 1},    {"R29_TeloL1.png", 2, 1},     {"R29_Telo2.png", 2, 2},
    {"R44_Telo2.png", 2, 2},    {"R59_Telo2.png", 2, 2},      {"R29_Telo.png", 8, 29},
    {"R44_Telo.png", 8, 44},    {"R59_Telo.png", 8, 59},      {"R29_TeloL.png", 8, 29},
    {"R44_TeloL.png", 8, 44},   {"R59_TeloL.png", 8, 59},
};

// Profile field icons, named without the extension; each one is checked as a 32 x 32 PNG.
const char* const kProfileIcons[] = {"GAcName1",      "GAcName2",    "GAcAbout",    "GAcTelephone",
                                     "GAcEMail",      "GAcWebSite",  "GAcSkype",    "GAcOK",
                                     "GAcVK",         "GAcTelegram", "GAcFaceBook", "GAcTwitter",
                                     "GAcInstagramm", "GAcYouTube"};

struct Animation {
  const char* name;
  int w, h;
};
// Each animation must be a GIF that loops for ever, has more than four frames, moves, and has
// exactly the size listed.
const std::vector<Animation> kAnimations = {
    {"GBrix.gif", 350, 350},  {"GSalut.gif", 250, 170}, {"GGlobusV.gif", 60, 75},
    {"StarR0.gif", 55, 45},   {"StarY0.gif", 55, 45},   {"StarG0.gif", 55, 45},
    {"GAbout1.gif", 130, 28}, {"GAbout2.gif", 35, 35},  {"GAbout3.gif", 170, 210},
};

// Every asset lives under the :/brix/ resource prefix, so a bare file name such as "POLE.png"
// becomes ":/brix/POLE.png".
QString res(const QString& file) {
  return ":/brix/" + file;
}

// The colour type byte of a PNG's header: 6 is RGB with alpha.
int pngColourType(const QString& file) {
  QFile f(res(file));
  if (!f.open(QIODevice::ReadOnly)) return -1;
  // A PNG starts with an 8-byte signature, then the IHDR chunk's 4-byte length and 4-byte type,
  // its 4-byte width and 4-byte height, the bit depth at offset 24 and the colour type at offset
  // 25. A file shorter than 26 bytes gives -1, so the test fails instead of reading past the end.
  const QByteArray head = f.read(26);
  return head.size() == 26 ? static_cast<unsigned char>(head[25]) : -1;
}

void expectPng(const QString& file, int w, int h) {
  // Every failure below is tagged with the file name, because one helper checks many files.
  SCOPED_TRACE(file.toStdString());
  QImageReader reader(res(file));
  // A failed ASSERT returns only from this helper, so the caller's loop goes on to the next file.
  ASSERT_TRUE(reader.canRead()) << "missing or unreadable";
  EXPECT_EQ(reader.format(), "png");
  EXPECT_EQ(reader.size(), QSize(w, h));
  EXPECT_EQ(pngColourType(file), 6) << "must be 8-bit RGBA, never a palette";
}

TEST(AssetsExist, PicturesHaveTheirSizesAndTrueColourAlpha) {
  ASSERT_TRUE(brix::assets::Available());
  for (const Picture& p : kPictures) expectPng(p.name, p.w, p.h);
  // The band files are numbered 01..16 with two digits, so i = 7 asks for LineR07.png and
  // LineK07.png.
  for (int i = 1; i <= 16; ++i) {
    const QString n = QString("%1").arg(i, 2, 10, QChar('0'));
    expectPng("LineR" + n + ".png", 420, 420);
    expectPng("LineK" + n + ".png", 420, 420);
  }
  // Seven colour letters, and each one has a normal chip (suffix 1) and a lifted chip (suffix 2).
  for (char c : std::string("ROYGABV")) {
    expectPng(QString("Chip%1%2.png").arg(c).arg(1), 30, 30);
    expectPng(QString("Chip%1%2.png").arg(c).arg(2), 30, 30);
  }
  // Seven splash frames, Splash0 to Splash6, each 60 x 60.
  for (int i = 0; i < 7; ++i) expectPng(QString("Splash%1.png").arg(i), 60, 60);
  for (const char* icon : kProfileIcons) expectPng(QString(icon) + ".png", 32, 32);
}

TEST(AssetsExist, BackgroundsAreJpegs) {
  for (const auto& [file, size] : std::vector<std::pair<QString, QSize>>{
           {"BGB.jpg", {800, 550}}, {"BGAccount.jpg", {750, 620}}}) {
    QImageReader reader(res(file));
    ASSERT_TRUE(reader.canRead()) << file.toStdString();
    EXPECT_EQ(reader.format(), "jpeg") << file.toStdString();
    EXPECT_EQ(reader.size(), size) << file.toStdString();
  }
}

TEST(AssetsExist, AnimationsAreLoopingGifs) {
  for (const Animation& a : kAnimations) {
    SCOPED_TRACE(a.name);
    QImageReader reader(res(a.name));
    ASSERT_TRUE(reader.canRead());
    EXPECT_EQ(reader.format(), "gif");
    EXPECT_TRUE(reader.supportsAnimation());
    EXPECT_GT(reader.imageCount(), 4);
    EXPECT_EQ(reader.loopCount(), -1) << "loops for ever";
    EXPECT_EQ(reader.size(), QSize(a.w, a.h));
    // It moves: the first frame differs from the one a third of the way in.
    const QImage first = reader.read();
    // After the first read, this loop reads frames 1 to imageCount/3 - 1, so the next read is
    // frame imageCount/3. With 12 frames, later is frame 4.
    for (int i = 1; i < reader.imageCount() / 3; ++i) reader.read();
    const QImage later = reader.read();
    ASSERT_FALSE(later.isNull());
    EXPECT_NE(first.convertToFormat(QImage::Format_ARGB32),
              later.convertToFormat(QImage::Format_ARGB32));
    // Animations shown over other pictures leave their corners clear; the fireworks are a scene.
    const bool scene = std::string(a.name) == "GSalut.gif";
    // Only the top-left pixel of the first frame is checked: it must be fully clear, or fully
    // opaque for the scene.
    EXPECT_EQ(qAlpha(first.pixel(0, 0)), scene ? 255 : 0);
  }
}

TEST(AssetsExist, SoundsArePcm16Wav) {
  for (const char* name : {"WClick.wav", "WGood.wav", "WBad.wav", "WLine.wav"}) {
    SCOPED_TRACE(name);
    QFile f(res(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    // The checks below read the fixed offsets of a plain 44-byte WAV header, so a file must be
    // longer than that.
    ASSERT_GT(b.size(), 44);
    EXPECT_EQ(b.left(4), "RIFF");
    EXPECT_EQ(b.mid(8, 8), "WAVEfmt ");
    // Offset 20 holds the audio format, where 1 means PCM, and offset 34 holds the bits per
    // sample.
    EXPECT_EQ(b[20], 1) << "PCM";
    EXPECT_EQ(b[34], 16) << "16-bit";
    // Bytes 40..43 are the little-endian size of the data chunk, which must directly follow the
    // fmt chunk at offset 36.
    const quint32 dataSize = quint32(quint8(b[40])) | quint32(quint8(b[41])) << 8 |
                             quint32(quint8(b[42])) << 16 | quint32(quint8(b[43])) << 24;
    EXPECT_EQ(b.mid(36, 4), "data");
    // The file must be exactly the header plus the samples, with no trailing chunks.
    EXPECT_EQ(qsizetype(dataSize) + 44, b.size());
    EXPECT_GT(dataSize, 1000u);
    // A new sound cuts the one playing: the click must be over before the next click can come,
    // and no sound holds the game up for long.
    const quint32 rate = quint32(quint8(b[24])) | quint32(quint8(b[25])) << 8;
    // Two bytes per sample with one channel, so 8820 data bytes at 44100 Hz last 0.1 s, which is
    // under the click's 0.12 s limit.
    const double seconds = dataSize / 2.0 / rate;
    EXPECT_LT(seconds, std::string(name) == "WClick.wav" ? 0.12 : 2.0);
  }
}

// The country codes are read from the tests' own highest-index table; nothing here derives them.
TEST(AssetsExist, EveryCountryIndexHasAFlag) {
  // Highest country index per continent digit 1..6; index 0 is the unknown country.
  const std::array<int, 6> highest = {48, 51, 35, 14, 23, 54};
  for (int k = 0; k < 6; ++k) {
    for (int i = 0; i <= highest[k]; ++i) {
      // Codes take the form "continent-index", with the index padded to three digits: k = 0 and i
      // = 5 give "1-005".
      const QString code = QString("%1-%2").arg(k + 1).arg(i, 3, 10, QChar('0'));
      expectPng(brix::assets::FlagName(code) + ".png", 14, 12);
    }
    // The index just past the highest of each continent must have no flag file, so the table
    // cannot fall short of the art.
    EXPECT_FALSE(QFile::exists(res(
        brix::assets::FlagName(QString("%1-%2").arg(k + 1).arg(highest[k] + 1, 3, 10, QChar('0'))) +
        ".png")));
  }
  // A well-formed code maps to "Flag" plus the code. A continent outside 1..6 or an index that is
  // not a number falls back to Flag1-000, the unknown country.
  EXPECT_EQ(brix::assets::FlagName("1-001"), "Flag1-001");
  EXPECT_EQ(brix::assets::FlagName("7-001"), "Flag1-000");
  EXPECT_EQ(brix::assets::FlagName("1-0a1"), "Flag1-000");
  // The country lists show pure red as their background; a flag must not hold it.
  const QImage russia(res("Flag1-001.png"));
  for (int y = 0; y < russia.height(); ++y) {
    for (int x = 0; x < russia.width(); ++x) {
      EXPECT_NE(russia.pixel(x, y), qRgb(255, 0, 0)) << x << "," << y;
    }
  }
}

// Board geometry: piece boxes start at X[c], Y[r] of the 420 x 486 board picture, POLE is drawn
// at (0, 33), so a point's centre inside POLE is (X + 15, Y + 15 - 33).
constexpr int kX[7] = {37, 89, 142, 195, 247, 300, 352};
constexpr int kY[7] = {70, 122, 175, 228, 280, 333, 385};
// Columns and rows are 1-based. Point (1, 1) has its centre at (37 + 15, 70 + 15 - 33) = (52, 52)
// inside POLE.
QPoint centre(int c, int r) {
  return QPoint(kX[c - 1] + 15, kY[r - 1] + 15 - 33);
}

struct BoardLine {
  int number;
  std::array<std::pair<int, int>, 3> points;
};
// The sixteen lines of three points each, numbered as the LineR/LineK files are; a point can sit
// on one horizontal and one vertical line.
const std::vector<BoardLine> kLines = {
    {1, {{{1, 1}, {4, 1}, {7, 1}}}},  {2, {{{2, 2}, {4, 2}, {6, 2}}}},
    {3, {{{3, 3}, {4, 3}, {5, 3}}}},  {4, {{{1, 4}, {2, 4}, {3, 4}}}},
    {5, {{{5, 4}, {6, 4}, {7, 4}}}},  {6, {{{3, 5}, {4, 5}, {5, 5}}}},
    {7, {{{2, 6}, {4, 6}, {6, 6}}}},  {8, {{{1, 7}, {4, 7}, {7, 7}}}},
    {9, {{{1, 1}, {1, 4}, {1, 7}}}},  {10, {{{2, 2}, {2, 4}, {2, 6}}}},
    {11, {{{3, 3}, {3, 4}, {3, 5}}}}, {12, {{{4, 1}, {4, 2}, {4, 3}}}},
    {13, {{{4, 5}, {4, 6}, {4, 7}}}}, {14, {{{5, 3}, {5, 4}, {5, 5}}}},
    {15, {{{6, 2}, {6, 4}, {6, 6}}}}, {16, {{{7, 1}, {7, 4}, {7, 7}}}},
};

// A pixel counts as dark when its average channel is below 130.
bool isDark(QRgb c) {
  return qRed(c) + qGreen(c) + qBlue(c) < 3 * 130;
}

TEST(LineBands, LieOnTheBoardsLinesAndNowhereElse) {
  const QImage pole = QImage(res("POLE.png")).convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(pole.isNull());
  // Every line point is gathered, including duplicates from crossing lines, so that each band can
  // be checked to stay clear of points off its own line.
  std::vector<std::pair<int, int>> allPoints;
  for (const BoardLine& l : kLines) {
    for (const auto& p : l.points) allPoints.push_back(p);
  }
  for (const BoardLine& l : kLines) {
    const QString n = QString("%1").arg(l.number, 2, 10, QChar('0'));
    for (const char* kind : {"LineR", "LineK"}) {
      SCOPED_TRACE(std::string(kind) + n.toStdString());
      const QImage band = QImage(res(kind + n + ".png")).convertToFormat(QImage::Format_ARGB32);
      ASSERT_FALSE(band.isNull());
      for (const auto& [c, r] : l.points) {
        // The band must be fully opaque at the centre of each of its three points.
        EXPECT_EQ(qAlpha(band.pixel(centre(c, r))), 255) << "point " << c << "," << r;
      }
      // Half way between neighbouring points the band covers the board's drawn line.
      for (int i = 0; i < 2; ++i) {
        const QPoint a = centre(l.points[i].first, l.points[i].second);
        const QPoint b = centre(l.points[i + 1].first, l.points[i + 1].second);
        const QPoint mid = (a + b) / 2;
        EXPECT_EQ(qAlpha(band.pixel(mid)), 255);
        EXPECT_TRUE(isDark(pole.pixel(mid)))
            << "the board has no line at " << mid.x() << "," << mid.y();
        // A band is narrow: 12 pixels across the line it is clear.
        const QPoint across = a.y() == b.y() ? QPoint(0, 12) : QPoint(12, 0);
        EXPECT_EQ(qAlpha(band.pixel(mid + across)), 0);
        EXPECT_EQ(qAlpha(band.pixel(mid - across)), 0);
      }
      for (const auto& [c, r] : allPoints) {
        bool onLine = false;
        // The point is on this line only if it matches one of the line's three points exactly.
        for (const auto& p : l.points) onLine = onLine || (p.first == c && p.second == r);
        if (!onLine) {
          EXPECT_EQ(qAlpha(band.pixel(centre(c, r))), 0) << "point " << c << "," << r;
        }
      }
    }
  }
}

TEST(LineBands, RedBandsAreRedEverywhereTheyShow) {
  for (int i = 1; i <= 16; ++i) {
    const QString file = QString("LineR%1.png").arg(i, 2, 10, QChar('0'));
    const QImage band = QImage(res(file)).convertToFormat(QImage::Format_ARGB32);
    int shown = 0, notRed = 0;
    for (int y = 0; y < band.height(); ++y) {
      for (int x = 0; x < band.width(); ++x) {
        const QRgb c = band.pixel(x, y);
        if (qAlpha(c) == 0) continue;
        ++shown;
        // A shown pixel counts as red only if its red channel is strictly greater than both green
        // and blue.
        if (!(qRed(c) > qGreen(c) && qRed(c) > qBlue(c))) ++notRed;
      }
    }
    // More than 1000 shown pixels are required, so that an empty band cannot pass the all-red
    // check.
    EXPECT_GT(shown, 1000) << file.toStdString();
    EXPECT_EQ(notRed, 0) << file.toStdString();
  }
}

TEST(Pieces, PickedUpPiecesDifferFromNormalOnes) {
  for (char c : std::string("ROYGABV")) {
    const QImage normal(res(QString("Chip%1%2.png").arg(c).arg(1)));
    const QImage lifted(res(QString("Chip%1%2.png").arg(c).arg(2)));
    // Chips are 30 x 30, so (15, 15) is the middle, which must be opaque, while the corner must be
    // clear.
    EXPECT_EQ(qAlpha(normal.pixel(15, 15)), 255) << c;
    EXPECT_EQ(qAlpha(normal.pixel(0, 0)), 0) << "corners stay clear: " << c;
    EXPECT_NE(normal, lifted) << c;
  }
}

// The button paints its body rows straight from its colour tables; the body column pictures hold
// those rows. A cap must end in exactly the same colours so that no seam shows.
TEST(ButtonPieces, CapsMeetTheBodyWithoutASeam) {
  // Button heights are 29, 44 and 59, each with a normal set and a lit "L" set of caps and body.
  for (const char* prefix : {"R29", "R44", "R59"}) {
    for (const char* lit : {"", "L"}) {
      SCOPED_TRACE(std::string(prefix) + lit);
      // With prefix "R44" and lit "L", these load R44_TeloL.png, R44_LeftL.png and R44_RightL.png.
      const QImage body(res(QString("%1_Telo%2.png").arg(prefix, lit)));
      const QImage left(res(QString("%1_Left%2.png").arg(prefix, lit)));
      const QImage right(res(QString("%1_Right%2.png").arg(prefix, lit)));
      // Only the left cap's height is checked against the body; the right cap is read with the
      // same row numbers.
      ASSERT_EQ(body.height(), left.height());
      for (int y = 0; y < body.height(); ++y) {
        // The left cap's last column and the right cap's first column must equal the body's column
        // 0, row by row.
        EXPECT_EQ(left.pixel(left.width() - 1, y), body.pixel(0, y)) << "row " << y;
        EXPECT_EQ(right.pixel(0, y), body.pixel(0, y)) << "row " << y;
      }
    }
  }
}

// The body columns hold the button's gradient tables: row 0 is the top tile, rows 1.. the table.
TEST(ButtonPieces, BodyColumnsHoldTheGradientTables) {
  struct Row {
    const char* picture;
    int y;
    QRgb colour;
  };
  const Row rows[] = {
      {"R29_Telo.png", 1, 0x120000},  {"R29_Telo.png", 26, 0xED0000},
      {"R44_Telo.png", 1, 0x0C0000},  {"R44_Telo.png", 41, 0xF30000},
      {"R59_Telo.png", 1, 0x090000},  {"R59_Telo.png", 56, 0xF60000},
      {"R29_TeloL.png", 1, 0xFFC0C0}, {"R29_TeloL.png", 26, 0xFD9090},
      {"R44_TeloL.png", 3, 0x0C0000}, {"R44_TeloL.png", 42, 0xFFC0C0},
      {"R59_TeloL.png", 5, 0xECEBEB}, {"R59_TeloL.png", 57, 0xFFC0C0},
  };
  for (const Row& r : rows) {
    const QImage body(res(r.picture));
    ASSERT_FALSE(body.isNull()) << r.picture;
    // The table holds RGB only, so full alpha is ORed in before comparing with the stored pixel.
    EXPECT_EQ(body.pixel(0, r.y), 0xFF000000u | r.colour) << r.picture << " row " << r.y;
    // Each checked row must be the same colour in the body's first and last columns.
    EXPECT_EQ(body.pixel(body.width() - 1, r.y), body.pixel(0, r.y)) << r.picture;
  }
}

TEST(Fonts, ShippedFontsLoadAndCoverRussian) {
  struct Font {
    const char* file;
    const char* family;
  };
  for (const Font& f : {Font{"Pangolin-Regular.ttf", brix::assets::kComicFamily},
                        Font{"LiberationSans-Regular.ttf", brix::assets::kArialFamily},
                        Font{"LiberationSans-Bold.ttf", brix::assets::kArialFamily},
                        Font{"DejaVuSans.ttf", brix::assets::kPlainFamily},
                        Font{"DejaVuSans-Bold.ttf", brix::assets::kPlainFamily}}) {
    SCOPED_TRACE(f.file);
    const QString path = res(QString("fonts/") + f.file);
    // addApplicationFont returns -1 when the file cannot be loaded as a font.
    const int id = QFontDatabase::addApplicationFont(path);
    ASSERT_GE(id, 0);
    // The registered family must be the name that the asset header's family constant gives,
    // because code asks for fonts by that name.
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(f.family));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The same bytes are loaded as a raw font at pixel size 20 to ask about glyph coverage
    // directly, without any fallback font.
    const QRawFont raw(file.readAll(), 20);
    ASSERT_TRUE(raw.isValid());
    // The sample covers Latin, Cyrillic capitals and lower case, including ё/Ё, й/Й, щ and Ъ, plus
    // № and punctuation.
    for (QChar ch : QString::fromUtf8("AzБРИКСАНАёЁйЙщЪ№!?")) {
      EXPECT_TRUE(raw.supportsCharacter(ch)) << QString(ch).toStdString();
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Without a display the tests use the offscreen platform, but a platform chosen in the
  // environment is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A QGuiApplication must exist before fonts can be registered or images decoded.
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
