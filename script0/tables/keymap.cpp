/*
 * Keeps the registry that numbers key texts, and turns keymaps and savestrings into their two
 * lists and back. Slots are shared by the maps of every value type, and each map indexes its own
 * cells by them. Both loaders go through `rebuild`, which leaves the insertion to a callback.
 */
#include "tables/keymap.h"

#include <deque>
#include <ranges>
#include <unordered_map>

#include "tables/lists.h"

namespace annals {
namespace {

struct key_registry {
  std::deque<std::string> names;  // A deque, because the views below point into it.
  std::unordered_map<std::string_view, std::uint32_t> slots;
};

// Built on the first call, so keys defined as globals can register during start-up, whatever the
// order of initialisation.
key_registry& registry() {
  static key_registry keys;
  return keys;
}

/// Empties `map` and offers it the pairs of the two lists until `add` refuses one.
template <class K, class V>
bool rebuild(auto& map, std::string_view keys, std::string_view values, auto add) {
  try {
    // Both lists are parsed before the map is cleared, so a malformed text leaves the old contents
    // alone.
    const std::vector<K> key_list = mylist<K>::from_json(keys).re;
    const std::vector<V> value_list = mylist<V>::from_json(values).re;
    map.clear();
    for (std::size_t i = 0; i < key_list.size(); ++i) {
      // Three keys with two values store two pairs and give false; two keys with three values give
      // true, and the third value is ignored.
      if (i == value_list.size() || !add(key_list[i], value_list[i])) return false;
    }
    return true;
  } catch (const platform::json::error&) {
    return false;
  }
}

}  // namespace

std::uint32_t key_slot(std::string_view name) {
  auto& [names, slots] = registry();
  if (const auto found = slots.find(name); found != slots.end()) return found->second;
  // Taken before the name is appended: the old size is the index the name will get.
  const auto slot = static_cast<std::uint32_t>(names.size());
  return slots[names.emplace_back(name)] = slot;
}

const std::string& key_name(std::uint32_t slot) { return registry().names.at(slot); }

template <class V>
void keymap<V>::admit(key k) {
  // With slot 40 as its first key, an empty map grows to 41 cells, 40 of them not present.
  if (k.slot >= cells_.size()) cells_.resize(k.slot + 1);
  cells_[k.slot].present = true;
  order_.push_back(k);
}

template <class V>
std::string keymap<V>::keytojson() const {
  return list_to_json(order_ | std::views::transform([](key k) { return key_name(k.slot); }));
}

template <class V>
std::string keymap<V>::valuetojson() const {
  // Walks `order_` just as `keytojson` does, so the two lists pair up by position.
  return list_to_json(order_ | std::views::transform([this](key k) { return (*this)[k]; }));
}

template <class V>
bool keymap<V>::setre(std::string_view keys, std::string_view values) {
  return rebuild<std::string, V>(*this, keys, values, [this](const std::string& name, V value) {
    const key k(name);
    if (contains(k)) return false;
    store(k, std::move(value));
    return true;
  });
}

// The member templates are defined in this file, so each value type in use has to be instantiated
// here.
template class keymap<int>;
template class keymap<float>;
template class keymap<bool>;
template class keymap<std::string>;

std::string savestring::keytojson() const { return list_to_json(std::views::keys(re)); }

std::string savestring::valuetojson() const { return list_to_json(std::views::values(re)); }

bool savestring::setre(std::string_view keys, std::string_view values) {
  return rebuild<int, std::string>(*this, keys, values, [this](int key, const std::string& text) {
    if (std::ranges::count(std::views::keys(re), key) > 0) return false;
    re.emplace_back(key, text);
    return true;
  });
}

}  // namespace annals
