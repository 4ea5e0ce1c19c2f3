/*
 * Labels the buttons and binds them by position: the order of the table must match "bt0" to "bt3".
 */
#include "screens/system_bar.h"

#include "tables/texts.h"
#include "world/simulation.h"

namespace annals {
namespace {

constexpr int fewest_persons_to_rank = 120;

}  // namespace

void system_bar::showsysbt() const {
  bar_.show();
  bar_.find("title").set_text(dns::af["title"]);
  const table buttons{open_.showpeople, open_.showitem, open_.showconfig, open_.showranking};
  for (int n = 0; n < buttons.size(); ++n) {
    c_.scene.set_button(bar_.find(platform::cat("bt", n)), dns::af("sysbt", n), buttons[n]);
  }
  // Ranking is hidden again at each call, until refresh_ranking_button finds at least 120 persons;
  // 119 keep it hidden.
  bar_.find("bt3").hide();
}

void system_bar::refresh_ranking_button() const {
  bar_.find("bt3").show(c_.w.persons.size() >= fewest_persons_to_rank);
}

}  // namespace annals
