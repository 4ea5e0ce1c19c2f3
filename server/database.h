#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace annals::server {

/// One SQLite file. Statements are literals and values are bound, so no input becomes SQL. Every
/// failure throws.
class database {
 public:
  using parameter = std::variant<std::int64_t, std::string_view>;

  /// The first row of a result; empty when there was none.
  struct row {
    explicit operator bool() const { return !columns.empty(); }
    std::int64_t number(std::size_t column) const { return std::stoll(columns.at(column)); }

    std::vector<std::string> columns;
  };

  /// Opens the file, or creates it for its owner's eyes only, and runs `schema` on it.
  database(const std::filesystem::path& file, const char* schema);

  /// Runs one statement to its end. Call it inside a transaction.
  row run(const char* sql, std::initializer_list<parameter> parameters = {});

  /// Runs `work` alone and whole: if it throws, nothing has changed.
  auto transaction(auto work) {
    const std::lock_guard alone(turn_);
    run("BEGIN IMMEDIATE");
    try {
      auto result = work();
      run("COMMIT");
      return result;
    } catch (...) {
      roll_back();
      throw;
    }
  }

 private:
  void check(int status) const;
  void roll_back() noexcept;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> file_;
  std::mutex turn_;
};

}  // namespace annals::server
