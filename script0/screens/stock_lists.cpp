/*
 * Builds one tab per kind of stock and one entry per item, then rewrites an entry's text and
 * colour from the count that the simulation holds. The table of shelves drives it: a row's
 * position is the page number, and the row gives the size, the name keys and the icon. Entries are
 * not stored but found again by page and by "bt" with the item's index, so build has to come
 * before refresh can have an effect.
 */
#include "screens/stock_lists.h"

#include <algorithm>

#include "tables/dns.h"
#include "tables/texts.h"
#include "world/simulation.h"

namespace annals {
namespace {

using dns::af;
using platform::cat;

struct shelf {
  gift_kind kind;
  int size;
  const char* stem;  ///< Of the keys of its items' names.
  const char* icon;
};

/// By page.
constexpr table<shelf, 3> shelves{{{gift_kind::pill, pill::count, "dan", "gourd"},
                                   {gift_kind::gem, grade_count, "g", "jade"},
                                   {gift_kind::material, grade_count, "r", "ingot"}}};

int page_of(gift item) {
  // A kind without a row would give 3, one past the last shelf, so a new kind needs a row before
  // it gets here.
  return static_cast<int>(std::ranges::find(shelves, item.kind, &shelf::kind) - shelves.begin());
}

std::string effect_of(gift item) {
  if (item.kind == gift_kind::pill) return af("dan", item.index, "c");
  if (item.kind == gift_kind::gem) return cat(af["gc"], gem_worth(item.index), af["exp"]);
  return af["rc"];
}

const char* icon_of(gift item) {
  if (item.kind != gift_kind::pill) return shelves[page_of(item)].icon;
  switch (item.index) {
    case pill::healing: return "herb";
    case pill::root_washing: return "drop";
    case pill::talisman: return "talisman";
    default: return "gourd";
  }
}

/// An elixir has the colour of the realm in which it is taken.
platform::color color_of(gift item) {
  // Pills count from the first elixir, so those numbered before it come out negative and take the
  // default colour below. Gems and materials use their index as the grade.
  const int grade = item.kind == gift_kind::pill ? item.index - pill::for_realm(0) : item.index;
  return grade >= 0 && grade < dns::lvcolors.size() ? dns::lvcolors[grade] : dns::livec;
}

}  // namespace

void stock_lists::build(const std::function<void(const node&, gift)>& wire) const {
  for (int page = 0; page < shelves.size(); ++page) {
    // The tab's handler holds this, so the object must neither move nor end while its tabs can be
    // clicked.
    const node list = pages_.add(page, look_.tab, look_.list, af("item", page),
                                 [this](int wanted) { pages_.open(wanted); });
    pages_.content().find(cat("bt", page, "/icon")).play(shelves[page].icon);
    for (int index = 0; index < shelves[page].size; ++index) {
      const gift item{shelves[page].kind, index};
      const node made = list.add(look_.entry, cat("bt", index));
      made.find("icon").play(icon_of(item));
      made.find("icon").set_color(color_of(item));
      // Finds the entry by its name, so it works only once the entry has been added to the list.
      // wire comes last and gets a finished entry.
      refresh(item);
      wire(made, item);
    }
  }
}

void stock_lists::refresh(gift item) const {
  const node shown = entry(item);
  if (!shown) return;
  const int count = c_.w.items.count(item);
  const std::string& name = af(shelves[page_of(item)].stem, item.index);
  shown.find("Text").set_text(cat(name, "(", af["shopbt1"], count, ")\n", effect_of(item)));
  // An item that has run out keeps its entry, with a count of 0, and only changes colour.
  shown.set_color(count > 0 ? dns::colorw : dns::colorg);
}

node stock_lists::entry(gift item) const {
  const node list = pages_.list(page_of(item));
  return list ? list.try_find(cat("bt", item.index)) : node();
}

}  // namespace annals
