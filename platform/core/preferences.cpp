/*
 * Loads the file into a map once, at construction; `get` and `set` touch only that map, and
 * changes reach the folder when `flush` is called.
 */
#include "platform/core/preferences.h"

#include "platform/core/text.h"

namespace platform {
namespace {

const std::string file_name = "preferences.ini";

}  // namespace

preferences::preferences(files& folder) : folder_(folder) {
  if (!folder_.exists(file_name)) return;
  for (std::string& line : split(folder_.read(file_name), '\n')) {
    if (line.ends_with('\r')) line.pop_back();
    // Splits at the first equals sign: "a=b=c" gives key "a" and value "b=c". Lines without one
    // are dropped, and so vanish at the next flush.
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos) entries_[line.substr(0, equals)] = line.substr(equals + 1);
  }
}

std::string preferences::get(const std::string& key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? "" : found->second;
}

void preferences::set(const std::string& key, std::string value) {
  // A line break would let one value write another key.
  std::erase_if(value, [](char c) { return c == '\n' || c == '\r'; });
  entries_[key] = std::move(value);
}

void preferences::flush() {
  std::string text;
  for (const auto& [key, value] : entries_) text += cat(key, "=", value, "\n");
  folder_.replace(file_name, text);
}

}  // namespace platform
