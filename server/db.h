#pragma once

// The database connections under the store: SQLite (one file, WAL) or PostgreSQL (libpq), both
// pooled. SQL is sent with "$1", "$2"... parameters and every value travels as text; results come
// back as text (NULL as empty). Nothing outside the storage layer includes this header.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace brix::server {

class StoreError : public std::runtime_error {
 public:
  StoreError(const std::string& what, bool retryable)
      : std::runtime_error(what), retryable_(retryable) {}
  // A conflict between concurrent transactions (busy file, serialization failure, deadlock):
  // running the whole transaction again may succeed.
  bool retryable() const { return retryable_; }

 private:
  bool retryable_;
};

using Params = std::vector<std::string>;

struct QueryResult {
  std::vector<std::vector<std::string>> rows;
  int64_t affected = 0;
};

enum class Dialect { kSqlite, kPostgres };

class Connection {
 public:
  virtual ~Connection() = default;
  // One statement with parameters; throws StoreError.
  virtual QueryResult Run(const std::string& sql, const Params& params = {}) = 0;
  // A script of statements without parameters (migrations).
  virtual void RunScript(const std::string& script) = 0;
};

class Database {
 public:
  // "sqlite:PATH" or "postgresql://..." (also "postgres://..."); throws StoreError.
  static std::unique_ptr<Database> Open(const std::string& url, size_t pool_size);

  Dialect dialect() const { return dialect_; }

  class Lease {
   public:
    Lease(Database* db, std::unique_ptr<Connection> c) : db_(db), conn_(std::move(c)) {}
    Lease(Lease&&) = default;
    ~Lease();
    Connection& operator*() { return *conn_; }
    Connection* operator->() { return conn_.get(); }
    // A connection that failed mid-transaction is dropped instead of going back to the pool.
    void Discard() { conn_.reset(); }

   private:
    Database* db_;
    std::unique_ptr<Connection> conn_;
  };

  // Waits for a free connection, opening a new one while fewer than the pool size exist.
  Lease Acquire();

 private:
  Database(std::string url, Dialect dialect, size_t pool_size)
      : url_(std::move(url)), dialect_(dialect), pool_size_(pool_size) {}
  std::unique_ptr<Connection> Connect();
  void Release(std::unique_ptr<Connection> c);

  std::string url_;
  Dialect dialect_;
  size_t pool_size_;
  size_t open_ = 0;
  std::vector<std::unique_ptr<Connection>> idle_;
  std::mutex mutex_;
  std::condition_variable freed_;
};

std::unique_ptr<Connection> ConnectSqlite(const std::string& path);
std::unique_ptr<Connection> ConnectPostgres(const std::string& url);

}  // namespace brix::server
