/*
 * Ends one world and builds the next, carrying over what the player keeps. The legacy is copied
 * out before the reset, then written back: name, looks and flags first, then the lovers as new
 * people. Lovers come before the houses and offices because they may claim family names and seats,
 * and the later steps fill only what is left. The player's own start is set last.
 */
#include "world/genesis.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tables/texts.h"
#include "world/faces.h"
#include "world/generation.h"
#include "world/simulation.h"

namespace annals {
namespace {

struct keyed_value {
  int_key key;
  int value;
};
using keyed_values = std::vector<keyed_value>;

/// The player's looks and birthday in her first life.
const keyed_values first_looks = {
    {key::body, 0},       {key::skin_color, 0}, {key::eye, 9},        {key::eye_color, 0},
    {key::brow, 1},       {key::mouth, 14},     {key::front_hair, 3}, {key::back_hair, 3},
    {key::hair_color, 0}, {key::birm, 1},       {key::bird, 1},       {key::hhue, 18},
    {key::hsat, 160},     {key::hval, 100},
};

/// The pet or the sword soul follows her into the next life once it is bound to her.
struct spirit_bond {
  flag_key bound, returns;
  std::vector<int_key> identity;
};
const spirit_bond spirit_bonds[] = {
    {key::petev0,
     key::oldpet,
     {key::pet_type, key::petnamel, key::petnamef, key::pet_brow, key::pet_eye, key::pet_mou,
      key::pet_bhair, key::pet_fhair, key::pet_eval, key::pet_esat, key::pet_ehue}},
    {key::swordev0,
     key::oldsword,
     {key::swordnamel, key::swordnamef, key::soul_brow, key::soul_eye, key::soul_mou,
      key::soul_bhair, key::soul_fhair}},
};

// Traits not listed here lapse with the old life. demonic_arts is absent, but restore_standing
// grants it again by sect.
constexpr trait lasting_traits[] = {
    trait::warm_hearted, trait::aloof,        trait::clever,          trait::strong,
    trait::fortunate,    trait::thunderproof, trait::sword_bones,     trait::dao_body,
    trait::alchemist,    trait::faithful,     trait::fickle,          trait::demon_blood,
    trait::beloved,      trait::monk_paragon, trait::demon_sovereign, trait::sword_paragon,
};

/// An office that only one person holds at a time.
struct office {
  sect fami;
  rank job;

  // Any rank other than paragon is read as leader, so an office must be built with one of these
  // two.
  flag_key held() const {
    return (job == rank::paragon ? key::has_paragon : key::has_leader)[fami];
  }
  int_key holder() const { return (job == rank::paragon ? key::paragon : key::leader)[fami]; }
};
constexpr office sword_saint{sect::swords, rank::paragon};
constexpr office demon_lord{sect::demonic, rank::leader};
constexpr office holy_monk{sect::monks, rank::paragon};

// Holds full copies, because the old records are gone from the world by the time the lover is
// reborn.
struct past_lover {
  person self;
  facerecord face;
};

/// All that a life hands on to the next.
struct legacy {
  std::string name;
  keyed_values ints;
  std::vector<flag_key> flags;
  std::vector<past_lover> lovers;
};

legacy first_life(simulation& w) {
  for (const int_key option : {setting::autoselect, setting::gamespeed, setting::savetime}) {
    // Done in a first life only, so a rebirth leaves the player's chosen settings as they are.
    w.sf.set(option, 1);
  }
  return {dns::af["fname"], first_looks, {}, {}};
}

legacy life_so_far(simulation& w) {
  legacy kept{w.helps[key::name], {}, {}, {}};
  // Must precede the loop below, which copies the looks out of the same integers.
  settle_hair_tint(w.ints);
  // Here first_looks serves only as the list of keys; its values are ignored in favour of the
  // current ones.
  for (const keyed_value& look : first_looks) kept.ints.push_back({look.key, w.ints[look.key]});
  for (const spirit_bond& bond : spirit_bonds) {
    // A spirit that was not yet bound is left behind, name and looks included.
    if (!w.flags[bond.bound]) continue;
    kept.flags.push_back(bond.returns);
    for (const int_key part : bond.identity) kept.ints.push_back({part, w.ints[part]});
  }
  for (const int id : w.lovers) kept.lovers.push_back({w.persons.peek(id), w.personsface[id]});
  return kept;
}

// Person, flag and holder are written together. fill_office relies on the flag to see that a seat
// is taken.
void install(simulation& w, person& p, office seat) {
  p.set_fami(seat.fami);
  p.job = seat.job;
  w.flags.set(seat.held(), true);
  w.ints.set(seat.holder(), p.id);
}

/// A demon twin wore another's face and name, and is reborn with new ones.
void restore_identity(simulation& w, person& p, const past_lover& past) {
  facerecord face = past.face;
  // The old id belongs to the former world, so the saved face has to carry the new one.
  face.id = p.id;
  p.namel = past.self.namel;
  p.namef = past.self.namef;
  if (past.self.has(trait::demon_twin)) {
    face = randomface(w, sex_code::male, p.id, sect::demonic, any_subtype);
    p.namel = w.pick(dns::namel.size());
    p.namef = w.pick(dns::namef3.size());
    p.addflag(flag::reborn_twin);
  }
  w.personsface.savenewface(face);
}

void restore_heart(person& p, const person& old) {
  // Love goes before the disposition, for the same reason as in roll_reserves: setting it reads
  // the disposition.
  p.set_love(100);
  p.set_lust(old.lust());
  p.set_ftype(disposition::devoted);
  p.slove = old.slove;
  p.slust = old.slust;
  p.dlust = old.dlust;
  p.bdayl = old.bdayl;
  p.act1day = old.act1day;
  p.desire = old.desire;
  p.set_d(false);
  p.addflag(flag::predestined);
}

/// Power returns month by month, and the old traits count only once the values are next worked out.
void restore_nature(simulation& w, person& p, const person& old) {
  p.set_atkbuff(old.atkbuff());
  // Yields realm 5 to 8, whatever was reached before. It precedes the age, which is derived from
  // p.standing().
  p.set_level_l(w.truncated(5, 8.99f));
  p.set_level_s(0);
  p.set_linggen(old.linggen());
  p.lgs = old.lgs;
  p.birthm = old.birthm;
  p.birthd = old.birthd;
  p.age = random_age(w, p.standing(), 0.3f);
  for (const trait lasting : lasting_traits) {
    if (old.has(lasting)) p.tags.insert(lasting);
  }
  p.tags.insert(trait::past_life);
}

/// The family name of a reborn heir becomes that of a house. Once all houses have theirs, an heir
/// of yet another name joins the house that has the number of the old one.
void restore_house(simulation& w, person& p, int old_house, id_set& house_names) {
  if (house_names.size() < house_count) house_names.insert(p.namel);
  const auto named = std::ranges::find(house_names, p.namel);
  p.type = named == house_names.end() ? old_house : static_cast<int>(named - house_names.begin());

  // Only one heir can regain the headship of a house; one who comes later finds the flag set and
  // returns as a senior.
  p.job = w.flags[key::has_house_head[old_house]] ? rank::senior : rank::elder;
  if (p.job != rank::elder) return;
  w.flags.set(key::has_house_head[old_house], true);
  w.ints.set(key::house_head[old_house], p.id);
}

/// A monk comes back as a layman; the greatest take up their old offices.
void restore_standing(simulation& w, person& p, const person& old, id_set& house_names) {
  // A former monk lands in one of the sects with codes 1 to 5; the others keep their sect.
  p.set_fami(old.fami() == sect::monks ? sect{w.truncated(1, 5.99f)} : old.fami());
  if (p.fami() == sect::beasts) p.type = old.type;
  // With several heirs of the same old office, the first in the list takes it and the rest keep
  // the standing set above.
  if (old.has(trait::demon_sovereign) && !w.flags[demon_lord.held()]) install(w, p, demon_lord);
  if (old.has(trait::sword_paragon) && !w.flags[sword_saint.held()]) install(w, p, sword_saint);
  if (old.fami() == sect::houses) restore_house(w, p, old.type, house_names);
  // Stands after the installs, since these can change the sect.
  if (p.fami() == sect::demonic) p.tags.insert(trait::demonic_arts);
}

// Builds the person without creatperson, so what that would roll must be restored here or keeps
// its initial value.
void predestine(simulation& w, const past_lover& past, id_set& house_names) {
  person& p = w.persons.add(w);
  restore_identity(w, p, past);
  restore_heart(p, past.self);
  restore_nature(w, p, past.self);
  restore_standing(w, p, past.self, house_names);
  deal_goods(w, p, 30);
  // Comes after the realm and the root are restored, so that the maximum belongs to the reborn
  // person.
  p.set_exp1(static_cast<float>(p.exp1max()));
}

// Keeps the names brought by heirs and adds random ones until each house has its own. Duplicates
// do not enlarge the set, so the table needs at least house_count names for the loop to end.
void found_houses(simulation& w, id_set names) {
  while (names.size() < house_count) names.insert(w.pick(dns::namel.size()));
  for (int house = 0; house < house_count; ++house) {
    w.ints.set(key::house_name[house], names[house]);
  }
}

void fill_office(simulation& w, office seat, wanted_sex sex = std::nullopt) {
  if (w.flags[seat.held()]) return;
  // The rank goes into the order and is not left to install alone, because roll_traits gives the
  // titles of paragon and sovereign by rank.
  const person_order order{.d = false,
                           .sex = sex ? *sex : w.random_sex(),
                           .fami = seat.fami,
                           .job = seat.job,
                           .realm = last_realm};
  install(w, creatperson(w, order), seat);
}

void fill_offices(simulation& w) {
  fill_office(w, sword_saint);
  fill_office(w, demon_lord);
  fill_office(w, holy_monk, sex_code::male);
  for (const sect fami : all_sects) {
    // Seats filled above or by an heir are skipped inside fill_office.
    if (fami < sect::houses) fill_office(w, {fami, rank::leader});
  }
}

void set_out(simulation& w) {
  w.player.set_age(20);
  w.player.set_level_l(0);
  w.player.set_level_s(0);
  // The realm and stage must already be reset when this and restore_power run.
  w.player.getlvups();
  for (const int_key unit : {key::year, key::month, key::day}) w.ints.set(unit, 1);
  w.ints.set(key::par, nobody);
  w.set_act(activity::journey);
  w.flags.set(key::sect_known[sect::wanderers], true);
  w.player.restore_power();
  w.screen().changed(shown::atk);
}

}  // namespace

void make_world(simulation& w) {
  // An empty name marks a first life. This must stay ahead of varinit, or there would be no old
  // life to read.
  const legacy kept = w.helps[key::name].empty() ? first_life(w) : life_so_far(w);
  w.varinit();
  w.helps.set(key::name, kept.name);
  for (const auto& [name, value] : kept.ints) w.ints.set(name, value);
  for (const flag_key returns : kept.flags) w.flags.set(returns, true);

  // Shared by all heirs, so that two with the same family name meet in one house, and then handed
  // to found_houses.
  id_set house_names;
  if (!kept.lovers.empty()) w.ints.set(key::prelovers, static_cast<int>(kept.lovers.size()));
  for (const past_lover& past : kept.lovers) predestine(w, past, house_names);
  found_houses(w, house_names);
  fill_offices(w);
  set_out(w);
}

}  // namespace annals
