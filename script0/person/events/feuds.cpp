/*
 * Decides by a single daily draw whether a person quarrels, and over what: an office, a new rival,
 * a nemesis or a standing enemy. A lower draw opens more of these, and the first that does
 * something ends the day. The one nemesis is kept in en0 and the grudges in ens. An attack on an
 * enemy goes through attacks(), whose tests run in order until one of them settles the outcome.
 */
#include <cstdlib>

#include "person/events/events.h"

namespace annals::events {
namespace {

/// An office that the strong covet, unless its holder bears its mark.
struct contested_office {
  sect fami;
  const key_family<int>& holders;
  trait mark;
  event challenge;
};

constexpr contested_office contested_offices[] = {
    {sect::swords, key::paragon, trait::sword_paragon, event::challenged_sword_saint},
    {sect::demonic, key::leader, trait::demon_sovereign, event::challenged_demon_lord},
    {sect::monks, key::paragon, trait::monk_paragon, event::challenged_holy_monk},
};

// The first office of p's sect settles the matter, so a dead or absent holder means no challenge.
// Holders cannot challenge themselves, since p needs strictly more atkmax than the holder.
[[gnu::cold]] bool challenges_office_holder(person& p, society& s) {
  for (const contested_office& office : contested_offices) {
    if (office.fami != p.fami()) continue;
    const int id = s.ints[office.holders[office.fami]];
    if (id < 1 || !s.checklive(id)) return false;
    person& holder = s.persons[id];
    if (p.atkmax <= holder.atkmax || holder.has(office.mark) || holds_dear(p, id)) return false;
    p.addens(id);
    s.record({office.challenge, p.titled(), id}, {world, own(p), own(holder)});
    return true;
  }
  return false;
}

[[gnu::cold]] bool makes_a_rival(person& p, society& s) {
  if (!p.adult() || p.has(trait::beloved)) return false;
  const int id = s.pick(s.persons.size());
  if (holds_dear(p, id) || p.refrs.contains(id) || !s.checklive(id)) return false;
  if (s.checkrela(p.id, id, society::kinship::marriage)) return false;
  person& rival = s.persons[id];
  if (rival.has(trait::beloved) || std::abs(rival.level_l() - p.level_l()) > 1) return false;

  p.setenemy(id);
  // Across paths the names swap, so that a demonic p comes second.
  const entry news = s.checkfac(p.id, id) ? entry(event::feud_began, rival.titled(), p.titled())
                     : p.demonic()        ? entry(event::feud_across_paths, rival.titled(), p.id)
                                          : entry(event::feud_across_paths, p.titled(), id);
  s.record(news, {world, own(p), own(rival)});
  return true;
}

void gives_up_revenge(person& p) {
  p.en0 = nobody;
  p.removetag(trait::avenger);
}

event fights_nemesis(person& p, person& nemesis, society& s) {
  nemesis.addens(p.id);
  // One draw serves two thresholds: below 0.001 p is crippled unless fortunate, and below 0.5 p is
  // beaten if no higher in realm than the nemesis.
  const float luck = s.roll();
  if (luck < 0.001f && !p.has(trait::fortunate)) {
    p.addtag(trait::wounded);
    p.set_atk(1);
    return event::crippled_by_nemesis;
  }
  // Read before p is weakened, so the nemesis takes the full strength. With 500 against 450, p is
  // weakened to 250 and the nemesis is left with 450 - 500 = -50, which means death unless
  // sheltered.
  const int blow = p.atk();
  p.weaken_to(blow / 2);
  if (luck < 0.5f && p.level_l() <= nemesis.level_l()) return event::beaten_by_nemesis;

  nemesis.set_atk(nemesis.atk() - blow);
  if (nemesis.atk() >= 1 || sheltered(nemesis)) {
    nemesis.weaken_to(nemesis.atk());
    return event::nemesis_escaped;
  }
  p.add_feel(100);
  gives_up_revenge(p);
  return event::nemesis_slain;
}

[[gnu::cold]] bool seeks_nemesis(person& p, society& s) {
  if (p.en0 == nobody || p.en0 == s.act()) return false;
  person& nemesis = s.persons[p.en0];
  event outcome = nemesis.fly ? event::nemesis_ascended : event::nemesis_died;
  if (nemesis.fly) p.sublvs();
  if (nemesis.fly || !nemesis.live()) {
    gives_up_revenge(p);
  } else {
    outcome = fights_nemesis(p, nemesis, s);
  }
  s.record({outcome, p.titled(), nemesis.id}, {world, own(p), own(nemesis)});
  // fights_nemesis only reports this outcome; the death itself happens here, after the record.
  if (outcome == event::nemesis_slain) slay(nemesis, p);
  return true;
}

/// Her enemy goes for somebody who is close to her, or else for herself.
bool harasses_player(person& p, society& s) {
  // An enemy may stand one realm below the player, but no lower.
  if (p.level_l() < s.ints[key::level_l] - 1) return false;
  // A companion is always the target. Without one, somebody with love above 70 who passes a
  // one-in-ten draw is taken, and if nobody does, the player is ambushed.
  person* close = s.act() >= 0 ? &s.persons[s.act()] : s.find_person([&](const person& q) {
    return q.id != p.id && q.love() > 70 && s.checklive(q.id) && s.chance(0.1f);
  });
  if (close) {
    s.record({event::enemy_troubled_friend, p.titled(), close->titled()},
             {world, own(p), own(*close)});
  } else {
    ambush_player(p, s);
  }
  return true;
}

/// The victim bears a grudge, whatever else comes of the attack.
void suffers_attack(person& victim, person& attacker, event outcome, society& s) {
  victim.addens(attacker.id);
  if (outcome == event::shielded_by_player) {
    victim.addlove(10);
  } else {
    victim.set_atk(1);
  }
  s.record({outcome, victim.titled(), attacker.titled()}, {world, own(attacker), own(victim)});
}

bool shielded_by_admirer(person& victim, person& attacker, society& s) {
  // Admirers are tried in turn, so two living ones give 1 - 0.7 * 0.7 = 51% cover. The loop is
  // left right after fallin, so a change of ties there cannot disturb it.
  for (const int id : victim.refrs) {
    if (!s.checklive(id) || !s.chance(0.3f)) continue;
    person& admirer = s.persons[id];
    victim.fallin(id);
    victim.addens(attacker.id);
    s.record({event::shielded_by_admirer, victim.titled(), attacker.titled(), admirer.titled()},
             {world, own(attacker), own(victim), own(admirer)});
    return true;
  }
  return false;
}

void attacks(person& p, person& victim, society& s) {
  const bool between_sects = !p.demonic() && !victim.demonic() && p.fami() != victim.fami();
  if (between_sects && victim.job <= rank::elder && s.chance(0.1f)) {
    return suffers_attack(victim, p, event::feud_reached_the_sects, s);
  }
  // The player stands by her companion, though seldom by a captor.
  if (victim.id == s.act() && !(s.mydo() == phase::held && s.chance(0.7f))) {
    return suffers_attack(victim, p, event::shielded_by_player, s);
  }
  if (shielded_by_admirer(victim, p, s)) return;
  if (!s.chance(0.003f) || twice_bound(p, s)) {
    return suffers_attack(victim, p, event::beaten_by_enemy, s);
  }
  victim.set_atk(1);
  // lose_memory empties victim.ens, so no grudge is added in this branch, unlike in
  // suffers_attack.
  lose_memory(victim);
  s.record({event::beaten_out_of_memory, victim.titled(), p.titled()},
           {own(victim), own(p), world});
}

[[gnu::cold]] bool pursues_enemy(person& p, society& s) {
  if (p.ens.empty()) return false;
  const int enemy = s.pick_from(p.ens);
  // Tested before the id is used to look anybody up among the persons.
  if (enemy == the_player) return harasses_player(p, s);
  if (!s.checklive(enemy) || p.level_l() < s.persons.peek(enemy).level_l() - 1) return false;
  attacks(p, s.persons[enemy], s);
  return true;
}

}  // namespace

/// One draw says how quarrelsome the day is.
bool feuds(person& p, society& s) {
  const float temper = s.roll();
  if (temper >= 0.003f) return false;
  // A draw of 2e-3 reaches just seeks_nemesis; 1e-4 also opens the office and the pursuit, and
  // 2e-5 opens all four. A nemesis comes before ordinary enemies.
  return (temper < 3e-4f && challenges_office_holder(p, s)) ||
         (temper < 3e-5f && makes_a_rival(p, s)) || seeks_nemesis(p, s) ||
         (temper < 3e-4f && pursues_enemy(p, s));
}

}  // namespace annals::events
