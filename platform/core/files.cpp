/*
 * Implements the folder operations with POSIX descriptors and std::filesystem, and locks a folder
 * against a second process. Reading a whole file and replacing one are built in the base class
 * from the virtual operations, so every implementation shares them. Failed system calls go through
 * fail, which turns the error code into an exception that names the path.
 */
#include "platform/core/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The default code is errno as it stands at the call, so no other system call may come between the
// failure and this.
[[noreturn]] void fail(const std::string& verb, const fs::path& path, int code = errno) {
  throw std::system_error(code, std::generic_category(), "cannot " + verb + " " + path.string());
}

/// An open file, closed when it goes out of scope.
class descriptor {
 public:
  // O_CLOEXEC keeps the descriptor from programs that this process starts. The mode counts only
  // when the file is created.
  descriptor(fs::path path, int flags)
      : path_(std::move(path)), number_(::open(path_.c_str(), flags | O_CLOEXEC, 0600)) {
    // A constructor that throws runs no destructor, so the invalid number is never closed.
    if (number_ < 0) fail("open", path_);
  }
  descriptor(const descriptor&) = delete;
  ~descriptor() { ::close(number_); }

  void read_all(const files::piece_taker& take) const {
    char piece[1 << 16];
    // Zero means the end of the file and ends the loop. An interrupted call gives -1 with EINTR
    // and is simply repeated. The piece is overwritten by the next round, so a taker must copy
    // what it wants to keep.
    while (const ssize_t count = ::read(number_, piece, sizeof piece)) {
      if (count < 0 && errno != EINTR) fail("read", path_);
      if (count > 0) take(std::string_view(piece, count));
    }
  }

  void write_all(std::string_view text) const {
    while (!text.empty()) {
      // The system may accept only part of the text; the loop goes on with the rest.
      const ssize_t count = ::write(number_, text.data(), text.size());
      if (count < 0 && errno != EINTR) fail("write", path_);
      if (count > 0) text.remove_prefix(count);
    }
    start_flushing();
  }

  /// A hint only. Files that are on their way together reach the disk in one go, not one by one.
  void start_flushing() const {
#ifdef __linux__
    ::sync_file_range(number_, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
  }

  void flush() const {
    if (::fsync(number_) != 0) fail("flush", path_);
  }

 private:
  // Must stay declared before number_, whose initialiser opens the path stored here.
  fs::path path_;
  int number_;
};

}  // namespace

std::string files::read(const std::string& name) const {
  std::string text;
  text.reserve(size(name));
  read_pieces(name, [&text](std::string_view piece) { text += piece; });
  return text;
}

void files::replace(const std::string& name, std::string_view text) {
  const std::string draft = draft_of(name);
  write(draft, text);
  // The content must be on the disk before the rename. Otherwise a power cut could leave the name
  // pointing to a file whose content never arrived.
  flush(draft);
  rename(draft, name);
  // Makes the renaming itself last.
  flush_folder();
}

disk_files::disk_files(fs::path folder) : folder_(std::move(folder)) {
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) fail("use the folder", folder_, error.value());
  if (::access(folder_.c_str(), R_OK | W_OK | X_OK) != 0) fail("use the folder", folder_);
}

bool disk_files::exists(const std::string& name) const { return fs::exists(folder_ / name); }

std::uint64_t disk_files::size(const std::string& name) const {
  return fs::file_size(folder_ / name);
}

void disk_files::read_pieces(const std::string& name, const piece_taker& take) const {
  descriptor(folder_ / name, O_RDONLY).read_all(take);
}

void disk_files::write(const std::string& name, std::string_view text) {
  descriptor(folder_ / name, O_WRONLY | O_CREAT | O_TRUNC).write_all(text);
}

void disk_files::append(const std::string& name, std::string_view text) {
  descriptor(folder_ / name, O_WRONLY | O_CREAT | O_APPEND).write_all(text);
}

void disk_files::copy(const std::string& from, const std::string& to) {
  fs::copy_file(folder_ / from, folder_ / to, fs::copy_options::overwrite_existing);
  descriptor(folder_ / to, O_RDONLY).start_flushing();
}

void disk_files::remove(const std::string& name) { fs::remove(folder_ / name); }

void disk_files::rename(const std::string& from, const std::string& to) {
  fs::rename(folder_ / from, folder_ / to);
}

bool disk_files::make_folder(const std::string& name) {
  // Trying first and looking at errno afterwards leaves no gap between a check and the creation in
  // which another process could step in.
  if (::mkdir((folder_ / name).c_str(), 0700) == 0) return true;
  if (errno != EEXIST) fail("make", folder_ / name);
  return false;
}

// Opening for reading is enough for fsync and works for a folder inside as well.
void disk_files::flush(const std::string& name) { descriptor(folder_ / name, O_RDONLY).flush(); }

void disk_files::flush_folder() { descriptor(folder_, O_RDONLY | O_DIRECTORY).flush(); }

// The lock hangs on the open folder itself, so no lock file is needed. LOCK_NB makes a second
// process fail at once instead of waiting. The descriptor is closed by hand before the throw,
// since the destructor will not run.
folder_lock::folder_lock(const fs::path& folder)
    : number_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (number_ < 0) fail("open", folder);
  // A file system that has no locks is no reason to refuse to run.
  if (::flock(number_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  ::close(number_);
  throw std::runtime_error("the game is already running with the data in " + folder.string());
}

folder_lock::~folder_lock() { ::close(number_); }

}  // namespace platform
