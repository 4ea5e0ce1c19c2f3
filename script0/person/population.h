#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "person/person.h"
#include "tables/face.h"

namespace annals {

/// Everyone who ever lived in this world, by id. Ids are dense and addresses are stable.
///
/// Whoever takes a mutable person marks it as changed, so no change can miss the next save.
class population {
 public:
  int size() const { return static_cast<int>(persons_.size()); }
  bool contains(int id) const { return id >= 0 && id < size(); }

  const person& operator[](int id) const { return *persons_[checked_index(id, persons_.size())]; }
  person& operator[](int id) {
    person& p = *persons_[checked_index(id, persons_.size())];
    p.oc = true;
    return p;
  }
  /// For looking without marking, where the population itself is mutable.
  const person& peek(int id) const { return (*this)[id]; }

  /// A new person with the next id.
  person& add(society& home);
  /// Gives the newest person the id and the place of another, and returns it. The replaced record
  /// stays valid until `forget_replaced`, because its own day may still be running.
  person& replace_with_newest(int id);
  void forget_replaced() { replaced_.clear(); }
  void clear() { *this = {}; }

  /// Walks in the order of ids, and reaches those who are added on the way.
  struct iterator {
    const person& operator*() const { return *all->persons_[id]; }
    void operator++() { ++id; }
    bool operator==(std::default_sentinel_t) const { return id >= all->size(); }

    const population* all;
    int id;
  };
  iterator begin() const { return {this, 0}; }
  std::default_sentinel_t end() const { return {}; }

  /// How many of the living are starred.
  int onstarnum = 0;

 private:
  std::vector<std::unique_ptr<person>> persons_;
  std::vector<std::unique_ptr<person>> replaced_;
};

/// The faces of the population, by id. A person's sex is recorded here and nowhere else.
class face_book {
 public:
  bool contains(int id) const;
  const facerecord& operator[](int id) const;

  /// Female, for an id that has no face.
  sex_code sex(int id) const {
    return static_cast<std::size_t>(id) < sexes_.size() ? sexes_[id] : sex_code::female;
  }

  /// Files a face under its id, in place of an earlier one.
  void store(const facerecord& face);
  /// The same, and queues it for the next save.
  void savenewface(const facerecord& face);
  void clear() { *this = {}; }

  /// The faces made or changed since the last save.
  record_list saveface;

 private:
  std::vector<std::optional<facerecord>> faces_;
  std::vector<sex_code> sexes_;  ///< Apart, because the day asks for everyone's.
};

}  // namespace annals
