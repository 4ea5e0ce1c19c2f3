/*
 * Turns a person into JSON text and back. One table, save_form::fields, pairs each saved name with
 * a pointer to its member, and save and both loads walk it, letting std::visit pick the write,
 * read or scan overload that fits the member's type. The load from a parsed value accepts members
 * in any order and tolerates gaps; the load from a scanner demands exactly the text that save
 * makes. Both end in settle_loaded, which rejects values out of range and marks the person as
 * unchanged.
 */
#include <algorithm>
#include <array>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "person/person.h"
#include "tables/dns.h"

namespace annals {
namespace {

namespace json = platform::json;

template <class T>
void write(std::string& out, T value) requires std::is_scalar_v<T> {
  if constexpr (std::is_enum_v<T>) {
    // Codes are saved as plain numbers, so renumbering an enumeration changes the meaning of
    // existing saves.
    json::write(out, static_cast<int>(value));
  } else {
    json::write(out, value);
  }
}

template <class T, int N>
void write(std::string& out, const table<T, N>& values) {
  json::write_array(out, values);
}

void write(std::string& out, const id_set& ids) { json::write_array(out, ids); }

template <class Code>
void write(std::string& out, const code_set<Code>& codes) {
  write(out, codes.numbers());
}

template <class T>
void read(json::value saved, T& value) requires std::is_scalar_v<T> {
  if constexpr (std::is_enum_v<T>) {
    // The number is taken as it comes. For the disposition, settle_loaded checks the range
    // afterwards.
    value = T{saved.as<int>()};
  } else {
    value = saved.as<T>();
  }
}

template <class T, int N>
void read(json::value saved, table<T, N>& values) {
  const std::vector<T> list = saved.as_list<T>();
  // Nothing is padded or cut: a save made with another number of pills or grades is refused here.
  if (list.size() != N) throw json::error("a list of a person has the wrong length");
  std::copy(list.begin(), list.end(), values.begin());
}

void read(json::value saved, id_set& ids) {
  // Emptied first, so that the saved list replaces what was there and is not added to it.
  ids.clear();
  for (const int id : saved.as_list<int>()) ids.insert(id);
}

template <class Code>
void read(json::value saved, code_set<Code>& codes) {
  codes = {};
  for (const int code : saved.as_list<int>()) codes.insert(Code{code});
}

template <class T>
void scan(json::scanner& in, T& value) requires std::is_scalar_v<T> {
  if constexpr (std::is_enum_v<T>) {
    value = T{in.integer()};
  } else if constexpr (std::is_same_v<T, bool>) {
    value = in.boolean();
  } else if constexpr (std::is_same_v<T, int>) {
    value = in.integer();
  } else {
    value = in.number();
  }
}

template <class T, int N>
void scan(json::scanner& in, table<T, N>& values) {
  in.symbol('[');
  for (int i = 0; i < N; ++i) {
    if (i > 0) in.symbol(',');
    // For an element type such as int, only overloads declared above this template are found, so
    // the scalar one has to stand before it.
    scan(in, values[i]);
  }
  in.symbol(']');
}

void scan(json::scanner& in, id_set& ids) {
  ids.clear();
  in.each_element([&] { ids.insert(in.integer()); });
}

template <class Code>
void scan(json::scanner& in, code_set<Code>& codes) {
  codes = {};
  in.each_element([&] { codes.insert(Code{in.integer()}); });
}

// A pointer to a member of person, of one of the listed types.
template <class... Types>
using member_of_person = std::variant<Types person::*...>;

struct field {
  std::string_view name;
  // The alternatives must stay distinct types. If pill::count and grade_count were ever equal, the
  // two int tables would be one type and the rows below would no longer compile. A field of a new
  // type needs an alternative here as well as its own write, read and scan.
  member_of_person<bool, int, float, rank, sect, disposition, event, table<bool, roots::kinds>,
                   table<int, pill::count>, table<int, grade_count>, id_set, code_set<trait>,
                   code_set<flag>>
      member;
};

}  // namespace

/// The saved fields that follow "oc", under their saved names and in their saved order.
struct person::save_form {
  // The order is part of the format. After a row is added, moved or renamed, the scanner load
  // returns false for older texts, while the other load still finds the members by name. As a
  // nested type, save_form may name the private members.
  static constexpr field fields[] = {
      {"namel", &person::namel},
      {"namef", &person::namef},
      {"id", &person::id},
      {"_d", &person::d_},
      {"_li", &person::live_},
      {"_le", &person::leave_},
      {"cc", &person::cc},
      {"_fly", &person::fly},
      {"_onstar", &person::onstar_},
      {"act1day", &person::act1day},
      {"sday", &person::sday},
      {"slove", &person::slove},
      {"slust", &person::slust},
      {"bday", &person::bday},
      {"bdayl", &person::bdayl},
      {"dlove", &person::dlove},
      {"dlust", &person::dlust},
      {"_age", &person::age},
      {"_agedrug", &person::agedrug},
      {"birthm", &person::birthm},
      {"birthd", &person::birthd},
      {"_fu", &person::fu_},
      {"_lg", &person::lg_},
      {"lgs", &person::lgs},
      {"_job", &person::job},
      {"_fami", &person::fami_},
      {"_exp", &person::exp_},
      {"type", &person::type},
      {"_exp1", &person::exp1_},
      {"_ftype", &person::ftype_},
      {"_level_l", &person::level_l_},
      {"_level_s", &person::level_s_},
      {"dans", &person::dans},
      {"rs", &person::rs},
      {"gs", &person::gs},
      {"_ab", &person::ab_},
      {"_atk", &person::atk_},
      {"lvups", &person::lvups},
      {"lvupd", &person::lvupd},
      {"exps", &person::exps},
      {"desire", &person::desire},
      {"atkmax", &person::atkmax},
      {"_dan", &person::dan_},
      {"_yang", &person::yang},
      {"act1", &person::act1},
      {"_feel", &person::feel_},
      {"_love", &person::love_},
      {"_lust", &person::lust_},
      {"ma", &person::ma},
      {"fa", &person::fa},
      {"mo", &person::mo},
      {"par", &person::par},
      {"par0", &person::par0},
      {"en0", &person::en0},
      {"_cds", &person::cds},
      {"_apps", &person::apps},
      {"_frs", &person::frs},
      {"_frs1", &person::frs1},
      {"_refrs", &person::refrs},
      {"_ens", &person::ens},
      {"_flags", &person::flags},
      {"_tags", &person::tags},
      {"_evtime", &person::evtime},
      {"evnum", &person::evnum},
      {"_expsx", &person::expsx_},
      {"lvuptime", &person::lvuptime},
  };
};

std::string person::save() const {
  std::string out = R"({"oc":false)";
  for (const field& saved : save_form::fields) {
    // The name goes out as it is, without escaping, so it must hold no quote or backslash. The
    // comma can always lead, because "oc" stands before the first field.
    out.append(",\"").append(saved.name).append("\":");
    // Writes the stored members and not the getters, so love_ is saved even where love() would
    // answer 0.
    std::visit([&](auto member) { write(out, this->*member); }, saved.member);
  }
  return out += '}';
}

void person::load(json::value saved) {
  // The game writes each member once: one that stood twice would be read twice, and a second id
  // would put him in another's place. One that is missing keeps the default that he was made with,
  // which the checks of the load then look at. The last place stands for "oc", which is not read.
  constexpr std::size_t written = std::size(save_form::fields);
  std::array<bool, written + 1> found{};
  saved.each_member([&](std::string_view name, json::value value) {
    const field* known = std::ranges::find(save_form::fields, name, &field::name);
    // Names that are not known are passed over, even if they stand twice.
    if (known == std::end(save_form::fields) && name != "oc") return;
    // The distance from the start of the table is the place: 0 for "namel", 1 for "namef". For
    // "oc" the search ends at the end of the table, which gives the extra place.
    if (std::exchange(found[known - std::begin(save_form::fields)], true)) {
      throw json::error(platform::cat("a person has the member \"", name, "\" twice"));
    }
    if (known == std::end(save_form::fields)) return;
    std::visit([&](auto member) { read(value, this->*member); }, known->member);
  });
  settle_loaded();
}

bool person::load(json::scanner& saved) {
  // What stands before each value, spelled out once, as it stands in a file and within a string.
  using spellings = std::array<std::string, std::size(save_form::fields)>;
  // Built on the first call and kept. The second set has a backslash before each quote, as JSON
  // text looks when it is itself the content of a string.
  static const table<spellings, 2> before_value = [] {
    table<spellings, 2> before;
    for (std::size_t i = 0; i < std::size(save_form::fields); ++i) {
      const std::string_view name = save_form::fields[i].name;
      before[0][i] = platform::cat(",\"", name, "\":");
      before[1][i] = platform::cat(",\\\"", name, "\\\":");
    }
    return before;
  }();

  saved.symbol('{');
  saved.name("oc");
  // save writes no other value here, so a text with true is left to the other load.
  saved.literal("false");
  const spellings& spelled = before_value[saved.in_string() ? 1 : 0];
  for (std::size_t i = 0; i < spelled.size(); ++i) {
    saved.literal(spelled[i]);
    std::visit([&](auto member) { scan(saved, this->*member); }, save_form::fields[i].member);
  }
  saved.symbol('}');
  // Asked once, after the last symbol. By then members may have been overwritten, so after false
  // the person must be loaded again or dropped.
  if (!saved.ok()) return false;
  settle_loaded();
  return true;
}

void person::settle_loaded() {
  // An unknown sect, and any rank within it, is let through: the world mends those.
  if (id < 0 || !dns::is_level(standing()) || lg_ < 0 || lg_ > roots::worst_grade ||
      ftype_ < disposition::plain || ftype_ > disposition::devoted) {
    // Realm and grade serve as indices elsewhere, as in dns::exp, so a wrong one must not get past
    // this point. A grade of 7 passes, 8 does not.
    throw json::error(platform::cat("person ", id, " has a value out of range"));
  }
  // A new person starts out as changed; one just read matches the save and need not be written
  // again.
  oc = false;
}

}  // namespace annals
