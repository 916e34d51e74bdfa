#pragma once

// The numbered SQL migrations, compiled in from server/migrations/<dialect>/NNN_name.sql.

#include <vector>

namespace brix::server {

struct Migration {
  bool postgres;
  int version;
  const char* sql;
};

// In ascending version order within each dialect.
const std::vector<Migration>& EmbeddedMigrations();

}  // namespace brix::server
