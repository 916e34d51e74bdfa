#pragma once

// A reversible scrambling of short 8-bit texts under a 16-bit key. It keeps the saved password
// and the built-in addresses out of plain sight and printable; it is not encryption.
//
// Mixing: with a running key r (starting at the key), each byte b becomes c = b XOR (r >> 8) and
// r = ((c + r) * KeyMultiplier + KeyAddend) mod 65536. Packing: groups of three mixed bytes
// become four characters of the base64 alphabet, lowest six bits first; a final group of n bytes
// gives n + 1 characters, and there is no padding.

#include <cstdint>
#include <string>
#include <string_view>

namespace brix::club {

// Settings shared by every build that must read another build's scrambled values (the saved
// login file, the built-in addresses, the directory that the services publish).
inline constexpr uint16_t KeyMultiplier = 40503;
inline constexpr uint16_t KeyAddend = 11447;
// The saved password, the club and photo addresses, the photo upload settings.
inline constexpr uint16_t ClubKey = 19325;
// The tournament, statistics and directory addresses, the refill page.
inline constexpr uint16_t AddressKey = 11921;

std::string ScrambleText(std::string_view text, uint16_t key);

// Characters outside the alphabet count as "A"; a final single character yields no byte.
std::string UnscrambleText(std::string_view text, uint16_t key);

}  // namespace brix::club
