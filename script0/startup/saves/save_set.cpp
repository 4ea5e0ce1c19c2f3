#include "startup/saves/save_set.h"

#include <algorithm>

#include "world/simulation.h"

namespace annals {

using enum generation;

bool save_set::has_files() const {
  return std::ranges::any_of(all_generations, [this](generation which) {
    return generations_.measure(which) != generations::footprint{};
  });
}

bool save_set::load() {
  for (const generation from : all_generations) {
    save_reader reading = reader(from);
    try {
      reading.run_all();
    } catch (const save_error& error) {
      abandon(from, error);
      continue;
    }
    adopt(reading);
    return true;
  }
  return false;
}

void save_set::adopt(save_reader& finished) {
  cache_ = finished.take_cache();
  can_grow_ = finished.can_grow();
  world_is_new_ = false;
  unread_ = false;
  trusted_ = false;
  platform::swallow("copying the loaded save", [&] { savebackup1(finished.source()); });
}

void save_set::abandon(generation failed, const save_error& why) {
  w_.varinit();
  platform::log(platform::cat("loadbreak: ", file_name("*", failed), ": ", why.what()));
}

void save_set::save(const std::string& timestamp) {
  const save_draft draft = begin_save(timestamp);
  for (int block = 0; block < save_draft::block_count; ++block) write_block(draft, block);
  finish_save(draft);
}

save_draft save_set::begin_save(const std::string& timestamp) {
  mark_last_loaded();
  move_unread_aside(timestamp);
  w_.helps.set(key::time, timestamp);
  std::optional<save_draft> draft;
  bool continued = false;
  // So far the current generation is only read, so a failure has nothing to undo.
  reported_as("save_", [&] {
    const bool whole = current_is_whole();
    continued = whole && !world_is_new_ && can_grow_;
    draft.emplace(w_, cache_, owner_.uuid(),
                  continued || world_is_new_ ? record_scope::pending : record_scope::all);
    if (whole) saveclear();
    restorable_ = whole && !world_is_new_;
  });
  or_roll_back([&] {
    trusted_ = false;
    if (continued) {
      generations_.unmark(current);
    } else {
      generations_.deletesavewithname(current);
    }
  });
  return std::move(*draft);
}

void save_set::write_block(const save_draft& draft, int block) {
  or_roll_back([&] { draft.write(block, folder_); });
}

void save_set::finish_save(const save_draft& draft) {
  or_roll_back([&] { generations_.commit(current, draft.mark()); });
  draft.settle(w_);
  world_is_new_ = false;
  can_grow_ = true;
  trust_current();
}

void save_set::save_settings() {
  mark_last_loaded();
  if (unread_ && has_files()) return;  // Not over saves that could not be read.
  const map_texts settings(w_.sf, owner_.uuid());
  const std::string keys = file_name("sf_key", current), values = file_name("sf_value", current);
  const auto write_both = [&] {
    folder_.replace(values, settings.values);
    folder_.replace(keys, settings.keys);
  };
  if (!generations_.present(current)) return write_both();
  if (world_is_new_ || !current_is_whole()) return;  // Another life's, or damaged.

  if (folder_.read(keys) == settings.keys) {
    left_.reset();
    folder_.replace(values, settings.values);
  } else {
    // Two files cannot change in one step, so a new key takes the way of a full save.
    const std::string mark = folder_.read(file_name(mark_stem, current));
    saveclear();
    restorable_ = true;
    or_roll_back([&] {
      trusted_ = false;
      generations_.unmark(current);
      write_both();
      generations_.commit(current, mark);
    });
  }
  trust_current();
}

void save_set::set_aside() {
  mark_last_loaded();
  world_is_new_ = true;
  cache_ = {};
  if (unread_) return;
  if (current_is_whole()) saveclear();
  trusted_ = false;
  generations_.deletesavewithname(current);
}

bool save_set::current_is_whole() const {
  return trusted_ && generations_.present(current) &&
         (!left_ || *left_ == generations_.measure(current));
}

void save_set::trust_current() {
  trusted_ = true;
  left_.reset();
  platform::swallow("measuring the save", [this] { left_ = generations_.measure(current); });
}

void save_set::savebackup1(generation loaded) {
  generations_.copysavewithname(loaded, current);
  trust_current();
  // Waiting until the disk holds this copy would add the writing of the whole set to every start.
  // So it stays absent until the next save marks it, by when the disk has long had it.
  if (loaded != last_loaded) unmarked_copy_ = generations_.copy_unmarked(loaded, last_loaded);
}

void save_set::mark_last_loaded() {
  if (!unmarked_copy_) return;
  const std::string mark = std::move(*unmarked_copy_);
  unmarked_copy_.reset();
  platform::swallow("marking the last loaded save",
                    [&] { generations_.commit(last_loaded, mark); });
}

// Saves that could not be read may hold a life that the right preferences would bring back. So
// the first save of another world moves them aside, all at once, and fails when it cannot.
void save_set::move_unread_aside(const std::string& timestamp) {
  if (!unread_) return;
  reported_as("save_", [&] {
    if (!has_files()) return;
    const auto at = platform::parse_timestamp(timestamp).value_or(platform::moment{});
    if (!aside_) aside_ = generations_.make_folder_aside(at);
    generations_.move_aside(*aside_);
  });
  unread_ = false;
}

void save_set::saveclear() { generations_.copysavewithname(current, backup); }

void save_set::resaveclear() {
  if (!restorable_) return generations_.deletesavewithname(current);
  generations_.copysavewithname(backup, current);
  trust_current();
}

template <class Work>
void save_set::or_roll_back(Work&& work) {
  try {
    reported_as("save_", work);
  } catch (const save_error&) {
    platform::swallow("undoing a save", [this] { resaveclear(); });
    throw;
  }
}

}  // namespace annals
