/*
 * Finds the strongest and the youngest of each realm in one pass over the persons, with the player
 * entered last.
 */
#include "world/standings.h"

#include "world/simulation.h"

namespace annals {

table<realm_leaders, last_realm + 1> standings(simulation& w) {
  table<realm_leaders, last_realm + 1> leaders{};
  const auto compete = [&](int id, int realm, int power, int age) {
    if (realm > last_realm) return;
    auto& [strongest, youngest] = leaders[realm];
    if (strongest == nobody || power > w.persons.peek(strongest).atkmax) strongest = id;
    if (youngest == nobody || age < w.persons.peek(youngest).age) youngest = id;
  };
  for (const person& p : w.persons) {
    if (w.checklive(p.id)) compete(p.id, p.level_l(), p.atkmax, p.age);
  }
  // Has to come last: compete() looks up the current leader among the persons, where the player is
  // not kept.
  compete(the_player, w.player.level_l(), w.player.atkmax(), w.player.age());
  return leaders;
}

rank player_rank(const simulation& w) { return plain_rank(w.player.level_l()); }

}  // namespace annals
