#include "startup/saves/record_file.h"

#include <charconv>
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
  if (!text.starts_with(opening)) return false;
  const char* const end = text.data() + text.size();
  const char* at = text.data() + opening.size();
  record.clear();
  while (true) {
    const auto [after, error] = std::from_chars(at, end, record.emplace_back());
    if (error != std::errc{} || after == end) return false;
    at = after;
    if (*at != ',') break;
    ++at;
  }
  const std::string_view rest(at, end);
  if (!rest.starts_with(closing)) return false;
  text = rest.substr(closing.size());
  return true;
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
  std::string_view rest = unread_ += piece;
  while (scan(rest, record_)) {
    take_(record_);
    has_taken_ = true;
  }
  unread_.erase(0, unread_.size() - rest.size());
}

void reader::finish() {
  if (unread_.empty()) return;
  const std::vector<std::string> texts = unwrap(unread_);
  if (texts.empty() && has_taken_) throw platform::json::error("the last record is cut off");
  platform::json::reader json;
  for (const std::string& text : texts) take_(json.parse(text)["re"].as_list<int>());
}

}  // namespace annals::record_file
