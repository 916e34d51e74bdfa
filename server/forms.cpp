/*
 * Parses request bodies and builds reply texts. SplitBody cuts a body into named raw values,
 * NamesOf gives the names used to pick an operation, and DecodeFields then decodes every value by
 * the form that operation uses. Ok, Refused and Limited make the replies, each text ending in a
 * line feed.
 */
#include "forms.h"

#include "online/codepage.h"

namespace brix::server {
namespace {

// The value of one hex digit in either case, or -1 so that a caller can reject the escape.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

std::optional<std::string> UrlDecode(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    char c = in[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%') {
      // An escape needs two more characters: "%4" at the end of a value is refused.
      if (i + 2 >= in.size()) return std::nullopt;
      int hi = HexValue(in[i + 1]), lo = HexValue(in[i + 2]);
      if (hi < 0 || lo < 0) return std::nullopt;
      out.push_back(static_cast<char>(hi * 16 + lo));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  // Escapes can produce any bytes, so the text is checked as UTF-8 only once it is whole.
  if (!brix::online::IsValidUtf8(out)) return std::nullopt;
  return out;
}

// A raw body escapes exactly "%", "&", "=" and "+"; any other "%" is not of this form.
std::optional<std::string> RawDecode(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '%') {
      out.push_back(in[i]);
      continue;
    }
    if (i + 2 >= in.size()) return std::nullopt;
    int hi = HexValue(in[i + 1]), lo = HexValue(in[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    char c = static_cast<char>(hi * 16 + lo);
    // "%26" gives "&"; an escape of any other byte, such as "%20", means the value is not a raw
    // body.
    if (c != '%' && c != '&' && c != '=' && c != '+') return std::nullopt;
    out.push_back(c);
    i += 2;
  }
  return brix::online::Cp1251ToUtf8(out);
}

bool HasControl(std::string_view text) {
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) return true;
  }
  return false;
}

}  // namespace

std::optional<RawFields> SplitBody(std::string_view body) {
  RawFields fields;
  if (body.empty()) return std::nullopt;
  size_t from = 0;
  // Runs once past the last "&", so a trailing "&" leaves an empty part without "=" and refuses
  // the body: "a=1&" gives nothing, while "a=1&b=" gives b as empty.
  while (from <= body.size()) {
    size_t amp = body.find('&', from);
    if (amp == std::string_view::npos) amp = body.size();
    std::string_view part = body.substr(from, amp - from);
    size_t eq = part.find('=');
    if (eq == std::string_view::npos || eq == 0) return std::nullopt;
    if (!fields.emplace(std::string(part.substr(0, eq)), std::string(part.substr(eq + 1))).second) {
      return std::nullopt;
    }
    from = amp + 1;
  }
  return fields;
}

std::set<std::string, std::less<>> NamesOf(const RawFields& fields) {
  std::set<std::string, std::less<>> names;
  for (const auto& [name, value] : fields) names.insert(name);
  return names;
}

std::optional<Fields> DecodeFields(const RawFields& raw, BodyForm form) {
  Fields fields;
  for (const auto& [name, value] : raw) {
    auto decoded = form == BodyForm::kFormList ? UrlDecode(value) : RawDecode(value);
    if (!decoded || HasControl(*decoded)) return std::nullopt;
    fields.emplace(name, std::move(*decoded));
  }
  return fields;
}

Reply Ok(std::string text) {
  return Reply{200, std::move(text) + "\n", {}};
}

Reply Refused(int status) {
  return Reply{status, "err\n", {}};
}

Reply Limited() {
  return Reply{429, "err: too many requests\n", {}};
}

}  // namespace brix::server
