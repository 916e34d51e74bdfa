// Brix.ini: reading against damaged and edge-case files, and byte-exact writing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "shell/settings.h"

namespace brix {
namespace {

// Joins the lines with `end` after every line, the last one too, so the default gives a file that
// also ends in CRLF; each line goes through Latin-1, so text here must stay inside it.
QByteArray Bytes(const QStringList& lines, const char* end = "\r\n") {
  QByteArray out;
  for (const QString& line : lines) out += line.toLatin1() + end;
  return out;
}

// A complete, valid file; cases change single lines of it.
QStringList GoodLines() {
  // Sixteen lines of header and value pairs; the cases address values by their 1-based position: 2
  // options, 4 name, 6 top-ten path, 8 nick, 10 country, 12 city, 14 sex, 16 stat.
  return {"<# Any>",
          "06112##",
          "<# Name>",
          "Anna",
          "<# Server: Path>",
          kBuiltInTopTenScrambled,
          "<# Server: Nick>",
          "Annie",
          "<# Server: Country>",
          "2-007",
          "<# Server: City>",
          "Omsk",
          "<# Server: Sex>",
          "W",
          "<# Server: Stat>",
          kBuiltInStatScrambled};
}

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    folder_ = dir_.path() + "/";
  }
  // An ASSERT in a void helper only leaves Put, so a failed open lets the test go on against
  // whatever file is there.
  void Put(const QByteArray& bytes) {
    QFile f(folder_ + kSettingsFileName);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // EXPECT rather than ASSERT so the helper can return a value; a failed open yields an empty
  // array, which then fails the caller's comparison.
  QByteArray Written() {
    QFile f(folder_ + kSettingsFileName);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  QTemporaryDir dir_;
  QString folder_;
};

// One edge case: which value line to replace, the result ReadSettings must return, and the fields
// to check after it; fields not listed are not checked.
struct ReadCase {
  const char* name;
  int line;  // 1-based line to replace (0: none)
  const char* value;
  SettingsRead outcome;
  // Expected values: "key=value" pairs checked below.
  std::vector<std::pair<std::string, std::string>> expect;
};

// Turns one field into text so cases can list expectations as strings: numbers through
// std::to_string, flags as "1" or "0". An unknown key gives "?key", which matches no expected
// value, so a typo shows up as a failure.
std::string Field(const Settings& s, const std::string& key) {
  if (key == "lang") return std::to_string(s.Language);
  if (key == "pc") return std::to_string(s.play.PcColour);
  if (key == "player") return std::to_string(s.play.PlayerColour);
  if (key == "mode") return std::to_string(s.play.FirstMoveMode);
  if (key == "side") return std::to_string(s.play.FirstSide);
  if (key == "reg") return s.StatRegistered ? "1" : "0";
  if (key == "liked") return s.GameLiked ? "1" : "0";
  if (key == "name") return s.ChampionName.toStdString();
  if (key == "nick") return s.ServerNick.toStdString();
  if (key == "country") return s.ServerCountry.toStdString();
  if (key == "city") return s.ServerCity.toStdString();
  if (key == "sex") return s.ServerSex.toStdString();
  if (key == "topten") return s.TopTenAddress.toStdString();
  if (key == "stat") return s.StatAddress.toStdString();
  if (key == "club") return s.ClubAddress.toStdString();
  return "?" + key;
}

TEST_F(SettingsFile, ReadsEdgeCases) {
  // From the cases: "16312RL" gives language 1, computer 6, player 3, first move 1, first side 2,
  // and 'R' and 'L' in places 6 and 7 set the two flags, while '#' or any other character clears
  // them. Out-of-range digits keep the default, equal colours fall back to 6 and 1, a longer
  // string uses its first seven, and a string shorter than seven gives BadOptions with no later
  // field read.
  const std::vector<ReadCase> cases = {
      {"complete file",
       0,
       "",
       SettingsRead::Complete,
       {{"lang", "0"},
        {"pc", "6"},
        {"player", "1"},
        {"mode", "1"},
        {"side", "2"},
        {"reg", "0"},
        {"liked", "0"},
        {"name", "Anna"},
        {"nick", "Annie"},
        {"country", "2-007"},
        {"city", "Omsk"},
        {"sex", "W"},
        {"topten", "http://127.0.0.1:7474/topten"},
        {"stat", "http://127.0.0.1:7474/stat"},
        {"club", kBuiltInClubScrambled}}},
      // Positions 1 to 5 are language, computer, player, first move, first side.
      {"16312RL by position",
       2,
       "16312RL",
       SettingsRead::Complete,
       {{"lang", "1"},
        {"pc", "6"},
        {"player", "3"},
        {"mode", "1"},
        {"side", "2"},
        {"reg", "1"},
        {"liked", "1"}}},
      {"russian, red, yellow, always pc, pc started",
       2,
       "11321RL",
       SettingsRead::Complete,
       {{"lang", "1"},
        {"pc", "1"},
        {"player", "3"},
        {"mode", "2"},
        {"side", "1"},
        {"reg", "1"},
        {"liked", "1"}}},
      {"equal colours", 2, "03311##", SettingsRead::Complete, {{"pc", "6"}, {"player", "1"}}},
      {"bad option characters",
       2,
       "x9z4Xr-",
       SettingsRead::Complete,
       {{"lang", "0"},
        {"pc", "6"},
        {"player", "1"},
        {"mode", "1"},
        {"side", "2"},
        {"reg", "0"},
        {"liked", "0"}}},
      {"long option string uses seven",
       2,
       "1231234567",
       SettingsRead::Complete,
       {{"lang", "1"}, {"pc", "2"}, {"player", "3"}, {"mode", "1"}, {"side", "2"}, {"reg", "0"}}},
      {"short option string",
       2,
       "061",
       SettingsRead::BadOptions,
       {{"name", "Incognito"}, {"nick", "Incognito"}, {"club", ""}}},
      {"continent 7",
       10,
       "7-001",
       SettingsRead::Complete,
       {{"country", "1-001"}, {"city", "Omsk"}}},
      {"no dash", 10, "1_001", SettingsRead::Complete, {{"country", "1-001"}, {"city", "Omsk"}}},
      {"europe past 48", 10, "1-049", SettingsRead::Complete, {{"country", "1-001"}}},
      {"asia past 51", 10, "2-052", SettingsRead::Complete, {{"country", "1-001"}}},
      {"africa 54", 10, "6-054", SettingsRead::Complete, {{"country", "6-054"}}},
      {"unknown country 0", 10, "3-000", SettingsRead::Complete, {{"country", "3-000"}}},
      {"four-character country stops",
       10,
       "1-01",
       SettingsRead::ChainStopped,
       {{"nick", "Annie"},
        {"country", "1-001"},
        {"city", "Moscow"},
        {"sex", "M"},
        {"stat", ""},
        {"club", ""}}},
      {"lower-case sex", 14, "w", SettingsRead::Complete, {{"sex", "M"}}},
      {"sex cut to one", 14, "Wx", SettingsRead::Complete, {{"sex", "W"}}},
      {"nick cut to 12",
       8,
       "ABCDEFGHIJKLMNOPQRST",
       SettingsRead::Complete,
       {{"nick", "ABCDEFGHIJKL"}}},
      {"city cut to 10", 12, "Petropavlovsk12", SettingsRead::Complete, {{"city", "Petropavlo"}}},
      {"empty name stops everything after",
       4,
       "",
       SettingsRead::ChainStopped,
       {{"name", "Incognito"}, {"nick", "Incognito"}, {"topten", ""}, {"club", ""}}},
      {"empty stat line",
       16,
       "",
       SettingsRead::ChainStopped,
       {{"sex", "W"}, {"stat", ""}, {"club", ""}}},
  };
  // Each case starts from a fresh GoodLines and a fresh Settings, so nothing carries over from the
  // previous case.
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    QStringList lines = GoodLines();
    if (c.line > 0) lines[c.line - 1] = c.value;
    Put(Bytes(lines));
    Settings s;
    // When the chain stops, fields before the bad value keep their file values and the rest keep
    // defaults. In "four-character country stops", for example, the nick from the file survives,
    // while country, city, sex and stat are back at their defaults. The club address, filled only
    // by a complete read, stays empty.
    EXPECT_EQ(s.ReadSettings(folder_), c.outcome);
    for (const auto& [key, value] : c.expect) EXPECT_EQ(Field(s, key), value) << key;
  }
}

// Reading first restores every default, so the nick set to "changed" comes back as "Incognito"
// even with no file. The defaults have both flags set and both addresses empty.
TEST_F(SettingsFile, MissingOrShortFileKeepsDefaults) {
  Settings s;
  s.ServerNick = "changed";
  EXPECT_EQ(s.ReadSettings(folder_), SettingsRead::NoFile);
  EXPECT_EQ(s.ServerNick, "Incognito");
  EXPECT_TRUE(s.StatRegistered);
  EXPECT_TRUE(s.GameLiked);
  EXPECT_TRUE(s.TopTenAddress.isEmpty());
  EXPECT_TRUE(s.ClubAddress.isEmpty());

  // Fifteen lines give TooShort before the options are parsed: "16312##" would have set language
  // 1, yet English and computer colour 6 remain.
  QStringList lines = GoodLines();
  lines[1] = "16312##";
  lines.removeLast();
  Put(Bytes(lines));
  EXPECT_EQ(s.ReadSettings(folder_), SettingsRead::TooShort);
  EXPECT_EQ(s.Language, kEnglish);
  EXPECT_EQ(s.play.PcColour, 6);
  EXPECT_EQ(s.ChampionName, "Incognito");
}

TEST_F(SettingsFile, LineFeedOnlyFileReads) {
  Put(Bytes(GoodLines(), "\n"));
  Settings s;
  EXPECT_EQ(s.ReadSettings(folder_), SettingsRead::Complete);
  EXPECT_EQ(s.StatAddress, "http://127.0.0.1:7474/stat");
}

// The default flags, both true, are written as "RL". Both paths are written as the built-in
// scrambled constants, although the top-ten address after a missing file is empty, and the club
// address is not written.
TEST_F(SettingsFile, WritesDefaultsByteExact) {
  Settings s;
  ASSERT_EQ(s.ReadSettings(folder_), SettingsRead::NoFile);
  ASSERT_TRUE(s.WriteSettings(folder_));
  const QByteArray expected = QByteArray("<# Any>\r\n06112RL\r\n<# Name>\r\nIncognito\r\n") +
                              "<# Server: Path>\r\n" + kBuiltInTopTenScrambled + "\r\n" +
                              "<# Server: Nick>\r\nIncognito\r\n<# Server: Country>\r\n1-001\r\n" +
                              "<# Server: City>\r\nMoscow\r\n<# Server: Sex>\r\nM\r\n" +
                              "<# Server: Stat>\r\n" + kBuiltInStatScrambled + "\r\n";
  EXPECT_EQ(Written(), expected);
}

// The name and city are swapped for raw bytes after Bytes, because Bytes would pass them through
// Latin-1; reading them as code page 1251 and writing them back must give the identical file, the
// stored "?" included.
TEST_F(SettingsFile, RussianTextSurvivesARestartByteForByte) {
  // "Вася" and "Омск" in code page 1251, an unknown character already stored as "?".
  QStringList lines = GoodLines();
  lines[1] = "17232R#";
  QByteArray file = Bytes(lines);
  file.replace("Anna", "\xC2\xE0\xF1\xFF?");
  file.replace("Omsk", "\xCE\xEC\xF1\xEA");
  Put(file);
  Settings s;
  ASSERT_EQ(s.ReadSettings(folder_), SettingsRead::Complete);
  EXPECT_EQ(s.ChampionName, QString::fromUtf8("Вася?"));
  EXPECT_EQ(s.ServerCity, QString::fromUtf8("Омск"));
  ASSERT_TRUE(s.WriteSettings(folder_));
  EXPECT_EQ(Written(), file);

  // A character 1251 lacks is written as "?".
  s.ChampionName = QString::fromUtf8("Zoë€字");
  ASSERT_TRUE(s.WriteSettings(folder_));
  // Every character still takes one byte: ë and 字 each become "?", while € has a byte of its own.
  EXPECT_TRUE(Written().contains("\r\nZo?\x88?\r\n"));
}

TEST_F(SettingsFile, DiscoveryRunsOnlyAfterACompleteRead) {
  int runs = 0;
  Settings s;
  s.discoverServers = [&](Settings& settings) {
    ++runs;
    settings.TopTenOpen = true;
    return QString("found");
  };
  QStringList lines = GoodLines();
  // Index 11 holds the city value, so an empty city stops the chain and the hook must not run.
  lines[11] = "";
  Put(Bytes(lines));
  EXPECT_EQ(s.ReadSettings(folder_), SettingsRead::ChainStopped);
  EXPECT_EQ(runs, 0);
  // The same object is read again. Only the complete read calls the hook, which gets the Settings
  // by reference and may change fields such as TopTenOpen; its returned string becomes the club
  // address.
  Put(Bytes(GoodLines()));
  EXPECT_EQ(s.ReadSettings(folder_), SettingsRead::Complete);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(s.TopTenOpen);
  EXPECT_EQ(s.ClubAddress, "found");
}

TEST_F(SettingsFile, WriteIntoAMissingFolderFailsQuietly) {
  Settings s;
  EXPECT_FALSE(s.WriteSettings(folder_ + "no/such/"));
}

}  // namespace
}  // namespace brix
