/*
 * Runs the two stages the header describes. ScrambleText mixes each byte with the running key and
 * then packs the result into alphabet characters. UnscrambleText unpacks first and then unmixes
 * with the same key sequence. Both sides advance the key through NextKey, so one 16-bit key
 * reproduces the whole sequence.
 */
#include "club/scrambler.h"

#include <algorithm>

namespace brix::club {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

uint32_t AlphabetValue(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return 0;
}

uint16_t NextKey(uint16_t running, uint8_t mixed) {
  return static_cast<uint16_t>((mixed + running) * KeyMultiplier + KeyAddend);
}

}  // namespace

std::string ScrambleText(std::string_view text, uint16_t key) {
  std::string mixed;
  mixed.reserve(text.size());
  uint16_t running = key;
  for (unsigned char b : text) {
    // Only the high byte of the running key is mixed in. The next key is fed the mixed byte c,
    // which the unscrambler reads straight from its input, so both sides step the key alike.
    auto c = static_cast<uint8_t>(b ^ (running >> 8));
    mixed.push_back(static_cast<char>(c));
    running = NextKey(running, c);
  }
  std::string out;
  out.reserve(text.size() / 3 * 4 + 4);
  for (size_t i = 0; i < mixed.size(); i += 3) {
    size_t n = std::min<size_t>(3, mixed.size() - i);
    uint32_t v = 0;
    for (size_t k = 0; k < n; ++k) v |= uint32_t(uint8_t(mixed[i + k])) << (8 * k);
    // A group of n bytes gives n + 1 characters. One byte (8 bits) needs 2 characters (12 bits),
    // and three bytes need 4.
    for (size_t k = 0; k < n + 1; ++k) out.push_back(kAlphabet[(v >> (6 * k)) & 63]);
  }
  return out;
}

std::string UnscrambleText(std::string_view text, uint16_t key) {
  std::string out;
  out.reserve(text.size() / 4 * 3 + 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    size_t n = std::min<size_t>(4, text.size() - i);
    uint32_t v = 0;
    for (size_t k = 0; k < n; ++k) v |= AlphabetValue(text[i + k]) << (6 * k);
    // n characters yield n - 1 bytes. Two characters give one byte, and a lone final character
    // gives none.
    for (size_t k = 0; k + 1 < n; ++k) out.push_back(static_cast<char>((v >> (8 * k)) & 255));
  }
  uint16_t running = key;
  for (char& ch : out) {
    auto c = static_cast<uint8_t>(ch);
    ch = static_cast<char>(c ^ (running >> 8));
    // NextKey gets c, the byte as read before it was overwritten, which matches the value the
    // scrambler fed it.
    running = NextKey(running, c);
  }
  return out;
}

}  // namespace brix::club
