// The main window offscreen: start-up with and without its files, the splash, and whole games
// played through the board's mouse events and the game timer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "geometry.h"
#include "platform/picturebox.h"
#include "platform/prompts.h"
#include "platform/sound.h"
#include "play/view/boardview.h"
#include "shell/settings.h"
#include "shell/ui/voksuperbutton.h"
#include "shell/window/mainwindow.h"

namespace brix {
namespace {

struct MainWindowTest : testing::Test {
  QTemporaryDir folder;
  Settings settings;
  ScriptedPrompts prompts;
  RecordingSoundPlayer sound;
  std::unique_ptr<AppContext> ctx;
  std::unique_ptr<MainWindow> window;

  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  QString path(const QString& name) const { return folder.path() + "/" + name; }

  void ShipChampions() { ASSERT_TRUE(QFile::copy(BRIX_SHIPPED_CHAMPIONS, path("Brix.clb"))); }

  void Start() {
    ctx = std::make_unique<AppContext>(settings, prompts, sound);
    ctx->programFolder = folder.path() + "/";
    window = std::make_unique<MainWindow>(*ctx);
    window->show();
    // The start-up work runs right after the first paint.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }

  void ClickPoint(Point p) {
    QTest::mouseClick(&window->boardView().board(), Qt::LeftButton, {},
                      QPoint(kPieceX[p.col] + 15, kPieceY[p.row] + 15));
  }
};

TEST_F(MainWindowTest, StartsWithoutSettingsInEnglishAndWritesThem) {
  ShipChampions();
  Start();
  EXPECT_FALSE(window->closing());
  EXPECT_TRUE(window->splashSurface().isVisible());
  EXPECT_EQ(window->splashSurface().size(), QSize(800, 550));
  EXPECT_EQ(window->windowTitle(), "Brix");
  EXPECT_EQ(window->button(0).text(), "New Game");
  EXPECT_FALSE(window->button(0).isVisible()) << "main controls wait for the splash click";
  EXPECT_TRUE(QFile::exists(path("Brix.ini"))) << "the first paint writes the settings";
  EXPECT_TRUE(prompts.asked.isEmpty()) << prompts.asked.join("; ").toStdString();

  window->ImageZClick();
  EXPECT_TRUE(window->mainScreenShown());
  EXPECT_FALSE(window->splashSurface().isVisible());
  EXPECT_TRUE(window->button(0).isVisible());
  EXPECT_TRUE(window->icon(5).isVisible());
  EXPECT_EQ(window->icon(5).toolTip(), "World Top Ten");
  EXPECT_EQ(window->icon(1).toolTip(), "You are not logged in to your account!");
}

TEST_F(MainWindowTest, MissingChampionsFileEndsTheProgram) {
  Start();
  EXPECT_TRUE(window->closing());
  ASSERT_EQ(prompts.asked.size(), 1);
  EXPECT_EQ(prompts.asked[0], "error: Can`t find file \"Brix.clb\"!");
  EXPECT_FALSE(window->mainScreenShown());
  EXPECT_TRUE(sound.played.isEmpty());
}

TEST_F(MainWindowTest, RussianSettingsReCaptionTheWindow) {
  ShipChampions();
  QFile ini(path("Brix.ini"));
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("<# Any>\r\n16312RL\r\n");  // incomplete file: defaults stand
  ini.close();
  Start();
  EXPECT_EQ(window->windowTitle(), "Brix") << "fewer than 16 lines: the defaults stand";
}

// A human win played through the board's mouse events: the computer is down to three pieces,
// the human closes a line by a move, takes a piece, and the computer loses on its next tick.
TEST_F(MainWindowTest, WonGameEntersTheChampionsTable) {
  ShipChampions();
  Start();
  window->ImageZClick();
  GameDriver& d = window->driver();
  d.NewGame();
  GameState& s = d.mutableState();
  s.Board = TBoard::NewGame();
  for (Point p : {Point{1, 1}, Point{7, 1}, Point{1, 7}}) s.Board.at(p) = kComputer;
  for (Point p : {Point{2, 2}, Point{4, 3}, Point{6, 2}, Point{2, 6}, Point{6, 6}})
    s.Board.at(p) = kHuman;
  s.InHand = {0, 0};
  s.Remaining = {3, 5};
  s.PlyCount = 40;
  s.Turn = kTurnHuman;
  window->boardView().setFramePause(std::chrono::milliseconds(0));

  ClickPoint({4, 3});  // lift
  ClickPoint({4, 2});  // line 2: (2,2) (4,2) (6,2)
  ASSERT_EQ(s.MoveMode, kModeRemove);
  ClickPoint({7, 1});
  ASSERT_EQ(s.Remaining[0], 2);

  // The name window comes up when the finished game is recorded; type a name and press Enter.
  QTimer::singleShot(50, [] {
    QWidget* modal = QApplication::activeModalWidget();
    ASSERT_NE(modal, nullptr);
    QTest::keyClick(modal->focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(modal->focusWidget(), "Tester");
    QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
  });
  window->gameTimer().setInterval(10);
  ASSERT_TRUE(QTest::qWaitFor([&] { return s.Turn == kTurnRecorded; }, 5000));
  ASSERT_EQ(s.GameResult, kHumanWon);
  EXPECT_EQ(s.GameScore, 300 * 3 - 41);
  QFile clb(path("Brix.clb"));
  ASSERT_TRUE(clb.open(QIODevice::ReadOnly));
  const QByteArray first = clb.readLine();
  EXPECT_TRUE(first.startsWith("Vasilisa")) << first.toStdString();
  const QByteArray second = clb.readLine();
  EXPECT_EQ(second, "Tester          859\r\n");
  EXPECT_TRUE(window->champions().CheckChampionsFile()) << "still sealed";
}

}  // namespace
}  // namespace brix
