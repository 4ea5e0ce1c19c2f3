/*
 * Runs the deadly side of the quarrel between the paths: a hunted person may be cornered, and
 * failing that may, very rarely, go out slaying. In both cases a rescuer found by checkrela12
 * averts the worst and the event is still recorded.
 */
#include <utility>

#include "person/events/events.h"

namespace annals::events {
namespace {

/// Without a rescuer, the only way out is the demonic path.
[[gnu::cold]] void is_cornered(person& p, society& s) {
  if (const auto rescuer = p.checkrela12()) {
    return s.record({event::saved_from_the_hunt, p.titled(), rescuer->code, rescuer->id},
                    {world, own(p), own(s.persons[rescuer->id])});
  }
  // Only a relative who has never come to harm dares to stand in the way, and dies of it.
  if (const auto kin = p.getrela(); kin && sheltered(s.persons.peek(kin->id))) {
    person& shield = s.persons[kin->id];
    shield.set_atk(1);
    s.record({event::relative_slain_in_the_hunt, p.titled(), kin->code, kin->id},
             {world, own(p), own(shield)});
    slay(shield, p);
  } else {
    s.record({event::hunted_into_darkness, p.titled()}, {world, own(p)});
  }
  // Reached with or without a relative's sacrifice; a rescue has already returned above.
  p.turn_demonic();
}

bool is_hunted_down(person& p, society& s) {
  if (!p.has(flag::hunted) || p.demonic() || p.ens.empty()) return false;
  // The odds grow with the number of enemies: four make 1.2e-4 a day.
  if (!s.chance(3e-5f * p.ens.size())) return false;
  is_cornered(p, s);
  return true;
}

/// Somebody weaker, of the other path, who is nothing to the slayer.
bool is_prey(const person& q, const person& slayer, society& s) {
  // The path test also rules out the slayer as prey.
  if (q.demonic() == slayer.demonic() || q.level_l() >= slayer.level_l()) return false;
  if (charmed(q) || (q.demonic() && !q.adult()) || !s.checklive(q.id)) return false;
  return !s.checkrela(slayer.id, q.id, society::kinship::marriage) && !holds_dear(slayer, q.id);
}

void plunder(auto& into, auto& from) {
  // The length comes from into, so from must be at least as long. The exchange empties the
  // victim's slot as its count is handed over.
  for (int i = 0; i < into.size(); ++i) count_up(into[i], std::exchange(from[i], 0));
}

[[gnu::cold]] bool goes_slaying(person& p, society& s) {
  person* found =
      s.find_person([&](const person& q) { return is_prey(q, p, s) && s.chance(0.1f); });
  if (!found) return false;
  person& prey = *found;
  // Must come before the plunder: a victim who is saved keeps all goods and gains an enemy
  // instead.
  if (const auto rescuer = prey.checkrela12()) {
    prey.setenemy(p.id);
    s.record({event::saved_from_slayer, prey.titled(), p.titled(), rescuer->code, rescuer->id},
             {world, own(p), own(prey), own(s.persons[rescuer->id])});
    return true;
  }
  plunder(p.rs, prey.rs);
  plunder(p.gs, prey.gs);
  plunder(p.dans, prey.dans);
  s.record(
      {p.demonic() ? event::slew_the_righteous : event::slew_a_demonic, p.titled(), prey.titled()},
      {world, own(p), own(prey)});
  prey.set_atk(1);
  slay(prey, p);
  return true;
}

}  // namespace

bool hunts(person& p, society& s) {
  return is_hunted_down(p, s) || (s.chance(3e-6f) && goes_slaying(p, s));
}

}  // namespace annals::events
