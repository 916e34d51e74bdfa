// The players' club: accounts, sessions, results per game, the currency and profiles.

#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "club/accountcheck.h"
#include "online/codepage.h"
#include "online/replies.h"
#include "services.h"

namespace brix::server {
namespace {

using brix::club::AccountTextMode;
using brix::club::CheckAccountText;
using brix::online::ReadFieldInteger;
using brix::online::TextVerdict;
using Names = std::set<std::string, std::less<>>;

// The club's replies. A refusal of a sign-in, a balance or a profile holds "no"; account
// creation answers "ok" or "is"; saves answer "ok". No other reply holds those pairs outside
// the member's own data.
const char* const kNo = "no";
const char* const kOk = "ok";

std::optional<std::string> Cp1251(const std::string& utf8) {
  return brix::online::Utf8ToCp1251Strict(utf8);
}

// The account check: nick, password and e-mail must be fine; the city may hold Cyrillic.
bool AccountOk(const std::string& utf8, AccountTextMode mode) {
  auto text = Cp1251(utf8);
  if (!text) return false;
  TextVerdict v = CheckAccountText(*text, mode);
  return mode == AccountTextMode::kCity ? v != TextVerdict::kRefused : v == TextVerdict::kFine;
}

// A word of a space-separated reply: 1251 text without spaces and the reply form's marks.
bool WordOk(const std::string& v, size_t max_length, bool may_be_empty = false) {
  if (v.empty()) return may_be_empty;
  auto text = Cp1251(v);
  if (!text || text->size() > max_length) return false;
  for (char c : *text) {
    if (c == ' ' || c == '$' || c == '~' || c == '*') return false;
  }
  return true;
}

bool DateOk(const std::string& v) {
  if (v.empty() || v.size() > 20) return false;
  for (char c : v) {
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '/' && c != '-') {
      return false;
    }
  }
  return true;
}

bool CountryCodeOk(const std::string& v) {
  return v.size() == 5 && v[0] >= '1' && v[0] <= '6' && v[1] == '-' &&
         std::isdigit(static_cast<unsigned char>(v[2])) &&
         std::isdigit(static_cast<unsigned char>(v[3])) &&
         std::isdigit(static_cast<unsigned char>(v[4])) && v.substr(2) != "000";
}

// A game's field prefix, such as "zorvu".
bool PrefixOk(const std::string& p) {
  if (p.empty() || p.size() > 16) return false;
  for (char c : p) {
    if (!std::islower(static_cast<unsigned char>(c)) &&
        !std::isdigit(static_cast<unsigned char>(c))) {
      return false;
    }
  }
  return true;
}

std::string Word(const std::string& v) {
  return v.empty() ? "#" : v;
}

// Ratings as the program writes them: "0" near zero, else up to 15 significant digits with a
// point, never in exponent form (the program's reader would misread the "e").
std::string RatingText(double v) {
  if (std::fabs(v) < 0.00001) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15g", v);
  std::string text = buffer;
  if (text.find('e') != std::string::npos) {
    std::snprintf(buffer, sizeof buffer, "%.10f", v);
    text = buffer;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

// A rating as the program writes it: optional "-", digits, and a fraction after "." (or ","
// from a program that wrote its locale's mark). Nothing looser is taken.
std::optional<double> RatingOf(const std::string& text) {
  std::string t = text;
  size_t i = t.size() > 0 && t[0] == '-' ? 1 : 0;
  size_t digits = 0, marks = 0;
  for (size_t k = i; k < t.size(); ++k) {
    if (std::isdigit(static_cast<unsigned char>(t[k]))) {
      ++digits;
    } else if ((t[k] == '.' || t[k] == ',') && k > i && k + 1 < t.size() && marks++ == 0) {
      t[k] = '.';
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0 || digits > 30) return std::nullopt;
  auto v = brix::online::ReadServerReal(t, 0);
  if (!v || !std::isfinite(*v) || std::fabs(*v) > 1e9) return std::nullopt;
  return *v;
}

// The profile's wire names and the lengths its window allows.
constexpr std::array<const char*, 14> kProfileNames = {
    "namei", "name2", "about",    "telephone", "emailo",  "website",    "skype",
    "ok",    "vk",    "telegram", "facebook",  "twitter", "instagramm", "youtube"};
constexpr std::array<size_t, 14> kProfileLimits = {20, 20, 50, 20, 50, 50, 50,
                                                   50, 50, 50, 60, 50, 50, 50};

// The prefix shared by the names of game-result fields: each name in `names` that ends with one
// of `suffixes` must carry the same prefix, and every name must be accounted for.
std::optional<std::string> GamePrefix(const Names& names, const Names& plain,
                                      const std::vector<std::string>& suffixes) {
  if (names.size() != plain.size() + suffixes.size()) return std::nullopt;
  for (const auto& p : plain) {
    if (!names.count(p)) return std::nullopt;
  }
  std::optional<std::string> prefix;
  for (const auto& name : names) {
    if (plain.count(name)) continue;
    bool matched = false;
    for (const auto& suffix : suffixes) {
      if (name.size() > suffix.size() &&
          name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
        std::string p = name.substr(0, name.size() - suffix.size());
        if (prefix && *prefix != p) continue;
        if (!PrefixOk(p)) continue;
        prefix = p;
        matched = true;
        break;
      }
    }
    if (!matched) return std::nullopt;
  }
  if (!prefix) return std::nullopt;
  for (const auto& suffix : suffixes) {
    if (!names.count(*prefix + suffix)) return std::nullopt;
  }
  return prefix;
}

}  // namespace

std::optional<Member> Services::CheckPassword(const std::string& nick,
                                              const std::string& password) {
  auto member = store_.FindMember(NickKey(nick));
  if (!member) {
    VerifyPassword(dummy_hash_, password);
    return std::nullopt;
  }
  if (!VerifyPassword(member->pw_hash, password)) return std::nullopt;
  return member;
}

std::optional<Session> Services::SessionOf(const Caller& caller) {
  if (caller.session_token.empty()) return std::nullopt;
  return store_.FindSession(HashToken(caller.session_token), time(nullptr));
}

Reply Services::Club(std::string_view body, const Caller& caller) {
  auto raw = SplitBody(body);
  if (!raw) return Refused();
  Names names = NamesOf(*raw);
  auto decode = [&](BodyForm form) { return DecodeFields(*raw, form); };

  static const Names kSignIn{"nick", "pw", "label0"}, kCount{"label1"},
      kBalance{"nick", "labelvokread"}, kCredit{"nick", "labelvoksave", "R04"},
      kReadProfile{"nick", "labelinforead"},
      kCreate{"nick",  "pw",  "city", "country1", "country2", "sex", "email",
              "dater", "R01", "R02",  "R03",      "R04",      "R05", "R06"};
  static const Names kSaveProfile = [] {
    Names n{"nick", "labelinfosave"};
    for (const char* name : kProfileNames) n.insert(name);
    return n;
  }();

  std::optional<Fields> f;
  // Each kind's marker field holds 0.
  auto marker = [&](const char* name) { return f->at(name) == "0"; };

  if (names == kSignIn) {
    if (!(f = decode(BodyForm::kFormList)) || !marker("label0")) return Refused();
    return SignIn(*f, caller);
  }
  if (names == kCount) {
    if (!(f = decode(BodyForm::kRawBody)) || !marker("label1")) return Refused();
    return Ok("$" + std::to_string(store_.MemberCount()));
  }
  if (names == kBalance) {
    if (!(f = decode(BodyForm::kFormList)) || !marker("labelvokread")) return Refused();
    return Balance(*f, caller);
  }
  if (names == kCredit) {
    if (!(f = decode(BodyForm::kRawBody)) || !marker("labelvoksave")) return Refused();
    return Credit(*f, caller);
  }
  if (names == kReadProfile) {
    if (!(f = decode(BodyForm::kFormList)) || !marker("labelinforead")) return Refused();
    return ReadProfile(*f);
  }
  if (names == kSaveProfile) {
    if (!(f = decode(BodyForm::kRawBody)) || !marker("labelinfosave")) return Refused();
    return SaveProfile(*f, caller);
  }
  if (names == kCreate) {
    if (!(f = decode(BodyForm::kRawBody))) return Refused();
    return CreateAccount(*f, caller);
  }
  if (auto prefix = GamePrefix(names, {"nick", "pw"}, {"kon", "best", "rating", "R1", "R2"})) {
    if (!(f = decode(BodyForm::kRawBody))) return Refused();
    return SaveGame(*f, *prefix, caller);
  }
  if (auto prefix = GamePrefix(names, {"nick", "pw"}, {"best"})) {
    if (!(f = decode(BodyForm::kFormList)) || !marker((*prefix + "best").c_str())) {
      return Refused();
    }
    return ReadGame(*f, *prefix, caller);
  }
  if (auto prefix = GamePrefix(names, {}, {"rating"})) {
    if (!(f = decode(BodyForm::kRawBody))) return Refused();
    auto rating = RatingOf(f->at(*prefix + "rating"));
    if (!rating) return Refused();
    return Ok("$" + std::to_string(store_.PlaceOf(*prefix, *rating)));
  }
  if (auto prefix = GamePrefix(names, {}, {"kon"})) {
    if (!(f = decode(BodyForm::kFormList)) || !marker((*prefix + "kon").c_str())) {
      return Refused();
    }
    // Records: place, nick, city, country name, country code, sex, rating.
    std::string text;
    int place = 0;
    for (const auto& e : store_.ClubTopTen(*prefix)) {
      text += "$" + std::to_string(++place) + " " + e.nick + " " + e.city + " " + Word(e.country1) +
              " " + e.country2 + " " + e.sex + " " + RatingText(e.rating) + "*";
    }
    return Ok(text);
  }
  return Refused();
}

Reply Services::CreateAccount(const Fields& f, const Caller& caller) {
  const std::string& sex = f.at("sex");
  bool valid = AccountOk(f.at("nick"), AccountTextMode::kNick) &&
               AccountOk(f.at("pw"), AccountTextMode::kPassword) &&
               AccountOk(f.at("city"), AccountTextMode::kCity) &&
               AccountOk(f.at("email"), AccountTextMode::kEMail) &&
               WordOk(f.at("country1"), 15, true) && CountryCodeOk(f.at("country2")) &&
               (sex == "M" || sex == "W") && DateOk(f.at("dater")) && WordOk(f.at("R01"), 12) &&
               WordOk(f.at("R02"), 12) && WordOk(f.at("R03"), 12) &&
               ReadFieldInteger(f.at("R04")) && ReadFieldInteger(f.at("R05")) &&
               ReadFieldInteger(f.at("R06"));
  if (!valid) return Refused();
  if (!Allow(caller, "create", settings_.limits.create)) return Limited();
  // A new account starts with nothing: the balance and the other counters the program sends
  // are not taken from it.
  Member m;
  m.nick = f.at("nick");
  m.pw_hash = HashPassword(f.at("pw"));
  m.city = f.at("city");
  m.country1 = f.at("country1");
  m.country2 = f.at("country2");
  m.sex = sex;
  m.email = f.at("email");
  m.dater = f.at("dater");
  m.r01 = f.at("R01");
  m.r02 = f.at("R02");
  m.r03 = f.at("R03");
  return Ok(store_.CreateMember(m, time(nullptr)) ? kOk : "is");
}

Reply Services::SignIn(const Fields& f, const Caller& caller) {
  if (!AccountOk(f.at("nick"), AccountTextMode::kNick) ||
      !AccountOk(f.at("pw"), AccountTextMode::kPassword)) {
    return Ok(kNo);
  }
  if (!Allow(caller, "password", settings_.limits.password)) return Limited();
  auto m = CheckPassword(f.at("nick"), f.at("pw"));
  if (!m) return Ok(kNo);
  std::string token = NewSessionToken();
  int64_t now = time(nullptr);
  store_.CreateSession(m->id, HashToken(token), now + settings_.session_seconds, now);
  Reply reply =
      Ok("$" + m->city + " " + Word(m->country1) + " " + m->country2 + " " + m->sex + " " +
         m->email + " " + m->dater + " " + m->r01 + " " + m->r02 + " " + m->r03 + " " +
         std::to_string(m->balance) + " " + std::to_string(m->r05) + " " + std::to_string(m->r06));
  reply.set_cookie = "brix_session=" + token + "; Path=/; HttpOnly; SameSite=Strict; Max-Age=" +
                     std::to_string(settings_.session_seconds);
  return reply;
}

Reply Services::ReadGame(const Fields& f, const std::string& prefix, const Caller& caller) {
  if (!Allow(caller, "password", settings_.limits.password)) return Limited();
  auto m = CheckPassword(f.at("nick"), f.at("pw"));
  if (!m) return Ok(kNo);
  auto g = store_.ReadGame(m->id, prefix);
  // No results yet: a reply without a payload, which the program reads as zeros whether it
  // expects five fields or eight.
  if (!g) return Ok("empty");
  return Ok("$" + std::to_string(g->kon) + " " + std::to_string(g->best) + " " +
            RatingText(g->rating) + " " + std::to_string(g->r1) + " " + Word(g->r2));
}

Reply Services::SaveGame(const Fields& f, const std::string& prefix, const Caller& caller) {
  auto kon = ReadFieldInteger(f.at(prefix + "kon"));
  auto best = ReadFieldInteger(f.at(prefix + "best"));
  auto rating = RatingOf(f.at(prefix + "rating"));
  auto r1 = ReadFieldInteger(f.at(prefix + "R1"));
  std::string r2 = f.at(prefix + "R2");
  if (r2.empty()) r2 = "#";
  if (!kon || *kon < 0 || !best || *best < -2100 || *best > 2100 || !rating || !r1 ||
      !WordOk(r2, 20)) {
    return Refused();
  }
  if (!Allow(caller, "password", settings_.limits.password)) return Limited();
  auto m = CheckPassword(f.at("nick"), f.at("pw"));
  if (!m) return Ok(kNo);
  store_.SaveGame(m->id, prefix, GameResults{*kon, *best, *rating, *r1, r2});
  return Ok(kOk);
}

Reply Services::Balance(const Fields& f, const Caller& caller) {
  auto session = SessionOf(caller);
  if (!session || session->nick_key != NickKey(f.at("nick"))) return Ok(kNo);
  auto balance = store_.Balance(session->member_id);
  if (!balance) return Ok(kNo);
  return Ok("$" + std::to_string(*balance));
}

// A credit names a member and a signed amount. It acts only within the caller's session:
//  - a positive amount to another member is a transfer from the session's member, in one
//    transaction, refused when the balance is short;
//  - the program then debits its own nick by the same amount: that debit was already made, so
//    it is acknowledged once without taking the amount again;
//  - a positive amount to oneself is paid only against a tournament prize earned in this
//    session, once per prize.
Reply Services::Credit(const Fields& f, const Caller& caller) {
  auto amount = ReadFieldInteger(f.at("R04"));
  auto session = SessionOf(caller);
  if (!amount || *amount == 0 || !session || !AccountOk(f.at("nick"), AccountTextMode::kNick)) {
    return Ok(kNo);
  }
  bool to_self = NickKey(f.at("nick")) == session->nick_key;
  if (!to_self && *amount > 0) {
    auto outcome = store_.Transfer(session->id, session->member_id, NickKey(f.at("nick")), *amount);
    return Ok(outcome == TransferOutcome::kDone ? kOk : kNo);
  }
  if (to_self && *amount < 0) {
    return Ok(store_.AcknowledgeDebit(session->id, -static_cast<int64_t>(*amount)) ? kOk : kNo);
  }
  if (to_self && *amount > 0) {
    return Ok(store_.PayPrize(session->id, session->member_id, *amount) ? kOk : kNo);
  }
  return Ok(kNo);
}

Reply Services::ReadProfile(const Fields& f) {
  if (!AccountOk(f.at("nick"), AccountTextMode::kNick)) return Ok(kNo);
  auto p = store_.ReadProfile(NickKey(f.at("nick")));
  if (!p) return Ok(kNo);
  std::string text = "$";
  for (size_t i = 0; i < p->size(); ++i) text += (i ? "~" : "") + (*p)[i];
  return Ok(text + "$");
}

Reply Services::SaveProfile(const Fields& f, const Caller& caller) {
  Profile p;
  for (size_t i = 0; i < p.size(); ++i) {
    const std::string& v = f.at(kProfileNames[i]);
    auto text = Cp1251(v);
    if (!text || text->size() > kProfileLimits[i] ||
        text->find_first_of("$~") != std::string::npos) {
      return Refused();
    }
    p[i] = v;
  }
  auto session = SessionOf(caller);
  if (!session || session->nick_key != NickKey(f.at("nick"))) return Ok(kNo);
  store_.SaveProfile(session->member_id, p);
  return Ok(kOk);
}

}  // namespace brix::server
