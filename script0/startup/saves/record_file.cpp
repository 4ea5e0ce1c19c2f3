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

void read(std::string_view text, const std::function<void(std::span<const int>)>& take) {
  std::string_view rest = text;
  std::size_t taken = 0;
  for (std::vector<int> record; scan(rest, record); ++taken) take(record);
  if (rest.empty()) return;

  const std::vector<std::string> texts = unwrap(text);
  platform::json::reader json;
  for (; taken < texts.size(); ++taken) take(json.parse(texts[taken])["re"].as_list<int>());
}

bool can_grow(std::string_view text) { return text.empty() || text.ends_with("\","); }

}  // namespace annals::record_file
