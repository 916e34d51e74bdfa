#pragma once

// Code page 1251 is the wire form of raw bodies and of every reply; our own strings are UTF-8.

#include <optional>
#include <string>
#include <string_view>

namespace brix::online {

// UTF-8 to 1251; a character the code page lacks (or a broken UTF-8 sequence) becomes "?".
std::string Utf8ToCp1251(std::string_view utf8);

// UTF-8 to 1251, or nothing when any character cannot be represented exactly.
std::optional<std::string> Utf8ToCp1251Strict(std::string_view utf8);

// 1251 to UTF-8, or nothing when a byte has no character in the code page (0x98).
std::optional<std::string> Cp1251ToUtf8(std::string_view cp1251);

// True when the text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

}  // namespace brix::online
