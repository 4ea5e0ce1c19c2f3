#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/records.h"

/// The form of the three files that only ever grow: each record is the JSON text of a list of ints,
/// written as a JSON string and followed by a comma.
namespace annals::record_file {

void write(std::string& out, std::span<const int> record);
void write(std::string& out, const record_list& records);

/// Parses a file that arrives in pieces, and hands over each record in turn.
class reader {
 public:
  using record_taker = std::function<void(std::span<const int>)>;

  explicit reader(record_taker take) : take_(std::move(take)) {}

  void feed(std::string_view piece);
  /// Throws when the file is malformed.
  void finish();

  /// Whether the file could still be read once records have been appended to it. Reading is more
  /// lenient than that: it does not look at the last character.
  bool can_grow() const { return unread_.empty() || unread_.ends_with("\","); }

 private:
  record_taker take_;
  std::string unread_;
  std::vector<int> record_;
  bool has_taken_ = false;
};

/// Counts, by owner, the records of such a file and their numbers, so that room can be made for
/// them before they are read. It does not look beyond a record that is spelled otherwise.
class sizes {
 public:
  struct share {
    int records = 0, numbers = 0;
  };

  /// Counts the owners from 0 to `owners` - 1.
  explicit sizes(int owners) : of_owner(owners) {}

  void feed(std::string_view piece);

  std::vector<share> of_owner;

 private:
  std::string unread_;
  bool spelled_otherwise_ = false;
};

}  // namespace annals::record_file
