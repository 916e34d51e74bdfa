/*
 * Checks the two-language text table: each row must have non-empty English and Russian texts, with
 * no letters from the U+0400–U+04FF block in the English one, such letters in the Russian one, and
 * matching leading and trailing spaces. Sample rows are compared with exact strings, and English
 * rows must be unique except for the repeated statistics nick. Out-of-range rows read empty and an
 * unknown language reads English. The release date, author credit and version text, each
 * language's caption and flag pictures, and a Comic Sans font's cover of every Russian letter are
 * checked as well.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QSet>

#include "platform/fonts.h"
#include "platform/resources.h"
#include "shell/texttable.h"

namespace brix {
namespace {

// Only the basic Cyrillic block U+0400–U+04FF counts, so letters of other scripts are treated as
// non-Cyrillic.
bool HasCyrillic(const QString& s) {
  for (QChar ch : s) {
    if (ch.unicode() >= 0x0400 && ch.unicode() <= 0x04FF) return true;
  }
  return false;
}

TEST(TextTable, EveryRowHasBothLanguages) {
  for (int i = 0; i < kTextRowCount; ++i) {
    const auto row = TextRow(i);
    // Failures are tagged with the row's name, since the loop runs over every index from 0 to
    // kTextRowCount - 1.
    SCOPED_TRACE(TextRowName(row));
    const QString en = Text(row, kEnglish), ru = Text(row, kRussian);
    EXPECT_FALSE(en.trimmed().isEmpty());
    EXPECT_FALSE(ru.trimmed().isEmpty());
    EXPECT_FALSE(HasCyrillic(en)) << en.toStdString();
    EXPECT_TRUE(HasCyrillic(ru)) << ru.toStdString();
    // A replacement character in a Russian text would mean some of its letters failed to decode.
    EXPECT_FALSE(ru.contains(QChar::ReplacementCharacter));
    // Texts that start or end with a space are joined to others; the translation keeps them.
    EXPECT_EQ(en.startsWith(' '), ru.startsWith(' '));
    EXPECT_EQ(en.endsWith(' '), ru.endsWith(' '));
  }
}

TEST(TextTable, RowsCarryTheProgramsOwnTexts) {
  struct Case {
    TextRow row;
    const char *en, *ru;
  };
  const Case cases[] = {
      {kBrixUpper, "BRIX", "БРИКСАНА"},
      {kBrix, "Brix", "Бриксана"},
      {kNewGame, "New Game", "Новая игра"},
      {kDraw, "Draw", "Ничья"},
      {kCantWriteFile, "Can`t write file!", "Не могу записать файл!"},
      {kInvalidAttributes,
       "has invalid attributes!\n\rThe work of the programm would be incorrect!",
       "имеет неверные атрибуты!\n\rРабота программы будет некорректной!"},
      {kInLine, "In line", "По-очереди"},
      {kOrang, "Orang", "Оранжевый"},
      {kYellow, "Yellow", "Жёлтый"},
      {kGooglePlayUnavailable, "\"Brix\" on Google Play is temporarily unavailable!",
       "\"Бриксана\" на Google Play временно недоступна!"},
      {kOn, " on ", " на "},
      {kClub, "CLUB \"ZANTOR GAMES\"", "КЛУБ \"ЗАНТОРА ИГР\""},
      {kVoks, "Voks", "Воков"},
      {kClubMembers, "Club members: ", "Членов клуба: "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(c.row, kEnglish), QString::fromUtf8(c.en)) << TextRowName(c.row);
    EXPECT_EQ(Text(c.row, kRussian), QString::fromUtf8(c.ru)) << TextRowName(c.row);
  }
  // The statistics and account windows each have their own "Nick" row, with the same texts.
  EXPECT_NE(kStatNick, kNick);
  for (LanguageIndex l : {kEnglish, kRussian}) EXPECT_EQ(Text(kStatNick, l), Text(kNick, l));
}

TEST(TextTable, EnglishRowsAreDistinctExceptTheTwoNicks) {
  QSet<QString> seen;
  for (int i = 0; i < kTextRowCount; ++i) {
    // kStatNick is skipped because its English text equals kNick's, as the previous test requires;
    // every other row must add a new string to the set.
    if (TextRow(i) == kStatNick) continue;
    const QString en = Text(TextRow(i), kEnglish);
    EXPECT_FALSE(seen.contains(en)) << "duplicate row " << en.toStdString();
    seen.insert(en);
  }
}

TEST(TextTable, UnknownLanguageReadsEnglish) {
  EXPECT_EQ(Text(kExit, 7), "Exit");
  // Row indexes outside 0..kTextRowCount - 1, on either side, give an empty string.
  EXPECT_EQ(Text(TextRow(-1), kEnglish), QString());
  EXPECT_EQ(Text(kTextRowCount, kRussian), QString());
}

TEST(TextTable, PairsBesideTheTable) {
  EXPECT_EQ(ReleaseDate(kEnglish), "2 May, 2020");
  EXPECT_EQ(ReleaseDate(kRussian), QString::fromUtf8("2 Мая, 2020"));
  EXPECT_FALSE(AuthorCredit(kEnglish).isEmpty());
  EXPECT_TRUE(HasCyrillic(AuthorCredit(kRussian)));
  EXPECT_STREQ(kVersionText, "V 1.4");
}

TEST(LanguagePictures, EachLanguageHasItsCaptionAndFlag) {
  for (LanguageIndex l : {kEnglish, kRussian}) {
    const QImage caption = Resources::picture(CaptionPictureName(l), Resources::Kind::Png);
    const QImage flag = Resources::picture(FlagPictureName(l), Resources::Kind::Png);
    EXPECT_EQ(caption.size(), QSize(400, 60)) << int(l);
    EXPECT_EQ(flag.size(), QSize(192, 192)) << int(l);
  }
  // Caption names must differ by language, and the flag images themselves, not only their names,
  // must differ.
  EXPECT_NE(CaptionPictureName(kEnglish), CaptionPictureName(kRussian));
  EXPECT_NE(Resources::picture(FlagPictureName(kEnglish)),
            Resources::picture(FlagPictureName(kRussian)));
}

TEST(TextTable, RussianTextsDrawInTheComicFamily) {
  // ASSERT stops at the first letter the font lacks; only letters are checked, so spaces and
  // punctuation are ignored.
  const QFontMetrics fm(CellHeightFont("Comic Sans MS", 24));
  for (int i = 0; i < kTextRowCount; ++i) {
    for (QChar ch : Text(TextRow(i), kRussian)) {
      if (ch.isLetter()) ASSERT_TRUE(fm.inFont(ch)) << TextRowName(TextRow(i));
    }
  }
}

}  // namespace
}  // namespace brix
