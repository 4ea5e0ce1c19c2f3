/*
 * Owns the person records, dense by id, and files faces under the same ids. Replacing moves the
 * newest record into another's place and parks the old one until it is forgotten. The two face
 * lists grow together, so that one bounds check serves both.
 */
#include "person/population.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace annals {

person& population::add(society& home) {
  person& added = *persons_.emplace_back(std::make_unique<person>(home));
  added.id = size() - 1;
  return added;
}

person& population::replace_with_newest(int id) {
  // The bound leaves out the newest person, who cannot take its own place: of five people, ids 0
  // to 3 are accepted.
  std::unique_ptr<person>& place = persons_[checked_index(id, std::max(size() - 1, 0))];
  replaced_.push_back(std::exchange(place, std::move(persons_.back())));
  persons_.pop_back();
  place->id = id;
  return (*this)[id];
}

bool face_book::contains(int id) const {
  return static_cast<std::size_t>(id) < faces_.size() && faces_[id].has_value();
}

const facerecord& face_book::operator[](int id) const {
  if (!contains(id)) throw std::out_of_range(platform::cat("person ", id, " has no face"));
  return *faces_[id];
}

void face_book::store(const facerecord& face) {
  // Far beyond any real world, and small enough that a damaged id cannot exhaust the memory.
  constexpr std::size_t most_faces = 1 << 22;
  const std::size_t at = checked_index(face.id, most_faces);
  if (at >= faces_.size()) {
    // Storing id 5 in an empty book makes both lists six long; ids 0 to 4 have no face and count
    // as female.
    faces_.resize(at + 1);
    sexes_.resize(at + 1, sex_code::female);
  }
  faces_[at] = face;
  sexes_[at] = face.sex;
}

void face_book::savenewface(const facerecord& face) {
  store(face);
  saveface.push_back(face.to_numbers());
}

}  // namespace annals
