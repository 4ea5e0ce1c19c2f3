/*
 * Rebuilds the ranking each time it is opened, from standings worked out at that moment. Each
 * realm gives two rows, the strongest and then the youngest, with the highest realm on top. A
 * place that nobody holds keeps its row but has no name to press.
 */
#include "screens/ranking.h"

#include "tables/dns.h"
#include "tables/texts.h"
#include "world/names.h"
#include "world/simulation.h"
#include "world/standings.h"

namespace annals {
namespace {

using dns::af;

// The values index the icons below and also number the captions and row names, so all of them must
// keep the same order.
enum class merit { strongest, youngest };
constexpr table merit_icons{"sword", "peach"};

std::string remyjob(const simulation& w) { return dns::rejob(sect::wanderers, player_rank(w)); }

std::string title_of(const simulation& w, int id) {
  // Nobody and the player are settled first, so that neither id is looked up among the persons.
  if (id == nobody) return af["pblank0"];
  return id == the_player ? remyjob(w) : dns::rejob(w.persons[id].fami(), w.persons[id].job);
}

void add_row(screen_context& c, const node& list, int realm, merit kind, int id) {
  const node row = list.add("ranklist", platform::cat("p", kind, realm));
  row.find("icon").play(merit_icons[kind]);
  row.find("icon").set_color(dns::lvcolors[realm]);
  row.find("text0").set_text(af("level_l", realm) + af("rank", kind));
  row.find("text1").set_text(title_of(c.w, id));

  const node link = row.find("namebt");
  link.show(id != nobody);
  // The player's own name is shown but cannot be pressed.
  link.set_interactable(id != the_player);
  c.scene.set_button(link, id == the_player ? c.w.helps[key::name] : rename(c.w, id),
                     [&c, id] { c.showinfo(id); });
}

}  // namespace

ranking_screen::ranking_screen(screen_context& context) : c_(context) {}

void ranking_screen::showranking() {
  const node screen = c_.scene.this1.find("ranking");
  const node list = screen.find("content");
  c_.scene.open_full_screen(screen, "sysbt3");
  // Without this, the rows of the last visit would stay above the new ones.
  list.destroy_children();
  const auto leaders = standings(c_.w);
  for (int realm = last_realm; realm >= 0; --realm) {
    add_row(c_, list, realm, merit::strongest, leaders[realm].strongest);
    add_row(c_, list, realm, merit::youngest, leaders[realm].youngest);
  }
}

}  // namespace annals
