#include "startup/saves/plausibility.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "tables/dns.h"
#include "tables/keys.h"
#include "tables/texts.h"
#include "world/creation_choices.h"
#include "world/offices.h"

namespace annals::plausible {
namespace {

/// Two of these can be added, and the second can be multiplied by a hundred, within an int.
constexpr int most_counted = (1 << 30) - 1, most_pills = 1 << 23;
/// Two of these can be multiplied within a float.
constexpr float most_measured = 1e18f;
constexpr int most_skill = 200;  ///< Play stops at 99.

void check(std::string_view name, platform::code auto number, int first, int last) {
  const int value = static_cast<int>(number);
  if (value >= first && value <= last) return;
  throw std::out_of_range(platform::cat(name, " cannot be ", value));
}

void check_count(std::string_view name, int value) {
  check(name, value, -most_counted, most_counted);
}

void check_measure(std::string_view name, float value, float least = -most_measured,
                   float most = most_measured) {
  if (value < least || value > most) {
    throw std::out_of_range(platform::cat(name, " is out of range"));
  }
}

/// The screens show it as a whole number.
void check_whole(std::string_view name, float value) {
  constexpr auto most = static_cast<float>(most_counted);
  check_measure(name, value, -most, most);
}

struct key_range {
  int_key key;
  int first, last;
};

/// A missing key reads as zero, which only a range that begins above it objects to.
void check_keys(const mydicint& map, std::initializer_list<key_range> ranges) {
  for (const auto& [key, first, last] : ranges) {
    if (map.contains(key) || first > 0) check(key_name(key.slot), map[key], first, last);
  }
}

/// A beast is of one of the kinds, and a member of a house of one of the houses. Anyone else may
/// keep the number of a sect that was left.
int kinds_in(sect fami) {
  if (fami == sect::beasts) return beast_count;
  return fami == sect::houses ? house_count : most_counted + 1;
}

/// A rank is one that the sect has. The sect itself may be unknown, and is then mended with it.
void check_rank(const person& p) {
  if (std::ranges::count(all_sects, p.fami()) == 0 || has_rank(p.fami(), p.job)) return;
  throw std::out_of_range(
      platform::cat("sect ", static_cast<int>(p.fami()), " has no rank ", static_cast<int>(p.job)));
}

void check_links(const person& p, int last_id) {
  for (const int id : {p.ma, p.par}) check("a master or spouse", id, the_player, last_id);
  for (const int id : p.ens) check("an enemy", id, the_player, last_id);
  for (const int id : {p.fa, p.mo, p.en0, p.par0}) check("a link", id, nobody, last_id);
  for (const id_set* ids : {&p.cds, &p.apps, &p.frs, &p.frs1, &p.refrs}) {
    for (const int id : *ids) check("a relative", id, the_player, last_id);
  }
}

void check_values(const person& p) {
  for (const int name : {p.namel, p.namef}) check("a name", name, 0, most_counted);
  check("a kind or house", p.type, 0, kinds_in(p.fami()) - 1);
  check_rank(p);
  for (const int pills : {p.agedrug, p.dan()}) check("a dose", pills, -most_pills, most_pills);
  for (const int count : {p.age, p.atk(), p.atkmax, p.fu(), p.lvuptime, p.sday, p.bday, p.bdayl,
                          p.act1, p.act1day, p.evtime}) {
    check_count("a count", count);
  }
  check("a count of introductions", p.cc, 0, most_counted);  // One more divides a chance.
  for (const float value : {p.exp(), p.exp1()}) check_whole("an experience", value);
  check_whole("a feeling", p.lust());
  // Reading the love of one who hates her would mend it, and so change what was loaded.
  if (!p.hates_player()) check_whole("a feeling", p.love());
  for (const float value : {p.exps, p.expsx()}) check_measure("a talent", value, 0);
  for (const float value :
       {p.atkbuff(), p.feel(), p.lvups, p.lvupd, p.slove, p.slust, p.dlove, p.dlust, p.desire}) {
    check_measure("a rate", value);
  }
}

std::int64_t units_in(const auto& stocks) {
  std::int64_t sum = 0;
  for (const std::int64_t count : stocks) sum += std::abs(count);
  return sum;
}

}  // namespace

void check_ints(const mydicint& ints) {
  const int last_name = dns::soulname.size() - 1;
  for (const int_key each : ints.keys()) {
    check(key_name(each.slot), ints[each], -most_counted, largest_stored_int);
  }
  check_keys(ints, {{key::month, 1, months_in_a_year},
                    {key::birm, 1, months_in_a_year},
                    {key::level_l, 0, ascended_realm},
                    {key::level_s, 0, dns::failed_peak_stage(ints[key::level_l])},
                    {key::agedrug, 0, most_pills},
                    {key::atk, -most_counted, most_counted},
                    {key::skill[skill::drawing], 0, most_skill},
                    {key::skill[skill::power], 0, most_skill},
                    {key::skill[skill::travel], 0, largest_stored_int},
                    {key::hair_color, 0, dns::eyecolor.size() - 1},
                    {key::pet_type, 0, dns::pet_ear.size() - 1},
                    {key::petnamel, 0, last_name},
                    {key::petnamef, 0, last_name},
                    {key::swordnamel, 0, last_name},
                    {key::swordnamef, 0, last_name}});
  check_keys(ints, {{key::bird, 1, dns::mday[ints[key::birm]]}});
  // She chose her looks on the creation screen, and it offers no others.
  for (const creation::look* look : creation::looks) check_keys(ints, {{look->key, 0, look->last}});
  for (int house = 0; house < house_count; ++house) {
    check_keys(ints, {{key::house_name[house], 0, most_counted}});
  }
}

void check_floats(const mydicfloat& floats) {
  for (const float_key each : floats.keys()) check_measure(key_name(each.slot), floats[each]);
  check_whole("an experience", floats[key::exp]);
  for (const float_key pool : {key::sword_exp1, key::pet_exp1}) check_whole("a pool", floats[pool]);
}

void check_settings(const mydicint& settings) {
  check_keys(settings, {{setting::gamespeed, 0, dns::waittime.size() - 1},
                        {setting::savetime, 0, dns::savetime.size() - 1}});
}

void check_persons(const population& everyone) {
  // Plunder can gather every stock of the world in one hand, so it is their sum that must fit.
  std::int64_t goods = 0;
  for (const person& p : everyone) {
    check_links(p, everyone.size() - 1);
    check_values(p);
    goods += units_in(p.dans) + units_in(p.rs) + units_in(p.gs);
  }
  if (goods > most_counted) throw std::out_of_range("the stocks are far too large");
}

void check_face(const facerecord& face) {
  check("a sex", face.sex, static_cast<int>(sex_code::male), static_cast<int>(sex_code::female));
  for (const int number : face.to_numbers()) check_count("a feature", number);
}

}  // namespace annals::plausible
