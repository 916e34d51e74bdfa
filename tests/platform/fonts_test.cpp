/*
 * Checks the embedded fonts: each font name the program asks for maps to an embedded family that
 * Qt really selects, the comic family covers the Cyrillic letters tested, and CellHeightFont gives
 * ascent plus descent within one pixel of the asked height.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include "platform/fonts.h"

namespace brix {
namespace {

TEST(Fonts, ProgramFamiliesMapOntoEmbeddedFonts) {
  // The call returns a count that must be positive, even though the test entry point has already
  // registered the fonts once.
  ASSERT_GT(Fonts::registerEmbedded(), 0);
  const QStringList embedded = Fonts::embeddedFamilies();
  for (const char* name : {"Comic Sans MS", "Arial", "Tahoma", "MS Sans Serif"}) {
    SCOPED_TRACE(name);
    const QString family = Fonts::family(name);
    EXPECT_TRUE(embedded.contains(family)) << family.toStdString();
    // What Qt actually picks for the font is the embedded family, not a system fallback.
    EXPECT_EQ(QFontInfo(CellHeightFont(name, 24)).family(), family);
  }
}

TEST(Fonts, TheComicFamilyDrawsRussianItself) {
  const QFont comic = CellHeightFont("Comic Sans MS", 24);
  const QFontMetrics fm(comic);
  for (const QChar ch : QString::fromUtf8("БРИКСАНАЁЖЩЯжёщя")) {
    EXPECT_TRUE(fm.inFont(ch)) << "missing " << QString(ch).toStdString();
  }
  EXPECT_TRUE(QFontDatabase::writingSystems(comic.family()).contains(QFontDatabase::Cyrillic));
}

TEST(Fonts, CellHeightIsTheAskedHeight) {
  for (int h : {12, 24, 27, 44, 60}) {
    for (const char* name : {"Comic Sans MS", "Arial"}) {
      const QFontMetrics fm(CellHeightFont(name, h, true));
      EXPECT_NEAR(fm.ascent() + fm.descent(), h, 1) << name << " " << h;
    }
  }
}

}  // namespace
}  // namespace brix
