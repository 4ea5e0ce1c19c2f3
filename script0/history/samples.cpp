#include "history/samples.h"

#include <algorithm>
#include <map>

#include "history/templates.h"
#include "platform/core/markup.h"
#include "tables/dns.h"
#include "tables/texts.h"
#include "world/names.h"
#include "world/offices.h"
#include "world/simulation.h"

namespace annals::history {
namespace {

constexpr int longest_record = 12;
constexpr int sample_year = 108;

/// Values for the elements that one part reads.
struct choice {
  int first;
  std::optional<int> second;
};
using choices = std::vector<choice>;

choices from_to(platform::code auto low, platform::code auto high) {
  choices all;
  for (int code = static_cast<int>(low); code <= static_cast<int>(high); ++code) {
    all.push_back({code});
  }
  return all;
}

template <class Code, std::size_t N>
choices each_of(const Code (&codes)[N]) {
  choices all;
  for (const Code code : codes) all.push_back({static_cast<int>(code)});
  return all;
}

/// Each of `firsts` with every second number from 0 to `most` that `exists` accepts.
choices pairs(const choices& firsts, int most, auto exists) {
  choices all;
  for (const choice& one : firsts) {
    for (int second = 0; second <= most; ++second) {
      if (exists(one.first, second)) all.push_back({one.first, second});
    }
  }
  return all;
}

/// The codes that the rules write for each family of keys.
const choices& codes_of(const std::string& stem) {
  static const std::map<std::string, choices> codes = {
      {"fami", each_of(all_sects)},
      {"job", each_of(all_sects)},
      {"type7", from_to(0, beast_count - 1)},
      {"stype7", from_to(0, beast_count - 1)},
      {"relation", from_to(kincode::sweetheart, kincode::child)},
      {"srela", from_to(tie::sworn_friend, tie::spouse)},
      {"linggen", from_to(roots::single_element_grade, roots::worst_grade - 1)},
      {"tag", from_to(trait::wife_slayer, trait::husband_slayer)},
      {"eventt53", from_to(1, 4)},   // Where a journey led.
      {"eventt102", from_to(2, 5)},  // How a lesson went.
      {"eventt10", from_to(4, 4)},   // What was tested,
      {"eventt111", from_to(1, 2)},  // how the test went,
      {"eventt133", from_to(1, 2)},  // and how the apprentice tells it.
      {"eventt221", from_to(3, 5)},  // What a visitor made of what he saw.
      {"eventt525", from_to(1, 3)},  // How far behind an ascension leaves a friend.
  };
  return codes.at(stem);
}

/// Of all the words for relatives, a courtship only ever uses those for fellow apprentices.
const choices& codes_of(const std::string& stem, event type) {
  static const choices seniors = each_of({tie::senior_sect_brother, tie::senior_sect_sister});
  static const choices juniors = each_of({tie::junior_sect_brother, tie::junior_sect_sister});
  if (type == event::fell_for_senior) return seniors;
  return type == event::fell_for_junior ? juniors : codes_of(stem);
}

choices choices_for(const part& what, event type, const simulation& w) {
  const auto any = [](int, int) { return true; };
  const auto is_title = [](int fami, int job) { return has_rank(sect{fami}, rank{job}); };
  const auto is_level = [](int realm, int stage) { return dns::is_level({realm, stage}); };
  switch (what.shows) {
    case slot::coded_text: return codes_of(what.key, type);
    case slot::name: return {{what.first % std::max(w.persons.size(), 1)}};
    case slot::title: return pairs(each_of(all_sects), static_cast<int>(rank::paragon), is_title);
    case slot::family: return from_to(0, dns::namel.size() - 1);
    case slot::gift: return pairs(from_to(gift_kind::gem, gift_kind::pill), pill::count - 1, any);
    case slot::gem:
    case slot::material: return from_to(0, grade_count - 1);
    case slot::pill: return from_to(0, pill::count - 1);
    case slot::level: return pairs(from_to(0, ascended_realm), dns::failed_peak_stage(0), is_level);
    case slot::number: return {{8}};
    default: return {};  // It reads nothing, or what another part has chosen.
  }
}

bool has_title_at(const pattern& parts, int element) {
  return std::ranges::any_of(
      parts, [=](const part& what) { return what.shows == slot::title && what.first == element; });
}

void write(std::vector<int>& record, const part& what, const choice& values) {
  record.at(what.first) = values.first;
  if (values.second) record.at(what.second) = *values.second;
}

}  // namespace

void cast_sample_world(simulation& w) {
  w.helps.set(key::name, dns::af["fname"]);
  w.ints.set(key::swordnamef, 1);
  w.ints.set(key::petnamel, 4);
  w.ints.set(key::petnamef, 5);
  while (w.persons.size() < longest_record) {
    person& p = w.persons.add(w);
    p.namel = p.id * 7;
    p.namef = p.id * 13;
    w.personsface.store({.id = p.id, .sex = p.id % 3 == 0 ? sex_code::female : sex_code::male});
  }
}

std::vector<std::vector<int>> sample_records(event type, const simulation& w) {
  const pattern& parts = templates().at(type).usual;
  std::vector<int> typical{0, sample_year, static_cast<int>(type)};
  typical.resize(longest_record);
  for (const part& what : parts) {
    // A sect that the line names twice keeps to the choice that came with a rank.
    if (what.shows == slot::coded_text && has_title_at(parts, what.first)) continue;
    const choices all = choices_for(what, type, w);
    if (all.empty()) continue;
    write(typical, what, all[(static_cast<int>(type) + what.first) % all.size()]);
  }

  std::vector<std::vector<int>> records{typical};
  for (const part& what : parts) {
    for (const choice& values : choices_for(what, type, w)) {
      write(records.emplace_back(typical), what, values);
    }
  }
  return records;
}

std::string plain_text(const historypieces& pieces, simulation& w) {
  std::string line;
  for (const std::string& piece : pieces) {
    const std::optional<int> id = linked_person(piece);
    line += id ? rename(w, *id) : platform::plain_text(platform::to_glyphs(piece));
  }
  return line;
}

}  // namespace annals::history
