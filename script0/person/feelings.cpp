/*
 * Keeps a person's love for the player within the bounds that marriage, sect, traits and enmity
 * set, and derives the disposition from it. set_love is the centre: it clamps, applies the caps,
 * then settles the disposition, which may cost a man his sweethearts. addlove reaches it through
 * shift_love.
 */
#include <algorithm>

#include "person/society.h"

namespace annals {
namespace {

/// The disposition that love alone gives.
disposition by_love(float love) { return love > 70 ? disposition::fond : disposition::plain; }

}  // namespace

disposition person::ftype() const {
  // Reading corrects a woman who stands as devoted, and marks her changed so that the correction
  // is saved.
  if (ftype_ == disposition::devoted && home_.sex(id) == sex_code::female) {
    ftype_ = disposition::plain;
    oc = true;
  }
  return ftype_;
}

void person::set_love(float value) {
  love_ = std::clamp(value, 0.0f, 100.0f);
  if (love_ > enemy_love) {
    const bool male = home_.ismale(id);
    // A man of the wanderers keeps something back, and a married man much more.
    if (male && fami_ == sect::wanderers && !has(flag::obsessed) && ma != the_player) {
      love_ = std::min(love_, 99.0f);
    }
    // A value of 85 becomes 69 here, which by_love still calls plain.
    if (male && !has(trait::fickle) && home_.checklive1(par)) love_ = std::min(love_, 69.0f);
    if (hates_player()) love_ = enemy_love;
    if (male && love_ >= 100 && has(trait::passionless) && !has(flag::unfeeling)) {
      // A man whom a cap above has lowered to 99, 69 or 30 never gets here.
      settle_passionless_heart();
    }
  }
  settle_disposition();
  // Comes last, so that none of the caps hold for these persons.
  if (has(flag::predestined) || home_.lovers.contains(id)) love_ = 100;
}

/// The passionless way and a whole heart cannot both be had.
void person::settle_passionless_heart() {
  if (lust() < 50) {
    love_ = 99;
  } else if (level_l_ >= 2 && home_.chance(0.1f)) {
    tags.erase(trait::passionless);
    set_exp(0);
    set_level_l(level_l_ - 1);
    home_.record({event::heart_chosen_over_the_way, titled()}, {own(*this), world});
  } else {
    blankfrs();
    // From now on love() answers 0, so settle_disposition, which runs next, finds him plain unless
    // he is devoted.
    addflag(flag::unfeeling);
    home_.record({event::heart_sealed, titled()}, {own(*this), world});
  }
}

void person::settle_disposition() {
  if (ftype() == disposition::devoted) return;
  ftype_ = by_love(love());
  if (ftype_ == disposition::fond && !has(trait::fickle) && !frs.empty() && home_.ismale(id)) {
    blankfrs();
    home_.record({event::gave_up_sweethearts, titled()}, {own(*this), world});
  }
}

void person::addlove(float gain) {
  shift_love(gain);
  if (has(flag::obsessed)) shift_lust(gain * 0.5f);
}

void person::lostyang() {
  if (!yang) return;
  shift_lust(home_.integer(5, 25));
  home_.addhistory({event::yang_received, id, yangmax()});
  const bool monk = fami_ == sect::monks;
  if (monk) sublvs();
  addhistory({monk ? event::monk_yang_given_own : event::yang_given_own});
  home_.add_player_yang(yangmax());
  yang = false;
  home_.refreshpbtyang(id);
}

}  // namespace annals
