#include <cmath>

#include "tables/texts.h"
#include "world/calendar.h"
#include "world/dealings.h"
#include "world/simulation.h"

namespace annals {
namespace {

/// Whether a gift on a birthday counts for more even with one whose heart is sealed.
enum class touches { anyone, the_feeling };

void tell(simulation& w, person& p, event what, const auto&... details) {
  w.record({what, p.titled(), details...}, {world, own(p)});
}

/// Takes the item from the player, whose own grudge ends with the gesture. Returns false when there
/// is nobody to give it to, or nothing to give.
bool offer(simulation& w, person& p, gift item) {
  if (!p.present()) {
    w.showtip(dns::af["gifthis00"]);
    return false;
  }
  if (w.items.count(item) <= 0) return false;
  if (w.ens.erase(p.id)) tell(w, p, event::player_forgave);
  w.items.add(item, -1);
  return true;
}

void mark_birthday(simulation& w, person& p, touches whom) {
  if (!is_birthday_of(w, p) || (whom == touches::the_feeling && p.has(flag::unfeeling))) return;
  p.shift_love(5);
  w.record({event::birthday_remembered, p.id}, {world, own(p)});
}

void delight(simulation& w, person& p, float worth) {
  w.screen().playse(sound::win);
  p.shift_love(worth * p.desire);
}

/// A gift that was needed is taken even by an enemy, and may end the enmity.
void welcome(simulation& w, person& p, const entry& told, touches whom) {
  w.record(told, {world, own(p)});
  mark_birthday(w, p, whom);

  if (!p.hates_player()) return;
  const bool forgives = w.chance(0.1f);
  if (forgives) p.ens.erase(the_player);
  tell(w, p, forgives ? event::enemy_forgave_player : event::enemy_unmoved);
}

/// A gift that was not needed is thrown away by an enemy. Returns whether it was.
bool spurns(simulation& w, person& p) {
  if (p.hates_player()) tell(w, p, event::gift_spurned);
  return p.hates_player();
}

void absorb_gem(person& p, int grade) {
  p.set_exp(p.exp() + gem_worth(grade));
  p.set_exp1(p.exp1() + gem_worth(grade));
}

}  // namespace

void senddan(simulation& w, person& p, int index) {
  const gift item{gift_kind::pill, index};
  if (!offer(w, p, item)) return;

  const float worth = (0.1f * index + 1) * 10;
  if (index == pill::talisman && p.lvupd > 0) {
    p.set_fu(p.fu() + 1);
    delight(w, p, worth);
    welcome(w, p, {event::gave_talisman, p.titled(), item}, touches::anyone);
  } else if (index == pill::healing && p.atk() < p.atkmax) {
    p.heal();
    delight(w, p, worth);
    welcome(w, p, {event::gave_healing_pill, p.titled()}, touches::the_feeling);
  } else if (index == pill::for_realm(p.level_l()) && p.lvups < 100) {
    p.set_dan(p.dan() + 1);
    delight(w, p, worth);
    welcome(w, p, {event::gave_breakthrough_pill, p.titled(), item}, touches::anyone);
  } else if (index == pill::root_washing && p.linggen() >= roots::first_mixed_grade) {
    p.wash();
    delight(w, p, 50);
    welcome(w, p, {event::gave_root_washing_pill, p.titled(), p.linggen()}, touches::anyone);
  } else if (!spurns(w, p)) {
    p.addgift(item);
    p.shift_love(worth / 10 * p.desire);
    tell(w, p, event::gave_spare_pill, item);
    mark_birthday(w, p, touches::anyone);
  }
}

void sendg(simulation& w, person& p, int grade) {
  const gift item{gift_kind::gem, grade};
  if (!offer(w, p, item)) return;

  const int outgrown_by = p.level_l() - grade;
  if (outgrown_by <= 0) {
    const bool splendid = outgrown_by < 0;
    delight(w, p, splendid ? 40 : 20);
    absorb_gem(p, grade);
    welcome(w, p, {event::gave_gem, p.titled(), item},
            splendid ? touches::the_feeling : touches::anyone);
  } else if (!spurns(w, p)) {
    const float gain = std::ldexp(20 * p.desire, -outgrown_by);
    p.shift_love(gain);
    absorb_gem(p, grade);
    tell(w, p, gain > 1 ? event::gave_gem : event::gave_poor_gem, item);
    mark_birthday(w, p, touches::the_feeling);
  }
}

void sendr(simulation& w, person& p, int grade) {
  const gift item{gift_kind::material, grade};
  if (!offer(w, p, item)) return;

  if (p.rs[grade] <= 0 && !p.has(trait::bonded_sword)) {
    p.addgift(item);
    delight(w, p, 20);
    welcome(w, p, {event::gave_material, p.titled(), item}, touches::the_feeling);
  } else if (!spurns(w, p)) {
    p.addgift(item);
    p.shift_love(p.desire);
    tell(w, p, event::gave_spare_material, item);
    mark_birthday(w, p, touches::the_feeling);
  }
}

}  // namespace annals
