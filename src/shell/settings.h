// The user's choices and the values the on-line windows keep between runs, and the file
// "Brix.ini" beside the program that holds them: 16 lines in code page 1251 ended by CR LF, odd
// lines fixed markers, even lines values.
#pragma once

#include <QString>
#include <functional>

#include "game_driver.h"
#include "shell/texttable.h"

namespace brix {

inline constexpr char kSettingsFileName[] = "Brix.ini";

// The built-in service addresses, kept scrambled in the program: tournament and statistics with
// AddressKey, the club with ClubKey. The plain forms are http://127.0.0.1:7474/topten, /stat and
// /club, the local brix-services of ./run.
inline constexpr char kBuiltInTopTenScrambled[] = "GpZqjJgvPLN+brKdovVSDVXix7TEOEy35p6CZA";
inline constexpr char kBuiltInStatScrambled[] = "GpZqjJgvPLN+brKdovVSDVXix7TEOYysmPO";
inline constexpr char kBuiltInClubScrambled[] = "jglTmiZEae26zbKZ3T52hjUYhs/clcwubvL";

// How far the last ReadSettings got; the values read up to that point stand.
enum class SettingsRead {
  NoFile,        // missing or unreadable: defaults
  TooShort,      // fewer than 16 lines: defaults, no line used
  BadOptions,    // option string shorter than 7 characters: defaults
  ChainStopped,  // an empty (or, for the country, not 5-character) value line ended the reading
  Complete,      // every line read; the server addresses were settled
};

struct Settings {
  // Each key once, with its default.
  LanguageIndex Language = kEnglish;
  PlaySettings play;  // PcColour 6, PlayerColour 1, FirstMoveMode 1, FirstSide 2
  bool StatRegistered = true;
  bool GameLiked = true;
  QString ChampionName = "Incognito";
  QString TopTenAddress;  // plain; empty until read from the file
  QString TopTenAddressScrambled = kBuiltInTopTenScrambled;
  QString ServerNick = "Incognito";  // at most 12 characters
  QString ServerCountry = "1-001";   // at most 15 characters
  QString ServerCity = "Moscow";     // at most 10 characters
  QString ServerSex = "M";           // "M" or "W"
  QString StatAddress;               // plain; empty until read from the file
  QString StatAddressScrambled = kBuiltInStatScrambled;
  QString ClubAddress;  // scrambled with ClubKey; empty unless the reading was complete
  // Set by the server discovery when the World Top Ten service is open.
  bool TopTenOpen = false;

  // The server directory discovery, run after a complete reading. It may replace both address
  // pairs and set TopTenOpen, and returns the club address it found (scrambled with ClubKey), or
  // an empty string. Left empty until the on-line part installs it: the club then gets the
  // built-in address.
  std::function<QString(Settings&)> discoverServers;

  // Resets every value to its default, then reads "Brix.ini" in `folder` (ending with "/").
  SettingsRead ReadSettings(const QString& folder);
  // Writes all 16 lines. The file is replaced whole only once the new text is complete, so a
  // failed write keeps the old file. False when the file could not be written; callers stay silent.
  bool WriteSettings(const QString& folder) const;

  // The seven-character option string of line 2 ("06112##" for the defaults with no flag set).
  QString OptionString() const;
  // The 16 lines as written, without line ends.
  QStringList FileLines() const;

 private:
  void ResetToDefaults();
  // After a complete reading: the discovery, then the club address.
  void SettleServerAddresses();
};

// The options dialog's colour choices (colour numbers 1 to 7). The two sides never share a
// colour: a computer given the player's colour falls back to blue, or violet when the player is
// blue; a player given the computer's colour falls back to red, or orange when the computer is red.
void ChooseComputerColour(PlaySettings& play, int colour);
void ChoosePlayerColour(PlaySettings& play, int colour);
// The piece picture of a colour number ("ChipR1" ... "ChipV1").
QString ChipPictureName(int colour);

// True for a country code "D-NNN" with continent D from 1 to 6 and an index from 0 to the
// continent's highest (48, 51, 35, 14, 23, 54).
bool ValidCountryCode(const QString& code);

}  // namespace brix
