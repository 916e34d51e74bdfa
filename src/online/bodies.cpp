/*
 * Builds the two request body forms from name/value lists. EncodePostFields percent-encodes every
 * byte outside a small plain set through AppendUrlEncoded. BuildPostBody escapes only four
 * separator characters inside values and copies names as they are. EncodePostBody converts
 * BuildPostBody's text to code page 1251.
 */
#include "online/bodies.h"

#include "online/codepage.h"

namespace brix::online {
namespace {

void AppendUrlEncoded(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (unsigned char c : text) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '*' || c == '-' || c == '.' || c == '_';
    if (plain) {
      out.push_back(static_cast<char>(c));
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      // The high nibble and then the low nibble index the hex digit table, so the UTF-8 byte 0xD0
      // becomes "%D0".
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 15]);
    }
  }
}

}  // namespace

std::string EncodePostFields(const std::vector<FormField>& fields) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out.push_back('&');
    AppendUrlEncoded(out, fields[i].name);
    out.push_back('=');
    AppendUrlEncoded(out, fields[i].value);
  }
  return out;
}

std::string BuildPostBody(const std::vector<FormField>& fields) {
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out.push_back('&');
    // Names are copied without escaping; only the value bytes below go through the escape switch.
    out += fields[i].name;
    out.push_back('=');
    for (char c : fields[i].value) {
      switch (c) {
        case '%':
          out += "%25";
          break;
        case '&':
          out += "%26";
          break;
        case '=':
          out += "%3D";
          break;
        case '+':
          out += "%2B";
          break;
        default:
          out.push_back(c);
      }
    }
  }
  return out;
}

std::string EncodePostBody(const std::vector<FormField>& fields) {
  return Utf8ToCp1251(BuildPostBody(fields));
}

}  // namespace brix::online
