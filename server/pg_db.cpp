/*
 * Puts one libpq connection behind the Connection interface. The constructor either connects or
 * throws a StoreError that is not retryable. Run sends one parameterized statement with every
 * value as text, and RunScript sends a plain text that may hold several statements. Both pass the
 * raw result to Check, which turns a failure into a StoreError and copies every cell of a success
 * into a QueryResult as a string. ConnectPostgres is how other files get one.
 */
#include <libpq-fe.h>

#include <cstring>

#include "db.h"

namespace brix::server {
namespace {

class PostgresConnection : public Connection {
 public:
  explicit PostgresConnection(const std::string& url) : conn_(PQconnectdb(url.c_str())) {
    if (PQstatus(conn_) != CONNECTION_OK) {
      // The message names host and port but never the password.
      std::string message = PQerrorMessage(conn_);
      PQfinish(conn_);
      throw StoreError("cannot connect to PostgreSQL: " + message, false);
    }
    // Server notices below warning level are not sent to this client; Check throws if the setting
    // fails.
    Check(PQexec(conn_, "SET client_min_messages TO warning"));
  }
  ~PostgresConnection() override { PQfinish(conn_); }

  QueryResult Run(const std::string& sql, const Params& params) override {
    Reconnect();
    std::vector<const char*> values;
    values.reserve(params.size());
    for (const auto& p : params) values.push_back(p.c_str());
    // No type OIDs, lengths or formats are given, so each value goes as NUL-terminated text and
    // the server infers its type from the statement; the final 0 asks for results in text form.
    PGresult* res = PQexecParams(conn_, sql.c_str(), static_cast<int>(params.size()), nullptr,
                                 values.data(), nullptr, nullptr, 0);
    return Check(res);
  }

  void RunScript(const std::string& script) override {
    Reconnect();
    Check(PQexec(conn_, script.c_str()));
  }

 private:
  // A pooled connection outlives a database restart: the first statement after one reconnects.
  void Reconnect() {
    // PQreset reopens with the same parameters; if it fails, the status stays bad and the
    // statement's own error reaches Check.
    if (PQstatus(conn_) != CONNECTION_OK) PQreset(conn_);
  }

  QueryResult Check(PGresult* res) {
    ExecStatusType status = PQresultStatus(res);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
      const char* state = PQresultErrorField(res, PG_DIAG_SQLSTATE);
      // Only two SQLSTATE codes make the error retryable; an error without a SQLSTATE field counts
      // as not retryable.
      bool retryable =
          state && (std::strcmp(state, "40001") == 0 || std::strcmp(state, "40P01") == 0);
      std::string message = PQresultErrorMessage(res);
      // A result with no message of its own falls back to the connection's last error text.
      if (message.empty()) message = PQerrorMessage(conn_);
      PQclear(res);
      throw StoreError("PostgreSQL: " + message, retryable);
    }
    QueryResult result;
    int rows = PQntuples(res);
    int cols = PQnfields(res);
    result.rows.reserve(rows);
    for (int r = 0; r < rows; ++r) {
      std::vector<std::string> row(cols);
      for (int c = 0; c < cols; ++c) row[c].assign(PQgetvalue(res, r, c), PQgetlength(res, r, c));
      result.rows.push_back(std::move(row));
    }
    const char* affected = PQcmdTuples(res);
    // PQcmdTuples gives an empty string for commands that report no row count, and that becomes 0.
    result.affected = (affected && *affected) ? std::atoll(affected) : 0;
    PQclear(res);
    return result;
  }

  PGconn* conn_;
};

}  // namespace

std::unique_ptr<Connection> ConnectPostgres(const std::string& url) {
  return std::make_unique<PostgresConnection>(url);
}

}  // namespace brix::server
