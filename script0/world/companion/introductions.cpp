/*
 * Lets the companion present somebody to the player. The function introduction picks a branch by
 * chance and returns false when that branch has nobody to offer, so that common_moment carries on.
 * A relative or senior who has been presented is marked through set_d, which keeps later searches
 * from choosing them again.
 */
#include "world/companion/moment.h"
#include "world/generation.h"

namespace annals::companion {
namespace {

struct family_tie {
  int person::*id;
  tie code;
};
constexpr family_tie family[] = {
    {&person::ma, tie::master},
    {&person::fa, tie::father},
    {&person::mo, tie::mother},
    {&person::par, tie::spouse},
};

/// The head of one sect who can present the paragon of another, or of his own.
struct connection {
  sect leader_of, paragon_of;
  event told;
};
constexpr connection connections[] = {
    {sect::demonic, sect::monks, event::holy_monk_introduced},
    {sect::swords, sect::swords, event::sword_saint_introduced},
};

// The contains check comes first, so an id with no person behind it never reaches the lookup.
bool unmet(const simulation& w, int id) { return w.persons.contains(id) && !w.persons[id].d(); }

bool introduce_relative(moment& m) {
  // The table order decides who comes first, and one call presents one relative. The dead are
  // marked as well, so a grave is visited once.
  for (const auto [field, code] : family) {
    const int id = m.p.*field;
    if (!unmet(m.w, id)) continue;
    count_up(m.p.cc);
    person& relative = m.w.persons[id];
    relative.set_d(true);
    if (m.w.checklive(id)) {
      m.tell_with(relative, event::relative_introduced, code, id);
    } else {
      m.tell(event::relative_grave_visited, code, id);
    }
    return true;
  }
  return false;
}

bool present(moment& m, int id, event told) {
  person& senior = m.w.persons[id];
  senior.set_d(true);
  m.tell_with(senior, told, senior.titled());
  return true;
}

bool introduce_senior(moment& m) {
  if (m.p.job == rank::member) return false;
  // A leader of the demonic sect can present the monks' paragon. If no connection fits, or the
  // paragon is already met, the search turns to the companion's own sect.
  for (const auto [leader_of, paragon_of, told] : connections) {
    const int id = m.w.ints[key::paragon[paragon_of]];
    const bool connected = m.p.job == rank::leader && m.p.fami() == leader_of;
    if (connected && unmet(m.w, id)) return present(m, id, told);
  }
  const person* senior = m.w.find_person([&](const person& other) {
    return other.fami() == m.p.fami() && other.job != rank::member && !other.d() &&
           m.w.checklive(other.id);
  });
  return senior && present(m, senior->id, event::senior_introduced);
}

bool introduce_friend(moment& m) {
  if (m.p.job != rank::member) return false;
  count_up(m.p.cc);
  person& sworn = creatpersonfr(m.w, m.p, std::nullopt);
  sworn.set_love(static_cast<float>(m.w.integer(0, sworn.fami() == sect::monks ? 5 : 20)));
  m.tell_with(sworn, event::friend_introduced, tie::sworn_friend, sworn.id);
  return true;
}

}  // namespace

bool introduction(moment& m) {
  // Friends come from plain members and seniors from those with a rank, so a leader who draws the
  // friend branch gets false.
  return m.w.chance(0.3f) ? introduce_relative(m) || introduce_senior(m) : introduce_friend(m);
}

}  // namespace annals::companion
