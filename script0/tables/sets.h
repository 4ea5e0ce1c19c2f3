#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tables/table.h"

namespace annals {

/// A small set of person ids, in the order in which they came: rules walk these sets, and a seed
/// must give one history.
class id_set {
 public:
  using value_type = int;
  using const_iterator = std::vector<int>::const_iterator;

  bool contains(int id) const { return std::ranges::find(ids_, id) != ids_.end(); }
  void insert(int id) {
    if (!contains(id)) ids_.push_back(id);
  }
  /// Whether the id was there.
  bool erase(int id) { return std::erase(ids_, id) > 0; }
  void clear() { ids_.clear(); }

  bool empty() const { return ids_.empty(); }
  int size() const { return static_cast<int>(ids_.size()); }
  int operator[](int index) const { return ids_[checked_index(index, ids_.size())]; }
  auto begin() const { return ids_.begin(); }
  auto end() const { return ids_.end(); }

  bool operator==(const id_set&) const = default;

 private:
  std::vector<int> ids_;
};

/// A set of codes from 0 to 31. Asking costs one bit test; the order of insertion is kept for the
/// saves.
template <class Code>
class code_set {
 public:
  bool contains(Code code) const { return (bits_ & bit(code)) != 0; }
  void insert(Code code) {
    if (contains(code)) return;
    bits_ |= bit(code);
    order_.insert(static_cast<int>(code));
  }
  void erase(Code code) {
    bits_ &= ~bit(code);
    order_.erase(static_cast<int>(code));
  }

  /// The codes as numbers, in the order of insertion.
  const id_set& numbers() const { return order_; }

  bool operator==(const code_set&) const = default;

 private:
  static constexpr std::uint32_t bit(Code code) { return 1u << checked_index(code, 32); }

  std::uint32_t bits_ = 0;
  id_set order_;
};

}  // namespace annals
