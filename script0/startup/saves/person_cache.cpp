#include "startup/saves/person_cache.h"

#include <stdexcept>

#include "tables/lists.h"

namespace annals {

std::string person_cache::save(const population& persons) {
  personstring_.resize(persons.size());
  for (int id = 0; id < persons.size(); ++id) {
    if (!persons[id].oc && !personstring_[id].empty()) continue;
    personstring_[id] = persons[id].save();
    persons[id].oc = false;
  }
  return list_to_json(personstring_);
}

void person_cache::load(std::string_view text, society& home) {
  std::vector<std::string> texts = mylist<std::string>::from_json(text).re;
  if (texts.empty()) throw std::runtime_error("there is nobody in the world");
  personstring_.assign(texts.size(), "");
  for (std::size_t i = 0; i < texts.size(); ++i) home.persons.add(home);

  platform::json::reader json;
  for (std::string& saved : texts) {
    const platform::json::value fields = json.parse(saved);
    const int id = fields["id"].as<int>();
    if (!home.persons.contains(id) || !personstring_[id].empty()) {
      throw std::runtime_error(platform::cat("the id ", id, " is out of place"));
    }
    home.persons[id].load(fields);
    personstring_[id] = std::move(saved);
  }
}

}  // namespace annals
