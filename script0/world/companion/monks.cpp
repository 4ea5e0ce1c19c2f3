/*
 * Settles a monk's whole day from one draw. monk_moment tries the rare trials first; failing
 * those, a devoted monk gets a random devotion, and another climbs temple_days, whose last row
 * takes whatever is left.
 */
#include "world/companion/moment.h"
#include "world/companion_events.h"

namespace annals::companion {
namespace {

using enum event;

bool wholly_in_love(const moment& m) { return m.p.love() >= 100; }
bool about_to_yield(const moment& m) { return wholly_in_love(m) && undeclared_man(m); }
bool about_to_cling(const moment& m) {
  return wholly_in_love(m) && m.p.lust() >= 50 && !m.p.has(flag::obsessed);
}

void give_up_yang(moment& m) { m.p.lostyang(); }

void be_moved(moment& m) {
  m.p.addlove(100);
  m.tell(monk_heart_moved);
}

void yield(moment& m) {
  devote(m);
  m.tell(monk_devoted);
}

void cling(moment& m) {
  // Sets the flag alone; grow_attached would also call blankfrs and add love.
  m.p.addflag(flag::obsessed);
  m.tell(monk_grew_attached);
}

/// The few days on which his vows are tried.
constexpr rung trials[] = {
    {0.001f, monk_gave_up_yang, give_up_yang}, {0.002f, monk_held_to_vows},
    {0.003f, undeclared_man, be_moved},        {0.004f, about_to_yield, yield},
    {0.100f, about_to_cling, cling},
};

constexpr rung temple_days[] = {
    {0.3f, heard_a_sutra},
    {0.6f, swept_the_temple_steps},
    {any_draw, asked_a_riddle},
};

constexpr table devotions{monk_lit_a_lamp, monk_lost_count_of_beads, monk_cooked_porridge,
                          monk_copied_a_sutra};

}  // namespace

void monk_moment(moment& m, float draw) {
  // A told trial brings up to 10 love, against 2 or 0.1 below. At 0.0035 a monk who is already
  // devoted skips yield and may still reach cling.
  if (m.climb(trials, draw, {10})) return;
  if (m.p.ftype() == disposition::devoted) {
    randomaddlove(m.w, m.p, 0, 2);
    m.tell(devotions[m.w.integer(0, devotions.size())]);
  } else {
    m.climb(temple_days, draw, {0.1f});
  }
}

}  // namespace annals::companion
