#include "shell/champions.h"

#include <unistd.h>

#include <sys/stat.h>
#include <QFileInfo>
#include <climits>

#include "platform/prompts.h"
#include "shell/appcontext.h"
#include "shell/settings.h"
#include "shell/textfile.h"
#include "shell/texttable.h"

namespace brix {
namespace {

constexpr int kSumModulo = 1000000;

// Characters 11 to 28 of line 12 as three six-digit numbers.
std::optional<std::array<int, 3>> StoredSums(const QString& line12) {
  // The last field ends at index 27 (10 + 6 * 2 + 6), so 28 characters are needed. The extra test
  // against '9' rejects the other Unicode digits that isDigit accepts.
  if (line12.size() < 28) return std::nullopt;
  std::array<int, 3> sums{};
  for (int i = 0; i < 3; ++i) {
    const QString part = line12.mid(10 + 6 * i, 6);
    for (QChar c : part)
      if (!c.isDigit() || c.unicode() > '9') return std::nullopt;
    sums[i] = part.toInt();
  }
  return sums;
}

// Characters 14 to 19 of a place line; leading spaces allowed.
std::optional<int> PlaceScore(const QString& line) {
  bool ok = false;
  // mid(13, 6) is the score field after the 12-character name and its space. trimmed drops the
  // padding, and a short, blank or non-numeric field gives nothing.
  const int score = line.mid(13, 6).trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return score;
}

}  // namespace

std::optional<std::array<int, 3>> ChampionsSums(const QStringList& lines) {
  QString joined;
  // The lines are joined without line ends. Positions count from 1, so S2 takes positions 3, 6,
  // ... 216 and S3 takes 7, 14, ... 217. Totals stay in long long until the final reduction.
  for (int i = 0; i < 11 && i < lines.size(); ++i) joined += lines[i];
  if (joined.size() < kSealedLength) return std::nullopt;
  std::array<long long, 3> sums{};
  for (int pos = 1; pos <= kSealedLength; ++pos) {
    const int code = joined[pos - 1].unicode();
    sums[0] += code;
    if (pos % kSumModulus1 == 0) sums[1] += code;
    if (pos % kSumModulus2 == 0) sums[2] += code;
  }
  return std::array<int, 3>{static_cast<int>(sums[0] % kSumModulo),
                            static_cast<int>(sums[1] % kSumModulo),
                            static_cast<int>(sums[2] % kSumModulo)};
}

bool SealChampionsFile(QStringList& lines) {
  while (lines.size() < kChampionsLines) lines.append(QString());
  const auto sums = ChampionsSums(lines);
  if (!sums) return false;
  QString& last = lines[kChampionsLines - 1];
  // Characters 1 to 10 are kept, padded with spaces when shorter; whatever followed character 28
  // moves in front; then the sums follow zero-padded, e.g. 12, 3400 and 999999 become
  // 000012003400999999.
  QString head = last.left(10).leftJustified(10, u' ');
  head += last.mid(28);
  for (int sum : *sums) head += QString::number(sum).rightJustified(6, u'0');
  last = head;
  return true;
}

bool ChampionsLinesIntact(const QStringList& lines) {
  if (lines.size() < kChampionsLines) return false;
  const QString& line11 = lines[10];
  if (line11.size() < 2 || line11[0] != QChar(kChampionsMarkers[0]) ||
      line11[1] != QChar(kChampionsMarkers[1]))
    return false;
  const auto stored = StoredSums(lines[11]);
  const auto computed = ChampionsSums(lines);
  return stored && computed && *stored == *computed;
}

bool ChampionsFileReadOnly(const QString& path) {
  const QByteArray file = QFile::encodeName(path);
  const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  struct stat st {};
  // A failed stat, for example on a missing file, counts as read-only.
  if (::stat(file.constData(), &st) != 0) return true;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::access(file.constData(), W_OK) != 0 || ::access(folder.constData(), W_OK) != 0;
}

QString ChampionLine(const QString& name, int score) {
  return name.leftJustified(12, u' ') + u' ' + QString::number(score).rightJustified(6, u' ');
}

QString Champions::path(const QString& fileName) const {
  return ctx_.programFolder + fileName;
}

QString Champions::text(int row) const {
  return Text(static_cast<TextRow>(row), ctx_.settings.Language);
}

// lastCheck_ records which of the three outcomes happened. A missing file, and an unreadable or
// altered one, each show an error and call closeProgram_ when one was given. A read-only intact
// file still returns true; it only warns, and ChampionsWriteBlocked then keeps EnterChampion from
// writing.
bool Champions::CheckChampionsFile(const QString& fileName) {
  const QString full = path(fileName);
  if (!QFileInfo(full).isFile()) {
    lastCheck_ = ChampionsCheck::Missing;
    ctx_.prompts.error(text(kCantFindFile) + " \"" + fileName + "\"!");
    if (closeProgram_) closeProgram_();
    return false;
  }
  const auto lines = ReadTextLines(full, kChampionsLines);
  if (!lines || !ChampionsLinesIntact(*lines)) {
    lastCheck_ = ChampionsCheck::Invalid;
    ctx_.prompts.error(text(kInvalidFile) + " \"" + fileName + "\"!");
    if (closeProgram_) closeProgram_();
    return false;
  }
  lastCheck_ = ChampionsCheck::Intact;
  DeveloperLabel = (*lines)[11].mid(6, 3);
  ChampionsWriteBlocked = ChampionsFileReadOnly(full);
  if (ChampionsWriteBlocked)
    ctx_.prompts.error(text(kFile) + " " + fileName + " " + text(kInvalidAttributes));
  return true;
}

int Champions::ReadChampionsBounds(const QString& fileName, int& best) const {
  const auto lines = ReadTextLines(path(fileName), kChampionsLines);
  // An unreadable file or one with fewer than 10 lines returns INT_MAX and leaves `best`
  // untouched. An unreadable place 1 gives `best` 0.
  if (!lines || lines->size() < 10) return INT_MAX;
  best = PlaceScore((*lines)[0]).value_or(0);
  return PlaceScore((*lines)[9]).value_or(INT_MAX);
}

int Champions::EnterChampion(const QString& name, int score, const QString& fileName) {
  const QString full = path(fileName);
  auto read = ReadTextLines(full, kChampionsLines);
  if (!read) {
    ctx_.prompts.error(text(kCantWriteFile));
    return 0;
  }
  QStringList lines = *read;
  while (lines.size() < kChampionsLines) lines.append(QString());

  // The name as the file will hold it, so that the sums sealed now match what is read back.
  const QString entry = ChampionLine(ThroughCodePage(name), score);
  // Goes from place 1 down and takes the first place whose score is not above the new one; a blank
  // place counts as INT_MIN, so it is always taken. Example: places 500, 300, 300 and score 300
  // give place 2.
  int place = 0;
  for (int p = 1; p <= 10; ++p) {
    // Equal scores: the newer result goes above the older one.
    if (PlaceScore(lines[p - 1]).value_or(INT_MIN) <= score) {
      place = p;
      break;
    }
  }
  if (place > 0) {
    lines.removeAt(9);
    lines.insert(place - 1, entry);
  }
  // The file is resealed and rewritten even when place is 0.
  SealChampionsFile(lines);
  if (!ChampionsWriteBlocked && !WriteTextLines(full, lines))
    ctx_.prompts.error(text(kCantWriteFile));
  return place;
}

int RecordChampion(Champions& champions, int score,
                   const std::function<std::optional<QString>()>& askName) {
  // A score equal to place 10's passes the bound, which fits EnterChampion putting equal scores
  // above older ones. An empty askName counts as no name entered.
  if (score <= 0) return 0;
  if (!champions.CheckChampionsFile()) return 0;
  int best = 0;
  if (score < champions.ReadChampionsBounds(kChampionsFileName, best)) return 0;
  const std::optional<QString> name = askName ? askName() : std::nullopt;
  if (!name) return 0;
  if (!champions.CheckChampionsFile()) return 0;
  return champions.EnterChampion(*name, score);
}

}  // namespace brix
