#pragma once

// The embedded art of the game. Linking the brix_assets library registers every resource:
//   ":/brix/<Name>.<ext>"    pictures and sounds, under the names the game uses
//   ":/brix/fonts/<file>"    the shipped fonts (Latin and Cyrillic)

#include <QString>

namespace brix::assets {

// Families of the shipped fonts and the desktop families they stand for.
inline constexpr char kComicFamily[] = "Pangolin";         // "Comic Sans MS"
inline constexpr char kArialFamily[] = "Liberation Sans";  // "Arial"
inline constexpr char kPlainFamily[] = "DejaVu Sans";      // "Tahoma", "MS Sans Serif"

// The resource name of the flag of a country code ("1-001" -> "Flag1-001"): the continent digit,
// "-", and the country's index in three digits. Index 0 of a continent is the neutral flag of an
// unknown country. A code not of that form gives the neutral flag of Europe's table.
QString FlagName(const QString& countryCode);

// True when the resources are registered (a quick self-check for tools and tests).
bool Available();

}  // namespace brix::assets
