/*
 * Loads the texts of one language and builds display names from codes and stored indices. init
 * fills the dictionaries and then the name lists, and the naming functions read these shared
 * globals, so it has to run before them. A lookup by operator[] throws on a missing key, while
 * find lets a caller carry on without the text.
 */
#include "tables/texts.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/core/json.h"
#include "platform/core/resources.h"
#include "tables/dns.h"
#include "tables/keys.h"

namespace annals {

using platform::cat;

dictionary dictionary::from_resource(std::string_view path) {
  dictionary loaded;
  try {
    platform::json::reader reader;
    reader.parse(platform::resource(path))
        .each_member([&](std::string_view key, platform::json::value text) {
          // emplace leaves an existing key alone, so of two members with the same key the first
          // one stays.
          loaded.texts_.emplace(key, text.as<std::string>());
        });
  } catch (const platform::json::error& error) {
    throw std::runtime_error(cat("the resource ", path, " is malformed: ", error.what()));
  }
  return loaded;
}

const std::string* dictionary::find(std::string_view key) const {
  const auto found = texts_.find(key);
  return found == texts_.end() ? nullptr : &found->second;
}

const std::string& dictionary::operator[](std::string_view key) const {
  if (const std::string* text = find(key)) return *text;
  throw std::out_of_range(cat("there is no text for the key \"", key, "\""));
}

namespace dns {

dictionary af, lf;
name_list namel, namef3, namef4, soulname;

void init(int language) {
  lf = dictionary::from_resource("lan.json");
  af = dictionary::from_resource(language == chinese ? "chstext/af.json" : "chztext/af.json");
  // The lists are cut out of af, so it must be loaded by now. A missing list key throws here,
  // after both dictionaries have already been replaced.
  namel = {platform::split(af["allnamel"], ',')};
  namef3 = {platform::split(af["allnamef"], ',')};
  namef4 = {platform::split(af["allnamef1"], ',')};
  soulname = {platform::split(af["soulname"], ',')};
}

std::string rejob(sect fami, rank job) {
  // find is used because a sect or rank without a text is no error here: the title is then empty,
  // never half of one.
  const std::string* sect_name = af.find(cat("fami", fami));
  const std::string* rank_name = af.find(cat("job", fami, "_", job));
  return sect_name && rank_name ? *sect_name + *rank_name : "";
}

std::string releader(sect fami) {
  return rejob(fami, fami == sect::houses ? rank::elder : rank::leader);
}

std::string relevel(level at) {
  if (at.realm < 0 || at.realm > ascended_realm) return "";
  const std::string& realm = af("level_l", at.realm);
  if (at.realm == ascended_realm) return realm;
  // A stage above the failed peak is shown as the failed peak, so no key is asked for beyond it.
  const int stage = std::min(at.stage, failed_peak_stage(at.realm));
  return realm + af(at.realm < 2 ? "level_s0" : "level_s1", stage);
}

std::string rereward(gift item) {
  const auto graded = [&](const char* stem) {
    // Only the upper end is clamped: an index past the last grade takes the colour and the name of
    // the last grade.
    const int grade = std::min(item.index, grade_count - 1);
    return relvcolors(grade) + af(stem, grade) + af["color"];
  };
  switch (item.kind) {
    case gift_kind::gem: return graded("g");
    case gift_kind::material: return graded("r");
    case gift_kind::pill: return af("dan", item.index);
  }
  return "";
}

std::string relvcolors(int grade) {
  const platform::color shade = lvcolors[grade];
  char tag[sizeof "<color=#RRGGBBAA>"];
  std::snprintf(tag, sizeof tag, "<color=#%X%X%X%X>", shade.red, shade.green, shade.blue,
                shade.alpha);
  return tag;
}

std::string sexs(sex_code sex) { return af("stype", sex); }

std::string opening(std::string_view text) {
  if (!text.starts_with(' ')) return std::string(text);
  std::string begun(text.substr(1));
  // " he waits" becomes "He waits". Only a to z are raised, so any other first byte, as in Chinese
  // text, stays as it is.
  if (!begun.empty() && begun[0] >= 'a' && begun[0] <= 'z') begun[0] += 'A' - 'a';
  return begun;
}

std::string rename(const mydicstring& helps) {
  return "<color=#FFD1D1>" + helps[key::name] + "</color>";
}

std::string reswordname(const mydicint& ints) { return af["swordsoul"] + reswordname1(ints); }

std::string reswordname1(const mydicint& ints) {
  return soulname[ints[key::swordnamel]] + soulname[ints[key::swordnamef]];
}

std::string repetname(const mydicint& ints) {
  return af("pet", ints[key::pet_type], "3") + soulname[ints[key::petnamel]] +
         soulname[ints[key::petnamef]];
}

}  // namespace dns
}  // namespace annals
