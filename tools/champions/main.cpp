// brix-seal-champions: seals a champions table so that the program accepts it.
//
//   brix-seal-champions SOURCE TARGET    seal the 12 lines of SOURCE (line 12 needs only its
//                                        first 10 characters) into TARGET
//   brix-seal-champions --check FILE     exit 0 when FILE is intact, 1 when not
//   brix-seal-champions --install SOURCE TARGET
//                                        seal SOURCE into TARGET only when TARGET is missing or
//                                        not intact, so a table the program has written survives
//                                        a rebuild
// Files are code page 1251 with CR LF line ends.
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "shell/champions.h"
#include "shell/textfile.h"

namespace {

bool Intact(const QString& path) {
  const auto lines = brix::ReadTextLines(path, brix::kChampionsLines);
  return lines && brix::ChampionsLinesIntact(*lines);
}

int Seal(const QString& source, const QString& target) {
  const auto read = brix::ReadTextLines(source, brix::kChampionsLines);
  if (!read || read->size() != brix::kChampionsLines) {
    std::fprintf(stderr, "brix-seal-champions: %s: expected %d lines\n", qPrintable(source),
                 brix::kChampionsLines);
    return 2;
  }
  QStringList lines = *read;
  if (lines[10].size() < 2 || lines[10][0] != QChar(brix::kChampionsMarkers[0]) ||
      lines[10][1] != QChar(brix::kChampionsMarkers[1])) {
    std::fprintf(stderr, "brix-seal-champions: %s: line 11 must begin with the two markers\n",
                 qPrintable(source));
    return 2;
  }
  if (!brix::SealChampionsFile(lines)) {
    std::fprintf(stderr, "brix-seal-champions: %s: lines 1 to 11 hold fewer than %d characters\n",
                 qPrintable(source), brix::kSealedLength);
    return 2;
  }
  if (!brix::WriteTextLines(target, lines)) {
    std::fprintf(stderr, "brix-seal-champions: cannot write %s\n", qPrintable(target));
    return 2;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments().mid(1);
  if (args.size() == 2 && args[0] == "--check") return Intact(args[1]) ? 0 : 1;
  if (args.size() == 3 && args[0] == "--install") {
    if (QFileInfo::exists(args[2]) && Intact(args[2])) return 0;
    return Seal(args[1], args[2]);
  }
  if (args.size() == 2 && !args[0].startsWith("--")) return Seal(args[0], args[1]);
  std::fprintf(stderr,
               "usage: brix-seal-champions SOURCE TARGET\n"
               "       brix-seal-champions --check FILE\n"
               "       brix-seal-champions --install SOURCE TARGET\n");
  return 2;
}
