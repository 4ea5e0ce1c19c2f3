#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tables/codes.h"
#include "tables/keymap.h"
#include "tables/table.h"

namespace annals {

/// Display texts by key. A missing key throws.
class dictionary {
 public:
  /// Reads a resource that holds one JSON object of texts.
  static dictionary from_resource(std::string_view path);

  const std::string& operator[](std::string_view key) const;
  /// The text of a key that is put together: af("job", fami, "_", job).
  const std::string& operator()(const auto&... parts) const {
    return (*this)[platform::cat(parts...)];
  }
  /// The text, or null when the key is missing.
  const std::string* find(std::string_view key) const;

  auto begin() const { return texts_.begin(); }
  auto end() const { return texts_.end(); }

 private:
  struct hash : std::hash<std::string_view> {
    using is_transparent = void;
  };

  std::unordered_map<std::string, std::string, hash, std::equal_to<>> texts_;
};

/// The parts that names are made of. A name is stored as indices, so it follows the language.
struct name_list {
  std::vector<std::string> parts;

  const std::string& operator[](int index) const {
    return parts[checked_index(index, parts.size())];
  }
  int size() const { return static_cast<int>(parts.size()); }
};

/// The texts of the language in force, and the functions that turn codes into them.
namespace dns {

inline constexpr int chinese = 0, english = 1;

extern dictionary af;             ///< Every text of the game.
extern dictionary lf;             ///< The names of the languages.
extern name_list namel;           ///< Family names.
extern name_list namef3, namef4;  ///< Given names of men and of women.
extern name_list soulname;        ///< For the sword soul and the pet.

/// Loads all of the above for a language. Throws when a resource is missing or malformed.
void init(int language);

inline const name_list& given_names(sex_code sex) {
  return sex == sex_code::male ? namef3 : namef4;
}

/// Sect and rank as one title; the empty text when either has no name.
std::string rejob(sect fami, rank job);
/// The title of whoever heads the sect.
std::string releader(sect fami);
std::string relevel(level at);
/// The name of an item; gems and materials come in the colour of their grade.
std::string rereward(gift item);
/// The tag that opens the colour of a grade.
std::string relvcolors(int grade);
std::string sexs(sex_code sex);
/// A text as it begins a sentence. A few English ones follow a name elsewhere, and so are kept with
/// a space and a small letter in front.
std::string opening(std::string_view text);

/// The player's name, in her colour.
std::string rename(const mydicstring& helps);
/// The sword soul's name with its title, and without.
std::string reswordname(const mydicint& ints);
std::string reswordname1(const mydicint& ints);
std::string repetname(const mydicint& ints);

}  // namespace dns
}  // namespace annals
