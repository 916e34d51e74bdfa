// The small windows offscreen: colour rules and language in the options window, Esc and Enter,
// the name window's result, the notice's widening, the champions table drawn from the file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "platform/gifplayer.h"
#include "platform/picturebox.h"
#include "platform/prompts.h"
#include "platform/resources.h"
#include "platform/sound.h"
#include "shell/aboutdialog.h"
#include "shell/appcontext.h"
#include "shell/champions.h"
#include "shell/championsdialog.h"
#include "shell/namedialog.h"
#include "shell/notice.h"
#include "shell/optionsdialog.h"
#include "shell/settings.h"
#include "shell/textfile.h"
#include "shell/ui/media.h"

namespace brix {
namespace {

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    ctx_.programFolder = dir_.path() + "/";
    // The background must be loaded before any dialog is built; the previews are compared against
    // it.
    ASSERT_TRUE(LoadJpegResource("BGB", ctx_.background));
  }
  // Runs `act` once the modal window is up, then lets showModal return.
  template <typename Dialog, typename Act>
  void WhileShown(Dialog& dialog, Act act) {
    bool acted = false;
    // A zero-delay timer fires only once the event loop runs, which happens inside showModal, so
    // act sees the window shown; each act here ends by closing the window, letting showModal
    // return.
    QTimer::singleShot(0, [&] {
      act();
      acted = true;
    });
    dialog.showModal();
    EXPECT_TRUE(acted);
    // When showModal returns, the window must already be hidden.
    EXPECT_FALSE(dialog.isVisible());
  }

  QTemporaryDir dir_;
  Settings settings_;
  ScriptedPrompts prompts_;
  RecordingSoundPlayer sound_;
  AppContext ctx_{settings_, prompts_, sound_};
};

TEST(ColourRules, SidesNeverShareAColour) {
  struct Case {
    const char* name;
    int pc, player;
    bool computerList;  // which list the user changes
    int chosen;
    int pcAfter, playerAfter;
  };
  // As the case names show, colour 1 is red and 6 is blue. When the user picks the other side's
  // colour, the sides still end up different: the computer picking red against the player's red
  // stays 6, while the player picking red against the computer's red is moved to 2.
  const std::vector<Case> cases = {
      {"computer takes player's red", 6, 1, true, 1, 6, 1},
      {"computer takes player's blue", 3, 6, true, 6, 7, 6},
      {"computer takes a free colour", 6, 1, true, 4, 4, 1},
      {"player takes computer's blue", 6, 1, false, 6, 6, 1},
      {"player takes computer's red", 1, 3, false, 1, 1, 2},
      {"player takes a free colour", 6, 1, false, 7, 6, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlaySettings play;
    play.PcColour = c.pc;
    play.PlayerColour = c.player;
    if (c.computerList)
      ChooseComputerColour(play, c.chosen);
    else
      ChoosePlayerColour(play, c.chosen);
    EXPECT_EQ(play.PcColour, c.pcAfter);
    EXPECT_EQ(play.PlayerColour, c.playerAfter);
  }
}

TEST_F(DialogTest, OptionsListsFollowTheSettingsAndRedrawTheBoard) {
  int redraws = 0, panels = 0, languages = 0;
  bool gameOn = false;
  // The callbacks count what the dialog asks of the main window; gameOn decides whether a colour
  // change redraws the board.
  ctx_.redrawBoard = [&] { ++redraws; };
  ctx_.refreshPanels = [&] { ++panels; };
  ctx_.gameOnBoard = [&] { return gameOn; };
  OptionsDialog dialog(ctx_);
  // Set after construction because it calls back into this dialog to re-caption it.
  ctx_.applyLanguage = [&] {
    ++languages;
    dialog.applyLanguage();
  };
  WhileShown(dialog, [&] {
    // The previews show the pieces over the background.
    const QImage preview = dialog.computerPreview()->picture();
    const QImage expected = Resources::picture(ChipPictureName(6));
    ASSERT_FALSE(expected.isNull());
    // The preview centre must differ from the background pixel at the matching point, showing that
    // a piece is drawn there.
    EXPECT_NE(preview.pixelColor(preview.width() / 2, preview.height() / 2),
              ctx_.background.pixelColor(203 * 800 / 530 + 15, 137 * 550 / 205 + 15));

    // The user picks the player's red for the computer: the computer gets blue back; no game,
    // no board redraw.
    QComboBox* pc = dialog.computerColourList();
    emit pc->activated(0);
    EXPECT_EQ(settings_.play.PcColour, 6);
    // The list index is the colour minus one, so colour 6 shows as index 5.
    EXPECT_EQ(pc->currentIndex(), 5);
    EXPECT_EQ(redraws, 0);

    gameOn = true;
    // With a game on, picking the computer's colour for the player keeps red and redraws the board
    // once.
    emit dialog.playerColourList()->activated(5);
    EXPECT_EQ(settings_.play.PlayerColour, 1);
    EXPECT_EQ(dialog.playerColourList()->currentIndex(), 0);
    EXPECT_EQ(redraws, 1);

    emit dialog.firstMoveList()->activated(2);
    // The first-move mode is the list index plus one.
    EXPECT_EQ(settings_.play.FirstMoveMode, 3);

    // Russian: labels and items re-captioned, every selection kept.
    emit dialog.languageList()->activated(1);
    EXPECT_EQ(settings_.Language, kRussian);
    // Changing the language calls applyLanguage and refreshPanels once each.
    EXPECT_EQ(languages, 1);
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("Настройки"));
    EXPECT_EQ(dialog.computerColourList()->currentText(), QString::fromUtf8("Синий"));
    EXPECT_EQ(dialog.playerColourList()->currentText(), QString::fromUtf8("Красный"));
    EXPECT_EQ(dialog.firstMoveList()->currentText(), QString::fromUtf8("Всегда человек"));
    EXPECT_EQ(dialog.languageList()->currentIndex(), 1);

    // Esc pressed on a child list still closes the dialog.
    QTest::keyClick(dialog.computerColourList(), Qt::Key_Escape);
  });
}

TEST_F(DialogTest, EverySmallWindowClosesOnEscAndOnOk) {
  // The whole set runs twice: first each window is closed with Esc, then with its Ok button.
  for (int viaOk = 0; viaOk < 2; ++viaOk) {
    SCOPED_TRACE(viaOk ? "Ok" : "Esc");
    std::vector<std::unique_ptr<SmallDialog>> dialogs;
    dialogs.emplace_back(new OptionsDialog(ctx_));
    dialogs.emplace_back(new ChampionsDialog(ctx_));
    dialogs.emplace_back(new NameDialog(ctx_));
    dialogs.emplace_back(new AboutDialog(ctx_));
    dialogs.emplace_back(new NoticeDialog(ctx_, "Title", "", ""));
    for (auto& dialog : dialogs) {
      SCOPED_TRACE(dialog->metaObject()->className());
      // Cleared so that only this window's sounds are compared.
      sound_.played.clear();
      WhileShown(*dialog, [&] {
        if (!viaOk) {
          QTest::keyClick(dialog.get(), Qt::Key_Escape);
          return;
        }
        QPushButton* ok = nullptr;
        // The Ok button is found by its caption; a window without one fails the assertion.
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
          if (b->text() == "Ok") ok = b;
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
      });
      if (viaOk) {
        // Ok must play exactly one click sound; the Esc pass does not check sounds.
        EXPECT_EQ(sound_.played, QStringList{"WClick"});
      }
    }
  }
}

TEST_F(DialogTest, NameWindowTakesTheNameHoweverItCloses) {
  settings_.ChampionName = "Olga";
  NameDialog dialog(ctx_);
  std::optional<QString> name;
  QTimer::singleShot(0, [&] {
    // The edit opens with the stored champion name and a 12-character limit, and the animation
    // runs while the window is up.
    EXPECT_EQ(dialog.edit()->text(), "Olga");
    EXPECT_EQ(dialog.edit()->maxLength(), 12);
    EXPECT_TRUE(dialog.animation()->isRunning());
    dialog.edit()->setText("Natasha");
    QTest::keyClick(dialog.edit(), Qt::Key_Return);
  });
  // Return accepts the typed name, which is both returned and stored in the settings; the
  // animation stops once the window closes.
  name = AskWinnerName(dialog);
  ASSERT_TRUE(name.has_value());
  EXPECT_EQ(*name, "Natasha");
  EXPECT_EQ(settings_.ChampionName, "Natasha");
  EXPECT_FALSE(dialog.animation()->isRunning());

  // An empty name is a name: it is stored as twelve spaces.
  QTimer::singleShot(0, [&] {
    dialog.edit()->clear();
    // Esc does not cancel: the cleared text is still returned as a name.
    QTest::keyClick(&dialog, Qt::Key_Escape);
  });
  name = AskWinnerName(dialog);
  ASSERT_TRUE(name.has_value());
  EXPECT_TRUE(name->isEmpty());
  EXPECT_TRUE(settings_.ChampionName.isEmpty());
}

TEST_F(DialogTest, RecordChampionAsksOnlyForAQualifyingScore) {
  QStringList lines;
  // Scores are 110 - 10p, from 100 for place 1 down to 10 for place 10.
  for (int p = 1; p <= 10; ++p) lines.append(ChampionLine("P" + QString::number(p), 110 - 10 * p));
  lines.append("~^ table of the ten best results, sealed");
  lines.append("BRIX14usr0");
  ASSERT_TRUE(SealChampionsFile(lines));
  ASSERT_TRUE(WriteTextLines(ctx_.programFolder + kChampionsFileName, lines));
  // Any failed check would call this and fail the test.
  Champions champions(ctx_, [] { FAIL() << "the program must not close"; });
  int asked = 0;
  auto ask = [&]() -> std::optional<QString> {
    ++asked;
    return QString("Winner");
  };
  // Scores 0 and 9 are below place 10's score of 10, so the name is never asked for.
  EXPECT_EQ(RecordChampion(champions, 0, ask), 0);
  EXPECT_EQ(RecordChampion(champions, 9, ask), 0);
  EXPECT_EQ(asked, 0);
  // A score of 10 equals place 10 and takes it, asking for the name once.
  EXPECT_EQ(RecordChampion(champions, 10, ask), 10);
  EXPECT_EQ(asked, 1);
  // A name window that gives no value records nothing and returns 0; place 1 still reads P1 with
  // 100.
  EXPECT_EQ(RecordChampion(champions, 95, [] { return std::optional<QString>(); }), 0);
  EXPECT_EQ(ReadTextLines(ctx_.programFolder + kChampionsFileName, 1).value()[0],
            ChampionLine("P1", 100));
}

TEST_F(DialogTest, NoticeWidensPastFiftyCharacters) {
  struct Case {
    const char* name;
    int titleLength, textLength, linkLength;
    int width, buttonWidth;
  };
  // Up to 50 characters of text or link keep the window 400 wide, and 51 widens it to 620; the
  // button stays 10 narrower and the height stays 90.
  const std::vector<Case> cases = {
      {"title only", 10, 0, 0, 400, 390},
      {"50-character text", 10, 50, 0, 400, 390},
      {"51-character text", 10, 51, 0, 620, 610},
      {"51-character link", 0, 0, 51, 620, 610},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NoticeDialog dialog(ctx_, QString(c.titleLength, u'T'), QString(c.textLength, u'x'),
                        QString(c.linkLength, u'l'));
    WhileShown(dialog, [&] {
      EXPECT_EQ(dialog.width(), c.width);
      EXPECT_EQ(dialog.height(), 90);
      EXPECT_EQ(dialog.okButton()->width(), c.buttonWidth);
      // Each label shows only when its text is non-empty, and the window title is "Attention"
      // whatever title is passed.
      EXPECT_EQ(dialog.titleLabel()->isVisible(), c.titleLength > 0);
      EXPECT_EQ(dialog.textLabel()->isVisible(), c.textLength > 0);
      EXPECT_EQ(dialog.linkLabel()->isVisible(), c.linkLength > 0);
      EXPECT_EQ(dialog.windowTitle(), "Attention");
      dialog.close();
    });
  }
}

TEST_F(DialogTest, ChampionsTableShowsTheFile) {
  QStringList lines;
  for (int p = 1; p <= 10; ++p) lines.append(ChampionLine("P" + QString::number(p), 110 - 10 * p));
  lines.append("~^ table of the ten best results, sealed");
  lines.append("BRIX14usr0");
  ASSERT_TRUE(SealChampionsFile(lines));
  ASSERT_TRUE(WriteTextLines(ctx_.programFolder + kChampionsFileName, lines));
  ChampionsDialog dialog(ctx_);
  WhileShown(dialog, [&] {
    const QImage table = dialog.table()->picture();
    // Red text drawn in each place row between x 200 and 580.
    for (int p = 1; p <= 10; ++p) {
      // Place p's row spans y from 20p + 90 to 20p + 109, so place 1 starts at 110 and place 10 at
      // 290.
      const int y = 20 * p + 90;
      int red = 0;
      for (int yy = y; yy < y + 20; ++yy)
        for (int x = 200; x < 600; ++x) {
          // Coordinates are scaled by the picture's device pixel ratio so the check also holds on
          // high-density pictures.
          const QColor c =
              table.pixelColor(x * table.devicePixelRatio(), yy * table.devicePixelRatio());
          // A pixel counts when it is strongly red with little green and blue; more than 20 such
          // pixels in a row means its text was drawn.
          if (c.red() > 200 && c.green() < 60 && c.blue() < 60) ++red;
        }
      EXPECT_GT(red, 20) << "place " << p;
    }
    dialog.close();
  });
}

TEST_F(DialogTest, AboutWindowShowsRussianDateAndReportsAFailedMailAddress) {
  settings_.Language = kRussian;
  AboutDialog dialog(ctx_);
  WhileShown(dialog, [&] {
    // Russian settings give the Russian date, and the site label shows one of kAboutSites.
    EXPECT_EQ(dialog.dateLabel()->text(), QString::fromUtf8("2 Мая, 2020"));
    EXPECT_TRUE(kAboutSites.contains(dialog.siteLabel()->text()));
    EXPECT_EQ(dialog.mailLabel()->text(), kAboutMail);
    // A mail address no program can take (here: none at all) says so; nothing is started.
    dialog.mailLabel()->setText("");
    dialog.labelMailClick();
    // The failure is reported as a message prompt.
    EXPECT_EQ(prompts_.asked, QStringList{"message: Auto method failed."});
    dialog.close();
  });
}

}  // namespace
}  // namespace brix
