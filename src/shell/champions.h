// The local champions table "Brix.clb": ten places and two sealing lines, 12 lines in code page
// 1251 ended by CR LF. The program never creates the file, only rewrites an intact one; a missing
// or altered file ends the program.
//
// Lines 1 to 10: name filled to 12 characters, a space, score right-aligned in 6 (19 characters).
// Line 11: two marker characters, then free text; its first 28 characters are sealed.
// Line 12: characters 1 to 10 free (7 to 9 the installation label), then the sums S1, S2, S3 as
// six digits each, over the first 218 characters of lines 1 to 11 joined: S1 of every character
// code, S2 and S3 of those at positions (from 1) that are multiples of the two moduli.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace brix {

struct AppContext;

inline constexpr char kChampionsFileName[] = "Brix.clb";
inline constexpr int kChampionsLines = 12;
inline constexpr int kSealedLength = 218;  // ten 19-character places and 28 of line 11
inline constexpr std::array<char16_t, 2> kChampionsMarkers = {u'~', u'^'};
inline constexpr int kSumModulus1 = 3;
inline constexpr int kSumModulus2 = 7;
// The label of the developer's own installation: no start report, no settings written at start.
inline constexpr char kDeveloperLabel[] = "qxv";

// The three sums over the sealed characters; each kept to its low six digits, which is what the
// file can hold. Nothing when lines 1 to 11 hold fewer than 218 characters.
std::optional<std::array<int, 3>> ChampionsSums(const QStringList& lines);

// Recomputes line 12's sums (lines must hold 12 lines): characters 1 to 10 of line 12 stay,
// anything past character 28 moves in front of the sums. False when there are too few characters
// to seal.
bool SealChampionsFile(QStringList& lines);

enum class ChampionsCheck { Intact, Missing, Invalid };

// The decision of the check on lines already read: markers and all three sums.
bool ChampionsLinesIntact(const QStringList& lines);

// True when the program may not rewrite the file: the file (or, since a rewrite replaces it, its
// folder) is not writable for this user, or the file's permissions grant nobody write access
// (the read-only mark, which holds even for a user whose writes the system never refuses).
bool ChampionsFileReadOnly(const QString& path);

// Name filled to 12 characters (a longer one is kept whole), a space, score in 6.
QString ChampionLine(const QString& name, int score);

// The table as the running program uses it: validation with its messages, the bounds, entering a
// result. Messages go through the context's prompts; a missing or altered file calls
// `closeProgram` after its message.
class Champions {
 public:
  Champions(AppContext& ctx, std::function<void()> closeProgram)
      : ctx_(ctx), closeProgram_(std::move(closeProgram)) {}

  // Missing or altered: error message, closeProgram, false. Intact: sets DeveloperLabel; sets
  // ChampionsWriteBlocked with a warning when the file is read-only, clears it otherwise.
  bool CheckChampionsFile(const QString& fileName = kChampionsFileName);
  ChampionsCheck lastCheck() const { return lastCheck_; }

  // The score of place 10; place 1's goes to `best`. A table that cannot be read gives a bound no
  // score reaches.
  int ReadChampionsBounds(const QString& fileName, int& best) const;

  // Puts the result in the table and rewrites the file (unless blocked). Returns the place 1 to
  // 10, or 0 when the score does not enter. "Can`t write file!" when the rewrite fails.
  int EnterChampion(const QString& name, int score, const QString& fileName = kChampionsFileName);

  QString DeveloperLabel;
  bool ChampionsWriteBlocked = false;

 private:
  QString path(const QString& fileName) const;
  QString text(int row) const;

  AppContext& ctx_;
  std::function<void()> closeProgram_;
  ChampionsCheck lastCheck_ = ChampionsCheck::Missing;
};

// The champions step at the end of a game with a score above 0: check the table (stop when the
// program is closing), and when the score reaches place 10, ask for the name (`askName` gives
// nothing when no name was entered), check again and enter the result. Returns the place, or 0.
int RecordChampion(Champions& champions, int score,
                   const std::function<std::optional<QString>()>& askName);

}  // namespace brix
