/*
 * Folds a whole world into one 64-bit state and spells it in hexadecimal. Maps and lists enter as
 * JSON text, records and faces as numbers, all through one mixing step. That step builds on the
 * state so far, so the order of the calls counts as much as the values.
 */
#include "startup/saves/checksum.h"

#include <cstdint>
#include <cstdio>
#include <span>

#include "tables/lists.h"
#include "world/simulation.h"

namespace annals {
namespace {

/// FNV-1a over bytes and whole numbers. Every piece is preceded by its length, so that two pieces
/// never pass for two others.
class digest {
 public:
  void add(std::string_view text) { add_all(text); }
  void add(std::span<const int> numbers) { add_all(numbers); }
  void add(const record_list& records) {
    mix(records.size());
    for (const historyrecord record : records) add(record);
  }
  template <class V>
  void add(const keymap<V>& map) {
    add(map.keytojson());
    add(map.valuetojson());
  }

  std::string hex() const {
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(state_));
    return digits;
  }

 private:
  void mix(std::uint32_t value) { state_ = (state_ ^ value) * 0x100000001b3; }
  void add_all(const auto& values) {
    mix(static_cast<std::uint32_t>(values.size()));
    // The unsigned type keeps a byte from being sign-extended: 0xE9 enters as 233 whether or not
    // plain char is signed.
    for (const auto value : values) mix(static_cast<std::make_unsigned_t<decltype(value)>>(value));
  }

  std::uint64_t state_ = 0xcbf29ce484222325;
};

}  // namespace

std::string checksum(const simulation& w) {
  // The time is overwritten in a copy, so worlds that differ in nothing else agree and the world
  // itself stays unchanged.
  mydicstring timeless = w.helps;
  timeless.set(key::time, "");

  digest sum;
  sum.add(w.ints);
  sum.add(w.floats);
  sum.add(w.flags);
  sum.add(timeless);
  sum.add(w.sf);
  sum.add(list_to_json(w.ens));
  sum.add(list_to_json(w.lovers));
  sum.add(w.chronicle.historylistall);
  for (const person& p : w.persons) {
    sum.add(p.save());
    sum.add(w.personsface[p.id].to_numbers());
    sum.add(p.history);
  }
  return sum.hex();
}

}  // namespace annals
