/*
 * Puts one SQLite handle behind the Connection interface, with prepared statements cached by their
 * SQL text. Run prepares a statement or reuses one, binds the values by their "$n" names, and
 * collects every row as strings. RunScript runs a text of one or more statements through
 * sqlite3_exec. Errors become a StoreError, which is retryable only when the result code is busy
 * or locked.
 */
#include <sqlite3.h>

#include <unordered_map>

#include "db.h"

namespace brix::server {
namespace {

class SqliteConnection : public Connection {
 public:
  explicit SqliteConnection(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
      // sqlite3_open_v2 leaves db_ null only when it cannot allocate; otherwise the handle must be
      // closed even after a failed open.
      std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
      sqlite3_close(db_);
      throw StoreError("cannot open SQLite database " + path + ": " + message, false);
    }
    // A statement waits up to 5000 ms for another connection's lock before it fails as busy.
    sqlite3_busy_timeout(db_, 5000);
    // SQLite turns foreign key enforcement on per connection, so every new connection must set it.
    RunScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
  }
  ~SqliteConnection() override {
    for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
    sqlite3_close(db_);
  }

  QueryResult Run(const std::string& sql, const Params& params) override {
    sqlite3_stmt* stmt = Prepare(sql);
    sqlite3_reset(stmt);
    // A cached statement may still hold its last use's state and values; after clearing, any
    // parameter left unbound is NULL.
    sqlite3_clear_bindings(stmt);
    // Parameters are written "$1", "$2"...: bind each by its name, so their order in the text
    // does not matter.
    for (size_t i = 0; i < params.size(); ++i) {
      std::string name = "$" + std::to_string(i + 1);
      int index = sqlite3_bind_parameter_index(stmt, name.c_str());
      // A parameter number the statement does not use is skipped, so extra values are ignored.
      if (index == 0) continue;
      // SQLITE_TRANSIENT makes SQLite copy the bytes before the call returns.
      sqlite3_bind_text(stmt, index, params[i].data(), static_cast<int>(params[i].size()),
                        SQLITE_TRANSIENT);
    }
    QueryResult result;
    while (true) {
      int rc = sqlite3_step(stmt);
      if (rc == SQLITE_ROW) {
        int n = sqlite3_column_count(stmt);
        std::vector<std::string> row(n);
        for (int k = 0; k < n; ++k) {
          auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, k));
          // A NULL column gives an empty string.
          if (text) row[k].assign(text, sqlite3_column_bytes(stmt, k));
        }
        result.rows.push_back(std::move(row));
      } else if (rc == SQLITE_DONE) {
        break;
      } else {
        // Fail throws and leaves the statement unreset; the next Run of the same text resets it
        // first.
        Fail(rc);
      }
    }
    // sqlite3_changes keeps the count of the last INSERT, UPDATE or DELETE on this connection, so
    // after a SELECT it reports the earlier statement's count.
    result.affected = sqlite3_changes(db_);
    sqlite3_reset(stmt);
    return result;
  }

  void RunScript(const std::string& script) override {
    char* error = nullptr;
    int rc = sqlite3_exec(db_, script.c_str(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
      std::string message = error ? error : "unknown error";
      sqlite3_free(error);
      throw StoreError("SQLite: " + message, IsBusy(rc));
    }
  }

 private:
  // The low byte of an extended result code is its primary code.
  static bool IsBusy(int rc) { return (rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED; }

  [[noreturn]] void Fail(int rc) {
    throw StoreError(std::string("SQLite: ") + sqlite3_errmsg(db_), IsBusy(rc));
  }

  sqlite3_stmt* Prepare(const std::string& sql) {
    auto found = statements_.find(sql);
    if (found != statements_.end()) return found->second;
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) Fail(rc);
    // Cached statements live until the destructor finalizes them.
    statements_.emplace(sql, stmt);
    return stmt;
  }

  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;
};

}  // namespace

std::unique_ptr<Connection> ConnectSqlite(const std::string& path) {
  return std::make_unique<SqliteConnection>(path);
}

}  // namespace brix::server
