// The main window: start-up, the splash, the five menu buttons, the six icons of the top row, the
// board and its panels, and the two timers (splash animation, game). It is the composition root of
// the offline game: it wires the game driver to the board view, the settings, the champions table
// and the small windows.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>

#include "game_driver.h"
#include "shell/appcontext.h"
#include "shell/champions.h"
#include "shell/texttable.h"
#include "shell/ui/splash.h"

namespace brix {

class BoardView;
class GifPlayer;
class PictureBox;
class TVokSuperButton;
class OptionsDialog;
class AboutDialog;
class NameDialog;
class ChampionsDialog;

// Club states shown by the account icon's lamp.
inline constexpr int kSignedOut = 1;
inline constexpr int kSignedIn = 2;
inline constexpr int kRatedPlay = 3;

class MainWindow : public QWidget, private GameHooks {
  Q_OBJECT
 public:
  explicit MainWindow(AppContext& ctx, QWidget* parent = nullptr);
  ~MainWindow() override;

  // For tests and tools that drive the window.
  GameDriver& driver() { return *driver_; }
  BoardView& boardView() { return *view_; }
  Champions& champions() { return champions_; }
  bool mainScreenShown() const { return mainScreenShown_; }
  bool closing() const { return closing_; }
  PictureBox& splashSurface() { return *imageZ_; }
  TVokSuperButton& button(int i) {
    return *buttons_[i];
  }                                               // New Game, Champions, Options, About, Exit
  PictureBox& icon(int i) { return *icons_[i]; }  // An, Ac, GP, Hp, St, WT
  QTimer& gameTimer() { return timer1_; }
  int clubState() const { return clubState_; }

  // ShowMainControls: the board, buttons, icons and panels; the caption picture only appears.
  void ShowMainControls(bool visible);
  void PlaceImageButtons();
  void DrawAccountIcon(int state);
  // Re-captions this window, the application title and the options dialog.
  void ApplyLanguage();
  // The click on the splash.
  void ImageZClick();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FormCreate();
  void FirstPaint();
  void Timer3Timer();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button6Click();
  void ImageGPClick();
  void ImageWTClick();
  void ImageAnClick();
  void ImageStClick();
  void ImageHpClick();
  void ImageAcClick();

  // GameHooks: the local end of a finished game.
  void RecordFinishedGame() override;

  LanguageIndex lang() const;
  QString text(TextRow row) const { return Text(row, lang()); }
  void closeProgram();

  AppContext& ctx_;
  Champions champions_;
  std::unique_ptr<BoardView> view_;
  std::unique_ptr<GameDriver> driver_;
  // The small windows that live for the whole run.
  AboutDialog* about_ = nullptr;
  NameDialog* name_ = nullptr;
  OptionsDialog* options_ = nullptr;
  ChampionsDialog* championsDialog_ = nullptr;
  // Store links of the mobile edition, from the server directory (empty until it is read).
  QString storeLink_, apkLink_;

  PictureBox* imageZ_ = nullptr;
  PictureBox* caption_ = nullptr;
  GifPlayer* gif_ = nullptr;
  std::array<PictureBox*, 6> icons_{};
  std::array<TVokSuperButton*, 5> buttons_{};
  QTimer timer1_, timer3_;
  SplashState splash_;
  SplashTexts splashTexts_;
  std::array<QImage, 7> splashPictures_;

  bool firstPaintPending_ = true;
  bool mainScreenShown_ = false;
  bool closing_ = false;
  int clubState_ = kSignedOut;
};

}  // namespace brix
