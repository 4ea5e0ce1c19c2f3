#include "startup/saves/save_reader.h"

#include <algorithm>

#include "startup/saves/plausibility.h"
#include "startup/saves/save_error.h"
#include "tables/dns.h"
#include "tables/lists.h"
#include "tables/scramble.h"
#include "world/creation_choices.h"
#include "world/generation.h"
#include "world/simulation.h"

namespace annals {
namespace {

/// Runs `work`. What it throws is reported by the map's name alone.
auto of_map(const std::string& name, auto work) {
  try {
    return work();
  } catch (const std::exception& error) {
    throw save_error(platform::describe(error), name);
  }
}

id_set set_from(std::string_view text) {
  id_set ids;
  for (const int id : mylist<int>::from_json(text).re) ids.insert(id);
  return ids;
}

}  // namespace

void save_reader::run(int step) {
  using self = save_reader;
  static constexpr table<void (self::*)(), step_count> steps{
      &self::read_ints,     &self::read_floats,    &self::read_helps,     &self::read_flags,
      &self::read_settings, &self::read_sets,      &self::read_chronicle, &self::read_persons,
      &self::read_faces,    &self::read_histories, &self::cross_check};
  (this->*steps[step])();
}

void save_reader::run_all() {
  for (int step = 0; step < step_count; ++step) run(step);
}

void save_reader::read_ints() {
  if (!of_map("ints", [this] { return has(mark_stem); })) throw save_error("it is absent", "");
  w_.ints = read_map<int>("ints");
  of_map("ints", [this] { plausible::check_ints(w_.ints); });
}

void save_reader::read_floats() {
  w_.floats = read_map<float>("floats");
  of_map("floats", [this] { plausible::check_floats(w_.floats); });
}

void save_reader::read_helps() {
  w_.helps = read_map<std::string>("helps");
  if (!w_.helps.contains(key::name)) return;
  // Earlier creation screens kept whatever was pasted: her name loads as this one would keep it.
  // One of nothing but what it drops leaves a space, since a restart carries over only a life that
  // has a name.
  const std::string kept = creation::name_from(w_.helps[key::name]);
  w_.helps.set(key::name, kept.empty() && !w_.helps[key::name].empty() ? " " : kept);
}

void save_reader::read_flags() { w_.flags = read_map<bool>("flags"); }

// The settings outlive a failed attempt, and the day loop reads them meanwhile: check them first.
void save_reader::read_settings() {
  mydicint settings = read_map<int>("sf");
  of_map("sf", [&] { plausible::check_settings(settings); });
  w_.sf = std::move(settings);
}

void save_reader::read_sets() {
  reported_as("ens_", [this] { w_.ens = set_from(text_of("ens")); });
  reported_as("lovers_", [this] { w_.lovers = set_from(text_of("lovers")); });
}

void save_reader::read_chronicle() {
  reported_as("logv_", [this] {
    if (!has("log_value")) return;
    // A record that is too short for its line gives none, and stays as it was saved.
    read_records("log_value",
                 [this](historyrecord record) { w_.chronicle.historylistall.push_back(record); });
  });
}

void save_reader::read_persons() {
  reported_as("pv_", [this] {
    cache_.load(text_of("persons_value"), w_);
    plausible::check_persons(w_.persons);
  });
}

void save_reader::read_faces() {
  reported_as("pf_", [this] {
    read_records("persons_face", [this](std::span<const int> numbers) {
      // A demon twin leaves a face behind under an id that nobody has yet.
      const facerecord face = facerecord::from_numbers(numbers);
      if (!w_.persons.contains(face.id)) return;
      plausible::check_face(face);
      w_.personsface.store(face);
    });
  });
}

void save_reader::read_histories() {
  reported_as("plog_", [this] {
    if (!has("persons_log")) return;
    // The file interleaves everyone's records, and growing each history record by record would
    // copy it over and over. A glance through the file says how much room each one needs.
    const std::string name = file_name("persons_log", from_);
    record_file::sizes sizes(w_.persons.size());
    folder_.read_pieces(name, [&sizes](std::string_view piece) { sizes.feed(piece); });
    for (int id = 0; id < w_.persons.size(); ++id) {
      const auto [records, numbers] = sizes.of_owner[id];
      w_.persons[id].history.reserve(records, numbers);
    }
    read_records("persons_log", [this](historyrecord record) {
      const int owner = owner_of(record);
      if (w_.persons.contains(owner)) return w_.persons[owner].history.push_back(record);
      can_grow_ = false;  // Left in the file, it would pass to whoever is born under that id.
    });
  });
}

void save_reader::cross_check() {
  for (const int id : w_.lovers) {
    if (!w_.persons.contains(id)) throw save_error("a lover is no person", "loaderr");
  }
  // Married to nobody who exists, she could never part nor marry again.
  if (const int spouse = w_.ints[key::par]; spouse != nobody && !w_.persons.contains(spouse)) {
    throw save_error("her spouse is no person", "loaderr");
  }
  for (const person& p : w_.persons) {
    if (!w_.personsface.contains(p.id)) throw save_error("a person has no face", "loaderr");
    if (p.live() && p.onstar()) ++w_.persons.onstarnum;
    p.oc = false;
    // The tables by sect cannot wait until a card is built, which would mend it.
    if (std::ranges::count(all_sects, p.fami()) == 0) checksafefami(w_.persons[p.id]);
  }
}

template <class V>
keymap<V> save_reader::read_map(const std::string& name) const {
  const auto plain = [&](const char* half) {
    return dns::DecryptDES(of_map(name, [&] { return text_of(name + half); }), uuid_);
  };
  const std::string keys = plain("_key"), values = plain("_value");
  if (keys.empty() || values.empty()) throw save_error(name + " does not unscramble", name + "0");
  keymap<V> map;
  if (!map.setre(keys, values)) throw save_error(name + " does not parse", name + "1");
  return map;
}

void save_reader::read_records(std::string_view stem, record_file::reader::record_taker take) {
  record_file::reader records(std::move(take));
  folder_.read_pieces(file_name(stem, from_), [&](std::string_view piece) { records.feed(piece); });
  records.finish();
  can_grow_ = can_grow_ && records.can_grow();
}

std::string save_reader::text_of(std::string_view stem) const {
  return folder_.read(file_name(stem, from_));
}

bool save_reader::has(std::string_view stem) const {
  return folder_.exists(file_name(stem, from_));
}

}  // namespace annals
