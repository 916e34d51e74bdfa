#pragma once

// Storage of the services: every read and write they make, in SQL with parameters. The one
// place that knows SQLite from PostgreSQL. Texts are UTF-8. Methods throw StoreError when the
// database fails; the HTTP layer turns that into a failed request.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "db.h"

namespace brix::server {

struct TopTenEntry {
  int64_t score = 0;
  std::string nick, country, city, sex, r08, r09, r10;
};

struct StatsRecord {
  std::array<int64_t, 3> stat{};  // starts, unique starts, likes
  std::string stat4;              // nick of the last like
  std::array<int64_t, 12> x{};    // game counters
  int64_t staty = 0;
  std::string statz;
};

struct Member {
  int64_t id = 0;
  std::string nick, pw_hash, city, country1, country2, sex, email, dater, r01, r02, r03;
  int64_t balance = 0, r05 = 0, r06 = 0;
};

// The profile in wire order: Name1, Name2, About, Telephone, EMailO, WebSite, Skype, OK, VK,
// Telegram, FaceBook, Twitter, Instagramm, YouTube.
using Profile = std::array<std::string, 14>;

struct GameResults {
  int64_t kon = 0, best = 0;
  double rating = 0;
  int64_t r1 = 0;
  std::string r2 = "#";
};

struct ClubTopEntry {
  std::string nick, city, country1, country2, sex;
  double rating = 0;
};

struct Session {
  int64_t id = 0;
  int64_t member_id = 0;
  std::string nick_key;
};

enum class TransferOutcome { kDone, kNoSuchMember, kShort, kOverflow };

class Store {
 public:
  // Opens the database and applies the numbered migrations it has not seen yet.
  static std::unique_ptr<Store> Open(const std::string& url, size_t pool_size);

  bool Ping();

  // Tournament.
  int64_t CountResults(int64_t gid);
  std::vector<TopTenEntry> TopTen(int64_t gid);
  // Stores the result and gives its place; when it reached place 1 to 10 and came with a
  // session, that session earns `prize(place)` once.
  int64_t AddResult(int64_t gid, const TopTenEntry& entry, std::optional<int64_t> session_id,
                    int64_t (*prize)(int64_t place));

  // Statistics.
  StatsRecord Stats(int64_t gid);
  void AddStarts(int64_t gid, int64_t starts, int64_t unique_starts);
  void AddLike(int64_t gid, int64_t likes, const std::string& nick);
  void AddGameReport(int64_t gid, const std::array<int64_t, 12>& counters);

  // Club members and sessions.
  bool CreateMember(const Member& m, int64_t now);  // false: the nick is taken
  std::optional<Member> FindMember(const std::string& nick_key);
  int64_t MemberCount();
  void CreateSession(int64_t member_id, const std::string& token_hash, int64_t expires_at,
                     int64_t now);
  std::optional<Session> FindSession(const std::string& token_hash, int64_t now);

  // Results per game prefix.
  std::optional<GameResults> ReadGame(int64_t member_id, const std::string& prefix);
  void SaveGame(int64_t member_id, const std::string& prefix, const GameResults& g);
  int64_t PlaceOf(const std::string& prefix, double rating);
  std::vector<ClubTopEntry> ClubTopTen(const std::string& prefix);

  // Currency.
  std::optional<int64_t> Balance(int64_t member_id);
  TransferOutcome Transfer(int64_t session_id, int64_t from_member, const std::string& to_nick_key,
                           int64_t amount);
  bool AcknowledgeDebit(int64_t session_id, int64_t amount);
  bool PayPrize(int64_t session_id, int64_t member_id, int64_t amount);

  // Profiles.
  std::optional<Profile> ReadProfile(const std::string& nick_key);
  void SaveProfile(int64_t member_id, const Profile& p);

  // Counts one request of `kind` from `addr` in the minute `window` and gives the count so far.
  int64_t CountHit(const std::string& addr, const std::string& kind, int64_t window);

 private:
  explicit Store(std::unique_ptr<Database> db) : db_(std::move(db)) {}
  void Migrate();
  // Runs `body` in one transaction, again when it met a conflict with a concurrent one.
  template <typename Body>
  auto InTransaction(Body body) -> decltype(body(std::declval<Connection&>()));

  std::unique_ptr<Database> db_;
};

}  // namespace brix::server
