/*
 * Checks the colour rules behind the button art: RecolourRgb for each scheme and light factor, and
 * RecolourPicture and RecolourTableColour built on it. It also checks the mapping of colour
 * numbers to schemes, the body gradient tables, the choice of picture pieces by height, and the
 * body put together from tiles and gradient. Expected values are worked out by hand from the
 * rules, with halves rounded to even.
 */
#include <gtest/gtest.h>

#include "shell/ui/buttonart.h"

namespace brix {
namespace {

struct RecolourCase {
  const char* name;
  QRgb in;
  TColorSB scheme;
  int light;
  QRgb out;
};

TEST(Recolour, ChannelRulesLighteningAndRoundingHalvesToEven) {
  // 0xB31020 has red 0xB3, green 0x10 and blue 0x20, so each result shows where every channel
  // went. Orange on (200, 10, 25): blue 17.5 gives 18, and green is 18 + round(0.4 × 182 = 72.8) =
  // 91. Lightening moves each channel toward 255 by the light percentage: at 50, 179 + 38 = 217
  // and 0 + 127.5 gives 128; orange at 10 turns 200 into 205.5, rounded to 206.
  const RecolourCase cases[] = {
      {"red unchanged", 0xB31020, TColorSB::DRed, 0, 0xB31020},
      {"green swaps red and green", 0xB31020, TColorSB::DGreen, 0, 0x10B320},
      {"blue is (blue, red, red)", 0xB31020, TColorSB::DBlue, 0, 0x20B3B3},
      {"navy swaps red and blue", 0xB31020, TColorSB::DNavy, 0, 0x2010B3},
      {"yellow: green takes red", 0xB31020, TColorSB::DYellow, 0, 0xB3B320},
      {"violet: blue takes red", 0xB31020, TColorSB::DViolet, 0, 0xB310B3},
      // Orange: blue := round(0.7 blue), then green := blue + round(0.4 |red - blue|).
      {"orange, 17.5 rounds up to 18", qRgb(200, 10, 25), TColorSB::DOrang, 0, qRgb(200, 91, 18)},
      {"orange, 10.5 rounds down to 10", qRgb(200, 10, 15), TColorSB::DOrang, 0, qRgb(200, 86, 10)},
      {"orange on pure red", qRgb(255, 0, 0), TColorSB::DOrang, 0, qRgb(255, 102, 0)},
      {"orange leaves non-reddish pixels", qRgb(100, 150, 20), TColorSB::DOrang, 0,
       qRgb(100, 150, 20)},
      {"orange needs red strictly above blue", qRgb(100, 20, 100), TColorSB::DOrang, 0,
       qRgb(100, 20, 100)},
      {"lighten 50: 127.5 rounds to 128", qRgb(179, 0, 0), TColorSB::DRed, 50, qRgb(217, 128, 128)},
      {"lighten after the scheme", qRgb(200, 10, 25), TColorSB::DOrang, 10, qRgb(206, 107, 42)},
      {"lighten 100 is white", qRgb(12, 34, 56), TColorSB::DNavy, 100, qRgb(255, 255, 255)},
      {"lighten past 100 stays white", qRgb(12, 34, 56), TColorSB::DRed, 180, qRgb(255, 255, 255)},
  };
  for (const RecolourCase& c : cases) {
    // Case colours are written as 24-bit values, so both sides are made opaque before comparing.
    const QRgb in = 0xFF000000 | c.in, want = 0xFF000000 | c.out;
    EXPECT_EQ(QColor(RecolourRgb(in, c.scheme, c.light)), QColor(want)) << c.name;
  }
}

TEST(Recolour, AlphaIsKeptAndRedPicturesAreLeftAlone) {
  // Alpha passes through unchanged even with a scheme and a light factor.
  EXPECT_EQ(qAlpha(RecolourRgb(qRgba(179, 0, 0, 77), TColorSB::DGreen, 20)), 77);
  QImage pic(2, 1, QImage::Format_ARGB32);
  pic.setPixel(0, 0, qRgba(200, 0, 0, 255));
  pic.setPixel(1, 0, qRgba(200, 0, 0, 40));
  const QImage same = RecolourPicture(pic, TColorSB::DRed, 0);
  EXPECT_EQ(same, pic);
  const QImage green = RecolourPicture(pic, TColorSB::DGreen, 0);
  EXPECT_EQ(green.pixel(0, 0), qRgba(0, 200, 0, 255));
  // Straight colour, not premultiplied: a faint edge keeps its full hue.
  EXPECT_EQ(green.pixel(1, 0), qRgba(0, 200, 0, 40));
  // Red at light 0 returns the table colour unchanged, as a bare 24-bit value.
  EXPECT_EQ(RecolourTableColour(0x880909, TColorSB::DRed, 0), 0x880909u);
}

TEST(Recolour, ColourNumbersTintLikeTheButtonSchemes) {
  const TColorSB want[] = {TColorSB::DRed,  TColorSB::DOrang, TColorSB::DYellow, TColorSB::DGreen,
                           TColorSB::DBlue, TColorSB::DNavy,  TColorSB::DViolet};
  // Numbers 1 to 7 follow the listed order; 0, outside that range, gives red.
  for (int n = 1; n <= 7; ++n) EXPECT_EQ(SchemeForColourNumber(n), want[n - 1]) << n;
  EXPECT_EQ(SchemeForColourNumber(0), TColorSB::DRed);
}

TEST(ButtonGradients, OneColourPerBodyRowWithTheDocumentedEnds) {
  struct Case {
    THeightSB size;
    bool lit;
    size_t rows;
    QRgb first, last;
  };
  // For each size the lit table has one row more than the plain one, and it starts and ends at
  // 0xFFC0C0.
  const Case cases[] = {
      {THeightSB::D30, false, 26, 0x120000, 0xED0000},
      {THeightSB::D45, false, 41, 0x0C0000, 0xF30000},
      {THeightSB::D60, false, 56, 0x090000, 0xF60000},
      {THeightSB::D30, true, 27, 0xFFC0C0, 0xFFC0C0},
      {THeightSB::D45, true, 42, 0xFFC0C0, 0xFFC0C0},
      {THeightSB::D60, true, 57, 0xFFC0C0, 0xFFC0C0},
  };
  for (const Case& c : cases) {
    const auto g = ButtonGradient(c.size, c.lit);
    ASSERT_EQ(g.size(), c.rows) << int(c.size) << c.lit;
    EXPECT_EQ(g.front(), c.first);
    EXPECT_EQ(g.back(), c.last);
  }
  // Spot checks inside the tables.
  EXPECT_EQ(ButtonGradient(THeightSB::D60, false)[3], 0xE6EEEEu);
  EXPECT_EQ(ButtonGradient(THeightSB::D30, true)[1], 0xC29090u);
  EXPECT_EQ(ButtonGradient(THeightSB::D45, true)[40], 0xFE9090u);
}

TEST(ButtonPieces, ChosenByHeightRangeAndLitState) {
  struct Case {
    int height;
    bool lit;
    const char *left, *right, *top, *bottom, *body;
    int cap, cls;
  };
  // Heights up to 30 use the R29 pieces with 16-pixel caps, 31 to 45 R44 with 26, and 46 upward
  // R59 with 34. The unlit top tile is always R29_Telo1, and lit buttons use R29_TeloL1 for both
  // tiles. SizeClass is 1, 2 or 3 only at exactly 30, 45 or 60, and 0 otherwise.
  const Case cases[] = {
      {30, false, "R29_Left", "R29_Right", "R29_Telo1", "R29_Telo2", "R29_Telo", 16, 1},
      {30, true, "R29_LeftL", "R29_RightL", "R29_TeloL1", "R29_TeloL1", "R29_TeloL", 16, 1},
      {25, false, "R29_Left", "R29_Right", "R29_Telo1", "R29_Telo2", "R29_Telo", 16, 0},
      {31, false, "R44_Left", "R44_Right", "R29_Telo1", "R44_Telo2", "R44_Telo", 26, 0},
      {45, false, "R44_Left", "R44_Right", "R29_Telo1", "R44_Telo2", "R44_Telo", 26, 2},
      {45, true, "R44_LeftL", "R44_RightL", "R29_TeloL1", "R29_TeloL1", "R44_TeloL", 26, 2},
      {46, false, "R59_Left", "R59_Right", "R29_Telo1", "R59_Telo2", "R59_Telo", 34, 0},
      {60, false, "R59_Left", "R59_Right", "R29_Telo1", "R59_Telo2", "R59_Telo", 34, 3},
      {80, true, "R59_LeftL", "R59_RightL", "R29_TeloL1", "R29_TeloL1", "R59_TeloL", 34, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "height " << c.height << (c.lit ? " lit" : ""));
    const ButtonPieces p = PiecesForHeight(c.height, c.lit);
    EXPECT_EQ(p.left, c.left);
    EXPECT_EQ(p.right, c.right);
    EXPECT_EQ(p.topTile, c.top);
    EXPECT_EQ(p.bottomTile, c.bottom);
    EXPECT_EQ(p.body, c.body);
    EXPECT_EQ(p.capWidth, c.cap);
    EXPECT_EQ(SizeClass(c.height), c.cls);
  }
}

TEST(ButtonPieces, SynthesisedBodyStacksTilesAndGradient) {
  const QImage body = SynthesiseBody(THeightSB::D30, false);
  // The D30 body is 29 rows high; rows 1 to 26 carry the gradient, leaving row 0 and the last two
  // rows to the tiles.
  ASSERT_EQ(body.size(), QSize(2, 29));
  for (int y = 1; y <= 26; ++y) {
    EXPECT_EQ(body.pixel(1, y), 0xFF000000 | ButtonGradient(THeightSB::D30, false)[y - 1]) << y;
  }
  const QImage lit = SynthesiseBody(THeightSB::D60, true);
  ASSERT_EQ(lit.size(), QSize(2, 59));
  // The lit D60 body is 59 rows high, and its row 57 is 0xFFC0C0.
  EXPECT_EQ(lit.pixel(0, 57), 0xFF000000 | 0xFFC0C0u);
}

}  // namespace
}  // namespace brix
