#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace brix {

// The program names its fonts by the families of the original desktop ("Comic Sans MS",
// "Arial", "Tahoma", "MS Sans Serif"). We ship free fonts in the resources (":/brix/fonts/") and
// map those names onto them, so text looks the same on every machine and Russian text is drawn
// in the comic family too.
class Fonts {
 public:
  // Registers every embedded font and installs the family substitutions. Call once after the
  // QApplication exists (fonts cannot be registered before). Returns the number of font files
  // registered; calling again does nothing and returns the same number.
  static int registerEmbedded();
  // The embedded family that stands for a family name the program uses; other names unchanged.
  static QString family(const QString& name);
  // Families registered from the resources.
  static QStringList embeddedFamilies();
};

// A font whose character cell (ascent plus descent) is `cellHeight` pixels, the way the program
// sizes most of its fonts.
QFont CellHeightFont(const QString& family, int cellHeight, bool bold = false);
// A font of `points` points at the 96 dots per inch the fixed layouts are drawn for.
QFont PointSizeFont(const QString& family, int points, bool bold = false);

}  // namespace brix
