/*
 * Lets people who are fond of the player bring her something: presents on her birthday, or help
 * from a chance visitor. Both go by a person's love, and each visit or present that comes about is
 * recorded for the world and for the giver.
 */
#include "world/well_wishers.h"

#include "world/simulation.h"

namespace annals {

void celebrate_birthday(simulation& w) {
  if (w.mydo() == phase::held) {
    person& captor = w.persons[w.act()];
    return w.record({event::birthday_while_held, captor.id}, {world, own(captor)});
  }

  for (const person& known : w.persons) {
    if (known.love() <= 80 || !w.checklive(known.id) || !known.d()) continue;
    person& p = w.persons[known.id];
    const std::optional<gift> present = p.give_to_player(generosity::lavish);
    // Someone with nothing to give goes unmentioned.
    if (!present) continue;
    w.record(p.ma == the_player ? entry(event::apprentice_birthday_gift, p.id, *present)
                                : entry(event::birthday_gift, p.titled(), *present),
             {world, own(p)});
  }
}

void receive_visitor(simulation& w) {
  const int id = w.integer(0, w.persons.size() - 1);
  const person& passing = w.persons.peek(id);
  if (!passing.d() || !w.checklive(id) || passing.love() < 70) return;

  constexpr gift salve{gift_kind::pill, pill::healing};
  person& p = w.persons[id];
  // The best help is tried first: a full cure, then a pill, then mere company.
  if (w.player.can_be_healed_by(p)) {
    w.player.set_atk(w.player.atkmax());
    w.record({event::sickbed_cure, p.titled()}, {world, own(p)});
  } else if (p.dans[pill::healing] > 0) {
    // The pill leaves the visitor's stock as it enters hers, so none is created.
    p.subgift(salve);
    w.addgift(salve);
    w.record({event::sickbed_pill, p.titled(), salve}, {world, own(p)});
  } else {
    w.record({event::sickbed_visit, p.titled()}, {world, own(p)});
  }
}

}  // namespace annals
