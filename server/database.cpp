/*
 * Opens an SQLite file and runs single statements on it, handing back at most the first row as
 * text. The constructor readies the file and runs the schema; after that, `run` prepares, binds,
 * steps and finalizes a statement on each call. SQLite's status codes go through `check`, which
 * turns failures into exceptions, except in `roll_back`.
 */
#include "server/database.h"

#include <fstream>
#include <stdexcept>

#include <sqlite3.h>

#include "platform/core/text.h"

namespace annals::server {
namespace {

constexpr int patience_milliseconds = 3000;  ///< With an operator who has the file open.

int bind(sqlite3_stmt* statement, int place, std::int64_t number) {
  return sqlite3_bind_int64(statement, place, number);
}

int bind(sqlite3_stmt* statement, int place, std::string_view text) {
  // A null pointer would bind NULL, so an empty view is bound as "". SQLite keeps the pointer
  // without copying, so the text must outlive the statement.
  return sqlite3_bind_text64(statement, place, text.empty() ? "" : text.data(), text.size(),
                             SQLITE_STATIC, SQLITE_UTF8);
}

database::row current_row(sqlite3_stmt* statement) {
  database::row found;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // NULL becomes an empty string, on which `row::number` throws.
    found.columns.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
  }
  return found;
}

}  // namespace

database::database(const std::filesystem::path& file, const char* schema)
    : file_(nullptr, sqlite3_close) {
  using std::filesystem::perms;
  // Append mode creates a missing file but leaves existing contents alone, and lets the
  // permissions be narrowed before SQLite writes anything.
  if (!std::ofstream(file, std::ios::app)) {
    throw std::runtime_error("cannot write to " + file.string());
  }
  std::filesystem::permissions(file, perms::owner_read | perms::owner_write);

  sqlite3* opened = nullptr;
  const int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
  // Owned before the check, since a failed open can still yield a handle, which must be closed and
  // holds the error message.
  file_.reset(opened);
  check(status);
  check(sqlite3_busy_timeout(opened, patience_milliseconds));
  check(sqlite3_exec(opened, schema, nullptr, nullptr, nullptr));
}

database::row database::run(const char* sql, std::initializer_list<parameter> parameters) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(file_.get(), sql, -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  // SQLite numbers parameters from 1.
  for (int place = 1; const parameter& next : parameters) {
    check(std::visit([&](auto value) { return server::bind(statement, place++, value); }, next));
  }

  row first;
  int status = SQLITE_OK;
  // Later rows are stepped through but dropped, so a failure after the first row still reaches
  // `check`.
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    if (!first) first = current_row(statement);
  }
  check(status);
  return first;
}

void database::check(int status) const {
  if (status == SQLITE_OK || status == SQLITE_DONE) return;
  throw std::runtime_error(platform::cat("the database failed: ", sqlite3_errmsg(file_.get())));
}

void database::roll_back() noexcept {
  // The result is ignored: SQLite may have rolled back by itself already, and the caller is
  // rethrowing the first error.
  sqlite3_exec(file_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace annals::server
