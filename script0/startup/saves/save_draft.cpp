/*
 * Gathers everything one save writes into memory, then hands it out block by block. The
 * constructor scrambles the maps, serialises the records and counts those pending; `write` later
 * puts one block into the current generation, and `settle` drops the counted records from the
 * world. `save_set` calls `settle` only after the commit, so a failed save loses no pending
 * record.
 */
#include "startup/saves/save_draft.h"

#include "startup/saves/generations.h"
#include "startup/saves/record_file.h"
#include "startup/saves/save_error.h"
#include "tables/lists.h"
#include "tables/scramble.h"
#include "world/simulation.h"

namespace annals {
namespace {

/// The blocks in the order of writing, and what an error report calls each.
enum class block { state, chronicle, persons, faces, histories };
constexpr table block_labels{"save_", "savelogv_", "savepv_", "savepf_", "saveplog_"};

std::string chunk_of(const record_list& records) {
  std::string text;
  record_file::write(text, records);
  return text;
}

std::string all_faces(const simulation& w) {
  std::string text;
  for (const person& p : w.persons) record_file::write(text, w.personsface[p.id].to_numbers());
  return text;
}

std::string all_histories(const simulation& w) {
  std::string text;
  for (const person& p : w.persons) record_file::write(text, p.history);
  return text;
}

// Keeps whatever was added after the count was taken: with a count of 3 and 5 records now, those
// at 3 and 4 stay.
void drop_first(int count, record_list& records) {
  record_list later;
  for (int i = count; i < records.size(); ++i) later.push_back(records[i]);
  records = std::move(later);
}

}  // namespace

template <class V>
map_texts::map_texts(const keymap<V>& map, std::string_view uuid)
    : keys(dns::EncryptDES(map.keytojson(), uuid)),
      values(dns::EncryptDES(map.valuetojson(), uuid)) {
  // `reported_as` passes a `save_error` on unchanged, so the empty report survives and no block
  // label is put before it.
  if (keys.empty() || values.empty()) throw save_error("a map cannot be scrambled", "");
}

// `save_set::save_settings` builds one from `sf` in another source file, which needs this
// instantiation because the constructor's body is visible only here.
template map_texts::map_texts(const mydicint&, std::string_view);

save_draft::save_draft(const simulation& w, person_cache& cache, std::string_view uuid,
                       record_scope scope)
    : world_records_(w.chronicle.savehistory.size()),
      faces_(w.personsface.saveface.size()),
      own_records_(w.saveinfohistory.size()) {
  reported_as(block_labels[block::state], [&] {
    add_map("ints", w.ints, uuid);
    add_map("floats", w.floats, uuid);
    add_map("flags", w.flags, uuid);
    add_map("helps", w.helps, uuid);
    add_map("sf", w.sf, uuid);
    blocks_[block::state].push_back({"ens", list_to_json(w.ens)});
    blocks_[block::state].push_back({"lovers", list_to_json(w.lovers)});
  });
  reported_as(block_labels[block::persons], [&] {
    blocks_[block::persons].push_back({"persons_value", cache.save(w.persons)});
  });

  // With no records there is no file entry at all, so an append never creates an empty file.
  const auto add_records = [this](block to, const char* stem, std::string text) {
    if (!text.empty()) blocks_[to].push_back({stem, std::move(text), mode::append});
  };
  // With `all`, `save_set` has deleted the current generation before the blocks are written, so
  // appending the full lists starts new files and duplicates nothing.
  const bool all = scope == record_scope::all;
  add_records(block::chronicle, "log_value",
              chunk_of(all ? w.chronicle.historylistall : w.chronicle.savehistory));
  add_records(block::faces, "persons_face", all ? all_faces(w) : chunk_of(w.personsface.saveface));
  add_records(block::histories, "persons_log",
              all ? all_histories(w) : chunk_of(w.saveinfohistory));
}

template <class V>
void save_draft::add_map(const std::string& name, const keymap<V>& map, std::string_view uuid) {
  map_texts texts(map, uuid);
  // One key text is held back from the blocks: `save_set` hands it to `commit` after the last
  // block, so a save cut short stays unmarked.
  if (const std::string stem = name + "_key"; stem == mark_stem) {
    mark_ = std::move(texts.keys);
  } else {
    blocks_[block::state].push_back({stem, std::move(texts.keys)});
  }
  blocks_[block::state].push_back({name + "_value", std::move(texts.values)});
}

void save_draft::write(int block, platform::files& folder) const {
  reported_as(block_labels[block], [&] {
    for (const auto& [stem, text, written] : blocks_[block]) {
      const std::string name = file_name(stem, generation::current);
      if (written == mode::append) {
        folder.append(name, text);
      } else {
        folder.write(name, text);
      }
    }
  });
}

void save_draft::settle(simulation& w) const {
  drop_first(world_records_, w.chronicle.savehistory);
  drop_first(faces_, w.personsface.saveface);
  drop_first(own_records_, w.saveinfohistory);
}

}  // namespace annals
