/*
 * Turns the templates' notation into the list of parts from which a line is rendered. `parse`
 * splits the notation at spaces and tells a word's kind by its form: quoted, dotted, or else the
 * name of a slot. No record is read here: parts only keep the numbers of the elements to look up
 * later.
 */
#include "history/pattern.h"

#include <map>

#include "platform/core/text.h"

namespace annals::history {
namespace {

using platform::cat;
using platform::split;

int element(std::string_view digits) { return platform::parse_int(digits).value(); }

// `.2` splits into an empty owner and `2`, so the line's own type fills in; `162.0` names its
// owner and gives the key `eventt1620`. Nothing separates the two numbers in the key.
part numbered_text(event type, const std::string& word) {
  const auto numbers = split(word, '.');
  const std::string owner = numbers[0].empty() ? cat(type) : numbers[0];
  return {.shows = slot::text, .key = cat("eventt", owner, numbers[1])};
}

part keyed_text(const std::string& key) {
  const auto open = key.find('{'), close = key.find('}');
  if (open == key.npos) return {.shows = slot::text, .key = key};
  // `fami{6}` becomes key `fami`, element 6 and an empty `key_end`. The initializers must keep the
  // order in which `part` declares its fields.
  return {.shows = slot::coded_text,
          .first = element(key.substr(open + 1, close - open - 1)),
          .key = key.substr(0, open),
          .key_end = key.substr(close + 1)};
}

part named_slot(const std::string& word) {
  using enum slot;
  static const std::map<std::string_view, slot> slots = {{"name", name},
                                                         {"title", title},
                                                         {"who", title},
                                                         {"leader", leader},
                                                         {"pronoun", pronoun},
                                                         {"family", family},
                                                         {"gift", gift},
                                                         {"gem", gem},
                                                         {"material", material},
                                                         {"pill", pill},
                                                         {"level", level},
                                                         {"number", number},
                                                         {"player", player},
                                                         {"sword", sword},
                                                         {"sword_soul", sword_soul},
                                                         {"sword_yang", sword_yang},
                                                         {"young_pet", young_pet},
                                                         {"pet", pet},
                                                         {"pet_yang", pet_yang}};

  const auto halves = split(word, ':');
  // `at` throws for a name missing from the table. Without a colon both elements stay 0.
  part made{slots.at(halves[0])};
  if (halves.size() > 1) {
    const auto elements = split(halves[1], ',');
    made.first = element(elements[0]);
    // `gift:6` reads 6 and 7, `title:3,6` reads 3 and 6. Slots that need one element get a second
    // too, which may lie past the record's end, so it must not be read for them.
    made.second = elements.size() > 1 ? element(elements[1]) : made.first + 1;
  }
  return made;
}

}  // namespace

pattern parse(event type, std::string_view notation) {
  pattern parts{{slot::year}};
  for (const std::string& word : split(notation, ' ')) {
    if (word == "undated") {
      // Drops every part gathered so far, not just the year, which is why this word has to come
      // first.
      parts.clear();
    } else if (word.starts_with('\'')) {
      // Quotes are tested before the dot, so a quoted key may contain one.
      parts.push_back(keyed_text(word.substr(1, word.size() - 2)));
    } else if (word.find('.') != word.npos) {
      parts.push_back(numbered_text(type, word));
    } else {
      parts.push_back(named_slot(word));
      // `who:3` has just added a title with elements 3 and 4, so the name reads 5; `who:3,6` would
      // put it at 7. The new part is built before it is pushed, while `back()` is still the title.
      if (word.starts_with("who:")) parts.push_back({slot::name, parts.back().second + 1});
    }
  }
  return parts;
}

}  // namespace annals::history
