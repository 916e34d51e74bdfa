/*
 * Turns the header's row list into a two-column table of UTF-8 strings and looks up texts by row
 * and language. The helpers beside it choose between two fixed strings by the same rule. Every
 * choice goes through Column, so any language value other than Russian reads the English column.
 */
#include "shell/texttable.h"

namespace brix {
namespace {

int Column(LanguageIndex language) {
  return language == kRussian ? 1 : 0;
}

}  // namespace

// Each X entry becomes one {English, Russian} pair, in the same order as the TextRow enum, so a
// row's enum value is its index here.
const std::array<std::array<const char*, 2>, kTextRowCount> TextTable = {{
#define BRIX_TEXT_ROW_PAIR(name, en, ru) {{en, ru}},
    BRIX_TEXT_ROWS(BRIX_TEXT_ROW_PAIR)
#undef BRIX_TEXT_ROW_PAIR
}};

QString Text(TextRow row, LanguageIndex language) {
  // An out-of-range row gives an empty string instead of reading past the table.
  if (row < 0 || row >= kTextRowCount) return {};
  return QString::fromUtf8(TextTable[row][Column(language)]);
}

const char* TextRowName(TextRow row) {
  static constexpr const char* kNames[] = {
#define BRIX_TEXT_ROW_STRING(name, en, ru) #name,
      BRIX_TEXT_ROWS(BRIX_TEXT_ROW_STRING)
#undef BRIX_TEXT_ROW_STRING
  };
  // The same guard as in Text; "?" stands for a row with no name.
  if (row < 0 || row >= kTextRowCount) return "?";
  return kNames[row];
}

QString ReleaseDate(LanguageIndex language) {
  return QString::fromUtf8(Column(language) == 1 ? "2 Мая, 2020" : "2 May, 2020");
}

QString AuthorCredit(LanguageIndex language) {
  return QString::fromUtf8(Column(language) == 1 ? "Команда Бриксаны" : "The Brix team");
}

QString CaptionPictureName(LanguageIndex language) {
  return Column(language) == 1 ? "CAPTION_RUS" : "CAPTION_ENG";
}

QString FlagPictureName(LanguageIndex language) {
  return Column(language) == 1 ? "Flag_Rus" : "Flag_Eng";
}

}  // namespace brix
