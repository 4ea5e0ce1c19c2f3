/*
 * Hands the calls that reach the simulation through society on to the component that keeps the
 * state concerned, or to the attached screen, so that the callers need to know neither.
 */
#include "world/simulation.h"

#include "world/generation.h"

namespace annals {

// The questions' clear() also closes an open question, which would otherwise keep the new world's
// queue waiting. sf is left out on purpose of keeping the settings.
void simulation::varinit() {
  column.clear();
  questions.clear();
  chronicle.clear();
  ens.clear();
  lovers.clear();
  ints.clear();
  helps.clear();
  flags.clear();
  floats.clear();
  persons.clear();
  persons3.clear();
  persons4.clear();
  personsface.clear();
  saveinfohistory.clear();
}

void simulation::set_act(int activity) { column.set_act(activity); }
void simulation::set_mydo(phase now) { column.set_mydo(now); }
int simulation::player_atkmax() const { return player.atkmax(); }
void simulation::set_player_atk(int power) { player.set_atk(power); }
void simulation::add_player_yang(int amount) { player.set_yang(player.yang() + amount); }
void simulation::addgift(gift item) { items.addgift(item); }
void simulation::reladead(rela role, int id) { player.reladead(role, id); }
void simulation::relaleave(rela role, int id) { player.relaleave(role, id); }
void simulation::addevent(const dayevententry& question) { questions.addevent(question); }
void simulation::showtip(const std::string& tip) { screen().showtip(tip); }
void simulation::addpbt(person& p) { column.addpbt(p); }
void simulation::refreshstarperson(int id) { column.refreshstarperson(id); }
void simulation::refreshpbtlove(int id) { column.refreshpbtlove(id); }
void simulation::addhistory(const entry& what) { chronicle.addhistory(what); }

void simulation::refreshpbtface(int id) {
  // Only someone with a card has a face to redraw in the column.
  if (column.cards().contains(id)) screen().card_face_changed(id);
}

void simulation::refreshpbtyang(int id) {
  // The id may also be a spirit's card, as when take_yang() calls this.
  if (column.cards().contains(id)) screen().card_gave_yang(id);
}

person& simulation::creatperson(const person_order& order) {
  // The qualifier is needed: without it the name would find this member and not the free function.
  return annals::creatperson(*this, order);
}

}  // namespace annals
