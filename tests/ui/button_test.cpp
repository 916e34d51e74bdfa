/*
 * Drives TVokSuperButton through its setters and synthetic Qt events, then checks pixels of
 * renderFace, which paints the face into an image without needing a screen. Body rows are compared
 * with Table, the recoloured ButtonGradient entry for the same size, lit state and scheme, which
 * ties the widget to the tables checked in the recolour tests. Hover and mouse input go through
 * QApplication::sendEvent, which delivers synchronously, so the state has changed by the next
 * renderFace; only the focus test needs a shown, active window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>

#include "platform/fonts.h"
#include "shell/ui/voksuperbutton.h"

namespace brix {
namespace {

// Rows count from 1 because the gradient starts on face row 1, so row 1 is table entry 0.
QColor Table(THeightSB size, bool lit, int row, TColorSB scheme, int light = 0) {
  return QColor::fromRgb(RecolourTableColour(ButtonGradient(size, lit)[row - 1], scheme, light));
}

// Sending Enter and Leave straight to the button toggles the mouse-in state that mouseInPos
// reports, without moving the real cursor.
void Hover(TVokSuperButton& b, bool in) {
  if (in) {
    QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&b, &e);
  } else {
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(&b, &e);
  }
}

// A left-button event at (20, 20); the held-buttons mask contains the left button for press and
// double-click and is empty for release, as Qt reports after a release.
void Mouse(TVokSuperButton& b, QEvent::Type type) {
  const QPointF pos(20, 20);
  QMouseEvent e(type, pos, b.mapToGlobal(pos), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&b, &e);
}

// The button is a child of window, which deletes it, and is 180 x 45, the 45 class, unless a test
// resizes it.
class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(400, 200);
    button = new TVokSuperButton(&window);
    button->setGeometry(10, 10, 180, 45);
  }
  QWidget window;
  TVokSuperButton* button = nullptr;
};

TEST_F(ButtonTest, DefaultsAndHeightClasses) {
  TVokSuperButton b;
  EXPECT_EQ(b.size(), QSize(100, 30));
  EXPECT_EQ(b.colorSB(), TColorSB::DRed);
  EXPECT_EQ(b.kLightSB(), 0);
  EXPECT_TRUE(b.kontur());
  EXPECT_FALSE(b.lightRect());
  EXPECT_FALSE(b.lightFont());
  EXPECT_FALSE(b.grayDis());
  EXPECT_EQ(b.colorMouse(), QColor(Qt::black));
  EXPECT_EQ(b.margin(), -1);
  b.setHeightSB(THeightSB::D60);
  EXPECT_EQ(b.height(), 60);
  b.setHeightSB(THeightSB::D45);
  EXPECT_EQ(b.height(), 45);
  // A light factor above 100 is clamped to 100.
  b.setKLightSB(250);
  EXPECT_EQ(b.kLightSB(), 100);
}

TEST_F(ButtonTest, BodyRowsFollowTheGradientOfTheSizeAndScheme) {
  struct Case {
    const char* name;
    int height;
    THeightSB size;
    TColorSB scheme;
    int light;
  };
  const Case cases[] = {
      {"30 red", 30, THeightSB::D30, TColorSB::DRed, 0},
      {"45 navy", 45, THeightSB::D45, TColorSB::DNavy, 0},
      {"45 blue", 45, THeightSB::D45, TColorSB::DBlue, 0},
      {"45 yellow", 45, THeightSB::D45, TColorSB::DYellow, 0},
      {"60 green lightened", 60, THeightSB::D60, TColorSB::DGreen, 30},
      {"60 orange", 60, THeightSB::D60, TColorSB::DOrang, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    button->resize(180, c.height);
    button->setColorSB(c.scheme);
    button->setKLightSB(c.light);
    const QImage face = button->renderFace();
    // D30 has 26 body rows, D45 41 and D60 56, so this walks every body row at column 90, well
    // away from both caps.
    const int rows = int(ButtonGradient(c.size, false).size());
    for (int y = 1; y <= rows; ++y) {
      ASSERT_EQ(face.pixelColor(90, y), Table(c.size, false, y, c.scheme, c.light)) << "row " << y;
    }
  }
}

TEST_F(ButtonTest, SchemesGiveTheirNamedFaceColours) {
  button->resize(180, 45);
  const int row = 30;  // in the pure-red part of the gradient
  struct Case {
    TColorSB scheme;
    const char* looks;
    std::function<bool(QColor)> ok;
  };
  // For pure red (r, 0, 0) the scheme rules give navy (0, 0, r), blue (0, r, r) and yellow (r, r,
  // 0); each predicate checks that pattern without fixing r.
  const Case cases[] = {
      {TColorSB::DNavy, "blue", [](QColor c) { return c.blue() > 150 && !c.red() && !c.green(); }},
      {TColorSB::DBlue, "cyan-like",
       [](QColor c) { return c.green() > 150 && c.green() == c.blue() && !c.red(); }},
      {TColorSB::DYellow, "yellow",
       [](QColor c) { return c.red() > 150 && c.red() == c.green() && !c.blue(); }},
  };
  for (const Case& c : cases) {
    button->setColorSB(c.scheme);
    const QColor got = button->renderFace().pixelColor(90, row);
    EXPECT_TRUE(c.ok(got)) << c.looks << " " << got.name().toStdString();
  }
}

TEST_F(ButtonTest, LitUnderTheMouseUsesLitTableAndMovesTheBottomTileDown) {
  button->resize(180, 45);
  button->setLightRect(true);
  const QImage normal = button->renderFace();
  Hover(*button, true);
  EXPECT_TRUE(button->mouseInPos());
  const QImage lit = button->renderFace();
  // The lit D45 table has 42 rows, one more than the plain one, so the lit gradient reaches row 42
  // as well.
  for (int y = 1; y <= 42; ++y) {
    ASSERT_EQ(lit.pixelColor(90, y), Table(THeightSB::D45, true, y, TColorSB::DRed)) << y;
  }
  // Normal: bottom tile on rows 42-43 (H - 3); lit: gradient to row 42, tile on row 43.
  EXPECT_NE(normal.pixelColor(90, 42), Table(THeightSB::D45, true, 42, TColorSB::DRed));
  // 0xFFC0C0 is the last entry of the lit D45 table.
  EXPECT_EQ(lit.pixelColor(90, 42), QColor(0xFF, 0xC0, 0xC0));
  Hover(*button, false);
  EXPECT_EQ(button->renderFace(), normal);

  // Without LightRect the mouse changes nothing in the face.
  button->setLightRect(false);
  Hover(*button, true);
  EXPECT_EQ(button->renderFace(), normal);
}

TEST_F(ButtonTest, LightFontTakesTheMouseColourOnlyUnderTheMouse) {
  button->resize(180, 45);
  button->setText("WWW");
  QFont f = CellHeightFont("Comic Sans MS", 24);
  // Antialiasing is off so every glyph pixel has exactly the font colour, which makes counting
  // pixels of one colour reliable.
  f.setStyleStrategy(QFont::NoAntialias);
  button->setFont(f);
  button->setFontColor(Qt::yellow);
  button->setColorMouse(QColor(0x00, 0xFF, 0x00));
  button->setLightFont(true);
  const auto count = [](const QImage& img, QColor c) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == c;
    return n;
  };
  QImage face = button->renderFace();
  EXPECT_GT(count(face, Qt::yellow), 20);
  EXPECT_EQ(count(face, QColor(0, 255, 0)), 0);
  Hover(*button, true);
  face = button->renderFace();
  EXPECT_GT(count(face, QColor(0, 255, 0)), 20);
  EXPECT_EQ(count(face, Qt::yellow), 0);
}

TEST_F(ButtonTest, PressedFaceMovesOnePixelDownRight) {
  button->resize(180, 45);
  const QImage up = button->renderFace();
  button->setDown(true);
  const QImage down = button->renderFace();
  // A pressed face is the up face moved by (1, 1): each probe reappears one pixel down and right.
  for (const QPoint p : {QPoint(5, 5), QPoint(90, 1), QPoint(90, 20), QPoint(170, 40)}) {
    EXPECT_EQ(down.pixelColor(p + QPoint(1, 1)), up.pixelColor(p)) << p.x() << "," << p.y();
  }
  EXPECT_EQ(down.pixelColor(90, 0).alpha(), 0) << "the top row is uncovered while pressed";
}

TEST_F(ButtonTest, FocusContourWithoutLitPicturesOffsetWhilePressed) {
  button->resize(180, 45);
  // Focus only takes hold in a shown, active window; processEvents delivers the focus events
  // before hasFocus is checked.
  window.show();
  window.activateWindow();
  button->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(button->hasFocus());
  const QColor contour(0xFF, 0xC8, 0xC8);
  // Class 2 (45 high): rounded rectangle (20, 6)-(160, 39).
  QImage face = button->renderFace();
  EXPECT_EQ(face.pixelColor(90, 6), contour);
  EXPECT_EQ(face.pixelColor(20, 22), contour);
  button->setDown(true);
  face = button->renderFace();
  // While pressed, the contour moves one pixel down and right with the rest of the face.
  EXPECT_EQ(face.pixelColor(90, 7), contour);
  EXPECT_EQ(face.pixelColor(21, 22), contour);
  button->setDown(false);
  button->setKontur(false);
  EXPECT_NE(button->renderFace().pixelColor(90, 6), contour);
  button->setKontur(true);
  button->setColorSB(TColorSB::DGreen);
  // Green gets 0xC8C8FF rather than the red-green swap of the red contour, so contour colours are
  // set per scheme and not recoloured.
  EXPECT_EQ(button->renderFace().pixelColor(90, 6), QColor(0xC8, 0xC8, 0xFF));
  // With LightRect the focus lights the pictures instead of drawing a contour.
  button->setLightRect(true);
  face = button->renderFace();
  EXPECT_EQ(face.pixelColor(90, 1), Table(THeightSB::D45, true, 1, TColorSB::DGreen));
}

TEST_F(ButtonTest, DisabledCaptionIsSilverOnlyWithGrayDis) {
  button->resize(180, 45);
  button->setText("WWW");
  QFont f = CellHeightFont("Comic Sans MS", 24);
  f.setStyleStrategy(QFont::NoAntialias);
  button->setFont(f);
  button->setFontColor(Qt::black);
  button->setEnabled(false);
  const QColor silver(0xC0, 0xC0, 0xC0);
  const auto has = [](const QImage& img, QColor c) {
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (img.pixelColor(x, y) == c) return true;
    return false;
  };
  // Disabling alone keeps the black caption; only grayDis swaps it for silver.
  EXPECT_FALSE(has(button->renderFace(), silver));
  EXPECT_TRUE(has(button->renderFace(), Qt::black));
  button->setGrayDis(true);
  EXPECT_TRUE(has(button->renderFace(), silver));
  EXPECT_FALSE(has(button->renderFace(), Qt::black));
}

TEST_F(ButtonTest, OtherHeightsStretchOneBodyBetweenScaledCaps) {
  button->resize(180, 40);  // range 31-45, no tiles
  const QImage face = button->renderFace();
  // Caps scaled to round(26 * 40 / 45) = 23 pixels; the body between them is opaque.
  EXPECT_EQ(face.pixelColor(90, 20).alpha(), 255);
  EXPECT_EQ(face.pixelColor(179, 20).alpha(), 0) << "the last column stays free";
  EXPECT_EQ(face.pixelColor(90, 39).alpha(), 0) << "the last row stays free";
}

TEST_F(ButtonTest, GlyphSitsBesideTheCaption) {
  button->resize(180, 45);
  QImage glyph(16, 16, QImage::Format_ARGB32);
  glyph.fill(Qt::cyan);
  button->setGlyph(glyph);
  button->setLayout(TVokSuperButton::GlyphLayout::Left);
  QImage face = button->renderFace();
  // Class 2: x = 18, y = round((45 - 1 - 16) / 2) = 14.
  EXPECT_EQ(face.pixelColor(18, 14), QColor(Qt::cyan));
  EXPECT_NE(face.pixelColor(17, 14), QColor(Qt::cyan));
  // (33, 29) is 18 + 15 and 14 + 15, the glyph's last pixel, so the 16 x 16 glyph is drawn
  // unscaled.
  EXPECT_EQ(face.pixelColor(33, 29), QColor(Qt::cyan));
  button->setLayout(TVokSuperButton::GlyphLayout::Right);
  face = button->renderFace();
  // Right layout mirrors the left margin: 180 - 16 - 18 = 146.
  EXPECT_EQ(face.pixelColor(180 - 16 - 18, 14), QColor(Qt::cyan));
  button->setLayout(TVokSuperButton::GlyphLayout::Top);
  face = button->renderFace();
  EXPECT_NE(face.pixelColor(18, 14), QColor(Qt::cyan)) << "glyph-top is not drawn";
}

TEST_F(ButtonTest, DoubleClickActsAsTwoPresses) {
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
  Mouse(*button, QEvent::MouseButtonPress);
  Mouse(*button, QEvent::MouseButtonRelease);
  // The double-click event counts as a second press, so with its release it emits a second clicked
  // signal.
  Mouse(*button, QEvent::MouseButtonDblClick);
  Mouse(*button, QEvent::MouseButtonRelease);
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, OnDrawButtonSeesRectAndState) {
  button->resize(180, 45);
  QRect seen;
  TVokSuperButton::DrawState state;
  int calls = 0;
  // The callback gets the button, the whole face rect and the draw state; one renderFace calls it
  // once.
  button->setOnDrawButton([&](TVokSuperButton* b, const QRect& r, TVokSuperButton::DrawState s) {
    EXPECT_EQ(b, button);
    seen = r;
    state = s;
    ++calls;
  });
  button->setDown(true);
  button->renderFace();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, QRect(0, 0, 180, 45));
  EXPECT_TRUE(state.selected);
  EXPECT_FALSE(state.disabled);
}

TEST_F(ButtonTest, DenseScreensRenderAtTwiceTheResolution) {
  button->resize(180, 45);
  // At ratio 2 the image has twice the pixels in each direction and carries the ratio, so logical
  // (90, 30) is physical (180, 60) and shows gradient row 30.
  const QImage face = button->renderFace(2.0);
  EXPECT_EQ(face.size(), QSize(360, 90));
  EXPECT_EQ(face.devicePixelRatio(), 2.0);
  EXPECT_EQ(face.pixelColor(180, 60), Table(THeightSB::D45, false, 30, TColorSB::DRed));
}

}  // namespace
}  // namespace brix
