/*
 * Reads and writes the settings file as 16 lines of alternating markers and values, and keeps the
 * two sides' colours apart. ReadSettings first resets every value while keeping the discovery
 * hook. It then reads the options line and walks the value lines in order, stopping at the first
 * empty one and reporting how far it got. Only a full reading runs the server discovery and sets
 * the club address. FileLines pairs each marker with its value in the order ReadSettings expects,
 * and WriteSettings hands those lines to the text-file writer.
 */
#include "shell/settings.h"

#include <array>

#include "club/scrambler.h"
#include "shell/textfile.h"

namespace brix {
namespace {

// Markers and values together: eight pairs.
constexpr int kSettingsLines = 16;

// Written on the even indices 0, 2, ... 14; reading never checks them and takes only the value
// lines between.
constexpr std::array<const char*, 8> kMarkers = {
    "<# Any>",
    "<# Name>",
    "<# Server: Path>",
    "<# Server: Nick>",
    "<# Server: Country>",
    "<# Server: City>",
    "<# Server: Sex>",
    "<# Server: Stat>",
};

// Highest country index of continents 1 to 6.
constexpr std::array<int, 6> kHighestCountryIndex = {48, 51, 35, 14, 23, 54};

// Address lines are stored scrambled; the plain form comes from unscrambling with AddressKey and
// then decoding code page 1251.
QString Unscrambled(const QString& scrambled) {
  const std::string bytes = club::UnscrambleText(scrambled.toStdString(), club::AddressKey);
  return DecodeCodePage(QByteArray::fromStdString(bytes));
}

// Compares the UTF-16 code unit with ASCII bounds, so only the plain digits '0' to '9' pass, not
// digits of other scripts.
bool DigitIn(QChar c, char low, char high) {
  return c.unicode() >= static_cast<ushort>(low) && c.unicode() <= static_cast<ushort>(high);
}

}  // namespace

bool ValidCountryCode(const QString& code) {
  // Examples: "2-051" passes (continent 2, highest index 51), while "2-052", "7-001" and "2_051"
  // fail; index 000 is allowed.
  if (code.size() != 5 || !DigitIn(code[0], '1', '6') || code[1] != u'-') return false;
  for (int i = 2; i < 5; ++i)
    if (!DigitIn(code[i], '0', '9')) return false;
  const int continent = code[0].unicode() - '0';
  return code.mid(2).toInt() <= kHighestCountryIndex[continent - 1];
}

void ChooseComputerColour(PlaySettings& play, int colour) {
  play.PcColour = colour;
  // Two steps: a clash moves the computer to 6, and if the player holds 6 the second test moves it
  // on to 7.
  if (play.PcColour == play.PlayerColour) play.PcColour = 6;
  if (play.PcColour == play.PlayerColour) play.PcColour = 7;
}

void ChoosePlayerColour(PlaySettings& play, int colour) {
  play.PlayerColour = colour;
  // Same pattern: a clash moves the player to 1, or to 2 when the computer holds 1.
  if (play.PlayerColour == play.PcColour) play.PlayerColour = 1;
  if (play.PlayerColour == play.PcColour) play.PlayerColour = 2;
}

QString ChipPictureName(int colour) {
  static const char kLetters[] = "ROYGABV";
  // A number outside 1 to 7 shows the colour-1 chip instead of indexing outside the letters.
  // Example: colour 6 gives "ChipB1".
  if (colour < 1 || colour > 7) colour = 1;
  return QString("Chip") + QChar(kLetters[colour - 1]) + u'1';
}

void Settings::ResetToDefaults() {
  // The hook is moved out and back because assigning a fresh Settings would clear it along with
  // every other value.
  auto hook = std::move(discoverServers);
  *this = Settings();
  discoverServers = std::move(hook);
}

SettingsRead Settings::ReadSettings(const QString& folder) {
  ResetToDefaults();
  const auto read = ReadTextLines(folder + kSettingsFileName, kSettingsLines);
  if (!read) return SettingsRead::NoFile;
  // A short file is rejected whole, even though ReadTextLines returned the lines it found.
  if (read->size() < kSettingsLines) return SettingsRead::TooShort;
  const QStringList& line = *read;  // line[n] is line n + 1 of the file

  // Options: a character outside its values leaves that option at its default; the two flags
  // are set only by their letter.
  const QString& options = line[1];
  if (options.size() < 7) return SettingsRead::BadOptions;
  if (DigitIn(options[0], '0', '1'))
    Language = static_cast<LanguageIndex>(options[0].unicode() - '0');
  if (DigitIn(options[1], '1', '7')) play.PcColour = options[1].unicode() - '0';
  if (DigitIn(options[2], '1', '7')) play.PlayerColour = options[2].unicode() - '0';
  if (DigitIn(options[3], '1', '3')) play.FirstMoveMode = options[3].unicode() - '0';
  if (DigitIn(options[4], '1', '2')) play.FirstSide = options[4].unicode() - '0';
  StatRegistered = options[5] == u'R';
  GameLiked = options[6] == u'L';
  // A file that gives both sides one colour gets the default pair instead: computer 6, player 1.
  if (play.PcColour == play.PlayerColour) {
    play.PcColour = 6;
    play.PlayerColour = 1;
  }

  // The value lines form a chain that stops at the first empty line; what was read before stands.
  if (line[3].isEmpty()) return SettingsRead::ChainStopped;
  ChampionName = line[3];
  if (line[5].isEmpty()) return SettingsRead::ChainStopped;
  TopTenAddressScrambled = line[5];
  // Both forms are kept: the scrambled one is written back to the file, and the plain one is used.
  TopTenAddress = Unscrambled(line[5]);
  if (line[7].isEmpty()) return SettingsRead::ChainStopped;
  // Truncated to the field limits: 12 characters for the nick here, 10 for the city below.
  ServerNick = line[7].left(12);
  if (line[9].size() != 5) return SettingsRead::ChainStopped;
  // A 5-character code that fails the check keeps the default, but reading still goes on to the
  // city.
  if (ValidCountryCode(line[9])) ServerCountry = line[9];
  if (line[11].isEmpty()) return SettingsRead::ChainStopped;
  ServerCity = line[11].left(10);
  if (line[13].isEmpty()) return SettingsRead::ChainStopped;
  ServerSex = line[13].left(1);
  // Only the first character is kept; anything other than "M" or "W" becomes "M".
  if (ServerSex != "M" && ServerSex != "W") ServerSex = "M";
  if (line[15].isEmpty()) return SettingsRead::ChainStopped;
  StatAddressScrambled = line[15];
  StatAddress = Unscrambled(line[15]);

  // Reached only when every value line was present.
  SettleServerAddresses();
  return SettingsRead::Complete;
}

void Settings::SettleServerAddresses() {
  QString found;
  if (discoverServers) found = discoverServers(*this);
  // No hook, or a hook that found nothing, gives the built-in club address.
  ClubAddress = found.isEmpty() ? QString(kBuiltInClubScrambled) : found;
}

QString Settings::OptionString() const {
  // A template whose last two characters stay '#' when a flag is false. Example: the default
  // values with both flags false give "06112##".
  QString options = "06111##";
  options[0] = Language == kRussian ? u'1' : u'0';
  // Each value goes in as a single digit, the same form the reader accepts back.
  options[1] = QChar(u'0' + play.PcColour);
  options[2] = QChar(u'0' + play.PlayerColour);
  options[3] = QChar(u'0' + play.FirstMoveMode);
  options[4] = QChar(u'0' + play.FirstSide);
  if (StatRegistered) options[5] = u'R';
  if (GameLiked) options[6] = u'L';
  return options;
}

QStringList Settings::FileLines() const {
  const std::array<QString, 8> values = {
      OptionString(), ChampionName, TopTenAddressScrambled, ServerNick, ServerCountry,
      ServerCity,     ServerSex,    StatAddressScrambled};
  QStringList lines;
  // Lines come out as marker, value, marker, value, so value i lands at index 2i+1, where
  // ReadSettings looks for it.
  for (size_t i = 0; i < values.size(); ++i) {
    lines.append(QString::fromLatin1(kMarkers[i]));
    lines.append(values[i]);
  }
  return lines;
}

bool Settings::WriteSettings(const QString& folder) const {
  return WriteTextLines(folder + kSettingsFileName, FileLines());
}

}  // namespace brix
