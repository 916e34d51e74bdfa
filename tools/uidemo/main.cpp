// brix-uidemo [--page buttons|splash-en|splash-ru] [--grab FILE] [--quit-after MS]
//
// Shows one demo page of the drawing layer in a fixed 800 x 550 window: the owner-drawn button in
// every height, colour scheme and state with captions in both languages, or the splash. --grab
// saves the window's own rendering and quits; --quit-after closes the window after a while (for
// screenshots of the real display).
#include <QApplication>
#include <QCommandLineParser>
#include <QEnterEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/picturebox.h"
#include "shell/texttable.h"
#include "shell/ui/drawing.h"
#include "shell/ui/media.h"
#include "shell/ui/splash.h"
#include "shell/ui/voksuperbutton.h"

namespace brix {
namespace {

// An 800 x 550 window that paints the BGB picture; the demo's buttons and picture boxes are its
// children and draw on top of it.
class Page : public QWidget {
 public:
  Page() {
    setFixedSize(800, 550);
    LoadJpegResource("BGB", background_);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(QPoint(0, 0), background_);
  }

 public:
  QImage background_;
};

// A synthetic enter event at (5, 5) puts the button into its lit state without a real mouse over
// it.
void ForceHover(TVokSuperButton* b) {
  QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(b, &e);
}

// Gives a button the main window's look: yellow caption, lime mouse colour, lit font and frame,
// and no keyboard focus. The parent widget owns the returned button.
TVokSuperButton* MakeButton(QWidget* parent, QRect geometry, const QString& caption,
                            TColorSB scheme, int fontCell) {
  auto* b = new TVokSuperButton(parent);
  b->setGeometry(geometry);
  b->setText(caption);
  b->setColorSB(scheme);
  b->setFont(CellHeightFont("Comic Sans MS", fontCell));
  b->setFontColor(Qt::yellow);
  b->setColorMouse(QColor(0x00, 0xFF, 0x00));
  b->setLightFont(true);
  b->setLightRect(true);
  b->setCursor(Qt::PointingHandCursor);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

void BuildButtonsPage(Page* page) {
  const TColorSB schemes[] = {TColorSB::DRed,   TColorSB::DOrang, TColorSB::DYellow,
                              TColorSB::DGreen, TColorSB::DBlue,  TColorSB::DNavy,
                              TColorSB::DViolet};
  // Indexed like schemes, so column n gets scheme n and the caption naming it.
  const TextRow names[] = {kRed, kOrang, kYellow, kGreen, kAqua, kBlue, kViolet};
  // Headings are drawn on a picture box over the background, as windows do.
  auto* labels = new PictureBox(page);
  labels->place(0, 0, 800, 550);
  // The picture box covers the whole page, so it lets mouse events through to the widgets beneath
  // it.
  labels->setAttribute(Qt::WA_TransparentForMouseEvents);
  Canvas& c = labels->canvas();
  c.setFont(CellHeightFont("Comic Sans MS", 18, true));
  // A clear brush keeps headings from painting a box over the background.
  c.setBrushStyle(Canvas::Style::Clear);
  const int heights[] = {30, 45, 60, 40};
  // Paired with heights: rows span 30 to 60, 70 to 115, 122 to 182 and 190 to 230, leaving room
  // for the states heading at 236.
  const int rowsY[] = {30, 70, 122, 190};
  for (int col = 0; col < 7; ++col) {
    // Columns are 113 apart and 108 wide, leaving 5-pixel gaps; the seventh starts at 684 and ends
    // at 792.
    const int x = 6 + col * 113;
    // Even columns get English captions and odd ones Russian, so both scripts are shown in every
    // height.
    const LanguageIndex lang = col % 2 == 0 ? kEnglish : kRussian;
    for (int r = 0; r < 4; ++r) {
      // Font cell by height: 30 gets 17, 40 and 45 get 21, and 60 gets 24.
      MakeButton(page, QRect(x, rowsY[r], 108, heights[r]), Text(names[col], lang), schemes[col],
                 heights[r] <= 30   ? 17
                 : heights[r] <= 45 ? 21
                                    : 24);
    }
  }
  CaptionText("30, 45, 60 and 40 pixels high, seven schemes", 400, 4, c, "center");
  // States, 45 high, red, with the main window's yellow caption and lime mouse colour.
  CaptionText(QString::fromUtf8("States: normal, lit, pressed, disabled, focused, lightened"), 400,
              236, c, "center");
  struct State {
    const char* what;
    TextRow caption;
    LanguageIndex lang;
  };
  const State states[] = {{"normal", kNewGame, kEnglish},  {"lit", kChampions, kRussian},
                          {"pressed", kOptions, kEnglish}, {"disabled", kAbout, kRussian},
                          {"focused", kExit, kEnglish},    {"light", kHelp, kRussian}};
  for (int i = 0; i < 6; ++i) {
    auto* b = MakeButton(page, QRect(6 + i * 132, 264, 126, 45),
                         Text(states[i].caption, states[i].lang), TColorSB::DRed, 24);
    // Index 0 gets no change and shows the normal state.
    switch (i) {
      case 1:
        ForceHover(b);
        break;
      case 2:
        b->setDown(true);
        break;
      case 3:
        b->setEnabled(false);
        b->setGrayDis(true);
        break;
      case 4:
        // This is the only button allowed focus; StrongFocus lets setFocus take effect, and the
        // lit frame is turned off so the focus display can be seen.
        b->setLightRect(false);
        b->setFocusPolicy(Qt::StrongFocus);
        b->setFocus();
        break;
      case 5:
        b->setKLightSB(40);
        break;
    }
  }
  // The main window's five buttons in Russian, 180 x 45 as there.
  const TextRow menu[] = {kNewGame, kChampions, kOptions, kAbout, kExit};
  for (int i = 0; i < 5; ++i) {
    // Five 152-wide buttons 158 apart; the last ends at 790.
    MakeButton(page, QRect(6 + i * 158, 330, 152, 45), Text(menu[i], kRussian), TColorSB::DRed, 24);
  }
  // Texts of both languages in the panel styles.
  QImage ramka = LoadPngResource("Ramka2");
  // Four frames 196 apart. The values i * 7 - 3 give -3, 4, 11 and 18, showing a negative number
  // and widths of one or two characters.
  for (int i = 0; i < 4; ++i) {
    const int px = 10 + i * 196, py = 392;
    c.draw(px, py, ramka);
    c.setFont(CellHeightFont("Comic Sans MS", 27, true));
    const TextRow left[] = {kPosition, kForecast, kMoves, kScore};
    const LanguageIndex lang = i % 2 ? kRussian : kEnglish;
    CaptionText(Text(left[i], lang), px + 25, py + 32, c, "left");
    CaptionText(QString::number(i * 7 - 3), px + 155, py + 32, c, "right");
  }
  c.setFont(CellHeightFont("Comic Sans MS", 24, true));
  // The English congratulation goes over the span 0 to 400 and the Russian over 400 to 800, both
  // at 496, each in a different colour.
  ShadowText(Text(kCongratulations, kEnglish), 0, 400, 'c', QColor(0xFF, 0x00, 0x00), c, 496);
  ShadowText(Text(kCongratulations, kRussian), 400, 800, 'c', QColor(0x00, 0xFF, 0x00), c, 496);
  c.setFont(CellHeightFont("Arial", 16));
  ShadowText(Text(kThanksFragments, kRussian), 0, 800, 'c', QColor(0xFF, 0xFF, 0x00), c, 524);
}

// Holds the splash's state between timer ticks. It is created on the heap because the timer's
// lambda keeps using it after BuildSplashPage returns.
struct SplashPage {
  SplashState state;
  SplashTexts texts;
  std::array<QImage, 7> pictures;
  PictureBox* surface = nullptr;
};

// A call with 0 starts the splash. Each later call with 1 advances it one step, so the window
// first appears steps frames in, and the timer then keeps it moving.
void BuildSplashPage(Page* page, LanguageIndex lang, int steps) {
  auto* s = new SplashPage;
  s->texts = {Text(kBrixUpper, lang), ReleaseDate(lang), AuthorCredit(lang), kVersionText};
  for (int j = 0; j < 7; ++j) s->pictures[j] = LoadPngResource(QString("Splash%1").arg(j));
  s->surface = new PictureBox(page);
  DrawSplash(0, s->state, s->texts, s->pictures, *s->surface, page->size());
  for (int i = 0; i < steps; ++i) {
    DrawSplash(1, s->state, s->texts, s->pictures, *s->surface, page->size());
  }
  auto* timer = new QTimer(page);
  QObject::connect(timer, &QTimer::timeout, page, [s] {
    // The literal size matches the page, which setFixedSize keeps at 800 x 550.
    DrawSplash(1, s->state, s->texts, s->pictures, *s->surface, {800, 550});
  });
  // Advances the splash every 10 ms.
  timer->start(10);
}

}  // namespace
}  // namespace brix

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Brix");
  brix::Fonts::registerEmbedded();
  QCommandLineParser cli;
  cli.addHelpOption();
  cli.addOption({"page", "buttons, splash-en or splash-ru", "name", "buttons"});
  cli.addOption({"grab", "save the window's rendering to FILE and quit", "file"});
  cli.addOption({"quit-after", "close after MS milliseconds", "ms"});
  cli.process(app);

  brix::Page page;
  page.setWindowTitle("Brix drawing layer");
  // Any value other than the two splash names shows the buttons page.
  const QString which = cli.value("page");
  if (which == "splash-en") {
    brix::BuildSplashPage(&page, brix::kEnglish, 150);
  } else if (which == "splash-ru") {
    brix::BuildSplashPage(&page, brix::kRussian, 150);
  } else {
    brix::BuildButtonsPage(&page);
  }
  page.show();
  if (cli.isSet("grab")) {
    // Processing pending events lets the window lay out and paint before grab renders it; grab
    // draws the widget itself, not the screen.
    QApplication::processEvents();
    const bool ok = page.grab().save(cli.value("grab"));
    return ok ? 0 : 1;
  }
  if (cli.isSet("quit-after"))
    QTimer::singleShot(cli.value("quit-after").toInt(), &app, &QApplication::quit);
  return app.exec();
}
