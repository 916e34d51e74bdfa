#pragma once

// Readers of the services' replies. A reply is 8-bit text (code page 1251, one byte per
// character) whose data follows a "$" marker; its last character is never data, so the services
// end every reply with a line feed.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brix::online {

// The integer right after the last "$" that is not the reply's last character. Fails (nothing)
// when there is no such "$", when no digit follows it, or when the value exceeds 32 bits; an
// earlier "$" is never tried.
std::optional<int32_t> ReadMarkedNumber(std::string_view reply);

// True when, after the last "$" that is not the reply's last character, the second and third
// characters (before any "#") are "o" and "k".
bool ReadMarkedStatus(std::string_view reply);

// One record: field 0 is always empty, field 1 is the first word, and so on.
using MarkedRecord = std::vector<std::string>;

// The records that begin at each "$" (not the reply's last character), at most `limit` of them.
// A record runs to the first `terminator` after its "$", or to just before the reply's last
// character; it is split at every `separator`, two separators in a row giving an empty field.
// The scan goes on right after the "$" just used, so a "$" inside a record starts another one.
std::vector<MarkedRecord> ReadMarkedRecords(std::string_view reply, char terminator, char separator,
                                            size_t limit);

// A real written with either "," or "." as the decimal mark: the first character that is not a
// space, "-" or a digit stands for the decimal mark. An empty text gives `fallback`; a text that
// still does not read as a number gives nothing.
std::optional<double> ReadServerReal(std::string_view text, double fallback);

// Reads a whole field as a signed decimal 32-bit integer (what the program's integer fields
// accept); nothing for an empty, partial or out-of-range text.
std::optional<int32_t> ReadFieldInteger(std::string_view text);

}  // namespace brix::online
