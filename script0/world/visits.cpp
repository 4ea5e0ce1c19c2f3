/*
 * Plays out the player's visit to a person and her attack on one. A single roll at the start of
 * visit() decides how it goes, and a companion she brings along may fight the host, fall in love,
 * become a sworn sibling or merely be there. An attack is checked by may_attack() when it is
 * carried out, then paid for in power, and may kill.
 */
#include "tables/texts.h"
#include "world/dealings.h"
#include "world/simulation.h"

namespace annals {
namespace {

using kinship = society::kinship;

void tell_of_both(simulation& w, person& companion, person& host, event what,
                  const auto&... details) {
  w.record({what, companion.titled(), host.titled(), details...},
           {world, own(host), own(companion)});
}

// Equal power is enough for the host to win, and losing leaves her with a power of 1.
void met_with_a_blade(simulation& w, person& host) {
  w.addens(host.id);
  const bool beaten = host.atk() >= w.player.atk();
  if (beaten) w.player.set_atk(1);
  w.record({beaten ? event::visit_beaten_back : event::visit_repelled_attack, host.titled()},
           {world, own(host)});
}

void old_enemies_fight(simulation& w, person& companion, person& host) {
  if (companion.atk() == host.atk()) {
    companion.set_atk(1);
    host.set_atk(1);
    return tell_of_both(w, companion, host, event::visit_ended_in_a_draw);
  }
  const bool host_wins = host.atk() > companion.atk();
  person& winner = host_wins ? host : companion;
  person& loser = host_wins ? companion : host;
  winner.overpower(loser);
  tell_of_both(w, companion, host, event::visit_ended_in_a_fight, loser.id);
}

/// Which of the two has room in the heart for the other, if either has.
person* first_to_fall(person& man, person& woman) {
  // The woman is considered first, and the man only if her heart is taken. His own love of 70 or
  // more also counts as taken, unless he is fickle; a monk never falls. Null means neither can.
  if (woman.frs.empty() || woman.has(trait::fickle)) return &woman;
  const bool taken = (!man.frs.empty() || man.love() >= 70) && !man.has(trait::fickle);
  return man.fami() == sect::monks || taken ? nullptr : &man;
}

/// A man and a woman who could be a pair may fall in love; any other two become sworn siblings.
bool take_to_each_other(simulation& w, person& companion, person& host) {
  if (w.sex(companion.id) == w.sex(host.id) || !companion.adult() || !host.adult() ||
      w.checkrela(companion.id, host.id, kinship::blood)) {
    companion.swear_kinship(host);
    tell_of_both(w, companion, host, event::visit_made_sworn_siblings);
    return true;
  }

  // first_to_fall() expects the man first, so the two are put in order by the host's sex.
  person* smitten =
      w.ismale(host.id) ? first_to_fall(host, companion) : first_to_fall(companion, host);
  if (!smitten) return false;
  const int beloved = smitten == &host ? companion.id : host.id;
  smitten->setfriends(beloved);
  tell_of_both(w, companion, host, event::visit_kindled_love, smitten->id, beloved);
  return true;
}

/// Returns whether anything came of bringing her companion along.
bool bring_companion(simulation& w, person& companion, person& host, float luck) {
  if (w.checken(companion.id, host.id)) {
    old_enemies_fight(w, companion, host);
    return true;
  }
  host.bday = 0;
  if (luck < 0.35f && w.checkfac(companion.id, host.id) && take_to_each_other(w, companion, host)) {
    return true;
  }
  // Reached also when nobody could fall in love. A married pair gets no record of its own, and
  // visit() goes on to tell of an ordinary visit.
  if (w.checkrela(companion.id, host.id, kinship::marriage)) return false;
  tell_of_both(w, companion, host, event::visited_together);
  return true;
}

}  // namespace

void visit(simulation& w, person& p) {
  if (!w.checklive(p.id)) return w.showtip(dns::af["cantvisit"]);
  w.column.switchvisit(false);

  // One roll serves all the tests below, so the bands follow one another: under 0.3 nobody is met,
  // under 0.31 the visit is well timed, under 0.35 a companion may form a bond, and under 0.4 a
  // companion counts at all. A host who hates her takes everything from 0.3 up.
  const float luck = w.roll();
  if (luck < 0.3f) return w.addhistory({event::visit_missed, p.titled()});
  if (p.hates_player()) return met_with_a_blade(w, p);
  if (luck < 0.31f) {
    p.shift_love(w.integer(10, 15));
    return w.record({event::visit_well_timed, p.titled()}, {world, own(p)});
  }

  // Only an activity that is not negative is a person's id, so this test must pass before persons
  // is asked for it.
  const bool accompanied = w.act() >= 0 && w.act() != p.id;
  if (luck < 0.4f && accompanied && bring_companion(w, w.persons[w.act()], p, luck)) return;
  p.bday = 0;
  w.record({event::visited, p.titled()}, {world, own(p)});
}

bool may_attack(simulation& w, const person& p) {
  if (p.present() && w.player.atk() >= p.atk()) return true;
  w.showtip(dns::af[p.present() ? "cantattack1" : "cantattack"]);
  return false;
}

void attact(simulation& w, person& p) {
  // The days run on while she makes up her mind, so what was true when she was asked may not be.
  if (!may_attack(w, p)) return;
  w.column.switchvisit(false);

  if (p.ma != the_player) p.addens(the_player);
  p.shift_love(-50);
  // may_attack() has made sure that she has at least this much power. The cost is taken before the
  // loser's power drops to 1, or she would pay only 1.
  w.player.set_atk(w.player.atk() - p.atk());
  p.set_atk(1);
  p.set_ftype(disposition::plain);

  // Two realms above the victim give 0.1 + 0.1 = 0.2; two realms below leave no chance of killing.
  const bool slain = w.chance(0.1f + 0.05f * (w.player.level_l() - p.level_l()));
  w.record({slain ? event::slain_by_player : event::beaten_by_player, p.titled()}, {world, own(p)});
  if (!slain) return;
  p.dead(the_player);
  p.relaen(the_player);
}

}  // namespace annals
