/*
 * Reads numbers, status flags and records from service replies by locating "$" markers, and always
 * leaves out the reply's final character. LastMarker is shared by the number reader and the status
 * reader, so both look only at the last qualifying "$". The two field readers parse plain texts
 * into a real or a 32-bit integer.
 */
#include "online/replies.h"

#include <charconv>
#include <limits>

namespace brix::online {
namespace {

// Position of the last "$" that is not the reply's last character.
std::optional<size_t> LastMarker(std::string_view reply) {
  if (reply.size() < 2) return std::nullopt;
  // Searching backwards from size-2 skips a "$" in the final position, so in "x$12$" the trailing
  // "$" is ignored and position 1 is returned.
  size_t pos = reply.rfind('$', reply.size() - 2);
  if (pos == std::string_view::npos) return std::nullopt;
  return pos;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<int32_t> ReadMarkedNumber(std::string_view reply) {
  auto marker = LastMarker(reply);
  if (!marker) return std::nullopt;
  size_t end = reply.size() - 1;  // the last character is never part of the number
  size_t pos = *marker + 1;
  int64_t value = 0;
  size_t digits = 0;
  for (; pos < end && IsDigit(reply[pos]); ++pos, ++digits) {
    value = value * 10 + (reply[pos] - '0');
    // Adding digits in 64 bits lets this check catch a value above 2147483647 before it can wrap.
    if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
  }
  if (digits == 0) return std::nullopt;
  return static_cast<int32_t>(value);
}

bool ReadMarkedStatus(std::string_view reply) {
  auto marker = LastMarker(reply);
  if (!marker) return false;
  std::string_view status = reply.substr(*marker + 1);
  // Text after "#" is cut off, and the first character is not checked, so "$+ok\n" reads as true.
  status = status.substr(0, status.find('#'));
  return status.size() >= 3 && status[1] == 'o' && status[2] == 'k';
}

std::vector<MarkedRecord> ReadMarkedRecords(std::string_view reply, char terminator, char separator,
                                            size_t limit) {
  std::vector<MarkedRecord> records;
  if (reply.empty()) return records;
  const size_t last = reply.size() - 1;
  for (size_t pos = 0; pos < last && records.size() < limit; ++pos) {
    if (reply[pos] != '$') continue;
    size_t start = pos + 1;
    size_t stop = reply.find(terminator, start);
    // Without a terminator the record ends at `last`, so the reply's final character stays out of
    // it.
    if (stop == std::string_view::npos) stop = last;
    std::string_view text = reply.substr(start, stop - start);
    // Starting each record with one empty string is what keeps field 0 empty and puts the first
    // word at index 1.
    MarkedRecord fields{std::string()};
    size_t from = 0;
    while (true) {
      size_t sep = text.find(separator, from);
      if (sep == std::string_view::npos) {
        fields.emplace_back(text.substr(from));
        break;
      }
      fields.emplace_back(text.substr(from, sep - from));
      from = sep + 1;
    }
    records.push_back(std::move(fields));
  }
  return records;
}

std::optional<double> ReadServerReal(std::string_view text, double fallback) {
  if (text.empty()) return fallback;
  std::string copy(text);
  for (char& c : copy) {
    if (c != ' ' && c != '-' && !IsDigit(c)) {
      // Only the first foreign character becomes ".", so "3,5" reads as 3.5. A second foreign
      // character is left in place, from_chars then stops short of `past`, and the result is
      // nothing.
      c = '.';
      break;
    }
  }
  size_t begin = copy.find_first_not_of(' ');
  size_t end = copy.find_last_not_of(' ');
  if (begin == std::string::npos) return std::nullopt;
  const char* first = copy.data() + begin;
  const char* past = copy.data() + end + 1;
  double value = 0;
  auto [ptr, ec] = std::from_chars(first, past, value, std::chars_format::general);
  if (ec != std::errc() || ptr != past) return std::nullopt;
  return value;
}

std::optional<int32_t> ReadFieldInteger(std::string_view text) {
  // from_chars does not accept a leading "+", so it is stripped first and "+12" reads as 12.
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  int32_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace brix::online
