#pragma once

#include <string>

#include "startup/saves/generations.h"
#include "startup/saves/person_cache.h"
#include "startup/saves/record_file.h"

namespace annals {

class simulation;

/// Reads one generation into an empty world, a few files at a time. It changes no file.
class save_reader {
 public:
  static constexpr int step_count = 11;

  save_reader(simulation& w, const platform::files& folder, std::string uuid, generation from)
      : w_(w), folder_(folder), uuid_(std::move(uuid)), from_(from) {}

  /// Each step in turn. Throws a `save_error`, after which the world must be emptied.
  void run(int step);
  void run_all();

  generation source() const { return from_; }
  /// Whether the next save may append to the files of records.
  bool can_grow() const { return can_grow_; }
  person_cache take_cache() { return std::move(cache_); }

 private:
  void read_ints();
  void read_floats();
  void read_helps();
  void read_flags();
  void read_settings();
  void read_sets();
  void read_chronicle();
  void read_persons();
  void read_faces();
  void read_histories();
  void cross_check();

  template <class V>
  keymap<V> read_map(const std::string& name) const;
  void read_records(std::string_view stem, record_file::reader::record_taker take);
  std::string text_of(std::string_view stem) const;
  bool has(std::string_view stem) const;

  simulation& w_;
  const platform::files& folder_;
  std::string uuid_;
  generation from_;
  person_cache cache_;
  bool can_grow_ = true;
};

}  // namespace annals
