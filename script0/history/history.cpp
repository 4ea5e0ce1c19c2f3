/*
 * Turns one record into the pieces of a chronicle line. `re` looks up the template by the record's
 * type, `holds` picks one of its two forms, and `render` walks that pattern, joining the wording
 * that `text_of` gives for each part. A standard exception thrown on the way ends in `re`, which
 * then returns no line instead of a partial one.
 */
#include "history/history.h"

#include <exception>

#include "history/templates.h"
#include "tables/dns.h"
#include "tables/texts.h"
#include "world/simulation.h"

namespace annals::history {
namespace {

using platform::cat;

int element(historyrecord items, int index) { return items[checked_index(index, items.size())]; }

bool holds(condition test, historyrecord items, const simulation& w) {
  switch (test) {
    case condition::never: break;
    case condition::names_an_apprentice: return w.persons[element(items, 5)].ma == the_player;
    case condition::master_is_player: return element(items, 6) == the_player;
    case condition::about_the_pet:  // The sword soul's record has no argument at all.
      // The size comes first, so element 3 is not read from a record that ends at its head. Such a
      // record takes the usual form.
      return items.size() > record_head && spirit{element(items, 3)} != spirit::sword_soul;
  }
  return false;
}

std::string text_of(const part& what, historyrecord items, const simulation& w) {
  // Read for every slot. A part that names no element has 0 here, and its case ignores the value.
  const int first = element(items, what.first);
  // Deferred, so that only slots needing two elements read the second. The parser gives `name:5` a
  // second of 6, which a record of six elements does not have.
  const auto second = [&] { return element(items, what.second); };
  switch (what.shows) {
    case slot::year: return cat(dns::af["event0"], year_of(items), dns::af["event1"]);
    case slot::text: return dns::af[what.key];
    case slot::coded_text: return dns::af(what.key, first, what.key_end);
    case slot::name: return namepiece(first);
    case slot::title: return dns::rejob(sect{first}, rank{second()});
    case slot::leader: return dns::releader(sect{first});
    case slot::pronoun: return dns::sexs(w.sex(first));
    case slot::family: return dns::namel[first];
    case slot::gift: return dns::rereward({gift_kind{first}, second()});
    case slot::gem: return dns::rereward({gift_kind::gem, first});
    case slot::material: return dns::rereward({gift_kind::material, first});
    case slot::pill: return dns::rereward({gift_kind::pill, first});
    case slot::level: return dns::relevel({first, second()});
    case slot::number: return cat(first);
    case slot::player: return dns::rename(w.helps);
    case slot::sword: return dns::reswordname1(w.ints);
    case slot::sword_soul: return dns::reswordname(w.ints);
    case slot::sword_yang: return cat(dns::sword_yang);
    case slot::young_pet: return dns::af("spet", w.ints[key::pet_type]);
    case slot::pet: return dns::repetname(w.ints);
    case slot::pet_yang: return cat(dns::pet_yang);
  }
  return {};
}

/// Each link is a piece of its own, and all that stands between two links is one piece.
historypieces render(const pattern& parts, historyrecord items, const simulation& w) {
  historypieces pieces;
  // `after_link` starts true so that the first part opens a piece and `back()` below has something
  // to return. Year, name, text, text thus gives three pieces: the year, the link, and both texts
  // joined.
  for (bool after_link = true, after_year = false; const part& next : parts) {
    const bool link = next.shows == slot::name;
    if (link || after_link) pieces.emplace_back();
    const std::string text = text_of(next, items, w);
    // Only the part directly after the year goes through `dns::opening`; a pattern without a year
    // never sets the flag.
    pieces.back() += after_year ? dns::opening(text) : text;
    after_link = link;
    after_year = next.shows == slot::year;
  }
  return pieces;
}

}  // namespace

std::optional<historypieces> re(historyrecord items, const simulation& w) {
  // Fetched outside the `try`, so an exception from `templates()` reaches the caller and does not
  // pass for an unreadable record.
  const auto& known = templates();
  try {
    // A type without a template makes `at` throw, which ends as `nullopt` below.
    const line_template& form = known.at(type_of(items));
    return render(holds(form.when, items, w) ? form.instead : form.usual, items, w);
  } catch (const std::exception&) {
    // No error of the game's: a save may hold anything, and the views ask again at every opening.
    return std::nullopt;
  }
}

}  // namespace annals::history
