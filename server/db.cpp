/*
 * Pools database connections for one address. Open chooses the dialect from the address prefix and
 * makes a first connection; Acquire hands out an idle connection or opens a new one below the pool
 * size, and a Lease's destructor returns it through Release.
 */
#include "db.h"

namespace brix::server {

std::unique_ptr<Database> Database::Open(const std::string& url, size_t pool_size) {
  Dialect dialect;
  if (url.rfind("sqlite:", 0) == 0) {
    dialect = Dialect::kSqlite;
  } else if (url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0) {
    dialect = Dialect::kPostgres;
  } else {
    throw StoreError("unknown database address (use sqlite:PATH or postgresql://...)", false);
  }
  std::unique_ptr<Database> db(new Database(url, dialect, pool_size == 0 ? 1 : pool_size));
  db->Release(db->Connect());  // fail now, not at the first request
  // The test connection now sits idle, so it already counts as one open connection.
  db->open_ = 1;
  return db;
}

std::unique_ptr<Connection> Database::Connect() {
  if (dialect_ == Dialect::kSqlite) return ConnectSqlite(url_.substr(7));
  return ConnectPostgres(url_);
}

Database::Lease Database::Acquire() {
  std::unique_lock lock(mutex_);
  while (idle_.empty() && open_ >= pool_size_) freed_.wait(lock);
  if (!idle_.empty()) {
    auto c = std::move(idle_.back());
    idle_.pop_back();
    return Lease(this, std::move(c));
  }
  ++open_;
  lock.unlock();
  try {
    return Lease(this, Connect());
  } catch (...) {
    // A failed connect gives its slot back and wakes one waiter, which may then try to connect
    // itself.
    lock.lock();
    --open_;
    freed_.notify_one();
    throw;
  }
}

void Database::Release(std::unique_ptr<Connection> c) {
  std::lock_guard lock(mutex_);
  if (c) {
    idle_.push_back(std::move(c));
  } else {
    --open_;
  }
  freed_.notify_one();
}

Database::Lease::~Lease() {
  if (db_) db_->Release(std::move(conn_));
}

}  // namespace brix::server
