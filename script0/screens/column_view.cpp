/*
 * Draws the column of activities: four fixed buttons, and a card for each companion, who is a
 * person, the sword soul or the pet. The world holds the state, and this view copies it into nodes
 * found by name, so a card can be looked up again from its id at any time. The current activity is
 * either a fixed activity or the id of a card, which is why one comparison can mark both kinds.
 * Presses go back to the world through set_act.
 */
#include "screens/column_view.h"

#include "platform/core/log.h"
#include "screens/face_camera.h"
#include "tables/dns.h"
#include "tables/texts.h"
#include "world/faces.h"
#include "world/journey.h"
#include "world/names.h"
#include "world/simulation.h"
#include "world/spirits.h"

namespace annals {
namespace {

using dns::af;
using platform::cat;

// The name serves as the node's name and, after "help_", as the key of its tip; the label is the
// key of its caption.
struct activity_button {
  const char* name;
  const char* label;
  int chosen;
};

constexpr activity_button activity_buttons[] = {
    {"actbt0", "journey", activity::journey},
    {"actbt1", "actbt1", activity::forging},
    {"actbt2", "actbt2", activity::hatching},
    {"actbt3", "actbt3", activity::rest},
};

// The sword soul and the pet have ids below zero, so the sign alone tells which kind of card to
// draw.
bool is_person(int id) { return id >= 0; }

}  // namespace

column_view::column_view(screen_context& context)
    : c_(context), content_(context.scene.root.find("crect/content")) {}

// Person 12 has the card "p12". The result tests false when there is no such card, and most
// callers rely on that to do nothing.
node column_view::card(int id) const { return content_.try_find(cat("p", id)); }

void column_view::showcrect() {
  const node view = content_.parent();
  view.show();
  view.find("hint").set_text(af["columnhint"]);
  for (const auto& [name, label, chosen] : activity_buttons) {
    const node button = content_.find(name);
    button.find("Text").set_text(af[label]);
    c_.dialog.bind_tip(button.find("helpbt"), cat("help_", name));
    // Rest is forced on her and cannot be chosen, so its button gets no action.
    if (chosen != activity::rest) bind_choice(button, chosen);
  }
  c_.w.column.showcrect();
  refreshjourney();
  view.scroll_to(node::top);
}

void column_view::showcrect0() const {
  refreshnowact();
  for (const int id : c_.w.column.cards()) {
    platform::swallow("a companion card", [&] {
      // This return leaves only the lambda; the loop goes on to the next card.
      if (is_person(id)) return refreshpbt(id);
      refresh_spirit(id);
    });
  }
  refresh_buttons();
  for (const char* name : {"actbt1", "actbt2"}) content_.find(name).set_interactable(true);
}

// The value may be a fixed activity or a companion's id. It is captured by value, because callers
// pass loop variables and parameters that are gone by the time of a press.
void column_view::bind_choice(const node& button, int chosen) const {
  c_.scene.on_click_if(
      button, [this] { return c_.w.column.free_to_act(); },
      [this, chosen] { c_.w.set_act(chosen); });
}

void column_view::refresh_buttons() const {
  const simulation& w = c_.w;
  content_.find("actbt1").show(can_forge(w));
  content_.find("actbt2").show(can_hatch(w));
  content_.find("actbt3").show(w.act() == activity::rest);
  fill_bar(content_.find("actbt1/bar/Image"), w.ints[key::act1], w.ints[key::act1max]);
  fill_bar(content_.find("actbt2/bar/Image"), w.ints[key::act2], w.ints[key::act2max]);
}

void column_view::refreshact() const {
  const int act = c_.w.act();
  for (const int id : c_.w.column.cards()) {
    const node shown = card(id);
    // The world may list a companion whose card has not been made.
    if (!shown) continue;
    shown.set_color(id == act ? dns::coloract : dns::colorw);
    shown.set_interactable(id != act);
    shown.find("act").show(id == act);
  }
  // The marker of the forced rest is shown, and so marked, only while she rests.
  for (const auto& [name, label, chosen] : activity_buttons) {
    const node button = content_.find(name);
    const bool marked = chosen == act;
    button.set_color(marked ? dns::colorr : dns::colorw);
    // Rest stays unpressable whether it is marked or not; the others can be pressed unless they
    // are already going on.
    button.set_interactable(!marked && chosen != activity::rest);
  }
  refresh_buttons();
  refreshnowact();
}

void column_view::refreshnowact() const {
  const int act = c_.w.act();
  if (act == activity::journey) {
    refreshjourney();
  } else if (act == activity::rest) {
    // The bar compares her present strength with the threshold that the column sets for resting.
    fill_bar(content_.find("actbt3/bar/Image"), c_.w.player.atk(), c_.w.column.rest_threshold());
  } else if (const node chosen = card(act)) {
    if (is_person(act)) return refresh_person_act(chosen, c_.w.persons.peek(act));
    refreshswordpetact(act);
  }
}

void column_view::refreshjourney() const {
  const int length = journeytime(c_.w, c_.w.ints[key::journeylv]);
  fill_bar(content_.find("actbt0/bar/Image"), c_.w.ints[key::journey], length);
}

void column_view::set_doing(const node& card, std::string_view key) const {
  card.find("act").set_text(af[key]);
  c_.dialog.bind_tip(card.find("act/helpbt"), cat("help_", key));
}

void column_view::add_card(int id) const {
  // An existing card is kept, so adding the same companion twice makes no duplicate.
  if (card(id)) return;
  platform::swallow("a companion card", [&] {
    if (is_person(id)) return addpbt(id);
    addswordpetbt(id);
  });
  // A new card starts unmarked, so it has to be marked when its companion is already the current
  // activity.
  if (id == c_.w.act()) refreshact();
}

void column_view::remove_card(int id) const {
  if (const node gone = card(id)) gone.destroy();
}

void column_view::remove_cards() const {
  for (const node& child : content_.children()) {
    // The fixed buttons share the container with the cards and are spared by their prefix. Another
    // permanent child would need a name that starts the same way.
    if (!child.name().starts_with("actbt")) child.destroy();
  }
}

void column_view::refreshpbtyang(int id) const {
  if (const node giver = card(id)) giver.find("yang").play("yang");
}

// ---- Persons ----

void column_view::addpbt(int id) const {
  // The node has to exist under its name first, because the refresh methods below find it through
  // its id.
  const node made = content_.add("pbt", cat("p", id));
  refreshpbtface(id);
  c_.scene.set_button(made.find("namebt"), rename(c_.w, id), [this, id] { c_.showinfo(id); });
  c_.scene.on_click(made.find("face"), [this, id] { c_.showinfo(id); });
  refreshpbt(id);
  bind_choice(made, id);
  made.find("divorcebt/Text").set_text(af["divorcebt"]);
  c_.scene.on_click_if(
      made.find("divorcebt"), [this] { return c_.w.column.free_to_act(); },
      [this, id] {
        // The question carries only the name of the action, without an id. That is enough, since
        // the button is shown on the spouse's card alone.
        c_.dialog.showask(af["askdivorce"] + rename(c_.w, id) + af["askdivorce1"], {"divorce"});
      });
  refresh_divorce_button(id);
}

void column_view::refreshpbtface(int id) const {
  if (const node shown = card(id)) c_.show_face(id, shown.find("face/Image"));
}

void column_view::refresh_divorce_button(int id) const {
  if (const node shown = card(id)) shown.find("divorcebt").show(c_.w.ints[key::par] == id);
}

void column_view::refreshpbt(int id) const {
  const node shown = card(id);
  if (!shown) return;
  // Taken with peek, because drawing a card must not mark the person as changed.
  const person& p = c_.w.persons.peek(id);
  const bool grown_man = c_.w.grown_man(p);
  for (const char* part : {"handcuffs", "text1", "text6"}) shown.find(part).show(grown_man);
  shown.find("yang").show(grown_man && p.yang);
  shown.find("yang/Text").set_text(cat(p.yangmax()));
  shown.find("heart").set_color(dns::feelcolors[p.ftype()]);
  // The fraction is cut off, so a love of 69.9 reads 69.
  shown.find("text0").set_text(cat(static_cast<int>(p.love())));
  shown.find("text1").set_text(cat(static_cast<int>(p.lust())));
  shown.find("text2").set_text(dns::rejob(p.fami(), p.job));
  shown.find("text3").set_text(af("type", p.fami()));
  shown.find("text4").set_text(dns::relevel(p.standing()));
  shown.find("text6").set_text(cat(af["exp1"], " ", static_cast<int>(p.exp1()), "/", p.exp1max()));
}

// Caption and bar follow the phase: experience while drawing, the person's own day count while
// waiting, and a count kept by the world while held. A child of the player gets a different
// caption for waiting.
void column_view::refresh_person_act(const node& card, const person& p) const {
  const node bar = card.find("act/bar/Image");
  switch (c_.w.mydo()) {
    case phase::drawing: set_doing(card, "act2"); return fill_bar(bar, p.exp1(), p.exp1max());
    case phase::waiting:
      set_doing(card, p.ma == the_player ? "act5" : "act1");
      return fill_bar(bar, p.act1, p.act1day);
    case phase::held:
      set_doing(card, "act4");
      return fill_bar(bar, c_.w.ints[key::act4], dns::act4day);
  }
}

// ---- The sword soul and the pet ----

void column_view::addswordpetbt(int id) const {
  const bool sword = id == activity::sword_soul;
  const node made = content_.add("pbt0", cat("p", id));
  c_.faces.addface(sword ? getswordface(c_.w) : getpetface(c_.w), young_adult_age,
                   made.find("face"), no_sect, 0);
  made.find("name").set_text(sword ? af["sword"] + dns::reswordname1(c_.w.ints)
                                   : dns::repetname(c_.w.ints));
  // Spirits have no changing love, so the number and the heart's colour are set once here and left
  // alone by refresh_spirit.
  made.find("text0").set_text("100");
  made.find("text4").set_text(af["level"] + af["petlv"]);
  made.find("heart").set_color(dns::feelcolors[disposition::devoted]);
  made.find("yang/Text").set_text(cat(keys_of_spirit(id).yang));
  refresh_spirit(id);
  // Sets a caption in any case, because refreshswordpetact leaves it untouched while the phase is
  // held.
  set_doing(made, "act2");
  refreshswordpetact(id);
  bind_choice(made, id);
}

void column_view::refresh_spirit(int id) const {
  const node shown = card(id);
  if (!shown) return;
  const simulation& w = c_.w;
  // The keys tell where this spirit's values are stored, which lets one body serve both the sword
  // soul and the pet.
  const spirit_keys& of = keys_of_spirit(id);
  shown.find("text1").set_text(cat(af["age"], w.ints[of.age]));
  shown.find("text2").set_text(af["s_expspeed"] + platform::two_decimals(w.floats[of.speed]));
  shown.find("text5").set_text(cat(af["s_day"], w.ints[of.days_drawn]));
  shown.find("text6").set_text(cat(af["exp1"], " ", static_cast<int>(w.floats[of.pool])));
  shown.find("yang").show(w.flags[of.has_yang]);
}

void column_view::refreshexpspeed() const {
  // Either card may be absent; refresh_spirit then returns without drawing.
  for (const int id : {activity::sword_soul, activity::pet}) refresh_spirit(id);
}

void column_view::refreshswordpetact(int id) const {
  // The card must exist here, unlike in the other refresh methods: one caller has just found it
  // and the other has just made it.
  const node shown = card(id);
  const spirit_keys& of = keys_of_spirit(id);
  fill_bar(shown.find("act/bar/Image"), c_.w.floats[of.pool], of.pool_max);
  if (c_.w.mydo() != phase::held) set_doing(shown, c_.w.mydo() == phase::drawing ? "act2" : "act3");
}

}  // namespace annals
