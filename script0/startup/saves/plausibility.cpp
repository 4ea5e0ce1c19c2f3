#include "startup/saves/plausibility.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "tables/counts.h"
#include "tables/dns.h"
#include "tables/keys.h"
#include "tables/texts.h"
#include "world/creation_choices.h"
#include "world/offices.h"

namespace annals::plausible {
namespace {

/// Two of these can be multiplied within a float.
constexpr float most_measured = 1e18f;
/// The daily gain is the talent times less than this, whatever the root, traits and realm.
constexpr float most_learning = 64;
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
  if (p.id == p.par || p.id == p.fa || p.id == p.mo || p.id == p.ma) {
    throw std::out_of_range(platform::cat("person ", p.id, " is his own spouse, parent or master"));
  }
}

/// Nobody is among his own forebears. The links must already be known to lead to persons.
void check_descent(const population& everyone) {
  enum class seen : std::uint8_t { not_yet, among_forebears, done };
  std::vector<seen> state(everyone.size(), seen::not_yet);
  // Whose forebears are being walked, and how many of his parents have been.
  std::vector<std::pair<int, int>> line;
  for (int first = 0; first < everyone.size(); ++first) {
    if (state[first] != seen::not_yet) continue;
    state[first] = seen::among_forebears;
    line.emplace_back(first, 0);
    while (!line.empty()) {
      const auto [id, parents_walked] = line.back();
      if (parents_walked == 2) {
        state[id] = seen::done;
        line.pop_back();
        continue;
      }
      ++line.back().second;
      const person& p = everyone[id];
      const int parent = parents_walked == 0 ? p.fa : p.mo;
      if (parent < 0 || state[parent] == seen::done) continue;
      if (state[parent] == seen::among_forebears) {
        throw std::out_of_range(platform::cat("person ", parent, " is his own forebear"));
      }
      state[parent] = seen::among_forebears;
      line.emplace_back(parent, 0);
    }
  }
}

void check_values(const person& p) {
  for (const int name : {p.namel, p.namef}) check("a name", name, 0, most_counted);
  check("a kind or house", p.type, 0, kinds_in(p.fami()) - 1);
  check_rank(p);
  check("a month of birth", p.birthm, 1, months_in_a_year);
  check("a day of birth", p.birthd, 1, dns::mday[p.birthm]);
  // Play stops the counts that it keeps adding to at their bounds. The age is one of them, since a
  // rare drug brings the dead back, who then age again.
  check("an age", p.age, 0, most_counted);
  for (const int pills : {p.agedrug, p.dan()}) check("a dose", pills, -most_pills, most_pills);
  // A nemesis may be struck below none, and is then slain: only the dead have so little power.
  // The full power bounds the power from above, and play makes it no less than none.
  check("a power", p.atk(), p.live() ? 0 : -most_counted, most_counted);
  check("a full power", p.atkmax, 0, most_counted);
  for (const int count :
       {p.fu(), p.lvuptime, p.sday, p.bday, p.bdayl, p.act1, p.act1day, p.evtime}) {
    check_count("a count", count);
  }
  check("a count of introductions", p.cc, 0, most_counted);  // One more divides a chance.
  // Plunder and gifts stop each stock at the bound, so that none can overflow.
  for (const int count : p.dans) check("a stock", count, 0, most_counted);
  for (const auto* stocks : {&p.rs, &p.gs}) {
    for (const int count : *stocks) check("a stock", count, 0, most_counted);
  }
  for (const float value : {p.exp(), p.exp1()}) check_whole("an experience", value);
  check_whole("a feeling", p.lust());
  // Reading the love of one who hates her would mend it, and so change what was loaded.
  if (!p.hates_player()) check_whole("a feeling", p.love());
  check_measure("a talent", p.expsx(), 0, most_measured / most_learning);
  check_measure("a daily gain", p.exps, 0);
  for (const float value :
       {p.atkbuff(), p.feel(), p.lvups, p.lvupd, p.slove, p.slust, p.dlove, p.dlust, p.desire}) {
    check_measure("a rate", value);
  }
}

}  // namespace

void check_ints(const mydicint& ints) {
  const int last_name = dns::soulname.size() - 1;
  // The map stores nothing beyond these, so what play moves stops at them. So does her power, which
  // a guardian may raise by a tenth of his own, beyond the largest count.
  for (const int_key each : ints.keys()) {
    check(key_name(each.slot), ints[each], smallest_stored_int, largest_stored_int);
  }
  check_keys(ints, {{key::month, 1, months_in_a_year},
                    {key::birm, 1, months_in_a_year},
                    {key::level_l, 0, ascended_realm},
                    {key::level_s, 0, dns::failed_peak_stage(ints[key::level_l])},
                    {key::agedrug, 0, most_pills},
                    {key::skill[skill::drawing], 0, most_skill},
                    {key::skill[skill::power], 0, most_skill},
                    {key::skill[skill::travel], 0, largest_stored_int},
                    {key::pet_type, 0, dns::pet_ear.size() - 1},
                    {key::petnamel, 0, last_name},
                    {key::petnamef, 0, last_name},
                    {key::swordnamel, 0, last_name},
                    {key::swordnamef, 0, last_name}});
  check_keys(ints, {{key::bird, 1, dns::mday[ints[key::birm]]}});
  // Most of her looks number sprites, and may lie beyond what the creation screen offers: the
  // portrait draws a part that the atlas lacks without it, and the arrows step any number. Her
  // colours pick rows of tables, and so does the colour of her hair until its tint is kept.
  for (const creation::look* colour : creation::colors) {
    check_keys(ints, {{colour->key, 0, colour->last}});
  }
  if (!ints.contains(key::hhue)) check_keys(ints, {{key::hair_color, 0, dns::eyecolor.size() - 1}});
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
  for (const person& p : everyone) {
    check_links(p, everyone.size() - 1);
    check_values(p);
  }
  check_descent(everyone);
}

void check_face(const facerecord& face) {
  // The sex chooses the column of every table of parts, and the atlas. A part that the atlas lacks
  // is drawn without its sprite, or with the first for the hair of adults.
  check("a sex", face.sex, static_cast<int>(sex_code::male), static_cast<int>(sex_code::female));
  for (const int number : face.to_numbers()) check_count("a feature", number);
}

}  // namespace annals::plausible
