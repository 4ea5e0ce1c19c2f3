#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

/// The files of one folder, by name. Every operation that fails throws. Handed in, so that a test
/// can fill the disk or pull the plug.
class files {
 public:
  using piece_taker = std::function<void(std::string_view)>;

  virtual ~files() = default;

  virtual bool exists(const std::string& name) const = 0;
  virtual std::uint64_t size(const std::string& name) const = 0;
  /// Hands over the content piece by piece, so that a large file is never in memory as a whole.
  virtual void read_pieces(const std::string& name, const piece_taker& take) const = 0;
  virtual void write(const std::string& name, std::string_view text) = 0;
  virtual void append(const std::string& name, std::string_view text) = 0;
  virtual void copy(const std::string& from, const std::string& to) = 0;
  /// A missing file is no error.
  virtual void remove(const std::string& name) = 0;
  /// Puts `from` in the place of `to` in one step.
  virtual void rename(const std::string& from, const std::string& to) = 0;
  /// Makes a folder inside this one, whose files are named "folder/name". False when there is one
  /// of that name already.
  virtual bool make_folder(const std::string& name) = 0;
  /// Returns once the file's content, or what a folder inside holds, would survive a power cut.
  virtual void flush(const std::string& name) = 0;
  /// Returns once the creations, removals and renamings so far would survive a power cut.
  virtual void flush_folder() = 0;

  std::string read(const std::string& name) const;
  /// Writes so that a crash at any moment leaves either the old content or the new.
  void replace(const std::string& name, std::string_view text);
  /// Where `replace` writes the new content first. A crash can leave it behind.
  static std::string draft_of(const std::string& name) { return name + ".new"; }
};

/// A real folder. The files that it creates are readable by their owner only.
class disk_files final : public files {
 public:
  /// Creates the folder when it is missing. Throws when it cannot be written to.
  explicit disk_files(std::filesystem::path folder);

  bool exists(const std::string& name) const override;
  std::uint64_t size(const std::string& name) const override;
  void read_pieces(const std::string& name, const piece_taker& take) const override;
  void write(const std::string& name, std::string_view text) override;
  void append(const std::string& name, std::string_view text) override;
  void copy(const std::string& from, const std::string& to) override;
  void remove(const std::string& name) override;
  void rename(const std::string& from, const std::string& to) override;
  bool make_folder(const std::string& name) override;
  void flush(const std::string& name) override;
  void flush_folder() override;

 private:
  std::filesystem::path folder_;
};

/// Keeps other processes from working in a folder for as long as it lives. It leaves nothing in
/// the folder, and the system frees it however the process ends.
class folder_lock {
 public:
  /// Throws, with a message that is fit to be shown, when the folder is locked already.
  explicit folder_lock(const std::filesystem::path& folder);
  folder_lock(const folder_lock&) = delete;
  ~folder_lock();

 private:
  int number_;
};

}  // namespace platform
