/*
 * Plays a visit, a gift or a letter from someone fond of the player. calls_on_player sends enemies
 * to a duel and lets one roll choose for the rest. A visit then depends on whether act names a
 * companion, and the same roll, passed on as mood, settles its details. Each branch records its
 * own news, and false comes back only when no gift could be found.
 */
#include <algorithm>

#include "person/events/events.h"

namespace annals::events {
namespace {

void duels_player(person& p, society& s) {
  // A tie goes to the visitor, and a visitor's victory costs neither side any strength.
  const bool wins = p.atk() >= player_atk(s);
  if (!wins) {
    // Half the visitor's attack is lost, down to 1 at the least: 300 against 200 leaves the player
    // 200. The visitor's attack is read here before the next line resets it.
    s.set_player_atk(std::max(player_atk(s) - p.atk() / 2, 1));
    p.set_atk(1);
  }
  s.record({wins ? event::fond_enemy_won_duel : event::fond_enemy_lost_duel, p.titled()},
           {world, own(p)});
}

bool get_along(const person& a, const person& b, const society& s) {
  // Two men are rivals as soon as one of them has a lust of 80 or more.
  const bool rivals = s.ismale(a.id) && s.ismale(b.id) && (a.lust() >= 80 || b.lust() >= 80);
  return s.checkfac(a.id, b.id) && !a.has(flag::obsessed) && !b.has(flag::obsessed) && !rivals &&
         !s.checken(a.id, b.id);
}

bool open_to_love(const person& p) {
  return p.adult() && p.fami() != sect::monks && !p.has(flag::unfeeling);
}

/// Now and then one of the two falls for the other.
void meets_companion(person& p, person& companion, society& s) {
  p.bday = 0;
  s.record({event::caller_met_companion, p.titled(), companion.titled()}, {world, own(p)});
  if (s.sex(p.id) == s.sex(companion.id) || !open_to_love(p) || !open_to_love(companion)) return;
  if (s.checkrela(p.id, companion.id, society::kinship::blood)) return;

  const auto falls_for = [&](person& smitten, const person& other) {
    smitten.setfriends(other.id);
    s.record({event::caller_fell_in_love, smitten.titled(), other.titled()},
             {world, own(p), own(companion)});
  };
  // The sexes are known to differ by now, so exactly one of the two is the man.
  person& man = s.ismale(p.id) ? p : companion;
  person& woman = s.ismale(p.id) ? companion : p;
  // Her chance is drawn first, and his only if she does not fall, so at most one of them does. He
  // also has to love the player less than 60, unless he is fickle.
  if ((woman.frs.empty() || woman.has(trait::fickle)) && s.chance(0.01f)) {
    falls_for(woman, man);
  } else if (((man.love() < 60 && man.frs.empty()) || man.has(trait::fickle)) && s.chance(0.005f)) {
    falls_for(man, woman);
  }
}

void finds_player_in_company(person& p, float mood, society& s) {
  person& companion = s.persons[s.act()];
  if (get_along(p, companion, s)) return meets_companion(p, companion, s);
  // mood is below 0.3 when it arrives, so 0.1 stands for a third of these visits.
  if (mood < 0.1f && s.mydo() == phase::drawing && s.grown_man(p)) {
    p.shift_love(-10);
    // Can lift lust above the 90 at which longing_boils_over begins.
    if (p.has(flag::obsessed)) p.shift_lust(20);
    return s.record({event::saw_player_with_another, p.titled(), companion.id}, {world, own(p)});
  }
  // Both lose half their strength, but weaken_to leaves at least 1.
  p.weaken_to(p.atk() / 2);
  companion.weaken_to(companion.atk() / 2);
  s.record({event::caller_sparred_with_companion, p.titled(), companion.titled()}, {world, own(p)});
}

void finds_player_alone(person& p, float mood, society& s) {
  p.bday = 0;
  // Three equal shares of a mood that lies between 0 and 0.3.
  event call = mood < 0.1f   ? event::called_with_wine
               : mood < 0.2f ? event::called_for_chess
                             : event::called_with_plum_blossom;
  // A healer's visit becomes a healing whenever the player is below full strength, whatever the
  // mood chose.
  if (p.fami() == sect::healers && player_atk(s) < s.player_atkmax()) {
    s.set_player_atk(s.player_atkmax());
    call = event::called_and_healed;
  }
  s.record({call, p.titled()}, {own(p), world});
}

bool sends_a_gift(person& p, society& s) {
  p.bday = 0;
  // Love of 95 gives lavishly, 85 fairly and 72 modestly.
  const auto present = p.give_to_player(p.love() >= 90   ? generosity::lavish
                                        : p.love() >= 80 ? generosity::fair
                                                         : generosity::modest);
  // With nothing to give, false lets daily_event go on to the person's other events.
  if (!present) return false;
  s.record({event::gift_to_player, p.titled(), *present}, {own(p), world});
  return true;
}

/// By sect; the last is for the demonic path.
constexpr table letters{event::wanderer_letter,  event::forge_letter, event::healer_letter,
                        event::stargazer_letter, event::sword_letter, event::talisman_letter,
                        event::monk_letter,      event::beast_letter, event::house_letter,
                        event::demonic_letter};

event thought_from_afar(const person& p, society& s) {
  // A fresh roll, because the one in calls_on_player is already known to be at least 0.6.
  const float mood = s.roll();
  if (mood < 0.5f && p.love() >= 90 && p.fami() != sect::monks && s.ismale(p.id)) {
    return event::love_letter;
  }
  // The player's own apprentices write no sect letter; at a mood of 0.6 they dream of the player
  // instead.
  if (mood < 0.8f && p.ma != the_player) {
    // Sect numbers past the end of the table fall back to its last letter.
    return letters[std::min(static_cast<int>(p.fami()), letters.size() - 1)];
  }
  return mood < 0.9f ? event::dreamed_of_player : event::missed_player_at_full_moon;
}

}  // namespace

/// One who is fond of the player comes by, sends something or writes. Being fond, such a person is
/// never unfeeling.
bool calls_on_player(person& p, society& s) {
  if (s.ens.contains(p.id)) {
    duels_player(p, s);
    return true;
  }
  const float mood = s.roll();
  // Three parts in ten visit, three give and four write.
  if (mood < 0.3f) {
    if (s.act() >= 0) {
      finds_player_in_company(p, mood, s);
    } else {
      finds_player_alone(p, mood, s);
    }
    return true;
  }
  if (mood < 0.6f) return sends_a_gift(p, s);
  s.record({thought_from_afar(p, s), p.titled()}, {own(p), world});
  return true;
}

}  // namespace annals::events
