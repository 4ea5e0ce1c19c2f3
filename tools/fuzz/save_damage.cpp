/*
 * Breaks one chosen rule in the text of a save at a random place, and returns the text unchanged
 * where it finds no such place. Persons, records and faces are JSON inside the strings of an outer
 * JSON, so they are searched for escaped quotes and edited by position, without being parsed.
 * Names and looks come as two lists that run side by side, keys and values; those are parsed, one
 * value is replaced, and the values are written out again.
 */
#include "save_damage.h"

#include <algorithm>
#include <span>
#include <vector>

#include "platform/core/text.h"
#include "tables/counts.h"
#include "tables/lists.h"
#include "world/creation_choices.h"

namespace annals::fuzz::damage {
namespace {

using platform::cat;
constexpr std::size_t none = std::string::npos;

/// Where a person's record stands in "persons_value", within its JSON string: from the opening
/// brace to the closing one. Empty when there is nobody.
struct record {
  std::size_t first = none, last = none;
};

record some_person(mutator& chance, const std::string& persons) {
  std::vector<std::size_t> starts;
  // A bare quote right before a brace opens a person, since the quotes within his record are
  // escaped. In ["{\"id\":1}"] the record begins at position 2, on the brace.
  for (std::size_t at = persons.find(R"("{)"); at != none; at = persons.find(R"("{)", at + 1)) {
    starts.push_back(at + 1);
  }
  if (starts.empty()) return {};
  const std::size_t first = chance.one_of(starts);
  const std::size_t end = persons.find(R"(}")", first);
  return end == none ? record{} : record{first, end};
}

/// Where the value of `member` begins in the record, and where it ends.
std::pair<std::size_t, std::size_t> value_of(const std::string& persons, record at,
                                             std::string_view member) {
  // The escaped quote in front keeps "id" from matching a longer name that ends in it.
  const std::string name = cat(R"(\")", member, R"(\":)");
  const std::size_t found = persons.find(name, at.first);
  // The search may run on into the next person, and a find there does not count.
  if (found == none || found > at.last) return {none, none};
  const std::size_t first = found + name.size();
  // The end is one past the value. A list is taken whole, brackets included; anything else stops
  // at the comma or brace that follows it.
  const std::size_t end =
      persons[first] == '[' ? persons.find(']', first) + 1 : persons.find_first_of(",}", first);
  return {first, end};
}

int id_of(const std::string& persons, record at) {
  const auto [first, end] = value_of(persons, at, "id");
  return first == none ? 0 : platform::parse_int(persons.substr(first, end - first)).value_or(0);
}

/// Where the numbers of each record of a file of records begin.
std::vector<std::size_t> records_in(const std::string& records) {
  constexpr std::string_view opening = R"("{\"re\":[)";
  std::vector<std::size_t> starts;
  for (std::size_t at = records.find(opening); at != none; at = records.find(opening, at + 1)) {
    starts.push_back(at + opening.size());
  }
  return starts;
}

/// The text of "helps_value" with her name replaced by one of `choices`.
std::string with_name(mutator& chance, const std::string& keys, const std::string& values,
                      std::span<const std::string> choices) {
  const std::vector<std::string> names = mylist<std::string>::from_json(keys).re;
  std::vector<std::string> texts = mylist<std::string>::from_json(values).re;
  const auto found = std::ranges::find(names, "name");
  // There may be more values than keys but not fewer, or the position of the key could lie past
  // the end of the values.
  if (found == names.end() || texts.size() < names.size()) return values;
  texts[found - names.begin()] = chance.one_of(choices);
  return list_to_json(texts);
}

}  // namespace

std::string member_twice(mutator& chance, std::string persons) {
  const record at = some_person(chance, persons);
  if (at.first == none) return persons;
  std::vector<std::size_t> members;
  // Members are found by the comma before them, so the first one of the record is never chosen. A
  // search without a find gives the largest position there is, which ends the loop as well.
  for (std::size_t found = persons.find(R"(,\")", at.first); found < at.last;
       found = persons.find(R"(,\")", found + 1)) {
    members.push_back(found);
  }
  if (members.empty()) return persons;
  const std::size_t first = chance.one_of(members);
  const std::size_t end = std::min(persons.find(R"(,\")", first + 1), at.last);
  std::string member = persons.substr(first, end - first);
  if (chance.one_in(2)) member = chance.with_one_at_an_edge(member);
  // The copy brings its own leading comma, so the JSON stays well formed when it goes in before
  // the closing brace: {\"id\":1,\"fa\":2} may become {\"id\":1,\"fa\":2,\"fa\":2}.
  return persons.insert(at.last, member);
}

std::string count_at_its_bound(mutator& chance, std::string persons) {
  struct bounded {
    std::string_view member;
    int bound;
  };
  constexpr bounded counts[] = {
      {"_age", most_counted},     {"bday", most_counted},    {"sday", most_counted},
      {"lvuptime", most_counted}, {"_fu", most_counted},     {"cc", most_counted},
      {"act1", most_counted},     {"act1day", most_counted}, {"bdayl", most_counted},
      {"_evtime", most_counted},  {"_atk", most_counted},    {"atkmax", most_counted},
      {"dans", most_counted},     {"rs", most_counted},      {"gs", most_counted},
      {"_agedrug", most_pills},   {"_dan", most_pills}};
  const record at = some_person(chance, persons);
  if (at.first == none) return persons;
  const bounded& count = chance.one_of(counts);
  auto [first, end] = value_of(persons, at, count.member);
  if (first == none) return persons;
  if (persons[first] == '[') {
    // One of the stocks.
    std::vector<std::size_t> numbers{first + 1};
    // A number starts after the opening bracket or after a comma. In an empty list the one start
    // is the closing bracket, and the new number is put in before it.
    for (std::size_t comma = persons.find(',', first); comma < end;
         comma = persons.find(',', comma + 1)) {
      numbers.push_back(comma + 1);
    }
    first = chance.one_of(numbers);
    end = persons.find_first_of(",]", first);
  }
  // One below the bound, the bound, or one above: for 100 that is 99 to 101, or -101 to -99 one
  // time in four.
  const int value = (chance.one_in(4) ? -1 : 1) * count.bound + chance.below(3) - 1;
  return persons.replace(first, end - first, cat(value));
}

std::string pointing_at_himself(mutator& chance, std::string persons) {
  constexpr std::string_view links[] = {"ma", "fa", "mo", "par", "par0", "en0"};
  constexpr std::string_view sets[] = {"_cds", "_apps", "_frs", "_frs1", "_refrs", "_ens"};
  const record at = some_person(chance, persons);
  if (at.first == none) return persons;
  const int id = id_of(persons, at);
  // Decided once, because the member and the form of its new value have to agree: for the id 5 a
  // set becomes [5] and a link becomes 5.
  const bool in_a_set = chance.one_in(2);
  const auto [first, end] =
      value_of(persons, at, in_a_set ? chance.one_of(sets) : chance.one_of(links));
  if (first == none) return persons;
  return persons.replace(first, end - first, in_a_set ? cat("[", id, "]") : cat(id));
}

std::string member_missing(mutator& chance, std::string persons) {
  // Without his id a person has no place, and for that alone the load turns him away.
  constexpr std::string_view id = R"(,\"id\":)";
  record at = some_person(chance, persons);
  if (at.first == none) return persons;
  // One member is dropped, or two to five one time in four, as long as there are any left.
  for (int dropped = chance.one_in(4) ? 2 + chance.below(4) : 1; dropped > 0; --dropped) {
    std::vector<std::size_t> members;
    for (std::size_t found = persons.find(R"(,\")", at.first); found < at.last;
         found = persons.find(R"(,\")", found + 1)) {
      if (persons.compare(found, id.size(), id) != 0) members.push_back(found);
    }
    if (members.empty()) break;
    const std::size_t first = chance.one_of(members);
    const std::size_t end = std::min(persons.find(R"(,\")", first + 1), at.last);
    persons.erase(first, end - first);
    // The closing brace has moved back by as much as was erased. With the old end the next round
    // could take members from the person after him.
    at.last -= end - first;
  }
  return persons;
}

std::string record_cut_short(mutator& chance, std::string records, std::size_t kept) {
  const std::vector<std::size_t> starts = records_in(records);
  if (starts.empty()) return records;
  const std::size_t first = chance.one_of(starts);
  const std::size_t end = records.find(R"(]}")", first);
  if (end == none) return records;
  // Each place is listed by how many numbers a cut there leaves: none at the start, one at the
  // first comma, two at the second. For 1,2,3 with one to be kept, the cut falls on either comma
  // and leaves 1 or 1,2, never the whole record.
  std::vector<std::size_t> cuts{first};
  for (std::size_t comma = records.find(',', first); comma < end;
       comma = records.find(',', comma + 1)) {
    cuts.push_back(comma);
  }
  if (cuts.size() <= kept) return records;
  const std::size_t cut = cuts[kept + chance.below(static_cast<int>(cuts.size() - kept))];
  return records.erase(cut, end - cut);
}

std::string part_beyond_its_atlas(mutator& chance, std::string faces) {
  const std::vector<std::size_t> starts = records_in(faces);
  if (starts.empty()) return faces;
  // Past the id and the sex come the parts, from the body to the robe.
  std::size_t first = chance.one_of(starts);
  // Passes two to nine commas, which leads to one of the third to the tenth numbers.
  for (int passed = 2 + chance.below(8); passed > 0; --passed) {
    first = faces.find(',', first);
    if (first == none) return faces;
    ++first;
  }
  constexpr int beyond[] = {-2, 25, 40, 1000, most_counted};
  return faces.replace(first, faces.find_first_of(",]", first) - first, cat(chance.one_of(beyond)));
}

std::string pasted_name(mutator& chance, const std::string& keys, const std::string& values) {
  // Four units of what was pasted, with the end of its line or a tab.
  const std::string choices[] = {"Mei\n", "Li\tn", "Wen\r", "苏晚\n", "\r\n", "慕容\r\n", "𠮷\n"};
  return with_name(chance, keys, values, choices);
}

std::string name(mutator& chance, const std::string& keys, const std::string& values) {
  // The name with a zero byte is given its length, as it would otherwise end at that byte. The
  // character 𠮷 takes two units in UTF-16, so two of them take four.
  const std::string choices[] = {"",
                                 "Lianh",
                                 "Li\nan",
                                 std::string("Li\0n", 4),
                                 "\tLi",
                                 "Li\u2028",
                                 "<color=#FF0000>Li</color>",
                                 std::string(100000, 'a'),
                                 "慕容晚照雪",
                                 "𠮷𠮷",
                                 "    ",
                                 "Wen"};
  return with_name(chance, keys, values, choices);
}

std::string look_past_the_screen(mutator& chance, const std::string& keys,
                                 const std::string& values) {
  const std::vector<std::string> names = mylist<std::string>::from_json(keys).re;
  std::vector<int> numbers = mylist<int>::from_json(values).re;
  std::vector<const creation::look*> sprites;
  // The colors are left out of the choice. They are told apart by address, not by content.
  for (const creation::look* look : creation::looks) {
    if (std::ranges::count(creation::colors, look) == 0) sprites.push_back(look);
  }
  const creation::look& look = *chance.one_of(sprites);
  const auto found = std::ranges::find(names, key_name(look.key.slot));
  if (found == names.end() || numbers.size() < names.size()) return values;
  // Goes 1 to 40 past either end: where the last is 9, the number becomes 10 to 49, or -1 to -40.
  const int beyond = 1 + chance.below(40);
  numbers[found - names.begin()] = chance.one_in(2) ? look.last + beyond : -beyond;
  return list_to_json(numbers);
}

}  // namespace annals::fuzz::damage
