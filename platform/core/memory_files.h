#pragma once

#include <climits>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/core/files.h"
#include "platform/core/random.h"

namespace platform {

/// A folder in memory that fails on demand, and that knows what a power cut would leave of it.
class memory_files final : public files {
 public:
  using contents = std::map<std::string, std::string>;

  /// What is given counts as safely on the disk.
  explicit memory_files(const contents& initial = {}) {
    for (const auto& [name, text] : initial) {
      names_[name] = std::make_shared<file>(text, text);
      if (const std::size_t slash = name.rfind('/'); slash != std::string::npos) {
        folders_.insert(name.substr(0, slash));
      }
    }
    flushed_names_ = names_;
  }
  memory_files(const memory_files&) = delete;

  /// After `good` more operations, `bad` fail. One that writes gets half way first.
  void fail_after(int good, int bad = INT_MAX) {
    good_ = good;
    bad_ = bad;
    failures_ = 0;
  }
  /// Writing to this file fails.
  void fail_on(std::string name) { bad_name_ = std::move(name); }
  /// Writing fails once the files would hold more than this together.
  void limit_to(std::size_t bytes) { capacity_ = bytes; }
  void heal() {
    bad_ = 0;
    bad_name_.clear();
    capacity_ = SIZE_MAX;
  }
  /// Whether an operation has failed since `fail_after`.
  bool has_failed() const { return failures_ > 0; }

  /// The files as the next process would find them.
  contents all() const {
    contents found;
    for (const auto& [name, entry] : names_) found[name] = entry->text;
    return found;
  }
  std::size_t bytes() const {
    std::size_t sum = 0;
    for (const auto& [name, entry] : names_) sum += entry->text.size();
    return sum;
  }

  /// The files after a power cut. Each change of a name, and each of a content, that has not been
  /// flushed survives with its chance; a content that does not is the old one, or torn.
  contents after_power_cut(float names_survive, float data_survives, random_source& luck) const {
    std::set<std::string> every_name;
    for (const directory* names : {&names_, &flushed_names_}) {
      for (const auto& [name, entry] : *names) every_name.insert(name);
    }
    contents left;
    for (const std::string& name : every_name) {
      const directory& names = luck.value() < names_survive ? names_ : flushed_names_;
      if (!names.contains(name)) continue;
      const auto& [text, flushed] = *names.at(name);
      if (text == flushed || luck.value() < data_survives) {
        left[name] = text;
      } else {
        left[name] = luck.value() < 0.5f ? flushed : text.substr(0, text.size() / 2);
      }
    }
    return left;
  }

  /// The files after a power cut that loses nothing but what was last done to this name.
  contents after_losing(const std::string& name) const {
    contents left = all();
    left.erase(name);
    if (flushed_names_.contains(name)) left[name] = flushed_names_.at(name)->text;
    return left;
  }

  bool exists(const std::string& name) const override {
    attempt(name);
    return names_.contains(name);
  }
  std::uint64_t size(const std::string& name) const override { return open(name).text.size(); }
  void read_pieces(const std::string& name, const piece_taker& take) const override {
    constexpr std::size_t piece = 97;  // Small, so that many a record is split.
    const std::string_view text = open(name).text;
    for (std::size_t at = 0; at < text.size(); at += piece) take(text.substr(at, piece));
  }
  void write(const std::string& name, std::string_view text) override { put(name, text, false); }
  void append(const std::string& name, std::string_view text) override { put(name, text, true); }
  void copy(const std::string& from, const std::string& to) override {
    put(to, std::string(names_.at(from)->text), false);
  }
  void remove(const std::string& name) override {
    attempt(name);
    names_.erase(name);
  }
  void rename(const std::string& from, const std::string& to) override {
    attempt(to);
    const std::size_t slash = to.rfind('/');
    if (slash != std::string::npos && !folders_.contains(to.substr(0, slash))) {
      throw std::runtime_error("there is no folder for " + to);
    }
    names_[to] = names_.at(from);
    names_.erase(from);
  }
  bool make_folder(const std::string& name) override {
    attempt(name);
    return folders_.insert(name).second;
  }
  void flush(const std::string& name) override {
    if (folders_.contains(name)) return flush_folder();  // Its names are among all the others.
    file& opened = open(name);
    opened.flushed = opened.text;
  }
  void flush_folder() override {
    attempt(".");
    flushed_names_ = names_;
  }

 private:
  struct file {
    std::string text, flushed;
  };
  using directory = std::map<std::string, std::shared_ptr<file>>;

  bool fails() const {
    if (good_ > 0) {
      --good_;
      return false;
    }
    return failures_ < bad_ && ++failures_;
  }
  void attempt(const std::string& name) const {
    if (fails()) throw std::runtime_error("the disk failed at " + name);
  }
  file& open(const std::string& name) const {
    attempt(name);
    return *names_.at(name);
  }

  void put(const std::string& name, std::string_view text, bool appending) {
    if (failures_ > 0 && failures_ < bad_) attempt(name);  // A dead disk takes nothing more.
    std::shared_ptr<file>& entry = names_[name];
    if (!entry) entry = std::make_shared<file>();
    if (!appending) entry->text.clear();
    const std::size_t room = capacity_ - std::min(capacity_, bytes());
    const bool whole = !fails() && name != bad_name_ && text.size() <= room;
    entry->text += whole ? text : text.substr(0, std::min(room, text.size() / 2));
    if (!whole) throw std::runtime_error("the disk is full at " + name);
  }

  directory names_, flushed_names_;
  std::set<std::string> folders_;
  std::size_t capacity_ = SIZE_MAX;
  std::string bad_name_;
  int bad_ = 0;
  mutable int good_ = 0, failures_ = 0;
};

}  // namespace platform
