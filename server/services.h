#pragma once

// The services' rules: what each request means, what it may change, and the reply it gets.
// Requests arrive as bodies (or paths) with the client's address and session token; replies are
// UTF-8 texts that the HTTP layer sends in code page 1251.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "forms.h"
#include "store.h"

namespace brix::server {

// Requests per client address and minute.
struct RateLimits {
  int64_t password = 30;  // sign-ins and every other request that checks a password
  int64_t create = 5;     // account creations
  int64_t result = 20;    // tournament results
  int64_t like = 10;      // likes
};

// What /directory publishes; the addresses are plain here and scrambled when served.
struct DirectoryConfig {
  std::string topten = "http://127.0.0.1:7474/topten";
  std::string stat = "http://127.0.0.1:7474/stat";
  std::string club = "http://127.0.0.1:7474/club";
  bool topten_paused = false;
  std::string google_play_link, apk_link;
  bool news_show = false;
  std::string news_title, news_text, news_link;
};

// Reads "Key=Value" lines (TopTenAddress, StatAddress, ClubAddress, TopTenPaused,
// GooglePlayLink, ApkLink, NewsShow, NewsTitle, NewsText, NewsLink; "#" starts no comment, lines
// starting with ";" are comments). Gives an error text for a bad file.
std::optional<std::string> LoadDirectoryConfig(const std::string& path, DirectoryConfig& config);

struct Settings {
  std::string photos_dir;
  DirectoryConfig directory;
  RateLimits limits;
  int64_t session_seconds = 12 * 3600;
  std::string hook_secret;  // empty: the FTP server's hook is off
};

struct Caller {
  std::string address;
  std::string session_token;  // empty: none
};

class Services {
 public:
  Services(Store& store, Settings settings);

  Reply TopTen(std::string_view body, const Caller& caller);
  Reply Statistics(std::string_view body, const Caller& caller);
  Reply Club(std::string_view body, const Caller& caller);
  std::string DirectoryText() const;
  // The photo file of a nick, when one is published.
  std::optional<std::string> PhotoPath(std::string_view nick) const;
  bool Healthy() { return store_.Ping(); }

  // The FTP server's hook: a login of a member with its own password, and an upload of its photo.
  const std::string& hook_secret() const { return settings_.hook_secret; }
  Reply FtpLogin(std::string_view body, const Caller& caller);
  Reply FtpPhoto(std::string_view nick, std::string_view jpeg);

 private:
  bool Allow(const Caller& caller, const char* kind, int64_t limit);
  std::optional<Member> CheckPassword(const std::string& nick, const std::string& password);
  std::optional<Session> SessionOf(const Caller& caller);

  Reply SignIn(const Fields& f, const Caller& caller);
  Reply CreateAccount(const Fields& f, const Caller& caller);
  Reply ReadGame(const Fields& f, const std::string& prefix, const Caller& caller);
  Reply SaveGame(const Fields& f, const std::string& prefix, const Caller& caller);
  Reply Balance(const Fields& f, const Caller& caller);
  Reply Credit(const Fields& f, const Caller& caller);
  Reply ReadProfile(const Fields& f);
  Reply SaveProfile(const Fields& f, const Caller& caller);

  Store& store_;
  Settings settings_;
  std::string dummy_hash_;  // verified against when a nick is unknown, so timing tells nothing
};

// Argon2id, through libsodium.
std::string HashPassword(const std::string& password);
bool VerifyPassword(const std::string& hash, const std::string& password);
std::string NewSessionToken();
std::string HashToken(const std::string& token);

// A nick as a key: nicks are compared ignoring letter case.
std::string NickKey(std::string_view nick);

// Width and height of a complete baseline or progressive JPEG, nothing for anything else.
std::optional<std::pair<int, int>> JpegSize(std::string_view data);

// Place 1 earns 25 Voks, places 2 to 10 earn 10.
int64_t PrizeForPlace(int64_t place);

}  // namespace brix::server
