/*
 * Runs one event between the player and a companion, and supplies the love arithmetic that the
 * ladders share. act1event first tries whatever cuts the day short, then makes one draw for the
 * day itself. Small children have their own ladder; apprentices and sect members have their own
 * functions, with common_moment stepping in when those return false.
 */
#include "world/companion_events.h"

#include "world/companion/moment.h"

namespace annals {
namespace {

using companion::moment;

constexpr int oldest_small_child = 8;

constexpr companion::rung childhood[] = {
    {0.2f, event::flew_a_kite},
    {0.4f, event::bought_candied_haws},
    {0.5f, event::taught_first_characters},
    {0.7f, event::told_a_bedtime_story},
    {0.8f, event::carried_child_home},
    {companion::any_draw, event::mended_a_toy},
};

/// The most love that an ordinary day together brings.
float usual_love(sect fami) {
  if (fami == sect::wanderers || fami == sect::monks) return 1;
  return fami == sect::swords || fami == sect::beasts ? 3.5f : 2;
}

/// The further above her an indifferent companion stands, the less she is noticed.
bool overlooks_her(simulation& w, const person& p) {
  const int gap = p.level_l() - w.player.level_l();
  if (gap <= 0 || p.ftype() != disposition::plain) return false;
  // She is noticed with a chance of one in gap + 1: a half at one level above her, a quarter at
  // three.
  if (w.roll() <= 1.0f / static_cast<float>(gap + 1)) return false;
  w.addhistory({event::companion_aloof, p.titled()});
  return true;
}

bool bears_a_grudge(simulation& w, const person& p) {
  if (!p.hates_player()) return false;
  w.addhistory({event::companion_hostile, p.titled()});
  return true;
}

float chance_of_parting(const person& p) {
  if (p.has(flag::unfeeling)) return 1;
  // Doublings multiply and love scales the result down: an aloof monk without a warm heart starts
  // at 0.8 and has 0.4 at love 50. At love 100 the chance is 0.
  float chance = p.has(trait::warm_hearted) ? 0.02f : 0.2f;
  for (const trait cold : {trait::aloof, trait::embittered, trait::wife_slayer}) {
    if (p.has(cold)) chance *= 2;
  }
  if (p.fami() == sect::monks) chance *= 2;
  return chance * (1 - p.love() / 100);
}

bool parts(simulation& w, person& p) {
  // Even a chance of 1 does not part a companion whose ma is the_player or who has love_forgotten.
  if (!w.chance(chance_of_parting(p)) || p.ma == the_player || p.has(flag::love_forgotten)) {
    return false;
  }
  w.addhistory({event::companion_parted, p.titled()});
  p.addhistory({event::companion_parted_own});
  return true;
}

bool heart_demon_quelled(moment& m) {
  if (!m.p.has(flag::heart_demon)) return false;
  randomaddlove(m.w, m.p, 20, 40);
  m.p.flags.erase(flag::heart_demon);
  m.p.flags.erase(flag::deviating);
  m.tell(event::inner_demon_quelled_by_player);
  return true;
}

}  // namespace

void act1event(simulation& w, person& p) {
  if (w.mydo() == phase::held) return;
  moment m{w, p};
  // The first of these to return true ends the day, so a companion who parts keeps the heart
  // demon.
  if (overlooks_her(w, p) || bears_a_grudge(w, p) || parts(w, p) || heart_demon_quelled(m)) return;

  const float draw = w.roll();
  // The draw is shared with the ladders below, so for a companion with love_forgotten they see
  // nothing under 0.2.
  if (p.has(flag::love_forgotten) && draw < 0.2f) {
    randomaddlove(w, p, 3, 10);
    m.tell(event::almost_remembered);
  } else if (p.age <= oldest_small_child) {
    m.climb(childhood, draw, {5});
  } else if (!(p.ma == the_player ? apprentice_moment(m, draw) : sect_moment(m, draw))) {
    common_moment(m);
  }
}

float randomaddlove(simulation& w, person& p, float min, float max) {
  float gain = w.between(min, max);
  // The halvings multiply: two of these traits turn 8 into 2. The reduced amount is what the
  // caller gets back.
  for (const trait cold : {trait::aloof, trait::embittered, trait::passionless}) {
    if (p.has(cold)) gain /= 2;
  }
  p.addlove(gain);
  return gain;
}

float addeventlove(simulation& w, person& p) {
  return randomaddlove(w, p, 0, usual_love(p.fami()));
}

void earn_gratitude(simulation& w, person& p, int least, int most) {
  // Read before set_ftype overwrites the disposition. The upper bound of integer is left out,
  // hence most + 1: from 5 to 10 becomes integer(5, 11).
  const bool keeps_vows = p.fami() == sect::monks && p.ftype() != disposition::devoted;
  p.set_ftype(keeps_vows ? disposition::plain : disposition::devoted);
  p.shift_love(keeps_vows ? w.integer(0, 40) : w.integer(least, most + 1));
}

}  // namespace annals
