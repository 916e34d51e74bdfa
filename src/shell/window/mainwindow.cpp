#include "shell/window/mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRandomGenerator>

#include "platform/fonts.h"
#include "platform/gifplayer.h"
#include "platform/httpclient.h"
#include "platform/picturebox.h"
#include "platform/prompts.h"
#include "platform/resources.h"
#include "platform/shell.h"
#include "play/view/boardview.h"
#include "shell/aboutdialog.h"
#include "shell/championsdialog.h"
#include "shell/namedialog.h"
#include "shell/notice.h"
#include "shell/optionsdialog.h"
#include "shell/settings.h"
#include "shell/ui/media.h"
#include "shell/ui/voksuperbutton.h"

namespace brix {

namespace {

constexpr int kClientWidth = 800;
constexpr int kClientHeight = 550;

// The help page lives at two addresses; each click picks one.
constexpr const char* kHelpAddresses[] = {"https://brix.example.org/help/",
                                          "https://brix.example.net/help/"};

struct IconPlace {
  int left;
  const char* picture;  // drawn at creation; ImageAc is drawn by DrawAccountIcon
};
// ImageAn, ImageAc, ImageGP, ImageHp, ImageSt, ImageWT.
constexpr IconPlace kIcons[6] = {{5, "Android"},  {58, nullptr},   {111, "GPlay48"},
                                 {634, "Help48"}, {687, "Stat48"}, {740, "Earth48"}};
constexpr int kIconTop = 10;

struct ButtonPlace {
  int left, top;
  TextRow caption;
};
constexpr ButtonPlace kButtons[5] = {{5, 300, kNewGame},
                                     {4, 370, kChampions},
                                     {5, 440, kOptions},
                                     {616, 300, kAbout},
                                     {615, 440, kExit}};

}  // namespace

MainWindow::MainWindow(AppContext& ctx, QWidget* parent)
    : QWidget(parent), ctx_(ctx), champions_(ctx, [this] { closeProgram(); }) {
  setFixedSize(kClientWidth, kClientHeight);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFont(CellHeightFont("MS Sans Serif", 13));

  // Controls, in the places of the window's design.
  BoardView::Context vc;
  vc.background = &ctx_.background;
  vc.settings = &ctx_.settings.play;
  vc.language = [this] { return lang(); };
  vc.prompts = &ctx_.prompts;
  vc.hideAnimation = [this] { gif_->stop(), gif_->hide(); };
  vc.playSound = [this](const QString& name) { ctx_.playSound(name); };
  view_ = std::make_unique<BoardView>(this, vc);
  driver_ = std::make_unique<GameDriver>(*view_, ctx_.settings.play, static_cast<GameHooks*>(this));
  view_->setState(&driver_->state());
  connect(&view_->board(), &PictureBox::mouseReleased, this,
          [this](Qt::MouseButton, QPoint p) { driver_->MouseUp(p.x(), p.y()); });
  connect(&view_->board(), &PictureBox::mouseMoved, this,
          [this](QPoint p) { driver_->MouseMove(p.x(), p.y()); });
  view_->board().setMouseTracking(true);

  caption_ = new PictureBox(this);
  caption_->place(200, 2, 400, 60);
  gif_ = new GifPlayer(this);
  gif_->move(225, 120);
  gif_->resize(350, 350);
  gif_->hide();
  for (int i = 0; i < 6; ++i) {
    icons_[i] = new PictureBox(this);
    icons_[i]->place(kIcons[i].left, kIconTop, 48, 48);
    icons_[i]->setCursor(Qt::PointingHandCursor);
  }
  // The help and statistics icons keep the pictures they were made with.
  for (int i : {3, 4}) {
    BackgroundSlice(icons_[i]->canvas(), ctx_.background, WindowKind::Main, icons_[i]->pos());
    icons_[i]->canvas().draw(0, 0, Resources::picture(kIcons[i].picture));
  }
  const std::array<void (MainWindow::*)(), 6> iconClicks = {
      &MainWindow::ImageAnClick, &MainWindow::ImageAcClick, &MainWindow::ImageGPClick,
      &MainWindow::ImageHpClick, &MainWindow::ImageStClick, &MainWindow::ImageWTClick};
  for (int i = 0; i < 6; ++i) connect(icons_[i], &PictureBox::clicked, this, iconClicks[i]);

  const std::array<void (MainWindow::*)(), 5> buttonClicks = {
      &MainWindow::Button1Click, &MainWindow::Button2Click, &MainWindow::Button3Click,
      &MainWindow::Button4Click, &MainWindow::Button6Click};
  for (int i = 0; i < 5; ++i) {
    auto* b = new TVokSuperButton(this);
    b->setGeometry(kButtons[i].left, kButtons[i].top, 180, 45);
    b->setCursor(Qt::PointingHandCursor);
    b->setFontColor(Qt::yellow);
    b->setColorSB(TColorSB::DRed);
    b->setColorMouse(QColor(0x00, 0xFF, 0x00));
    b->setLightFont(true);
    b->setLightRect(true);
    b->setGrayDis(false);
    b->setHeightSB(THeightSB::D45);
    b->setKLightSB(0);
    b->setKontur(true);
    b->setFocusPolicy(Qt::TabFocus);
    connect(b, &QPushButton::clicked, this, buttonClicks[i]);
    buttons_[i] = b;
  }

  // The splash surface; its first paint stretches it over the whole window.
  imageZ_ = new PictureBox(this);
  imageZ_->place(616, 33, 36, 31);
  connect(imageZ_, &PictureBox::clicked, this, &MainWindow::ImageZClick);
  for (int i = 0; i < 7; ++i) splashPictures_[i] = Resources::picture(QString("Splash%1").arg(i));

  timer3_.setInterval(10);
  connect(&timer3_, &QTimer::timeout, this, &MainWindow::Timer3Timer);
  timer1_.setInterval(1000);
  connect(&timer1_, &QTimer::timeout, this, [this] { driver_->TimerTick(); });

  ctx_.mainWindow = this;
  ctx_.redrawBoard = [this] { view_->DrawBoard(); };
  ctx_.refreshPanels = [this] { driver_->RefreshPanels(); };
  ctx_.gameOnBoard = [this] { return !gif_->isVisible(); };
  ctx_.applyLanguage = [this] { ApplyLanguage(); };

  FormCreate();
  // The small windows that live for the whole run, in the order the program makes them.
  about_ = new AboutDialog(ctx_);
  name_ = new NameDialog(ctx_);
  options_ = new OptionsDialog(ctx_);
  championsDialog_ = new ChampionsDialog(ctx_);
  for (QDialog* d : std::initializer_list<QDialog*>{about_, name_, options_, championsDialog_}) {
    d->setParent(this, d->windowFlags());
  }
  timer1_.start();
}

MainWindow::~MainWindow() {
  timer1_.stop();
  timer3_.stop();
  ctx_.mainWindow = nullptr;
  ctx_.redrawBoard = nullptr;
  ctx_.refreshPanels = nullptr;
  ctx_.gameOnBoard = nullptr;
  ctx_.applyLanguage = nullptr;
}

LanguageIndex MainWindow::lang() const {
  return ctx_.settings.Language;
}

void MainWindow::FormCreate() {
  // 1.
  LoadJpegResource("BGB", ctx_.background);
  // 2.
  closing_ = false;
  mainScreenShown_ = false;
  ShowMainControls(false);
  firstPaintPending_ = true;
  ctx_.panelColour = QColor(0xFF, 0xC8, 0xB4);
  // 3. The program folder is the context's (the executable's folder unless told otherwise).
  // 5. The caption in the language of this moment; the first paint sets it again.
  setWindowTitle(text(kBrix));
  // 6.
  ctx_.settings.ReadSettings(ctx_.programFolder);
  // 7.
  for (TVokSuperButton* b : buttons_) b->setFont(CellHeightFont("Comic Sans MS", 24));
}

void MainWindow::paintEvent(QPaintEvent*) {
  if (firstPaintPending_) {
    firstPaintPending_ = false;
    // The start-up work opens message boxes; it runs right after this paint, not inside it.
    QMetaObject::invokeMethod(this, &MainWindow::FirstPaint, Qt::QueuedConnection);
  }
  if (mainScreenShown_ && !closing_) {
    QPainter p(this);
    p.drawImage(0, 0, ctx_.background);
  }
}

void MainWindow::FirstPaint() {
  // 2.-3. The splash.
  splashTexts_ = {text(kBrixUpper), ReleaseDate(lang()), AuthorCredit(lang()), "V 1.4"};
  DrawSplash(0, splash_, splashTexts_, splashPictures_, *imageZ_, size());
  imageZ_->show();
  imageZ_->raise();
  timer3_.start();
  // 4.
  if (!champions_.CheckChampionsFile()) return;
  // 5.
  ApplyLanguage();
  // 7. Without the developer's label the settings are written at once (the start report to the
  // statistics server joins here with the on-line part).
  if (champions_.DeveloperLabel != kDeveloperLabel) ctx_.settings.WriteSettings(ctx_.programFolder);
  // 8. Until the club exists the member is signed out.
  clubState_ = kSignedOut;
}

void MainWindow::Timer3Timer() {
  if (!imageZ_->isVisible()) {
    timer3_.stop();
    return;
  }
  DrawSplash(1, splash_, splashTexts_, splashPictures_, *imageZ_, size());
}

void MainWindow::ImageZClick() {
  if (mainScreenShown_) return;
  imageZ_->hide();
  timer3_.stop();
  ShowMainControls(true);
  PlaceImageButtons();
  if (gif_->load("GBrix")) {
    gif_->show();
    gif_->start();
  }
  driver_->RefreshPanels();
  mainScreenShown_ = true;
  update();
}

void MainWindow::ShowMainControls(bool visible) {
  view_->board().setVisible(visible);
  for (TVokSuperButton* b : buttons_) b->setVisible(visible);
  for (PictureBox* i : icons_) i->setVisible(visible);
  for (int i = 0; i < 4; ++i) view_->panel(i).setVisible(visible);
  if (visible) caption_->show();
}

void MainWindow::PlaceImageButtons() {
  for (int i : {0, 2, 5}) {
    BackgroundSlice(icons_[i]->canvas(), ctx_.background, WindowKind::Main, icons_[i]->pos());
    icons_[i]->canvas().draw(0, 0, Resources::picture(kIcons[i].picture));
  }
  icons_[0]->setToolTip("DownLoad " + text(kBrix) + ".apk");
  DrawAccountIcon(clubState_);
  icons_[2]->setToolTip(text(kBrix) + text(kOn) + "Google Play!");
  icons_[3]->setToolTip(text(kHelp));
  icons_[4]->setToolTip(text(kStatistics));
  icons_[5]->setToolTip("World Top Ten");
}

void MainWindow::DrawAccountIcon(int state) {
  PictureBox* ac = icons_[1];
  BackgroundSlice(ac->canvas(), ctx_.background, WindowKind::Main, ac->pos());
  ac->canvas().draw(0, 0, Resources::picture("Account48"));
  ac->show();
  static const char* kLamps[] = {"LampR24", "LampY24", "LampG24"};
  static const TextRow kHints[] = {kNotLoggedIn, kGameNotRated, kRatedGameOn};
  if (state < 1 || state > 3) return;
  ac->canvas().draw(24, 0, Resources::picture(kLamps[state - 1]));
  ac->setToolTip(text(kHints[state - 1]));
}

void MainWindow::ApplyLanguage() {
  // 1.-2., 6.-7. The options dialog's flag, caption, labels and lists.
  if (options_) options_->applyLanguage();
  // 3.
  caption_->clear();
  caption_->canvas().draw(-caption_->x(), -caption_->y(), ctx_.background);
  caption_->canvas().draw(0, 0, Resources::picture(CaptionPictureName(lang())));
  // 4.
  QApplication::setApplicationDisplayName(QString());
  QApplication::setApplicationName(text(kBrix));
  setWindowTitle(text(kBrix));
  // 5.
  for (int i = 0; i < 5; ++i) buttons_[i]->setText(text(kButtons[i].caption));
}

void MainWindow::Button1Click() {
  ctx_.playSound("WClick");
  driver_->NewGameClicked();
}

void MainWindow::Button2Click() {
  ctx_.playSound("WClick");
  championsDialog_->showModal();
}

void MainWindow::Button3Click() {
  ctx_.playSound("WClick");
  options_->showModal();
}

void MainWindow::Button4Click() {
  ctx_.playSound("WClick");
  about_->showModal();
}

void MainWindow::Button6Click() {
  ctx_.playSound("WClick");
  close();
}

void MainWindow::ImageGPClick() {
  // The store links come from the server directory (read by the on-line part); without a link
  // the icon answers with its notice and no sound.
  if (storeLink_.isEmpty()) {
    ShowNotice(ctx_, text(kGooglePlayUnavailable), "", "");
    return;
  }
  ctx_.playSound("WClick");
  Shell::openAddress(storeLink_);
}

void MainWindow::ImageAnClick() {
  // 1.
  if (apkLink_.isEmpty()) {
    ShowNotice(ctx_, text(kApkUnavailable), "", "");
    return;
  }
  // 2.
  ctx_.playSound("WClick");
  // 3.-4. The file name after the link's last "/", the filter from its last ".".
  QString fileName = "Brix.apk";
  const int slash = apkLink_.lastIndexOf('/');
  if (slash >= 0) fileName = apkLink_.mid(slash + 1);
  const int dot = apkLink_.lastIndexOf('.');
  const QString filter = "*." + (dot >= 0 ? apkLink_.mid(dot + 1) : QString());
  // 5. The download blocks the window; its outcome is not reported.
  const std::optional<QString> target =
      ctx_.prompts.saveFile(text(kBrix), ctx_.programFolder + fileName, "(" + filter + ")");
  if (!target) return;
  HttpClient http;
  http.download(apkLink_.toStdString(), target->toStdString());
}

void MainWindow::ImageWTClick() {
  ctx_.playSound("WClick");
  // The World Top Ten window opens here once the server discovery has found the tournament.
  if (!ctx_.settings.TopTenOpen) ShowNotice(ctx_, text(kTopTenUnavailable), "", "");
}

void MainWindow::ImageStClick() {
  // The world statistics window attaches here with the on-line part.
  ctx_.playSound("WClick");
}

void MainWindow::ImageHpClick() {
  ctx_.playSound("WClick");
  Shell::openAddress(kHelpAddresses[QRandomGenerator::global()->bounded(2)]);
}

void MainWindow::ImageAcClick() {
  // The account window attaches here with the club.
  ctx_.playSound("WClick");
  DrawAccountIcon(clubState_);
}

void MainWindow::closeProgram() {
  closing_ = true;
  close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // FormCloseQuery: never refused.
  closing_ = true;
  gif_->stop();
  gif_->hide();
  timer1_.stop();
  timer3_.stop();
  // FormClose.
  ctx_.settings.WriteSettings(ctx_.programFolder);
  event->accept();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  QWidget::keyPressEvent(event);
}

void MainWindow::RecordFinishedGame() {
  // 3. The champions table, for a positive score that reaches place 10.
  RecordChampion(champions_, driver_->state().GameScore, [this] { return AskWinnerName(*name_); });
  // (The statistics report, the club's rating and the World Top Ten join this sequence with the
  // on-line parts.)
}

}  // namespace brix
