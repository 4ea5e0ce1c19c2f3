#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/files.h"
#include "startup/saves/person_cache.h"

namespace annals {

class simulation;

/// The two files of a key map, scrambled. Making them throws a `save_error` when that fails.
struct map_texts {
  template <class V>
  map_texts(const keymap<V>& map, std::string_view uuid);

  std::string keys, values;
};

/// Which records a save writes.
enum class record_scope { pending, all };

/// All that one save writes, taken from the world in one instant and before any file is touched.
/// The records that it holds stay pending in the world until it is known to be safe on the disk.
class save_draft {
 public:
  static constexpr int block_count = 5;

  /// Throws a `save_error`, as does `write`.
  save_draft(const simulation& w, person_cache& cache, std::string_view uuid, record_scope scope);

  /// Writes one block of files into the current generation.
  void write(int block, platform::files& folder) const;
  /// The text of the marking file, which no block writes.
  const std::string& mark() const { return mark_; }
  /// Takes its records off the world's pending lists.
  void settle(simulation& w) const;

 private:
  enum class mode { rewrite, append };
  struct file {
    std::string stem, text;
    mode written = mode::rewrite;
  };

  template <class V>
  void add_map(const std::string& name, const keymap<V>& map, std::string_view uuid);

  table<std::vector<file>, block_count> blocks_;
  std::string mark_;
  int world_records_, faces_, own_records_;  ///< How many were pending.
};

}  // namespace annals
