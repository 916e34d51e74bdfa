/*
 * Builds flag picture names from country codes, using code 1-000 when a code is malformed, and
 * reports whether the embedded pictures are present.
 */
#include "assets/assets.h"

#include <QFile>

namespace brix::assets {

QString FlagName(const QString& code) {
  const bool wellFormed = code.size() == 5 && code[0] >= '1' && code[0] <= '6' && code[1] == '-' &&
                          code[2].isDigit() && code[3].isDigit() && code[4].isDigit();
  return "Flag" + (wellFormed ? code : QStringLiteral("1-000"));
}

bool Available() {
  return QFile::exists(QStringLiteral(":/brix/POLE.png"));
}

}  // namespace brix::assets
