/*
 * Implements the Store's queries for both dialects. Each method leases a Connection from the
 * Database, runs SQL whose values are all passed as text, and reads the text rows back with ToInt
 * and ToReal. Changes of several statements go through InTransaction, which begins, runs the body,
 * commits, and on a retryable StoreError runs the whole body again on a fresh lease, up to
 * kAttempts times. Open runs Migrate before it returns the Store, so queries never see an older
 * schema. Writes that race other writers use ON CONFLICT upserts or conditional UPDATEs, and the
 * affected count tells the caller whether this call won.
 */
#include "store.h"

#include <charconv>
#include <climits>

#include "migrations.h"

namespace brix::server {
namespace {

int64_t ToInt(const std::string& text) {
  int64_t value = 0;
  // Text that does not start with a number gives 0, as does an empty cell from a NULL column;
  // trailing text is ignored, so "12abc" gives 12.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

double ToReal(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::string Str(int64_t v) {
  return std::to_string(v);
}

// Shortest text that reads back as the same double.
std::string Str(double v) {
  char buffer[64];
  // 64 bytes hold the shortest form of any double, so the conversion does not run out of room.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, ec == std::errc() ? end : buffer);
}

// The number of runs of a transaction body, the first one included.
constexpr int kAttempts = 8;

}  // namespace

template <typename Body>
auto Store::InTransaction(Body body) -> decltype(body(std::declval<Connection&>())) {
  for (int attempt = 1;; ++attempt) {
    auto lease = db_->Acquire();
    try {
      // On SQLite, BEGIN IMMEDIATE takes the write lock at the start, so a conflict shows up as
      // busy before the body runs rather than partway through it.
      lease->RunScript(db_->dialect() == Dialect::kSqlite ? "BEGIN IMMEDIATE" : "BEGIN");
      auto result = body(*lease);
      lease->RunScript("COMMIT");
      return result;
    } catch (const StoreError& error) {
      try {
        lease->RunScript("ROLLBACK");
      } catch (const StoreError&) {
        // A connection whose rollback fails is in an unknown state, so it is discarded rather than
        // returned to the pool.
        lease.Discard();
      }
      // Errors that are not retryable, and the eighth failure, are rethrown as they came;
      // otherwise this lease is released at the end of the iteration and the next try acquires
      // another.
      if (!error.retryable() || attempt == kAttempts) throw;
    }
  }
}

std::unique_ptr<Store> Store::Open(const std::string& url, size_t pool_size) {
  // A failing migration throws out of Open, so no Store is handed out.
  std::unique_ptr<Store> store(new Store(Database::Open(url, pool_size)));
  store->Migrate();
  return store;
}

void Store::Migrate() {
  const bool pg = db_->dialect() == Dialect::kPostgres;
  auto lease = db_->Acquire();
  // Several instances may start together on one PostgreSQL: one applies, the others wait.
  if (pg) lease->Run("SELECT pg_advisory_lock(7474)");
  try {
    // The migrations and their version rows are committed together, so a failure partway through
    // rolls back the whole batch.
    lease->RunScript(pg ? "BEGIN" : "BEGIN IMMEDIATE");
    lease->RunScript("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY)");
    auto seen = lease->Run("SELECT COALESCE(MAX(version), 0) FROM schema_migrations");
    // The highest version applied so far, or 0 on a fresh database.
    int64_t current = ToInt(seen.rows.at(0).at(0));
    for (const auto& m : EmbeddedMigrations()) {
      // Only this dialect's migrations newer than the current version run, in list order; with
      // current 3, versions 4 and 5 would run and 1 to 3 would be skipped.
      if (m.postgres != pg || m.version <= current) continue;
      lease->RunScript(m.sql);
      lease->Run("INSERT INTO schema_migrations (version) VALUES ($1)",
                 {Str(static_cast<int64_t>(m.version))});
    }
    lease->RunScript("COMMIT");
  } catch (...) {
    try {
      lease->RunScript("ROLLBACK");
    } catch (const StoreError&) {
    }
    // The lock is released on failure too, so other starting instances do not wait on it forever.
    if (pg) lease->Run("SELECT pg_advisory_unlock(7474)");
    throw;
  }
  if (pg) lease->Run("SELECT pg_advisory_unlock(7474)");
}

// Any StoreError, including one from acquiring a connection, reports false.
bool Store::Ping() {
  try {
    auto lease = db_->Acquire();
    lease->Run("SELECT 1");
    return true;
  } catch (const StoreError&) {
    return false;
  }
}

// --- Tournament ---

int64_t Store::CountResults(int64_t gid) {
  auto lease = db_->Acquire();
  auto r = lease->Run("SELECT COUNT(*) FROM topten_results WHERE gid = $1", {Str(gid)});
  return ToInt(r.rows.at(0).at(0));
}

std::vector<TopTenEntry> Store::TopTen(int64_t gid) {
  auto lease = db_->Acquire();
  auto r = lease->Run(
      "SELECT score, nick, country, city, sex, r08, r09, r10 FROM topten_results"
      " WHERE gid = $1 ORDER BY score DESC, id ASC LIMIT 10",
      {Str(gid)});
  std::vector<TopTenEntry> rows;
  for (const auto& row : r.rows) {
    rows.push_back({ToInt(row[0]), row[1], row[2], row[3], row[4], row[5], row[6], row[7]});
  }
  return rows;
}

int64_t Store::AddResult(int64_t gid, const TopTenEntry& e, std::optional<int64_t> session_id,
                         int64_t (*prize)(int64_t place)) {
  // The insert and the count of results ahead run in one transaction, so the place reflects the
  // table as it stood right after this insert.
  return InTransaction([&](Connection& c) {
    auto inserted = c.Run(
        "INSERT INTO topten_results (gid, score, nick, country, city, sex, r08, r09, r10,"
        " created_at) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10) RETURNING id",
        {Str(gid), Str(e.score), e.nick, e.country, e.city, e.sex, e.r08, e.r09, e.r10,
         Str(static_cast<int64_t>(time(nullptr)))});
    int64_t id = ToInt(inserted.rows.at(0).at(0));
    // Counts the rows that TopTen's order puts ahead of the new one. With scores 90 (id 1), 80 (id
    // 2), 80 (id 3) and a new 80 with id 4, three rows are ahead, so the place is 4.
    auto ahead = c.Run(
        "SELECT COUNT(*) FROM topten_results WHERE gid = $1"
        " AND (score > $2 OR (score = $2 AND id < $3))",
        {Str(gid), Str(e.score), Str(id)});
    int64_t place = ToInt(ahead.rows.at(0).at(0)) + 1;
    int64_t amount = prize(place);
    // A prize row is written only for a caller with a session and a place worth something;
    // PayPrize later claims it.
    if (session_id && amount > 0) {
      c.Run("INSERT INTO prizes (session_id, result_id, amount) VALUES ($1, $2, $3)",
            {Str(*session_id), Str(id), Str(amount)});
    }
    return place;
  });
}

// --- Statistics ---

StatsRecord Store::Stats(int64_t gid) {
  auto lease = db_->Acquire();
  auto r = lease->Run(
      "SELECT stat1, stat2, stat3, stat4, x1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12,"
      " staty, statz FROM stats WHERE gid = $1",
      {Str(gid)});
  StatsRecord s;
  // A game with no stats row gets a default StatsRecord.
  if (r.rows.empty()) return s;
  const auto& row = r.rows[0];
  for (int i = 0; i < 3; ++i) s.stat[i] = ToInt(row[i]);
  s.stat4 = row[3];
  for (int i = 0; i < 12; ++i) s.x[i] = ToInt(row[4 + i]);
  s.staty = ToInt(row[16]);
  s.statz = row[17];
  return s;
}

void Store::AddStarts(int64_t gid, int64_t starts, int64_t unique_starts) {
  auto lease = db_->Acquire();
  // "excluded" is the row the insert proposed, so the upsert adds the new counts to the stored
  // ones.
  lease->Run(
      "INSERT INTO stats (gid, stat1, stat2) VALUES ($1, $2, $3) ON CONFLICT (gid) DO UPDATE"
      " SET stat1 = stats.stat1 + excluded.stat1, stat2 = stats.stat2 + excluded.stat2",
      {Str(gid), Str(starts), Str(unique_starts)});
}

void Store::AddLike(int64_t gid, int64_t likes, const std::string& nick) {
  auto lease = db_->Acquire();
  lease->Run(
      "INSERT INTO stats (gid, stat3, stat4) VALUES ($1, $2, $3) ON CONFLICT (gid) DO UPDATE"
      " SET stat3 = stats.stat3 + excluded.stat3, stat4 = excluded.stat4",
      {Str(gid), Str(likes), nick});
}

void Store::AddGameReport(int64_t gid, const std::array<int64_t, 12>& x) {
  std::string columns, values, updates;
  Params params{Str(gid)};
  for (int i = 0; i < 12; ++i) {
    std::string col = "x" + std::to_string(i + 1);
    columns += ", " + col;
    values += ", $" + std::to_string(i + 2);
    // For i = 0 this adds "x1 = stats.x1 + excluded.x1"; the values x[0] to x[11] go in as $2 to
    // $13.
    updates += std::string(i ? ", " : "") + col + " = stats." + col + " + excluded." + col;
    params.push_back(Str(x[i]));
  }
  auto lease = db_->Acquire();
  lease->Run("INSERT INTO stats (gid" + columns + ") VALUES ($1" + values +
                 ") ON CONFLICT (gid) DO UPDATE SET " + updates,
             params);
}

// --- Members and sessions ---

bool Store::CreateMember(const Member& m, int64_t now) {
  auto lease = db_->Acquire();
  std::string key = m.nick;
  // nick_key holds the nick lower-cased, which is the form FindMember looks up.
  for (char& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  auto r = lease->Run(
      "INSERT INTO members (nick, nick_key, pw_hash, city, country1, country2, sex, email, dater,"
      " r01, r02, r03, created_at) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13)"
      " ON CONFLICT (nick_key) DO NOTHING",
      {m.nick, key, m.pw_hash, m.city, m.country1, m.country2, m.sex, m.email, m.dater, m.r01,
       m.r02, m.r03, Str(now)});
  // An existing nick_key makes the insert do nothing and affect no row, so false means the nick is
  // taken in some letter case.
  return r.affected == 1;
}

std::optional<Member> Store::FindMember(const std::string& nick_key) {
  auto lease = db_->Acquire();
  auto r = lease->Run(
      "SELECT id, nick, pw_hash, city, country1, country2, sex, email, dater, r01, r02, r03,"
      " balance, r05, r06 FROM members WHERE nick_key = $1",
      {nick_key});
  if (r.rows.empty()) return std::nullopt;
  const auto& row = r.rows[0];
  Member m;
  m.id = ToInt(row[0]);
  m.nick = row[1];
  m.pw_hash = row[2];
  m.city = row[3];
  m.country1 = row[4];
  m.country2 = row[5];
  m.sex = row[6];
  m.email = row[7];
  m.dater = row[8];
  m.r01 = row[9];
  m.r02 = row[10];
  m.r03 = row[11];
  m.balance = ToInt(row[12]);
  m.r05 = ToInt(row[13]);
  m.r06 = ToInt(row[14]);
  return m;
}

int64_t Store::MemberCount() {
  auto lease = db_->Acquire();
  return ToInt(lease->Run("SELECT COUNT(*) FROM members").rows.at(0).at(0));
}

void Store::CreateSession(int64_t member_id, const std::string& token_hash, int64_t expires_at,
                          int64_t now) {
  InTransaction([&](Connection& c) {
    // Each new session first sweeps the expired ones, so the table holds little more than live
    // sessions.
    c.Run("DELETE FROM sessions WHERE expires_at <= $1", {Str(now)});
    c.Run("INSERT INTO sessions (token_hash, member_id, expires_at) VALUES ($1, $2, $3)",
          {token_hash, Str(member_id), Str(expires_at)});
    return 0;
  });
}

std::optional<Session> Store::FindSession(const std::string& token_hash, int64_t now) {
  auto lease = db_->Acquire();
  auto r = lease->Run(
      "SELECT s.id, s.member_id, m.nick_key FROM sessions s JOIN members m ON m.id = s.member_id"
      " WHERE s.token_hash = $1 AND s.expires_at > $2",
      {token_hash, Str(now)});
  if (r.rows.empty()) return std::nullopt;
  return Session{ToInt(r.rows[0][0]), ToInt(r.rows[0][1]), r.rows[0][2]};
}

// --- Results per game ---

std::optional<GameResults> Store::ReadGame(int64_t member_id, const std::string& prefix) {
  auto lease = db_->Acquire();
  auto r = lease->Run(
      "SELECT kon, best, rating, r1, r2 FROM game_results WHERE member_id = $1 AND prefix = $2",
      {Str(member_id), prefix});
  if (r.rows.empty()) return std::nullopt;
  const auto& row = r.rows[0];
  return GameResults{ToInt(row[0]), ToInt(row[1]), ToReal(row[2]), ToInt(row[3]), row[4]};
}

void Store::SaveGame(int64_t member_id, const std::string& prefix, const GameResults& g) {
  auto lease = db_->Acquire();
  lease->Run(
      "INSERT INTO game_results (member_id, prefix, kon, best, rating, r1, r2)"
      " VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (member_id, prefix) DO UPDATE"
      " SET kon = excluded.kon, best = excluded.best, rating = excluded.rating,"
      " r1 = excluded.r1, r2 = excluded.r2",
      {Str(member_id), prefix, Str(g.kon), Str(g.best), Str(g.rating), Str(g.r1), g.r2});
}

int64_t Store::PlaceOf(const std::string& prefix, double rating) {
  auto lease = db_->Acquire();
  auto r =
      lease->Run("SELECT COUNT(*) FROM game_results WHERE prefix = $1 AND kon > 0 AND rating > $2",
                 {prefix, Str(rating)});
  return ToInt(r.rows.at(0).at(0)) + 1;
}

std::vector<ClubTopEntry> Store::ClubTopTen(const std::string& prefix) {
  auto lease = db_->Acquire();
  auto r = lease->Run(
      "SELECT m.nick, m.city, m.country1, m.country2, m.sex, g.rating FROM game_results g"
      " JOIN members m ON m.id = g.member_id WHERE g.prefix = $1 AND g.kon > 0"
      " ORDER BY g.rating DESC, m.id ASC LIMIT 10",
      {prefix});
  std::vector<ClubTopEntry> rows;
  for (const auto& row : r.rows) {
    rows.push_back({row[0], row[1], row[2], row[3], row[4], ToReal(row[5])});
  }
  return rows;
}

// --- Currency ---

std::optional<int64_t> Store::Balance(int64_t member_id) {
  auto lease = db_->Acquire();
  auto r = lease->Run("SELECT balance FROM members WHERE id = $1", {Str(member_id)});
  if (r.rows.empty()) return std::nullopt;
  return ToInt(r.rows[0][0]);
}

TransferOutcome Store::Transfer(int64_t session_id, int64_t from_member,
                                const std::string& to_nick_key, int64_t amount) {
  // SQLite holds the write lock from BEGIN IMMEDIATE and needs no row lock; PostgreSQL locks the
  // selected rows with FOR UPDATE.
  const std::string lock = db_->dialect() == Dialect::kPostgres ? " FOR UPDATE" : "";
  return InTransaction([&](Connection& c) {
    // Both rows are locked in id order, so crossing transfers cannot deadlock.
    auto r =
        c.Run("SELECT id, balance FROM members WHERE id = $1 OR nick_key = $2 ORDER BY id" + lock,
              {Str(from_member), to_nick_key});
    std::optional<int64_t> from_balance, to_id, to_balance;
    // When to_nick_key is the sender's own, only one row comes back and it sets only from_balance,
    // so a transfer to oneself gives kNoSuchMember.
    for (const auto& row : r.rows) {
      if (ToInt(row[0]) == from_member) {
        from_balance = ToInt(row[1]);
      } else {
        to_id = ToInt(row[0]);
        to_balance = ToInt(row[1]);
      }
    }
    if (!from_balance || !to_id) return TransferOutcome::kNoSuchMember;
    if (*from_balance < amount) return TransferOutcome::kShort;
    // Balances stay within a 32-bit int: an amount of 10 is refused when the recipient already
    // holds more than INT32_MAX minus 10.
    if (*to_balance > INT32_MAX - amount) return TransferOutcome::kOverflow;
    c.Run("UPDATE members SET balance = balance - $2 WHERE id = $1",
          {Str(from_member), Str(amount)});
    c.Run("UPDATE members SET balance = balance + $2 WHERE id = $1", {Str(*to_id), Str(amount)});
    // Records the debit so that AcknowledgeDebit can match it once.
    c.Run("INSERT INTO pending_debits (session_id, amount) VALUES ($1, $2)",
          {Str(session_id), Str(amount)});
    return TransferOutcome::kDone;
  });
}

bool Store::AcknowledgeDebit(int64_t session_id, int64_t amount) {
  auto lease = db_->Acquire();
  // Marks the oldest unused debit of this session and amount. The outer "used = 0" is checked
  // again on the row being updated, so of two equal calls only one can mark it, and true comes at
  // most once per recorded debit.
  auto r = lease->Run(
      "UPDATE pending_debits SET used = 1 WHERE used = 0 AND id = (SELECT id FROM pending_debits"
      " WHERE session_id = $1 AND amount = $2 AND used = 0 ORDER BY id LIMIT 1)",
      {Str(session_id), Str(amount)});
  return r.affected == 1;
}

bool Store::PayPrize(int64_t session_id, int64_t member_id, int64_t amount) {
  const std::string lock = db_->dialect() == Dialect::kPostgres ? " FOR UPDATE" : "";
  return InTransaction([&](Connection& c) {
    auto r = c.Run("SELECT balance FROM members WHERE id = $1" + lock, {Str(member_id)});
    // A missing member, or a prize that would push the balance past INT32_MAX, leaves the prize
    // unpaid and returns false.
    if (r.rows.empty() || ToInt(r.rows[0][0]) > INT32_MAX - amount) return false;
    auto paid = c.Run(
        "UPDATE prizes SET paid = 1 WHERE paid = 0 AND id = (SELECT id FROM prizes"
        " WHERE session_id = $1 AND amount = $2 AND paid = 0 ORDER BY id LIMIT 1)",
        {Str(session_id), Str(amount)});
    if (paid.affected != 1) return false;
    c.Run("UPDATE members SET balance = balance + $2 WHERE id = $1", {Str(member_id), Str(amount)});
    return true;
  });
}

// --- Profiles ---

namespace {
constexpr const char* kProfileColumns =
    "name1, name2, about, telephone, emailo, website, skype, ok, vk, telegram, facebook,"
    " twitter, instagramm, youtube";
}

std::optional<Profile> Store::ReadProfile(const std::string& nick_key) {
  auto lease = db_->Acquire();
  auto r = lease->Run(
      std::string("SELECT ") + kProfileColumns + " FROM members WHERE nick_key = $1", {nick_key});
  if (r.rows.empty()) return std::nullopt;
  Profile p;
  // The cells arrive in kProfileColumns order and fill p[0] onward; SaveProfile writes $2 to $15
  // in the same order.
  for (size_t i = 0; i < p.size(); ++i) p[i] = r.rows[0][i];
  return p;
}

void Store::SaveProfile(int64_t member_id, const Profile& p) {
  auto lease = db_->Acquire();
  lease->Run(
      "UPDATE members SET name1 = $2, name2 = $3, about = $4, telephone = $5, emailo = $6,"
      " website = $7, skype = $8, ok = $9, vk = $10, telegram = $11, facebook = $12,"
      " twitter = $13, instagramm = $14, youtube = $15 WHERE id = $1",
      {Str(member_id), p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11],
       p[12], p[13]});
}

int64_t Store::CountHit(const std::string& addr, const std::string& kind, int64_t window) {
  auto lease = db_->Acquire();
  auto r = lease->Run(
      "INSERT INTO rate_counters (addr, kind, window_start, hits) VALUES ($1, $2, $3, 1)"
      " ON CONFLICT (addr, kind, window_start) DO UPDATE SET hits = rate_counters.hits + 1"
      " RETURNING hits",
      {addr, kind, Str(window)});
  // RETURNING gives the count including this hit, which is 1 for an address's first hit of the
  // minute.
  int64_t hits = ToInt(r.rows.at(0).at(0));
  // The first hit of a minute from an address sweeps every count of earlier minutes, so the
  // table holds about one minute of clients.
  if (hits == 1) lease->Run("DELETE FROM rate_counters WHERE window_start < $1", {Str(window)});
  return hits;
}

}  // namespace brix::server
