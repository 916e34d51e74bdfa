// The world tournament and the world statistics.

#include <algorithm>
#include <array>
#include <limits>

#include "online/codepage.h"
#include "online/replies.h"
#include "online/servertext.h"
#include "services.h"

namespace brix::server {
namespace {

using brix::online::CheckServerText;
using brix::online::ReadFieldInteger;
using brix::online::ServerTextMode;
using brix::online::TextVerdict;

using Names = std::set<std::string, std::less<>>;

// Game numbers are small positive integers (74 for this game, 174 for its mobile edition).
std::optional<int64_t> GameNumber(const Fields& f, const char* name = "gid") {
  // The field must exist, since at() throws otherwise; callers ask only after the name set has
  // matched. A non-number, 0, a negative or anything above 999999 gives nullopt.
  auto v = ReadFieldInteger(f.at(name));
  if (!v || *v < 1 || *v > 999999) return std::nullopt;
  return *v;
}

bool ServerTextOk(const std::string& utf8, ServerTextMode mode) {
  // The text must convert to code page 1251 without loss. After that, only a kRefused verdict
  // rejects it, so every other verdict passes.
  auto text = brix::online::Utf8ToCp1251Strict(utf8);
  return text && CheckServerText(*text, mode) != TextVerdict::kRefused;
}

// A short spare field of a result: printable, no space and none of the reply form's marks.
bool SpareOk(const std::string& v) {
  // The length is counted in UTF-8 bytes, 1 to 16. Space, "$" and "*" are the separators of the
  // records that TopTen builds.
  if (v.empty() || v.size() > 16) return false;
  for (char c : v) {
    if (c == ' ' || c == '$' || c == '~' || c == '*') return false;
  }
  return brix::online::Utf8ToCp1251Strict(v).has_value();
}

// The country code: continent digit 1 to 6, "-", the three-digit row in that continent.
bool CountryCodeOk(const std::string& v) {
  // Examples: "3-042" passes, "3-000" fails on its row, "7-123" fails on its continent and "3-42"
  // fails on its length.
  return v.size() == 5 && v[0] >= '1' && v[0] <= '6' && v[1] == '-' &&
         std::isdigit(static_cast<unsigned char>(v[2])) &&
         std::isdigit(static_cast<unsigned char>(v[3])) &&
         std::isdigit(static_cast<unsigned char>(v[4])) && v.substr(2) != "000";
}

// An empty stored spare still fills its place in a space-separated record.
std::string Word(const std::string& v) {
  return v.empty() ? "#" : v;
}

// The program reads counters as 32-bit integers and fails the whole read on a larger one; a
// counter past that shows as the largest value instead.
std::string Counter(int64_t v) {
  // For example, 5000000000 is sent as 2147483647, and a negative value as 0.
  return std::to_string(std::clamp<int64_t>(v, 0, std::numeric_limits<int32_t>::max()));
}

}  // namespace

// Dispatches on the exact set of field names. {"gid"} lists the table, {"rgid"} gives the number
// of results, and the nine result fields store a result; any other set is refused.
Reply Services::TopTen(std::string_view body, const Caller& caller) {
  auto raw = SplitBody(body);
  if (!raw) return Refused();
  Names names = NamesOf(*raw);
  static const Names kTable{"gid"}, kCount{"rgid"},
      kResult{"gid", "nick", "city", "country", "score", "R7", "R8", "R9", "R10"};

  if (names == kTable || names == kCount) {
    auto f = DecodeFields(*raw, BodyForm::kFormList);
    if (!f) return Refused();
    auto gid = GameNumber(*f, names == kTable ? "gid" : "rgid");
    if (!gid) return Refused();
    // For example, 37 stored results give "$37".
    if (names == kCount) return Ok("$" + Counter(store_.CountResults(*gid)));
    // Records: place, game number, score, nick, country, town, sex, version, two spares.
    std::string text;
    int64_t place = 0;
    for (const auto& e : store_.TopTen(*gid)) {
      // Example record: "$1 74 1850 Nick 3-042 Town M # # #*". Records follow one another with
      // nothing between them.
      text += "$" + std::to_string(++place) + " " + std::to_string(*gid) + " " +
              std::to_string(e.score) + " " + e.nick + " " + e.country + " " + e.city + " " +
              e.sex + " " + Word(e.r08) + " " + Word(e.r09) + " " + Word(e.r10) + "*";
    }
    return Ok(text);
  }

  if (names == kResult) {
    auto f = DecodeFields(*raw, BodyForm::kRawBody);
    if (!f) return Refused();
    auto gid = GameNumber(*f);
    auto score = ReadFieldInteger(f->at("score"));
    const std::string& sex = f->at("R7");
    // The last spare travels with the body's closing "*", which belongs to the reply form.
    std::string r10 = f->at("R10");
    // Only one trailing "*" is removed, so "abc*" becomes "abc".
    if (!r10.empty() && r10.back() == '*') r10.pop_back();
    // The score must lie in 1..2100 and sex must be "M" or "W". Allow is reached only once the
    // whole result is well formed.
    if (!gid || !score || *score < 1 || *score > 2100 ||
        !ServerTextOk(f->at("nick"), ServerTextMode::kNick) ||
        !ServerTextOk(f->at("city"), ServerTextMode::kTown) || !CountryCodeOk(f->at("country")) ||
        (sex != "M" && sex != "W") || !SpareOk(f->at("R8")) || !SpareOk(f->at("R9")) ||
        !SpareOk(r10)) {
      return Refused();
    }
    if (!Allow(caller, "result", settings_.limits.result)) return Limited();
    // A result without a session is still stored and placed, but no prize is paid for it.
    auto session = SessionOf(caller);
    TopTenEntry entry{*score, f->at("nick"), f->at("country"), f->at("city"),
                      sex,    f->at("R8"),   f->at("R9"),      r10};
    std::optional<int64_t> session_id;
    if (session) session_id = session->id;
    // The store calls PrizeForPlace with the place only when the place is 1 to 10 and a session id
    // came with the result.
    int64_t place = store_.AddResult(*gid, entry, session_id, &PrizeForPlace);
    return Ok("$" + std::to_string(place));
  }
  return Refused();
}

// Dispatches the same way as TopTen. {"gid"} reads the counters, and the start, like and
// twelve-counter report forms add to them; any other set is refused.
Reply Services::Statistics(std::string_view body, const Caller& caller) {
  auto raw = SplitBody(body);
  if (!raw) return Refused();
  Names names = NamesOf(*raw);
  static const Names kRead{"gid"}, kStarts{"gid", "stat1", "stat2"}, kLike{"gid", "stat3", "stat4"};
  static const Names kReport = [] {
    Names n{"gid"};
    for (int i = 1; i <= 12; ++i) n.insert("R" + std::to_string(i));
    return n;
  }();
  static const std::string kDone = "$ ok";

  if (names == kRead) {
    auto f = DecodeFields(*raw, BodyForm::kFormList);
    if (!f) return Refused();
    auto gid = GameNumber(*f);
    if (!gid) return Refused();
    StatsRecord s = store_.Stats(*gid);
    std::string text = "$";
    // Reply layout: "$", three counters each followed by a space, the last liker or "#", a space,
    // the twelve game counters, staty, statz or "#", and "*".
    for (int64_t v : s.stat) text += Counter(v) + " ";
    text += Word(s.stat4);
    for (int64_t v : s.x) text += " " + Counter(v);
    text += " " + Counter(s.staty) + " " + Word(s.statz) + "*";
    return Ok(text);
  }

  // The three write forms share raw-body decoding and the game number check.
  if (names != kStarts && names != kLike && names != kReport) return Refused();
  auto f = DecodeFields(*raw, BodyForm::kRawBody);
  if (!f) return Refused();
  auto gid = GameNumber(*f);
  if (!gid) return Refused();
  // Each report counts one event: every counter it carries is 0 or 1.
  auto flag = [&](const std::string& name) -> std::optional<int64_t> {
    auto v = ReadFieldInteger(f->at(name));
    if (!v || *v < 0 || *v > 1) return std::nullopt;
    return *v;
  };

  if (names == kStarts) {
    auto starts = flag("stat1"), unique = flag("stat2");
    if (!starts || !unique) return Refused();
    store_.AddStarts(*gid, *starts, *unique);
    return Ok(kDone);
  }
  if (names == kLike) {
    auto likes = flag("stat3");
    if (!likes || !ServerTextOk(f->at("stat4"), ServerTextMode::kNick)) return Refused();
    // Of the write forms, only the like is rate-limited.
    if (!Allow(caller, "like", settings_.limits.like)) return Limited();
    store_.AddLike(*gid, *likes, f->at("stat4"));
    return Ok(kDone);
  }
  if (names == kReport) {
    std::array<int64_t, 12> counters{};
    for (int i = 0; i < 12; ++i) {
      // R1 goes to counters[0] and R12 to counters[11]. One bad counter refuses the report before
      // anything is stored.
      auto v = flag("R" + std::to_string(i + 1));
      if (!v) return Refused();
      counters[i] = *v;
    }
    store_.AddGameReport(*gid, counters);
  }
  // The report form also ends here, after its counters have been stored.
  return Ok(kDone);
}

}  // namespace brix::server
