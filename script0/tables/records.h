#pragma once

#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "tables/codes.h"
#include "tables/event.h"
#include "tables/table.h"

namespace annals {

/// A stored happening: [owner, year, event type, arguments...]. The owner is 0 in the world's
/// chronicle and the person's id in an own history. This is a view, valid until its list grows.
using historyrecord = std::span<const int>;

/// How many numbers every record has before its arguments.
inline constexpr std::size_t record_head = 3;

constexpr int owner_of(historyrecord record) { return record[checked_index(0, record.size())]; }
constexpr int year_of(historyrecord record) { return record[checked_index(1, record.size())]; }
constexpr event type_of(historyrecord record) {
  return event{record[checked_index(2, record.size())]};
}

/// A person as a record names one: with the sect and the rank held at the time.
struct titled_id {
  sect fami;
  rank job;
  int id;
};

/// What a rule hands to the record writers: {event type, arguments...}. A gift stands for its kind
/// and index, a level for its realm and stage, a titled id for its three numbers.
class entry {
 public:
  template <class... Arguments>
  constexpr entry(event type, const Arguments&... arguments) {
    add(type);
    (add(arguments), ...);
  }

  constexpr void add(platform::code auto number) { numbers_[size_++] = static_cast<int>(number); }
  constexpr void add(gift item) {
    add(item.kind);
    add(item.index);
  }
  constexpr void add(level reached) {
    add(reached.realm);
    add(reached.stage);
  }
  constexpr void add(titled_id who) {
    add(who.fami);
    add(who.job);
    add(who.id);
  }

  constexpr event type() const { return event{numbers_[0]}; }
  constexpr std::span<const int> numbers() const {
    return {numbers_.begin(), numbers_.begin() + size_};
  }

 private:
  table<int, 12> numbers_{};
  int size_ = 0;
};

/// Lists of ints, laid end to end: a long life writes millions of them.
class record_list {
 public:
  void push_back(std::span<const int> record);
  /// Appends [owner, year, what...] and returns it.
  historyrecord push_back(int owner, int year, const entry& what);
  void clear() { *this = {}; }

  bool empty() const { return ends_.empty(); }
  int size() const { return static_cast<int>(ends_.size()); }
  historyrecord operator[](int index) const;
  historyrecord front() const { return (*this)[0]; }
  historyrecord back() const { return (*this)[size() - 1]; }

  struct iterator {
    using value_type = historyrecord;
    using difference_type = std::ptrdiff_t;

    historyrecord operator*() const { return (*list)[index]; }
    iterator& operator++() {
      ++index;
      return *this;
    }
    iterator operator++(int) { return {list, index++}; }
    bool operator==(const iterator&) const = default;

    const record_list* list = nullptr;
    int index = 0;
  };
  iterator begin() const { return {this, 0}; }
  iterator end() const { return {this, size()}; }

  bool operator==(const record_list&) const = default;

 private:
  std::vector<int> numbers_;
  std::vector<std::uint32_t> ends_;
};

}  // namespace annals
