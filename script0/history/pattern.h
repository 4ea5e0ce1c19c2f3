#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/event.h"

namespace annals::history {

/// What a part of a line shows.
enum class slot {
  year,
  text,        ///< The text of a fixed key.
  coded_text,  ///< The text of a key that has a number from the record in it.
  name,        ///< A link to a person.
  title,       ///< Sect and rank.
  leader,      ///< The title of a sect's head.
  pronoun,
  family,  ///< A family name.
  gift,    ///< Kind and index.
  gem,
  material,
  pill,
  level,  ///< Realm and stage.
  number,
  player,
  sword,       ///< The sword's bare name.
  sword_soul,  ///< The same with its title.
  sword_yang,
  young_pet,  ///< What the pet is called before it has a name.
  pet,
  pet_yang,
};

struct part {
  slot shows;
  int first = 0, second = 0;  ///< The elements of the record that it reads.
  std::string key, key_end;   ///< A coded text's number stands between these.
};

using pattern = std::vector<part>;

/// Reads the notation of the templates, and throws at a word that it does not know. A line begins
/// with its year unless the first word is `undated`. The other words are:
///
///     .2          text 2 of the line's own type: the key "eventt" + type + "2"
///     162.0       text 0 of type 162, for lines that share their wording
///     'he'        the text of that key
///     'fami{6}'   the same, with element 6 of the record written into the key
///     player      a slot that reads nothing from the record
///     gift:6      a slot that reads element 6 and, if it needs two, the next; or `title:3,6`
///     who:3       short for `title:3 name:5`
pattern parse(event type, std::string_view notation);

}  // namespace annals::history
