#pragma once

#include <string>

#include "mutator.h"

/// Damage of the kinds that once passed the load check, or that it once turned away although the
/// rules keep it, each made in the plain text of the file of a save where it belongs. Where there
/// is no place for it, the text stays as it was.
namespace annals::fuzz::damage {

/// In "persons_value": one person has a member twice, with the same value or another.
std::string member_twice(mutator& chance, std::string persons);
/// In "persons_value": a count that play adds to at its bound, or just past it.
std::string count_at_its_bound(mutator& chance, std::string persons);
/// In "persons_value": a person who is his own master, parent, spouse, enemy, child or friend.
std::string pointing_at_himself(mutator& chance, std::string persons);
/// In "persons_value": one person lacks one of his members, or a few, but not his id.
std::string member_missing(mutator& chance, std::string persons);
/// In "log_value", "persons_log" or "persons_face": a record that lacks its last numbers, but
/// keeps at least `kept` of them.
std::string record_cut_short(mutator& chance, std::string records, std::size_t kept);
/// In "persons_face": a face with a part that its atlas lacks, before the first or past the last.
std::string part_beyond_its_atlas(mutator& chance, std::string faces);
/// In "helps_value", whose keys are `keys`: a name as earlier creation screens kept one that was
/// pasted.
std::string pasted_name(mutator& chance, const std::string& keys, const std::string& values);
/// In "helps_value", whose keys are `keys`: a name that the creation screen may or may not take,
/// which loads as it would keep it.
std::string name(mutator& chance, const std::string& keys, const std::string& values);
/// In "ints_value", whose keys are `keys`: one of her looks that numbers a sprite, before the first
/// that the creation screen offers or past the last.
std::string look_past_the_screen(mutator& chance, const std::string& keys,
                                 const std::string& values);

}  // namespace annals::fuzz::damage
