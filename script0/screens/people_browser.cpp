#include "screens/people_browser.h"

#include <span>

#include "screens/face_camera.h"
#include "screens/widgets.h"
#include "tables/dns.h"
#include "tables/texts.h"
#include "world/names.h"
#include "world/simulation.h"

namespace annals {
namespace {

using dns::af;
using platform::cat;

/// More than fit into the view.
constexpr std::size_t cards_per_frame = 24;

/// In the order of `all_sects`.
constexpr table emblems{"cloud",    "anvil", "herb", "dipper", "sword",
                        "talisman", "bell",  "paw",  "pagoda", "moon"};

struct person_card {
  int id;
  node portrait;  ///< The scene shows it only while the card is in or near the view.
  bool drawn = false;
};

person_card add_card(screen_context& c, const node& list, int id) {
  const person& p = c.w.persons.peek(id);
  const node card = list.add("facebt0", cat("bt", id));
  c.scene.set_button(card, rename(c.w, id), [&c, id] { c.showinfo(id); });
  card.find("text0").set_text(standing_alone(af("job", p.fami(), "_", p.job)) + "\n" +
                              dns::relevel(p.standing()));
  card.find("Image").set_color(p.present() ? dns::colorw : dns::colorg);
  card.find("heart").set_color(dns::feelcolors[p.ftype()]);
  card.find("yang").show(p.yang && c.w.grown_man(p));
  return {id, card.find("Image")};
}

/// Gives up the portraits that have left the view, and asks for one that has entered it. A sect of
/// hundreds thus holds a screenful of pictures, and never keeps another screen waiting for its own.
void tend_portraits(screen_context& c, std::span<person_card> cards) {
  bool asked = false;
  for (auto& [id, portrait, drawn] : cards) {
    if (!portrait.shown()) {
      if (std::exchange(drawn, false)) portrait.set_picture({});
    } else if (!drawn && !asked) {
      c.show_face(id, portrait);
      drawn = asked = true;
    }
  }
}

/// Deals the cards over a few frames, and looks after them for as long as they exist.
platform::task keep_cards(screen_context& c, node list, std::vector<int> ids) {
  std::vector<person_card> cards;
  if (ids.empty()) co_return;
  do {
    const std::size_t end = std::min(cards.size() + cards_per_frame, ids.size());
    while (cards.size() < end) cards.push_back(add_card(c, list, ids[cards.size()]));
    co_await platform::frame();
    if (cards.front().portrait && c.faces.idle()) tend_portraits(c, cards);
  } while (cards.front().portrait && list.shown());
}

}  // namespace

people_browser::people_browser(screen_context& context)
    : c_(context),
      screen_(context.scene.this1.find("people")),
      dead_toggle_(context.scene.this1.find("backbt/bt1")),
      sects_(context.scene, screen_) {}

void people_browser::showpeople1() {
  c_.scene.open_full_screen(screen_, "sysbt0", [this] {
    dead_toggle_.hide();
    refreshpeople(tabs::none);
  });
  dead_toggle_.show();
  bind_dead_toggle();
}

void people_browser::showpeople() {
  showpeople1();
  sects_.content().destroy_children();
  for (int n = 0; n < emblems.size(); ++n) {
    const int page = static_cast<int>(all_sects[n]);
    if (!c_.w.flags[key::sect_known[page]]) continue;
    sects_.add(page, "itembt0", "itembg1", af("fami", page),
               [this](int wanted) { refreshpeople(wanted); });
    sects_.content().find(cat("bt", page, "/icon")).play(emblems[n]);
  }
  refreshpeople(tabs::none);
}

void people_browser::bind_dead_toggle() {
  c_.scene.set_button(dead_toggle_, af[showdead_ ? "showdead0" : "showdead1"],
                      [this] { switchsd(); });
}

void people_browser::switchsd() {
  showdead_ = !showdead_;
  bind_dead_toggle();
  refreshpeople(sdpage_);
}

void people_browser::refreshpeople(int page) {
  if (const node last = sects_.list(sdpage_)) last.destroy_children();
  if (sects_.list(page)) showpeoplerect(page);
  sects_.open(page);
}

void people_browser::showpeoplerect(int page) {
  sdpage_ = page;
  std::vector<int> listed;
  for (const person& p : c_.w.persons) {
    if (p.d() && p.fami() == sect{page} && (showdead_ || p.live())) listed.push_back(p.id);
  }
  c_.tasks.start(keep_cards(c_, sects_.list(page), std::move(listed)));
}

}  // namespace annals
