#pragma once

// Request forms and reply texts. A request body is a list of name=value fields joined by "&";
// which operation it is follows from its field names alone, and the operation's form then says
// how the values are written: a form list (URL-encoded UTF-8, "+" for a space) or a raw body
// (code page 1251 where only "%", "&", "=" and "+" are escaped).

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace brix::server {

enum class BodyForm { kFormList, kRawBody };

// The fields of a body before decoding, by name. Nothing when the body is malformed (a part
// without "=", a repeated name, no field at all).
using RawFields = std::map<std::string, std::string, std::less<>>;
std::optional<RawFields> SplitBody(std::string_view body);

// The field names, for telling operations apart.
std::set<std::string, std::less<>> NamesOf(const RawFields& fields);

// Every value decoded to UTF-8 by `form`; nothing when a value is not written in that form
// (a bad escape, bytes that are not UTF-8 or not code page 1251, control characters).
using Fields = std::map<std::string, std::string, std::less<>>;
std::optional<Fields> DecodeFields(const RawFields& raw, BodyForm form);

// Reply texts, UTF-8 here and sent in code page 1251. Every reply ends with a line feed so that
// its last character is never data.
struct Reply {
  int status = 200;
  std::string text;
  std::string set_cookie;  // empty: none
};

Reply Ok(std::string text);
// A refusal that the program reads as a failure: no "$" marker, none of "ok", "no", "is".
Reply Refused(int status = 400);
Reply Limited();

}  // namespace brix::server
