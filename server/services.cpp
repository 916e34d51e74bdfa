/*
 * Implements the requests that need no tournament or club logic: per-address rate limiting through
 * the Store's hit counter, loading and serving the directory text, finding a published photo, and
 * the FTP hook's login and photo upload. Texts stay UTF-8 until DirectoryText, which converts the
 * addresses to code page 1251 and scrambles them. Photo files are named by NickKey of the nick, so
 * PhotoPath and FtpPhoto agree on one file per member whatever letter case a request uses.
 */
#include "services.h"

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "club/accountcheck.h"
#include "club/scrambler.h"
#include "online/codepage.h"

namespace brix::server {

namespace fs = std::filesystem;

Services::Services(Store& store, Settings settings)
    : store_(store), settings_(std::move(settings)), dummy_hash_(HashPassword("not a password")) {}

bool Services::Allow(const Caller& caller, const char* kind, int64_t limit) {
  // A limit of zero or less turns the check off and records no hit.
  if (limit <= 0) return true;
  // The window is whole minutes since the epoch. The hit is counted before the comparison, so with
  // a limit of 30 the 30th request of a minute passes and the 31st is refused; refused requests
  // still count.
  return store_.CountHit(caller.address, kind, time(nullptr) / 60) <= limit;
}

// --- Directory ---

std::optional<std::string> LoadDirectoryConfig(const std::string& path, DirectoryConfig& c) {
  std::ifstream in(path);
  if (!in) return "cannot read " + path;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Lines ending in CR LF are read the same as lines ending in LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == ';') continue;
    size_t eq = line.find('=');
    if (eq == std::string::npos) return path + ":" + std::to_string(number) + ": no \"=\"";
    // Only the first "=" splits the line, so a value may contain "="; nothing is trimmed, so
    // "NewsShow = yes" is the unknown key "NewsShow ".
    std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    // "#" ends every value of the directory text, so no value may hold one.
    if (value.find('#') != std::string::npos) {
      return path + ":" + std::to_string(number) + ": a value may not contain \"#\"";
    }
    if (!brix::online::IsValidUtf8(value)) {
      return path + ":" + std::to_string(number) + ": not UTF-8";
    }
    // Any other text, such as "no" or "Yes", reads as false for the yes-or-no keys. A repeated key
    // overrides earlier lines, and keys that are absent keep c's defaults.
    bool yes = value == "yes" || value == "Y" || value == "1" || value == "true";
    if (key == "TopTenAddress")
      c.topten = value;
    else if (key == "StatAddress")
      c.stat = value;
    else if (key == "ClubAddress")
      c.club = value;
    else if (key == "TopTenPaused")
      c.topten_paused = yes;
    else if (key == "GooglePlayLink")
      c.google_play_link = value;
    else if (key == "ApkLink")
      c.apk_link = value;
    else if (key == "NewsShow")
      c.news_show = yes;
    else if (key == "NewsTitle")
      c.news_title = value;
    else if (key == "NewsText")
      c.news_text = value;
    else if (key == "NewsLink")
      c.news_link = value;
    else
      return path + ":" + std::to_string(number) + ": unknown key " + key;
  }
  return std::nullopt;
}

// Entries are a key, "=", and a value ended by "#". The program finds keys as substrings, first
// occurrence first, so the addresses come before any free text (news, links).
std::string Services::DirectoryText() const {
  using brix::club::AddressKey;
  using brix::club::ClubKey;
  using brix::club::ScrambleText;
  const DirectoryConfig& c = settings_.directory;
  std::string text;
  // The pause entry, when present, comes before the addresses.
  if (c.topten_paused) text += "WTGamesPause=1#\n";
  text += "WTGamesPatt=" + ScrambleText(brix::online::Utf8ToCp1251(c.topten), AddressKey) + "#\n";
  text += "StatPath=" + ScrambleText(brix::online::Utf8ToCp1251(c.stat), AddressKey) + "#\n";
  text += "AccPath=" + ScrambleText(brix::online::Utf8ToCp1251(c.club), ClubKey) + "#\n";
  text += "Google_Play_Link_Brix=" + c.google_play_link + "#\n";
  text += "DownLoad_Link_Brix=" + c.apk_link + "#\n";
  // The news entry packs four fields into one, each ended by "#", which is why LoadDirectoryConfig
  // refuses "#" in any value.
  text += "NewsBrix1.3=" + std::string(c.news_show ? "Y" : "N") + "#" + c.news_title + "#" +
          c.news_text + "#" + c.news_link + "#\n";
  return text;
}

// --- Photos ---

std::optional<std::string> Services::PhotoPath(std::string_view nick) const {
  auto text = brix::online::Utf8ToCp1251Strict(nick);
  // The nick must convert strictly to code page 1251 and pass the nick text check before it is
  // used to build a file name.
  if (!text || brix::club::CheckAccountText(*text, brix::club::AccountTextMode::kNick) !=
                   brix::club::TextVerdict::kFine) {
    return std::nullopt;
  }
  fs::path path = fs::path(settings_.photos_dir) / (NickKey(nick) + ".jpg");
  std::error_code ec;
  // A missing file and a file system error both give nothing.
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  return path.string();
}

Reply Services::FtpLogin(std::string_view body, const Caller& caller) {
  auto raw = SplitBody(body);
  // The body must hold exactly the fields nick and pw, no more and no fewer.
  if (!raw || NamesOf(*raw) != std::set<std::string, std::less<>>{"nick", "pw"}) return Refused();
  auto f = DecodeFields(*raw, BodyForm::kFormList);
  if (!f) return Refused();
  // The rate check comes after parsing, so bodies that fail to parse use up no part of the
  // password limit.
  if (!Allow(caller, "password", settings_.limits.password)) return Limited();
  auto m = CheckPassword(f->at("nick"), f->at("pw"));
  // An unknown nick and a wrong password get the same reply.
  if (!m) return Reply{403, "no\n", {}};
  // The reply carries the nick as it is stored, not as it was typed.
  return Ok("ok " + m->nick);
}

// A photo is published only when it is a complete JPEG of 200 x 250 pixels; it replaces the
// member's previous one in a single rename, so a reader never sees half a file.
Reply Services::FtpPhoto(std::string_view nick, std::string_view jpeg) {
  auto m = store_.FindMember(NickKey(nick));
  if (!m) return Reply{404, "err: no such member\n", {}};
  auto size = JpegSize(jpeg);
  if (!size || size->first != 200 || size->second != 250) {
    return Reply{422, "err: the photo must be a JPEG of 200x250 pixels\n", {}};
  }
  fs::path dir(settings_.photos_dir);
  // The target is named from the stored nick, so an upload under any letter case replaces the same
  // file.
  fs::path target = dir / (NickKey(m->nick) + ".jpg");
  fs::path temp =
      dir / (".upload-" + std::to_string(getpid()) + "-" + NewSessionToken().substr(0, 12));
  {
    std::ofstream out(temp, std::ios::binary);
    out.write(jpeg.data(), static_cast<std::streamsize>(jpeg.size()));
    // The stream's error state persists, so a failed write also shows up at the flush.
    if (!out.flush()) {
      std::error_code ec;
      fs::remove(temp, ec);
      return Reply{500, "err: cannot store the photo\n", {}};
    }
  }
  std::error_code ec;
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    return Reply{500, "err: cannot store the photo\n", {}};
  }
  return Ok("ok");
}

}  // namespace brix::server
