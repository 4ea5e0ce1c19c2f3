#include "startup/saves/record_file.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/json.h"
#include "tables/lists.h"

namespace annals::record_file {
namespace {

constexpr std::string_view opening = R"("{\"re\":[)";
constexpr std::string_view closing = R"(]}",)";

/// Takes one record off the front of `text`, if it stands there exactly as `write` spells it.
/// Parsing JSON within JSON would take several times as long.
bool scan(std::string_view& text, std::vector<int>& record) {
  platform::json::scanner in(text);
  in.literal(opening.substr(0, opening.size() - 1));
  record.clear();
  in.integers(record);
  in.literal(closing.substr(1));
  if (!in.ok()) return false;
  text.remove_prefix(in.position() - text.data());
  return true;
}

/// Takes the owner of one record off the front of `text`, and the count of its numbers, if it is
/// spelled as `write` spells it.
bool scan_size(std::string_view& text, int& owner, int& size) {
  platform::json::scanner in(text);
  in.literal(opening);
  owner = in.integer();
  const char* const from = in.position();
  const std::size_t close = text.find(closing, from - text.data());
  if (!in.ok() || close == std::string_view::npos) return false;
  size = 1 + static_cast<int>(std::count(from, text.data() + close, ','));
  text.remove_prefix(close + closing.size());
  return true;
}

/// Adds `piece` to what `unread` holds of the file, and lets `take_all` read off the records at the
/// front of the text, which returns the rest. Only a record that the last piece cut off waits in
/// `unread`, unless the file is spelled otherwise.
void join(std::string& unread, std::string_view piece, auto&& take_all) {
  if (!unread.empty()) {
    // Where the game wrote the file, a quotation mark before a comma ends a record.
    std::size_t bridge = piece.size();
    if (unread.back() == '"' && piece.starts_with(',')) {
      bridge = 1;
    } else if (const std::size_t end = piece.find("\","); end != std::string_view::npos) {
      bridge = end + 2;
    }
    unread += piece.substr(0, bridge);
    piece.remove_prefix(bridge);
    unread.erase(0, unread.size() - take_all(std::string_view(unread)).size());
    if (!unread.empty()) return void(unread += piece);
  }
  unread = take_all(piece);
}

/// The JSON texts of the records, however they are spelled.
std::vector<std::string> unwrap(std::string_view text) {
  text.remove_suffix(1);
  return mylist<std::string>::from_json(platform::cat(list_prefix, text, list_suffix)).re;
}

}  // namespace

void write(std::string& out, std::span<const int> record) {
  out += opening;
  for (bool first = true; const int number : record) {
    if (!std::exchange(first, false)) out += ',';
    platform::json::write(out, number);
  }
  out += closing;
}

void write(std::string& out, const record_list& records) {
  for (const historyrecord record : records) write(out, record);
}

void reader::feed(std::string_view piece) {
  join(unread_, piece, [this](std::string_view text) {
    while (scan(text, record_)) {
      take_(record_);
      has_taken_ = true;
    }
    return text;
  });
}

void reader::finish() {
  if (unread_.empty()) return;
  const std::vector<std::string> texts = unwrap(unread_);
  if (texts.empty() && has_taken_) throw platform::json::error("the last record is cut off");
  platform::json::reader json;
  for (const std::string& text : texts) take_(json.parse(text)["re"].as_list<int>());
}

}  // namespace annals::record_file

namespace annals::record_file {

void sizes::feed(std::string_view piece) {
  if (spelled_otherwise_) return;
  join(unread_, piece, [this](std::string_view text) {
    int owner = 0, size = 0;
    while (scan_size(text, owner, size)) {
      if (owner < 0 || owner >= static_cast<int>(of_owner.size())) continue;
      ++of_owner[owner].records;
      of_owner[owner].numbers += size;
    }
    return text;
  });
  // Beyond a record that is spelled otherwise the rest cannot be counted, and need not be.
  spelled_otherwise_ = unread_.size() > (1 << 10);
}

}  // namespace annals::record_file
