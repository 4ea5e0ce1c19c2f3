#pragma once

#include <optional>
#include <string>

#include "startup/identity.h"
#include "startup/saves/generations.h"
#include "startup/saves/save_draft.h"
#include "startup/saves/save_error.h"
#include "startup/saves/save_reader.h"

namespace annals {

/// The saves of one world in one folder: which generation may be trusted, copied or restored. It
/// needs no screen and no tasks. docs/saves.md says why it survives a crash.
class save_set {
 public:
  /// Until something has been loaded the world counts as new, and any save as another life's.
  save_set(simulation& w, platform::files& folder, const identity& owner)
      : w_(w), folder_(folder), owner_(owner) {}

  /// Whether any file of any generation exists.
  bool has_files() const;

  /// Reads the newest generation that is whole. When there is none, the world is left empty and no
  /// file is changed.
  bool load();
  /// The same in steps: run a reader to its end, then `adopt` it; after a failure, `abandon` it.
  save_reader reader(generation from) const { return {w_, folder_, owner_.uuid(), from}; }
  void adopt(save_reader& finished);
  void abandon(generation failed, const save_error& why);

  /// The full save. It throws a `save_error` after it has put back what there was before.
  void save(const std::string& timestamp);
  /// The same in steps, each of which fails in the same way: `begin_save`, then `write_block` for
  /// each block of the draft, then `finish_save`.
  save_draft begin_save(const std::string& timestamp);
  void write_block(const save_draft& draft, int block);
  void finish_save(const save_draft& draft);

  /// Saves the settings alone. Throws when it cannot.
  void save_settings();

  /// Makes way for a new world: the saved life becomes the backup. If this throws, the new world's
  /// first save tries again. Saves that could not be read stay as they are until that save moves
  /// them aside.
  void set_aside();

 private:
  bool current_is_whole() const;
  void trust_current();
  void savebackup1(generation loaded);
  void mark_last_loaded();
  void move_unread_aside(const std::string& timestamp);
  void saveclear();
  void resaveclear();
  template <class Work>
  void or_roll_back(Work&& work);

  simulation& w_;
  platform::files& folder_;
  const identity& owner_;
  generations generations_{folder_};
  person_cache cache_;

  bool world_is_new_ = true;  ///< It has never been saved, so every record is still pending.
  bool trusted_ = true;       ///< The current generation, if present, is not known to be bad.
  bool can_grow_ = true;      ///< Its files of records may be appended to.
  bool restorable_ = false;   ///< The backup is this world, as this very save copied it.
  bool unread_ = true;        ///< The saves in the folder, if any, were neither read nor written.
  /// The current generation as it was left, to notice damage while the game runs.
  std::optional<generations::footprint> left_;
  /// The text that marks the copy of the last loaded generation, while it waits for its mark.
  std::optional<std::string> unmarked_copy_;
  /// The folder that the saves which could not be read go to, once it has been made.
  std::optional<std::string> aside_;
};

}  // namespace annals
