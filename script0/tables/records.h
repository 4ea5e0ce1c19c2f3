#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <span>
#include <type_traits>
#include <utility>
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

/// Numbers in one block of memory that grows where it stands when it can. A chronicle grows to
/// megabytes while it is read, and copying it at every doubling would cost as much as the reading.
template <class T>
requires std::is_trivially_copyable_v<T>
class growing_array {
 public:
  growing_array() = default;
  growing_array(const growing_array& other) { append(other.data_, other.size_); }
  growing_array(growing_array&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)),
        size_(std::exchange(other.size_, 0)),
        capacity_(std::exchange(other.capacity_, 0)) {}
  growing_array& operator=(growing_array other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    return *this;
  }
  ~growing_array() { std::free(data_); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const T* data() const { return data_; }
  const T& operator[](std::size_t index) const { return data_[index]; }

  void reserve(std::size_t capacity) {
    if (capacity > capacity_) reallocate(capacity);
  }
  void append(const T* values, std::size_t count) {
    if (count == 0) return;
    if (size_ + count > capacity_) reallocate(std::max(size_ + count, 2 * capacity_));
    std::memcpy(data_ + size_, values, count * sizeof(T));
    size_ += count;
  }
  void push_back(T value) { append(&value, 1); }

  bool operator==(const growing_array& other) const {
    return std::equal(data_, data_ + size_, other.data_, other.data_ + other.size_);
  }

 private:
  void reallocate(std::size_t capacity) {
    // Unlike a vector, realloc can move a large block by remapping its pages, without a copy.
    void* const grown = std::realloc(data_, capacity * sizeof(T));
    if (grown == nullptr) throw std::bad_alloc();
    data_ = static_cast<T*>(grown);
    capacity_ = capacity;
  }

  T* data_ = nullptr;
  std::size_t size_ = 0, capacity_ = 0;
};

/// Lists of ints, laid end to end: a long life writes millions of them.
class record_list {
 public:
  void push_back(std::span<const int> record);
  /// Appends [owner, year, what...] and returns it.
  historyrecord push_back(int owner, int year, const entry& what);
  void clear() { *this = {}; }
  /// Makes room for that many more records of that many numbers in all.
  void reserve(int records, int numbers) {
    ends_.reserve(ends_.size() + records);
    numbers_.reserve(numbers_.size() + numbers);
  }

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
  growing_array<int> numbers_;
  growing_array<std::uint32_t> ends_;
};

}  // namespace annals
