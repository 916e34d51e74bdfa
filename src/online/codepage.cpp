#include "online/codepage.h"

#include <iconv.h>

#include <cerrno>

namespace brix::online {
namespace {

bool IsAscii(std::string_view text) {
  for (unsigned char c : text) {
    if (c >= 0x80) return false;
  }
  return true;
}

// Length of the UTF-8 character at the start of `text`, 1 for a stray or broken byte.
size_t CharacterLength(const char* text, size_t left) {
  auto lead = static_cast<unsigned char>(text[0]);
  size_t n = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 1;
  if (n > left) return 1;
  for (size_t k = 1; k < n; ++k) {
    if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) return 1;
  }
  return n;
}

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts all of `in`; on an unconvertible or broken sequence calls `on_bad` with the
  // length of the offending character; it returns
  // how many input bytes to skip and may append a replacement, or 0 to give up.
  template <typename OnBad>
  bool Run(std::string_view in, std::string& out, OnBad on_bad) {
    char* src = const_cast<char*>(in.data());
    size_t left = in.size();
    char buffer[512];
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    while (left > 0) {
      char* dst = buffer;
      size_t room = sizeof buffer;
      size_t rc = iconv(cd_, &src, &left, &dst, &room);
      out.append(buffer, dst - buffer);
      if (rc == static_cast<size_t>(-1)) {
        if (errno == E2BIG) continue;
        size_t skip = on_bad(CharacterLength(src, left), out);
        if (skip == 0 || skip > left) return false;
        src += skip;
        left -= skip;
      }
    }
    return true;
  }

 private:
  iconv_t cd_;
};

}  // namespace

bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    unsigned char c = text[i];
    size_t n;
    char32_t cp;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      n = 2;
      cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      n = 3;
      cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      n = 4;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + n > text.size()) return false;
    for (size_t k = 1; k < n; ++k) {
      unsigned char d = text[i + k];
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
    if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) ||
        (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
      return false;
    }
    i += n;
  }
  return true;
}

std::string Utf8ToCp1251(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  std::string out;
  Converter conv("WINDOWS-1251", "UTF-8");
  if (!conv.ok()) return std::string(utf8.size(), '?');
  conv.Run(utf8, out, [](size_t length, std::string& o) {
    o.push_back('?');
    return length;
  });
  return out;
}

std::optional<std::string> Utf8ToCp1251Strict(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  if (!IsValidUtf8(utf8)) return std::nullopt;
  std::string out;
  Converter conv("WINDOWS-1251", "UTF-8");
  if (!conv.ok() || !conv.Run(utf8, out, [](size_t, std::string&) { return size_t{0}; })) {
    return std::nullopt;
  }
  return out;
}

std::optional<std::string> Cp1251ToUtf8(std::string_view cp1251) {
  if (IsAscii(cp1251)) return std::string(cp1251);
  // glibc silently drops 0x98, which has no character in the code page; refuse it instead.
  if (cp1251.find('\x98') != std::string_view::npos) return std::nullopt;
  std::string out;
  Converter conv("UTF-8", "WINDOWS-1251");
  if (!conv.ok() || !conv.Run(cp1251, out, [](size_t, std::string&) { return size_t{0}; })) {
    return std::nullopt;
  }
  return out;
}

}  // namespace brix::online
