#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/picturebox.h"
#include "shell/ui/splash.h"

namespace brix {
namespace {

const QColor kSilver(0xC0, 0xC0, 0xC0);

TEST(SplashTitle, LayoutByLengthAndCapitals) {
  struct Case {
    const char* title;
    int start, spacing, height;
    std::vector<int> letterX;
  };
  const Case cases[] = {
      // "I" third: start 5 further right, the fourth letter 12 closer.
      {"BRIX", 327, 36, 60, {327, 365, 403, 429}},
      {"BRAX", 322, 36, 60, {322, 360, 398, 436}},
      // The Russian product name: 8 letters, spacing 40, height 50.
      {"БРИКСАНА", 237, 40, 50, {237, 279, 321, 363, 405, 447, 489, 531}},
      // "M" adds 15 to later letters and moves the start 5 left.
      {"MAMA", 312, 36, 60, {312, 365, 403, 456}},
      // Cyrillic "Ш" adds 8 and moves the start 5 left.
      {"ШАХ", 339, 36, 60, {339, 385, 423}},
      // "M" fourth and "I" sixth: the start moves back and forth, later letters by +15 and -12.
      {"CHAMPIONS", 228, 38, 46, {228, 268, 308, 348, 403, 443, 471}},
  };
  for (const Case& c : cases) {
    const QString title = QString::fromUtf8(c.title);
    SCOPED_TRACE(c.title);
    const SplashTitleLayout l = LayoutSplashTitle(title);
    EXPECT_EQ(l.start, c.start);
    EXPECT_EQ(l.spacing, c.spacing);
    EXPECT_EQ(l.fontHeight, c.height);
    for (size_t k = 0; k < c.letterX.size(); ++k) EXPECT_EQ(l.letterX(int(k)), c.letterX[k]) << k;
  }
}

TEST(SplashTitle, OtherLengthsStillLayOut) {
  EXPECT_EQ(LayoutSplashTitle("ABCDEFGHIJKLMNOPQRS").letters, 14);
  const SplashTitleLayout l = LayoutSplashTitle("ABCDEFGHIJKL");
  EXPECT_GT(l.spacing, 0);
  EXPECT_GT(l.fontHeight, 0);
  EXPECT_GT(l.start, 0);
  EXPECT_EQ(LayoutSplashTitle("").letters, 0);
}

TEST(SplashPath, PicturesCircleClockwiseAndComeBack) {
  EXPECT_EQ(NextSplashPlace({134, 118}), QPoint(135, 118));  // along the top to the right
  EXPECT_EQ(NextSplashPlace({609, 118}), QPoint(609, 119));  // top-right corner turns down
  EXPECT_EQ(NextSplashPlace({609, 268}), QPoint(609, 269));
  EXPECT_EQ(NextSplashPlace({609, 373}), QPoint(608, 373));  // bottom-right turns left
  EXPECT_EQ(NextSplashPlace({134, 373}), QPoint(134, 372));  // bottom-left turns up
  EXPECT_EQ(NextSplashPlace({134, 119}), QPoint(134, 118));
  // Every starting place lies on the path and returns after one lap of 2 * (475 + 255) steps.
  for (QPoint start : kSplashStartPlaces) {
    QPoint p = start;
    for (int i = 0; i < 1460; ++i) {
      p = NextSplashPlace(p);
      ASSERT_TRUE(p.x() == 134 || p.x() == 609 || p.y() == 118 || p.y() == 373);
    }
    EXPECT_EQ(p, start);
  }
}

std::array<QImage, 7> SolidPictures(QColor c) {
  std::array<QImage, 7> pics;
  for (QImage& p : pics) {
    p = QImage(60, 60, QImage::Format_ARGB32);
    p.fill(c);
  }
  return pics;
}

TEST(Splash, SetUpPaintsPanelsOnBlackAndStepsAnimate) {
  PictureBox surface;
  SplashState state;
  const SplashTexts texts{"BRIX", "2 May, 2020", "The Brix team", "V 1.4"};
  const auto pictures = SolidPictures(Qt::magenta);
  DrawSplash(0, state, texts, pictures, surface, {800, 550});
  EXPECT_EQ(surface.geometry(), QRect(0, 0, 800, 550));
  Canvas& c = surface.canvas();
  EXPECT_EQ(c.pixel(5, 5), QColor(Qt::black));
  EXPECT_EQ(c.pixel(150, 150), kSilver) << "the ring between the panels";
  EXPECT_EQ(c.pixel(120, 105), QColor(Qt::white)) << "outer panel's raised bevel";
  EXPECT_EQ(c.pixel(205, 190), QColor(Qt::black)) << "inner panel's sunken field";
  // The logo is drawn twice at the same height.
  EXPECT_EQ(c.pixel(230 + 32, 265 + 32), c.pixel(510 + 32, 265 + 32));
  EXPECT_EQ(state.places, kSplashStartPlaces);
  EXPECT_EQ(state.ticks, 0);
  EXPECT_EQ(state.colourSlots[13], QColor(0x800000));
  EXPECT_EQ(state.colourSlots[12], QColor(0x4080FF));

  DrawSplash(1, state, texts, pictures, surface, {800, 550});
  for (QPoint p : kSplashStartPlaces) {
    EXPECT_EQ(c.pixel(p.x(), p.y()), QColor(Qt::magenta)) << p.x() << "," << p.y();
  }
  EXPECT_EQ(state.places[0], QPoint(135, 118));
  for (int i = 0; i < 9; ++i) DrawSplash(1, state, texts, pictures, surface, {800, 550});
  // Ten steps moved picture 0 ten pixels; where it started is silver again, with no trail.
  EXPECT_EQ(c.pixel(134, 150), kSilver);
  EXPECT_EQ(c.pixel(142, 150), kSilver);
  EXPECT_EQ(c.pixel(143, 150), QColor(Qt::magenta));
}

TEST(Splash, LetterColoursStepEveryTenthTick) {
  QImage img(800, 550, QImage::Format_ARGB32_Premultiplied);
  Canvas c(&img);
  SplashState state;
  SplashSetUp(c, state, {"BRIX", "d", "a", "v"});
  const auto before = state.colourSlots;
  const auto pictures = SolidPictures(Qt::magenta);
  for (int i = 0; i < 10; ++i) SplashStep(c, state, "BRIX", pictures);
  EXPECT_EQ(state.colourSlots, before) << "no rotation in the first ten steps";
  SplashStep(c, state, "BRIX", pictures);  // the eleventh sees the counter at 10
  for (int i = 0; i < 13; ++i) EXPECT_EQ(state.colourSlots[i], before[i + 1]) << i;
  EXPECT_EQ(state.colourSlots[13], before[0]);
  EXPECT_EQ(state.ticks, 1);
}

TEST(Splash, TitleLooksTheSameAfterManyStepsAsAfterOne) {
  // Letters are drawn over and over; their smoothed edges must not build up, and a letter must
  // not clip its neighbour.
  const auto pictures = SolidPictures(Qt::magenta);
  const QString title = QString::fromUtf8("БРИКСАНА");
  const QRect band(200, 190, 400, 60);
  QImage many(800, 550, QImage::Format_ARGB32_Premultiplied);
  Canvas cm(&many);
  SplashState a;
  SplashSetUp(cm, a, {title, "d", "a", "v"});
  for (int i = 0; i < 25; ++i) SplashStep(cm, a, title, pictures);

  QImage once(800, 550, QImage::Format_ARGB32_Premultiplied);
  Canvas co(&once);
  SplashState b;
  SplashSetUp(co, b, {title, "d", "a", "v"});
  b.colourSlots = a.colourSlots;  // the same colours as the 26th step of the first
  b.ticks = a.ticks;
  SplashStep(co, b, title, pictures);
  SplashStep(cm, a, title, pictures);
  EXPECT_EQ(many.copy(band), once.copy(band));

  // Every letter shows whole: drawn alone on the set-up surface, each looks the same.
  for (int k = 0; k < 8; ++k) {
    QImage alone = b.setUp.copy();
    Canvas ca(&alone);
    ca.setBrushStyle(Canvas::Style::Clear);
    ca.setFont(CellHeightFont("Arial", 50, true));
    ca.setFontColor(b.colourSlots[13 - k]);
    const SplashTitleLayout l = LayoutSplashTitle(title);
    ca.textOut(l.letterX(k), kSplashTitleY, title.mid(k, 1));
    const QRect core(l.letterX(k) + 2, kSplashTitleY, ca.textWidth(title.mid(k, 1)) - 4, 50);
    EXPECT_EQ(once.copy(core), alone.copy(core)) << k;
  }
}

}  // namespace
}  // namespace brix
