// Brix.clb: the seal, the check and its messages, entering results, the write block, and the
// files the build ships.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <climits>

#include "platform/prompts.h"
#include "platform/sound.h"
#include "shell/appcontext.h"
#include "shell/champions.h"
#include "shell/settings.h"
#include "shell/textfile.h"

namespace brix {
namespace {

// Builds a sealed twelve-line table: ten place lines with falling scores from 900 down to 20, a
// label line, and a line starting with the developer label, which SealChampionsFile completes in
// place with the sums.
QStringList TableLines() {
  QStringList lines;
  const std::vector<std::pair<const char*, int>> places = {
      {"Vasilisa", 900}, {"Fyodor", 750}, {"Nastya", 600}, {"Incognito", 480}, {"Mikhail", 360},
      {"Olga", 250},     {"Pyotr", 170},  {"Tanya", 100},  {"Ivan", 50},       {"Masha", 20}};
  for (const auto& [name, score] : places) lines.append(ChampionLine(name, score));
  lines.append("~^ Brix champions, seal v1 - the table of the ten best results");
  // Characters 7 to 9 of this line, "usr", are what the check later reports as DeveloperLabel.
  lines.append("BRIX14usr0");
  EXPECT_TRUE(SealChampionsFile(lines));
  return lines;
}

class ChampionsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // The trailing slash matters, because FilePath appends the file name directly.
    ctx_.programFolder = dir_.path() + "/";
  }
  void TearDown() override {
    // The folder may have been made read-only by a test.
    ::chmod(QFile::encodeName(dir_.path()).constData(), 0700);
  }
  QString FilePath() const { return ctx_.programFolder + kChampionsFileName; }
  void Put(const QStringList& lines) { ASSERT_TRUE(WriteTextLines(FilePath(), lines)); }
  QByteArray Bytes() const {
    QFile f(FilePath());
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  QStringList Lines() const { return ReadTextLines(FilePath(), kChampionsLines).value(); }

  QTemporaryDir dir_;
  Settings settings_;
  ScriptedPrompts prompts_;
  RecordingSoundPlayer sound_;
  // Members are initialised in declaration order, so ctx_ follows the three objects it is built
  // from and champions_ follows ctx_.
  AppContext ctx_{settings_, prompts_, sound_};
  int closes_ = 0;
  // The callback stands for closing the program; closes_ counts how often a check asks for it.
  Champions champions_{ctx_, [this] { ++closes_; }};
};

TEST(ChampionsSeal, WhichCharactersMatter) {
  struct Case {
    const char* name;
    int line;    // 1-based
    int column;  // 1-based; past the end appends
    bool intact;
  };
  const std::vector<Case> cases = {
      {"a name letter", 1, 1, false},
      {"a score digit of place 10", 10, 19, false},
      {"the space between name and score", 5, 13, false},
      {"second marker", 11, 2, false},
      {"character 28 of line 11", 11, 28, false},
      {"character 29 of line 11", 11, 29, true},
      {"end of line 11", 11, 60, true},
      {"character 1 of line 12", 12, 1, true},
      {"the label", 12, 8, true},
      {"character 10 of line 12", 12, 10, true},
      {"a digit of S1", 12, 11, false},
      {"a digit of S3", 12, 28, false},
  };
  const QStringList sealed = TableLines();
  ASSERT_TRUE(ChampionsLinesIntact(sealed));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList lines = sealed;
    QString& line = lines[c.line - 1];
    ASSERT_LT(c.column - 1, line.size());
    const QChar old = line[c.column - 1];
    // Putting '8' over a '7' and '7' over anything else guarantees that the character really
    // changes.
    line[c.column - 1] = old == u'7' ? u'8' : u'7';
    EXPECT_EQ(ChampionsLinesIntact(lines), c.intact);
  }
}

TEST(ChampionsSeal, BrokenLayouts) {
  const QStringList sealed = TableLines();
  QStringList swapped = sealed;  // the same characters in another order
  swapped.swapItemsAt(0, 1);
  EXPECT_FALSE(ChampionsLinesIntact(swapped));

  QStringList shortTable = sealed;
  shortTable[10] = "~^ short";  // fewer than 218 characters to seal
  EXPECT_FALSE(SealChampionsFile(shortTable));
  EXPECT_FALSE(ChampionsLinesIntact(shortTable));

  QStringList letters = sealed;
  letters[11].replace(12, 1, "x");
  EXPECT_FALSE(ChampionsLinesIntact(letters));

  // Eleven lines, with the sum line missing, never pass.
  EXPECT_FALSE(ChampionsLinesIntact(sealed.mid(0, 11)));

  // Text after character 28 of line 12 moves in front of the sums when sealing again.
  QStringList longer = sealed;
  longer[11] += "XY";
  ASSERT_TRUE(SealChampionsFile(longer));
  EXPECT_EQ(longer[11].left(12), "BRIX14usr0XY");
  EXPECT_EQ(longer[11].size(), 30);
}

TEST_F(ChampionsFileTest, CheckReportsMissingAndAlteredFiles) {
  // With no file, the check fails, records Missing, asks once to close the program and shows one
  // English error naming the file.
  EXPECT_FALSE(champions_.CheckChampionsFile());
  EXPECT_EQ(champions_.lastCheck(), ChampionsCheck::Missing);
  EXPECT_EQ(closes_, 1);
  ASSERT_EQ(prompts_.asked.size(), 1);
  EXPECT_EQ(prompts_.asked[0], "error: Can`t find file \"Brix.clb\"!");

  QStringList lines = TableLines();
  // A changed name letter in place 4 keeps the layout but breaks the seal, giving Invalid rather
  // than Missing.
  lines[3].replace(0, 1, "J");
  Put(lines);
  // The language is read when the message is made, so this error comes in Russian.
  settings_.Language = kRussian;
  EXPECT_FALSE(champions_.CheckChampionsFile());
  EXPECT_EQ(champions_.lastCheck(), ChampionsCheck::Invalid);
  EXPECT_EQ(closes_, 2);
  EXPECT_EQ(prompts_.asked.last(), QString::fromUtf8("error: Неверный файл \"Brix.clb\"!"));

  Put(TableLines());
  // A good file neither closes the program nor adds a prompt, so both counts stay at 2.
  EXPECT_TRUE(champions_.CheckChampionsFile());
  EXPECT_EQ(closes_, 2);
  EXPECT_EQ(prompts_.asked.size(), 2);
  EXPECT_EQ(champions_.DeveloperLabel, "usr");
  EXPECT_FALSE(champions_.ChampionsWriteBlocked);
}

TEST_F(ChampionsFileTest, EnteringResultsKeepsOrderAndSeal) {
  struct Case {
    const char* name;
    int score;
    int place;
    std::vector<int> scoresAfter;  // places 1 to 10
  };
  // In a tie the newcomer goes above the equal score: 360 takes place 5, the old 360 moves to
  // place 6, and the 20 drops out.
  const std::vector<Case> cases = {
      {"equal to place 10", 20, 10, {900, 750, 600, 480, 360, 250, 170, 100, 50, 20}},
      {"below place 10", 19, 0, {900, 750, 600, 480, 360, 250, 170, 100, 50, 20}},
      {"tie in the middle goes above", 360, 5, {900, 750, 600, 480, 360, 360, 250, 170, 100, 50}},
      {"beats place 1", 1000, 1, {1000, 900, 750, 600, 480, 360, 250, 170, 100, 50}},
      {"six digits", 123456, 1, {123456, 900, 750, 600, 480, 360, 250, 170, 100, 50}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Put(TableLines());
    ASSERT_TRUE(champions_.CheckChampionsFile());
    int best = 0;
    // ReadChampionsBounds returns the tenth-place score and writes the first-place score into
    // best.
    EXPECT_EQ(champions_.ReadChampionsBounds(kChampionsFileName, best), 20);
    EXPECT_EQ(best, 900);
    // The bytes are kept to prove that a score missing the table leaves the file untouched.
    const QByteArray before = Bytes();
    EXPECT_EQ(champions_.EnterChampion("Newcomer", c.score), c.place);
    if (c.place == 0) {
      EXPECT_EQ(Bytes(), before);
    }
    const QStringList lines = Lines();
    EXPECT_TRUE(ChampionsLinesIntact(lines));
    // Scores sit in columns 14 to 19 (index 13, width 6), right-aligned, so trimming the slice
    // gives the number.
    for (int p = 1; p <= 10; ++p)
      EXPECT_EQ(lines[p - 1].mid(13, 6).trimmed().toInt(), c.scoresAfter[p - 1]) << "place " << p;
    if (c.place > 0) {
      // The new line is stored exactly as ChampionLine formats it, at the returned place.
      EXPECT_EQ(lines[c.place - 1], ChampionLine("Newcomer", c.score));
    }
    if (c.place == 10) {
      // A score equal to place 10 replaces the old tenth entry rather than going below it, so that
      // name is gone.
      EXPECT_FALSE(lines.join("").contains("Masha"));
    }
  }
  // No case may prompt, since every rewrite succeeds.
  EXPECT_TRUE(prompts_.asked.isEmpty()) << prompts_.asked.join("\n").toStdString();
}

TEST_F(ChampionsFileTest, NamesAreStoredAsTheFileHoldsThem) {
  Put(TableLines());
  ASSERT_TRUE(champions_.CheckChampionsFile());
  // An empty name is padded like any other: 12 name columns, the separator column and "   700"
  // give 16 spaces before 700.
  EXPECT_EQ(champions_.EnterChampion("", 700), 3);
  EXPECT_EQ(Lines()[2], QString(16, u' ') + "700");
  // Cyrillic survives in 1251; a character the code page lacks is stored as "?" and the seal
  // is made over what is stored, so the next start accepts the table.
  EXPECT_EQ(champions_.EnterChampion(QString::fromUtf8("Ёжик字"), 800), 2);
  // "Ёжик?" is 5 characters, so 7 pad spaces, the separator and 3 spaces before 800 make up the 11
  // spaces.
  EXPECT_EQ(Lines()[1], QString::fromUtf8("Ёжик?") + QString(11, u' ') + "800");
  // The file holds the name single-byte encoded, not as UTF-8, followed by the ? and the seven pad
  // spaces.
  EXPECT_TRUE(Bytes().contains("\xA8\xE6\xE8\xEA?       "));
  // Checking again after both entries must pass without closing the program.
  EXPECT_TRUE(champions_.CheckChampionsFile());
  EXPECT_EQ(closes_, 0);
}

TEST_F(ChampionsFileTest, ReadOnlyFileBlocksRewrites) {
  Put(TableLines());
  const QByteArray before = Bytes();
  ASSERT_EQ(::chmod(QFile::encodeName(FilePath()).constData(), 0444), 0);
  // A read-only file still passes the check, but it sets the write block and shows the attributes
  // message once.
  ASSERT_TRUE(champions_.CheckChampionsFile());
  EXPECT_TRUE(champions_.ChampionsWriteBlocked);
  ASSERT_EQ(prompts_.asked.size(), 1);
  EXPECT_EQ(prompts_.asked[0],
            "error: File Brix.clb has invalid attributes!\n\rThe work of the programm would be "
            "incorrect!");
  // The place is still reported; the table on disk stays as it was.
  EXPECT_EQ(champions_.EnterChampion("Blocked", 5000), 1);
  EXPECT_EQ(Bytes(), before);

  // The next check clears the block once the file is writable again.
  ASSERT_EQ(::chmod(QFile::encodeName(FilePath()).constData(), 0644), 0);
  ASSERT_TRUE(champions_.CheckChampionsFile());
  EXPECT_FALSE(champions_.ChampionsWriteBlocked);
  EXPECT_EQ(champions_.EnterChampion("Free", 5000), 1);
  // After the block clears, the same kind of entry is written, so the bytes change.
  EXPECT_NE(Bytes(), before);
}

TEST_F(ChampionsFileTest, UnwritableFolderBlocksRewrites) {
  if (::geteuid() == 0)
    GTEST_SKIP() << "running as root: the system grants root writes in a read-only folder, so "
                    "only the file's own read-only mark (tested above) can block";
  Put(TableLines());
  // Only the folder is made read-only and the file keeps its write bits, yet the check still
  // blocks rewrites.
  ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0555), 0);
  ASSERT_TRUE(champions_.CheckChampionsFile());
  EXPECT_TRUE(champions_.ChampionsWriteBlocked);
}

TEST_F(ChampionsFileTest, FailedRewriteSaysSoAndKeepsTheTable) {
  Put(TableLines());
  ASSERT_TRUE(champions_.CheckChampionsFile());
  // The file vanishes between the check and the entry: nothing to rewrite.
  QFile::remove(FilePath());
  // EnterChampion returns 0 when the rewrite fails, even though 5000 would top the table.
  EXPECT_EQ(champions_.EnterChampion("Late", 5000), 0);
  EXPECT_EQ(prompts_.asked.last(), "error: Can`t write file!");
}

TEST(ShippedFiles, ChampionsTablePassesTheCheck) {
  const auto lines = ReadTextLines(BRIX_SHIPPED_CHAMPIONS, kChampionsLines);
  ASSERT_TRUE(lines.has_value());
  ASSERT_EQ(lines->size(), kChampionsLines);
  EXPECT_TRUE(ChampionsLinesIntact(*lines));
  EXPECT_NE((*lines)[11].mid(6, 3), kDeveloperLabel);
  // Starting from INT_MAX lets place 1 pass; each later score must not exceed the one above it.
  int previous = INT_MAX;
  for (int p = 0; p < 10; ++p) {
    // Each place line is exactly 19 characters: 12 for the name, a space and 6 for the score.
    EXPECT_EQ((*lines)[p].size(), 19) << "place " << p + 1;
    const int score = (*lines)[p].mid(13, 6).trimmed().toInt();
    EXPECT_LE(score, previous);
    previous = score;
  }
}

TEST(ShippedFiles, SettingsAreTheDefaultsWithBothFlagsOpen) {
  QFile shipped(BRIX_SHIPPED_SETTINGS);
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  Settings defaults;
  defaults.StatRegistered = false;  // the first start is counted as unique
  defaults.GameLiked = false;       // a like is possible
  const QByteArray bytes = shipped.readAll();
  // The shipped file must equal, byte for byte, what the program encodes for these settings.
  EXPECT_EQ(bytes, EncodeTextLines(defaults.FileLines()));

  // Read and written again by the program, the file comes back byte for byte.
  QTemporaryDir dir;
  ASSERT_TRUE(QFile::copy(BRIX_SHIPPED_SETTINGS, dir.path() + "/" + kSettingsFileName));
  Settings read;
  ASSERT_EQ(read.ReadSettings(dir.path() + "/"), SettingsRead::Complete);
  EXPECT_EQ(read.TopTenAddress, "http://127.0.0.1:7474/topten");
  ASSERT_TRUE(QFile::remove(dir.path() + "/" + kSettingsFileName));
  ASSERT_TRUE(read.WriteSettings(dir.path() + "/"));
  QFile again(dir.path() + "/" + kSettingsFileName);
  ASSERT_TRUE(again.open(QIODevice::ReadOnly));
  // Writing back the settings that were read must reproduce the shipped bytes exactly.
  EXPECT_EQ(again.readAll(), bytes);
}

TEST_F(ChampionsFileTest, BuildLayoutKeepsATableTheProgramWrote) {
  // Runs the build's seal tool with --install, from the shipped source to the test file, waits up
  // to 30 seconds and returns its exit code.
  auto install = [&] {
    QProcess tool;
    tool.start(BRIX_SEAL_TOOL, {"--install", BRIX_SHIPPED_CHAMPIONS_SOURCE, FilePath()});
    EXPECT_TRUE(tool.waitForFinished(30000));
    return tool.exitCode();
  };
  ASSERT_EQ(install(), 0);  // missing: laid out sealed
  EXPECT_TRUE(champions_.CheckChampionsFile());
  // An entry made by the program reseals the table, which the next install must treat as intact.
  EXPECT_EQ(champions_.EnterChampion("Played", 5000), 1);
  const QByteArray played = Bytes();
  ASSERT_EQ(install(), 0);  // intact: left alone
  EXPECT_EQ(Bytes(), played);
  QStringList broken = Lines();
  broken[0].replace(0, 1, "Q");
  Put(broken);
  ASSERT_EQ(install(), 0);  // altered: replaced by the shipped table
  EXPECT_TRUE(ChampionsLinesIntact(Lines()));
  // The replacement is the shipped table, so the played entry is gone.
  EXPECT_FALSE(Bytes().contains("Played"));
}

}  // namespace
}  // namespace brix
