/*
 * Parses and prints the one-line key=value text form of a SearchRequest. ParsePosition splits the
 * line into words and matches each word to one of seven keys, refusing unknown, repeated, empty or
 * missing ones. It then converts each value: range-checked integers, one board character per point
 * in kPoints order, and one flag character per line. Last, it hands the finished request to
 * PositionProblem. FormatPosition writes the same keys in the same order with the same character
 * codes.
 */
#include "position.h"

#include <charconv>
#include <vector>

namespace brix {

namespace {

// from_chars must consume the whole text, so "3x", " 3", "+3" and empty text all fail; on failure
// *out is left untouched.
bool ParseInt(std::string_view text, int lo, int hi, int* out) {
  int v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi) return false;
  *out = v;
  return true;
}

// Runs of spaces, tabs and carriage returns separate words, and leading or trailing runs add no
// empty words, so "  a=1\r" yields the single word "a=1".
std::vector<std::string_view> SplitSpaces(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') ++j;
    if (j > i) words.push_back(line.substr(i, j - i));
    i = j;
  }
  return words;
}

// A '1' stores the line number l + 1 and a '0' stores 0, the form PositionProblem checks; a bad
// character returns false with earlier entries already written.
bool ParseFlags(std::string_view text, TLineFlags* flags) {
  if (text.size() != kLineCount) return false;
  for (int l = 0; l < kLineCount; ++l) {
    if (text[l] != '0' && text[l] != '1') return false;
    (*flags)[l] = text[l] == '1' ? static_cast<uint8_t>(l + 1) : 0;
  }
  return true;
}

}  // namespace

std::optional<SearchRequest> ParsePosition(std::string_view line, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<SearchRequest> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  static constexpr std::string_view kKeys[] = {"side",  "ply",    "limit", "hand",
                                               "board", "flags1", "flags2"};
  // An empty view means the key is not seen yet; empty values are refused at once, so an empty
  // view never stands for a given key.
  std::string_view values[7];
  for (std::string_view word : SplitSpaces(line)) {
    const size_t eq = word.find('=');
    if (eq == std::string_view::npos)
      return fail("expected key=value, got \"" + std::string(word) + "\"");
    const std::string_view key = word.substr(0, eq);
    int k = 0;
    while (k < 7 && kKeys[k] != key) ++k;
    if (k == 7) return fail("unknown key \"" + std::string(key) + "\"");
    if (!values[k].empty()) return fail("key \"" + std::string(key) + "\" given twice");
    // Only the first '=' splits, so "board=a=b" keeps "a=b" as the value, which the board check
    // then refuses.
    values[k] = word.substr(eq + 1);
    if (values[k].empty()) return fail("key \"" + std::string(key) + "\" has no value");
  }
  for (int k = 0; k < 7; ++k) {
    if (values[k].empty()) return fail("missing " + std::string(kKeys[k]) + "=");
  }

  SearchRequest r;
  int v = 0;
  if (!ParseInt(values[0], 1, 2, &v)) return fail("side must be 1 or 2");
  r.side = static_cast<uint8_t>(v);
  if (!ParseInt(values[1], 1, 1000000, &r.ply)) return fail("ply must be a number from 1");
  if (!ParseInt(values[2], 1, 9, &v)) return fail("limit must be 1 to 9");
  r.depthLimit = static_cast<uint8_t>(v);
  // The hand splits at the first comma, so "3,4,5" fails because "4,5" is not a whole number.
  const size_t comma = values[3].find(',');
  int h1 = 0, h2 = 0;
  if (comma == std::string_view::npos || !ParseInt(values[3].substr(0, comma), 0, 9, &h1) ||
      !ParseInt(values[3].substr(comma + 1), 0, 9, &h2)) {
    return fail("hand must be two numbers 0 to 9, as hand=H1,H2");
  }
  r.hand1 = static_cast<uint8_t>(h1);
  r.hand2 = static_cast<uint8_t>(h2);
  if (values[4].size() != kPointCount) return fail("board must have 24 characters");
  // Only the 24 points are overwritten below; every other cell keeps what NewGame puts there,
  // which PositionProblem then checks.
  r.board = TBoard::NewGame();
  for (int i = 0; i < kPointCount; ++i) {
    const char c = values[4][i];
    if (c != '.' && c != '1' && c != '2') return fail("board characters must be '.', '1' or '2'");
    // The character '1' or '2' becomes the side value 1 or 2.
    r.board.at(kPoints[i]) = c == '.' ? kEmpty : static_cast<uint8_t>(c - '0');
  }
  if (!ParseFlags(values[5], &r.flags.side[0])) return fail("flags1 must be 16 characters 0 or 1");
  if (!ParseFlags(values[6], &r.flags.side[1])) return fail("flags2 must be 16 characters 0 or 1");
  if (std::string why = PositionProblem(r); !why.empty())
    return fail("unreachable position: " + why);
  return r;
}

std::string FormatPosition(const SearchRequest& r) {
  std::string board, flags[2];
  // Points are visited in kPoints order, so character i of the board string is kPoints[i], as the
  // parser reads it.
  for (Point p : kPoints) {
    const uint8_t v = r.board.at(p);
    board += v == kEmpty ? '.' : static_cast<char>('0' + v);
  }
  for (int s = 0; s < 2; ++s) {
    for (uint8_t f : r.flags.side[s]) flags[s] += f ? '1' : '0';
  }
  return "side=" + std::to_string(r.side) + " ply=" + std::to_string(r.ply) +
         " limit=" + std::to_string(r.depthLimit) + " hand=" + std::to_string(r.hand1) + "," +
         std::to_string(r.hand2) + " board=" + board + " flags1=" + flags[0] +
         " flags2=" + flags[1];
}

}  // namespace brix
