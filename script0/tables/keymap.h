#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "tables/counts.h"
#include "tables/table.h"

namespace annals {

/// Gives every key text a small number of its own for the rest of the run.
std::uint32_t key_slot(std::string_view name);
const std::string& key_name(std::uint32_t slot);

/// A key of a map of V. Making one looks its text up once; using it costs an array index.
template <class V>
struct map_key {
  explicit map_key(std::string_view name) : slot(key_slot(name)) {}

  std::uint32_t slot;
};

/// The keys stem + n + suffix, for every n below `count`.
template <class V>
class key_family {
 public:
  key_family(std::string_view stem, int count, std::string_view suffix = "") {
    for (int n = 0; n < count; ++n) keys_.emplace_back(platform::cat(stem, n, suffix));
  }

  map_key<V> operator[](platform::code auto n) const {
    return keys_[checked_index(n, keys_.size())];
  }

 private:
  std::vector<map_key<V>> keys_;
};

/// The largest number that a map of ints stores; the margin keeps a counter from overflowing.
inline constexpr int largest_stored_int = INT_MAX - 10000;
/// The smallest, which a save still holds however far play counts down.
inline constexpr int smallest_stored_int = -most_counted;

/// A map from texts to V, in which a missing key reads as zero, false or the empty text. It is
/// saved as two lists, keys and values, in the order of first writing.
template <class V>
class keymap {
 public:
  using key = map_key<V>;

  V operator[](key k) const { return k.slot < cells_.size() ? cells_[k.slot].value : V{}; }
  bool contains(key k) const { return k.slot < cells_.size() && cells_[k.slot].present; }

  void set(key k, V value) {
    if constexpr (std::is_same_v<V, int>) {
      value = std::clamp(value, smallest_stored_int, largest_stored_int);
    }
    store(k, std::move(value));
  }
  void set(key k, platform::code auto value) requires std::is_same_v<V, int> &&
      std::is_enum_v<decltype(value)> {
    set(k, static_cast<int>(value));
  }

  /// Adds to a number and returns the sum.
  V add(key k, V amount) requires std::is_same_v<V, int> || std::is_same_v<V, float> {
    set(k, (*this)[k] + amount);
    return (*this)[k];
  }

  void clear() { *this = {}; }
  /// In the order of first writing.
  const std::vector<key>& keys() const { return order_; }

  std::string keytojson() const;
  std::string valuetojson() const;
  /// Rebuilds the map from its two lists. On false it is unchanged when a text was malformed, and
  /// otherwise holds the pairs before the first missing value or repeated key.
  bool setre(std::string_view keys, std::string_view values);

 private:
  struct cell {
    V value{};
    bool present = false;
  };

  void store(key k, V value) {
    if (!contains(k)) [[unlikely]] {
      admit(k);
    }
    cells_[k.slot].value = std::move(value);
  }
  void admit(key k);

  std::vector<cell> cells_;  ///< By slot.
  std::vector<key> order_;
};

using mydicint = keymap<int>;
using mydicfloat = keymap<float>;
using mydicbool = keymap<bool>;
using mydicstring = keymap<std::string>;

/// Switches by number; a missing one reads as false.
struct mydicbool0 {
  std::map<int, bool> re;

  bool operator[](int key) const { return re.contains(key) && re.at(key); }
  void set(int key, bool value) { re[key] = value; }
  void clear() { re.clear(); }
};

/// Texts by number, with the same two-list form and the same failures as a keymap.
struct savestring {
  std::vector<std::pair<int, std::string>> re;

  void clear() { re.clear(); }
  std::string keytojson() const;
  std::string valuetojson() const;
  bool setre(std::string_view keys, std::string_view values);
};

}  // namespace annals
