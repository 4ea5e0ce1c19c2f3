/*
 * Keeps a person's derived figures (greatest attack, learning speed, breakthrough odds and danger)
 * in step with realm, stage, roots, tags and supplies. Setters limit the value, store it and rerun
 * some of the four calculations; a change of tag reruns all four through recompute. The results
 * are stored rather than worked out on reading, so they change only when a calculation runs.
 */
#include <algorithm>
#include <span>

#include "person/society.h"
#include "tables/dns.h"

namespace annals {
namespace {

struct bonus {
  trait with;
  float amount;
};

// Added to a multiplier where 1 stands for the whole base attack, so 1 is a full extra base and
// 0.1 a tenth of it.
constexpr bonus power_bonuses[] = {
    {trait::strong, 0.1f},       {trait::sword_bones, 1},   {trait::sun_body, 1},
    {trait::moon_body, 1},       {trait::bonded_sword, 1},  {trait::monk_paragon, 1},
    {trait::demon_sovereign, 1}, {trait::sword_paragon, 1},
};

constexpr bonus learning_bonuses[] = {
    {trait::dao_body, 1},         {trait::demon_blood, 1}, {trait::dragon_blood, 0.5f},
    {trait::phoenix_blood, 0.5f}, {trait::avenger, 0.2f},
};

// In percentage points, unlike the two tables above.
constexpr bonus breakthrough_bonuses[] = {{trait::wife_slayer, 10}, {trait::husband_slayer, 10}};

// Bonuses add up and do not multiply: from a value of 1, dragon_blood and avenger together give
// 1.7.
float with_bonuses(float value, const person& p, std::span<const bonus> bonuses) {
  for (const auto& [with, amount] : bonuses) {
    if (p.has(with)) value += amount;
  }
  return value;
}

constexpr int highest_stage = 9;
/// Manuals add to the attack bonus without end, and two powers must still add up within an int.
constexpr float most_power = 1e9f;

}  // namespace

void person::set_level_l(int realm) {
  level_l_ = std::clamp(realm, 0, ascended_realm);
  refresh_portrait();
  // Rank only rises here; falling back below senior_realm later leaves it alone.
  if (level_l_ >= senior_realm && job == rank::member) job = rank::senior;
  getlvupd();
}

void person::set_level_s(int stage) {
  level_s_ = std::min(stage, highest_stage);
  getatkmax();
  getlvups();
}

void person::set_linggen(int grade) {
  // A higher number is a poorer grade. The roots in lgs are not touched, so callers change them
  // alongside.
  lg_ = std::clamp(grade, 0, roots::worst_grade);
  getatkmax();
  getexps();
}

void person::set_expsx(float factor) {
  expsx_ = factor;
  getexps();
}

// Limits the top only; weaken_to adds the floor of 1.
void person::set_atk(int value) { atk_ = std::min(value, atkmax); }

void person::weaken_to(int value) {
  set_atk(value);
  if (atk_ < 1) set_atk(1);
}

// Winning costs as much strength as the loser had: 500 against 300 leaves 200 and 1. The loser's
// attack has to be read before it is reset.
void person::overpower(person& loser) {
  set_atk(atk_ - loser.atk_);
  loser.set_atk(1);
}

void person::set_atkbuff(float bonus) {
  ab_ = bonus;
  getatkmax();
}

void person::set_dan(int count) {
  dan_ = std::min(count, most_pills);
  getlvups();
}

void person::set_fu(int count) {
  fu_ = std::min(count, most_counted);
  getlvupd();
}

void person::set_feel(float mood) {
  feel_ = mood;
  getlvups();
}

void person::addtag(trait t) {
  if (has(t)) return;
  tags.insert(t);
  recompute();
}

void person::removetag(trait t) {
  tags.erase(t);
  recompute();
}

void person::recompute() {
  getatkmax();
  getexps();
  getlvupd();
  getlvups();
}

int person::getatkmax() {
  if (!dns::is_level(standing())) return atkmax = 1;
  // With a table entry of 120, sun_body and an ab_ of 0.3, this is 1.2 + 1 + 0.3 = 2.5 times the
  // base attack; a wound brings it to 2.25.
  float power = with_bonuses(dns::lg_atkmax[lg_] / 100.0f, *this, power_bonuses) + ab_;
  power *= dns::baseatk[standing()];
  if (has(trait::wounded)) power *= 0.9f;
  // Limited before the cast, because converting a float too large for an int is undefined.
  return atkmax = static_cast<int>(std::clamp(power, 0.0f, most_power));
}

float person::getexps() {
  const float talent = with_bonuses(has(trait::clever) ? 1.05f : 1, *this, learning_bonuses);
  exps = expsx_ * (dns::lg_exp[lg_] / 100.0f) * talent;
  if (has(trait::demonic_arts)) exps *= 2;
  return exps *= 1 + 0.2f * level_l_;
}

float person::getlvups() {
  // Percentage points: a mood of 10, a table entry of 30 and two pills make 50, and passionless
  // lifts that to 70.
  float odds = feel_ + dns::lvup[standing()] + 5 * dan_;
  if (has(trait::passionless)) odds += 20;
  if (has(flag::unfeeling)) odds += 20;
  return lvups = std::clamp(with_bonuses(odds, *this, breakthrough_bonuses), 0.0f, 100.0f);
}

float person::getlvupd() {
  if (level_l_ > last_realm) return lvupd = 0;
  float danger = dns::danger[level_l_];
  // Taken off before the doubling, so it is worth 20 to the demonic, while fu_ comes off
  // afterwards at face value. From 40, with both traits and an fu_ of 5, the result is (40 - 10) *
  // 2 - 5 = 55.
  if (has(trait::thunderproof)) danger -= 10;
  if (demonic()) danger *= 2;
  return lvupd = danger - fu_;
}

int person::agemax() const {
  return dns::age[standing()] + (fami_ == sect::beasts ? 200 : 0) + years_per_agedrug * agedrug;
}

int person::yangmax() const { return dns::fami_yang[fami_] * dns::level_yang[level_l_]; }

float person::exp1s() const {
  const float closeness = par == the_player ? 2 : 1;
  // A drawing skill of 4 and an sday of 3650 give 1 + 0.2 + 0.5 = 1.7, doubled for the player's
  // spouse.
  const float practice = 1 + 0.05f * home_.ints[key::skill[skill::drawing]] + sday / 7300.0f;
  return closeness * dns::level_speed[level_l_] * dns::level_speed[home_.ints[key::level_l]] *
         practice;
}

void person::heal() { set_atk(atk_ + atkmax / 10); }

void person::wash() {
  if (lg_ < roots::first_mixed_grade) return;
  // With every root set there is no last one for the loop below to find, so chance picks.
  if (lg_ == roots::worst_grade) {
    lgs[home_.integer(0, roots::elements)] = false;
  } else {
    // The roots are a run around the circle of the elements; the last of them goes.
    for (int root = 0; root < roots::elements; ++root) {
      // Looks for a root whose next neighbour is empty. With 0, 1 and 2 set, 2 goes; the modulo
      // lets a run continue from the last element to the first.
      if (!lgs[root] || lgs[(root + 1) % roots::elements]) continue;
      lgs[root] = false;
      break;
    }
  }
  set_linggen(lg_ - 1);
}

void person::sublvs() {
  // Stage 3 falls to 2 in the same realm, stage 0 of realm 2 falls to the peak stage of realm 1,
  // and stage 0 of realm 0 stays put.
  const bool drops_a_realm = level_s_ < 1 && level_l_ > 0;
  const int realm = drops_a_realm ? level_l_ - 1 : level_l_;
  const int stage = drops_a_realm ? dns::peak_stage(realm) : std::max(level_s_ - 1, 0);
  set_level_l(realm);
  // Comes second because set_level_s reruns getatkmax and getlvups, which then see both new
  // values.
  set_level_s(stage);
}

}  // namespace annals
