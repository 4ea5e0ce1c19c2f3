/*
 * Builds the text of all persons by joining one JSON string for each, reusing the stored spelling
 * of whoever is unchanged. Loading tries a scan that keeps views into the loaded text, and falls
 * back to a general parse that stores its own copies. A later save joins either kind.
 */
#include "startup/saves/person_cache.h"

#include <stdexcept>
#include <utility>

#include "tables/lists.h"

namespace annals {

namespace json = platform::json;

std::string person_cache::save(const population& persons) {
  as_loaded_.resize(persons.size());
  respelled_.resize(persons.size());
  std::size_t length = list_prefix.size() + list_suffix.size() + persons.size();
  for (int id = 0; id < persons.size(); ++id) {
    if (persons[id].oc || spelled(id).empty()) {
      respelled_[id].clear();
      json::write(respelled_[id], persons[id].save());
      persons[id].oc = false;
      ++respelled_count_;
    }
    length += spelled(id).size();
  }

  std::string text;
  text.reserve(length);
  text += list_prefix;
  for (std::size_t id = 0; id < respelled_.size(); ++id) {
    if (id > 0) text += ',';
    text += spelled(id);
  }
  text += list_suffix;
  // This counts spellings, not distinct persons: with 100 persons, the 51st lets the file go once
  // the save's text is built.
  if (file_ && respelled_count_ > persons.size() / 2) let_go_of_the_file();
  return text;
}

void person_cache::let_go_of_the_file() {
  for (std::size_t id = 0; id < respelled_.size(); ++id) {
    if (respelled_[id].empty()) respelled_[id] = as_loaded_[id];
  }
  // These views point into the file, so they are blanked before it is freed.
  as_loaded_.assign(as_loaded_.size(), {});
  file_.reset();
}

void person_cache::load(std::string text, society& home) {
  if (load_as_written(std::move(text), home)) return;
  // The failed scan may have left persons behind, and the text now lives in `file_`.
  home.persons.clear();
  load_any(*file_, home);
  file_.reset();
}

bool person_cache::load_as_written(std::string text, society& home) {
  // The texts of unchanged persons stay where they were read, in a string that never moves.
  file_ = std::make_unique<const std::string>(std::move(text));
  json::scanner in(*file_);
  in.literal(list_prefix);
  do {
    const char* const start = in.position();
    in.enter_string();
    person& p = home.persons.add(home);
    // Noted before loading sets the id. The two must match, because views are appended by position
    // but looked up by id.
    const int place = p.id;
    if (!p.load(in) || p.id != place) return false;
    in.leave_string();
    // The view includes both quotation marks, so a save can splice it in as it stands.
    as_loaded_.emplace_back(start, in.position());
  } while (in.skip(','));
  in.literal(list_suffix);
  respelled_.resize(as_loaded_.size());
  return in.done();
}

void person_cache::load_any(std::string_view text, society& home) {
  const std::vector<std::string> texts = mylist<std::string>::from_json(text).re;
  if (texts.empty()) throw std::runtime_error("there is nobody in the world");
  as_loaded_.assign(texts.size(), {});
  respelled_.assign(texts.size(), {});
  for (std::size_t i = 0; i < texts.size(); ++i) home.persons.add(home);

  json::reader reader;
  for (const std::string& saved : texts) {
    const json::value fields = reader.parse(saved);
    const int id = fields["id"].as<int>();
    // There are as many places as texts, so refusing outside and repeated ids leaves each id
    // exactly once: 0, 2, 2 fails at the third text.
    if (!home.persons.contains(id) || !respelled_[id].empty()) {
      throw std::runtime_error(platform::cat("the id ", id, " is out of place"));
    }
    home.persons[id].load(fields);
    json::write(respelled_[id], saved);
  }
}

}  // namespace annals
