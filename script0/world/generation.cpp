/*
 * Turns a person_order into a complete person by passing one record through a chain of small
 * rolls: sect and subtype, temper, level and age, spirit root, reserves, traits, then derived
 * values, face and goods. Later rolls read what earlier ones stored, so the sequence in
 * creatperson is part of the logic. The simulation supplies the draws and owns the people, the
 * faces and the flags that mark a house as headed. A newcomer without parents may also be tied to
 * a nemesis, which can lead back into creatperson for a second person.
 */
#include "world/generation.h"

#include <algorithm>

#include "tables/dns.h"
#include "tables/texts.h"
#include "world/faces.h"
#include "world/simulation.h"

namespace annals {
namespace {

constexpr int most_common_traits = 3;

/// The gift that one in a hundred of a sect is born with.
struct sect_gift {
  sect fami;
  trait talent;
};
constexpr sect_gift sect_gifts[] = {
    {sect::swords, trait::sword_bones},
    {sect::talismans, trait::passionless},
    {sect::healers, trait::alchemist},
};

/// Blood that a child inherits half of the time, and how it shows.
struct bloodline {
  trait blood;
  ear_shape ear;
};
constexpr bloodline bloodlines[] = {
    {trait::dragon_blood, ear_shape::dragon_horns},
    {trait::phoenix_blood, ear_shape::phoenix_plumes},
};

/// The kind of a beast; or the house, with its name and perhaps its headship.
void roll_subtype(simulation& w, person& p, const person_order& order) {
  // A negative stype leaves the choice to chance; a stype from the order wins over the draw.
  if (order.stype >= 0) {
    p.type = order.stype;
  } else if (order.fami == sect::houses) {
    p.type = w.pick(house_count);
  } else if (order.fami == sect::beasts) {
    p.type = w.pick(beast_count);
  }
  if (order.fami != sect::houses) return;
  // Replaces the family name that creatperson has just drawn, so the call must come after that
  // draw.
  p.namel = w.ints[key::house_name[p.type]];
  // The headship overrides the rank in the order. The flag is set at once, so that a later
  // newcomer cannot become a second head of the same house.
  if (order.realm > top_member_realm && !w.flags[key::has_house_head[p.type]] && w.chance(0.1f)) {
    p.job = rank::elder;
    w.flags.set(key::has_house_head[p.type], true);
  }
}

void roll_temper(simulation& w, person& p) {
  const auto usual_days = static_cast<float>(dns::fami_act1day[p.fami()]);
  // The product is cut to whole days: a usual 10 with a factor of 1.15 gives 11.
  p.act1day = static_cast<int>(w.between(0.8f, 1.2f) * usual_days);
  // The sword sect's bonus moves the range from -0.2 to 0.2 up to 0 to 0.4.
  p.set_atkbuff(w.between(-0.2f, 0.2f) + (p.fami() == sect::swords ? 0.2f : 0));
  p.slove = w.between(0, 0.01f);
  p.slust = w.between(0, 0.01f);
}

void roll_level_and_age(simulation& w, person& p, int realm) {
  // The realm is set first because the range of the stage is looked up by it. The + 1 makes the
  // peak stage itself a possible result.
  p.set_level_l(std::min(realm, last_realm));
  p.set_level_s(w.pick(dns::failed_peak_stage(p.level_l()) + 1));
  p.age = random_age(w, p.standing(), 0.6f) + (p.fami() == sect::beasts ? 100 : 0);
  p.birthm = w.truncated(1, 12.99f);
  // Days stop at 28, so a birthday exists in any month.
  p.birthd = w.truncated(1, 28.99f);
}

// Walks the grades while adding up their odds, and stops where the sum reaches the luck. If the
// table began with 0.1 and 0.3, a luck of 0.25 would pass grade 0 and stop at grade 1, where the
// sum is 0.4. The last grade is the answer when the sum stays below the luck, for instance through
// rounding.
int root_grade_at(float luck) {
  float odds = 0;
  for (int grade = 0; grade < dns::lgr.size(); ++grade) {
    odds += dns::lgr[grade];
    if (odds >= luck) return grade;
  }
  return dns::lgr.size() - 1;
}

/// The more elements there are in a root, the worse it is.
void roll_spirit_root(simulation& w, person& p) {
  const float luck = w.roll();
  // Ranks above elder skip the odds and get one of the unmixed grades.
  const int grade = p.job > rank::elder ? w.pick(roots::first_mixed_grade) : root_grade_at(luck);
  p.set_linggen(grade);
  if (roots::is_special(grade)) {
    // A special root marks a single slot beyond the ordinary elements, from roots::elements to 7.
    p.lgs[w.truncated(roots::elements, 7.99f)] = true;
    return;
  }
  const int first = w.pick(roots::elements);
  // Marks neighbouring elements from a random start and wraps at the end of the ordinary ones.
  // Grades up to 3 get one element, grade 5 gets three.
  for (int n = 0; n < std::max(grade - 2, 1); ++n) p.lgs[(first + n) % roots::elements] = true;
}

void roll_reserves(simulation& w, person& p, sex_code sex) {
  p.set_exp1(static_cast<float>(p.exp1max()));
  if (sex == sex_code::male && p.fami() == sect::wanderers) {
    // Love first: setting it reads the disposition, and without a face he is not yet known as a
    // man.
    p.set_love(50);
    p.set_ftype(disposition::devoted);
  }
  p.set_expsx(w.between(0.9f, 1.4f));
  p.yang = w.chance(p.fami() == sect::wanderers ? 0.05f : p.fami() == sect::monks ? 1.0f : 0.5f);
}

void roll_traits(simulation& w, person& p) {
  const sect fami = p.fami();
  if (w.chance(fami == sect::swords ? 1.0f : 0.1f)) p.tags.insert(trait::bonded_sword);
  // The index into dns::tag_r is also the code of the trait, so table and enumeration must keep
  // the same order. The walk ends at the third hit, which makes traits late in the table rarer
  // than their own odds.
  for (int code = 0, gained = 0; code < dns::tag_r.size() && gained < most_common_traits; ++code) {
    if (!w.chance(dns::tag_r[code])) continue;
    p.tags.insert(trait{code});
    ++gained;
  }
  // The loop above can draw both traits of an opposed pair, so one of them gives way here.
  if (p.has(trait::warm_hearted)) p.tags.erase(trait::aloof);
  if (p.has(trait::faithful)) p.tags.erase(trait::fickle);

  if (fami == sect::demonic) p.tags.insert(trait::demonic_arts);
  for (const sect_gift& row : sect_gifts) {
    if (row.fami == fami && w.chance(0.01f)) p.tags.insert(row.talent);
  }
  if (w.chance(0.01f)) p.tags.insert(trait::beloved);
  if (w.chance(0.0001f)) p.tags.insert(w.chance(0.5f) ? trait::sun_body : trait::moon_body);

  // These follow the rank, which is final by now, and strangers_face later reads them to choose
  // colours.
  if (fami == sect::swords && p.job == rank::paragon) p.tags.insert(trait::sword_paragon);
  if (fami == sect::monks && p.job == rank::paragon) p.tags.insert(trait::monk_paragon);
  if (fami == sect::demonic && p.job == rank::leader) p.tags.insert(trait::demon_sovereign);
}

void roll_nemesis(simulation& w, person& p) {
  // Leaving out the demonic also ends the recursion: a nemesis made by creatpersonen is demonic
  // and gets no nemesis of its own.
  if (p.fami() == sect::demonic || p.fami() == sect::houses || p.level_l() > 4) return;
  if (!w.chance(0.01f)) return;
  p.tags.insert(trait::avenger);
  // The call may add a person, so `p` has to stay a valid reference while w.persons grows.
  p.en0 = creatpersonen(w, p).id;
}

/// How soon and how fast the feelings for the player fade in her absence.
void roll_constancy(simulation& w, person& p) {
  p.bdayl = w.integer(365, 36500);
  p.dlove = w.between(0, 0.03f);
  p.dlust = w.between(0, 0.03f);
  // Runs after roll_traits because these two traits override the rolls above. 36500 days are a
  // hundred years of 365 days.
  if (p.has(trait::faithful)) {
    p.bdayl = 36500;
    p.dlove = 0.0003f;
  }
  if (p.has(trait::fickle)) p.dlove = p.dlust = 0.06f;
}

facerecord strangers_face(simulation& w, const person& p, sex_code sex) {
  facerecord face = randomface(w, sex, p.id, p.fami(), p.type);
  if (p.fami() == sect::beasts) {
    face.hair_color = w.pick_from(dns::animalhc);
    // A crane's colour replaces the one already drawn for beasts in general.
    if (beast{p.type} == beast::crane) face.hair_color = w.pick_from(dns::animalhc1);
  }
  if (p.has(trait::demon_sovereign) || p.has(trait::monk_paragon)) {
    face.hair_color = dns::black;
    face.skin_color = dns::pale_skin;
    if (p.has(trait::demon_sovereign)) face.eye_color = dns::crimson;
    beauty(w, face);
  } else if (p.has(trait::sword_paragon)) {
    face.hair_color = dns::white;
    face.skin_color = dns::fair_skin;
    beauty(w, face);
  }
  return face;
}

/// The face of a child, who may inherit a bloodline with it.
facerecord inherit_face(simulation& w, person& p, sex_code sex, int faid, int moid) {
  facerecord face = beanface(w, sex, w.personsface[faid], w.personsface[moid]);
  face.id = p.id;
  // The default ear comes before the loop, which overwrites it. A child who inherits both bloods
  // keeps both traits but shows the ears of the later row.
  face.ear = p.fami() == sect::beasts ? beast_ears(p.type) : ear_shape::human;
  for (const auto [blood, ear] : bloodlines) {
    const bool in_family = w.persons.peek(faid).has(blood) || w.persons.peek(moid).has(blood);
    if (!in_family || !w.chance(0.5f)) continue;
    face.ear = ear;
    p.addtag(blood);
  }
  return face;
}

void add_one_of(simulation& w, auto& stock) { ++stock[w.pick(stock.size())]; }

}  // namespace

// An order with a `faid` must name a known `moid` too, since the faces and traits of both parents
// are read. Monks are male whatever the order says.
person& creatperson(simulation& w, const person_order& order) {
  const sex_code sex = order.fami == sect::monks ? sex_code::male : order.sex;
  const bool born_here = order.faid != nobody;

  person& p = w.persons.add(w);
  p.set_fami(order.fami);
  p.job = order.job;
  p.set_d(order.d);
  p.desire = w.between(0.2f, 1.8f);
  p.namel = w.pick(dns::namel.size());
  roll_subtype(w, p, order);
  p.namef = w.pick(dns::given_names(sex).size());
  roll_temper(w, p);
  roll_level_and_age(w, p, order.realm);
  roll_spirit_root(w, p);
  roll_reserves(w, p, sex);
  roll_traits(w, p);
  if (!born_here) roll_nemesis(w, p);
  roll_constancy(w, p);
  // Comes after the traits and before the attack is filled up to atkmax.
  p.recompute();
  p.set_atk(p.atkmax);

  w.personsface.savenewface(born_here ? inherit_face(w, p, sex, order.faid, order.moid)
                                      : strangers_face(w, p, sex));
  deal_goods(w, p, dns::fitem[p.level_l()]);
  if (p.fami() == sect::beasts) {
    for (int n = 0; n < 10; ++n) add_one_of(w, p.gs);
  }
  checksafefami(p);
  return p;
}

void deal_goods(simulation& w, person& p, int rounds) {
  for (int n = 0; n < rounds; ++n) {
    add_one_of(w, p.gs);
    add_one_of(w, p.rs);
    add_one_of(w, p.dans);
  }
}

int random_age(simulation& w, level at, float share) {
  // With a table value of 200 and a share of 0.6 the usual age is 120, and the roll spreads it
  // from 84 to 156. Results below adult_age are raised to it.
  const float usual = static_cast<float>(dns::age[at]) * share;
  return std::max(static_cast<int>(w.between(0.7f, 1.3f) * usual), adult_age);
}

void make_child(simulation& w, person& p, int least_love, int love_end) {
  // Overrides the fading that roll_constancy gave, so this must follow creatperson.
  p.dlove = 0;
  p.set_love(static_cast<float>(w.integer(least_love, love_end)));
  p.set_lust(0);
  p.age = w.integer(5, 14);
  p.yang = true;
}

}  // namespace annals
