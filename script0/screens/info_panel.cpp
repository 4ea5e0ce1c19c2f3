/*
 * Fills and drives the card of one person. `preinfo` writes what depends only on the language and
 * binds the buttons, `showinfo` turns the card to another person, and `refresh_values` rewrites
 * the figures that change with time. They share `infonum_`: handlers read it when they run, so one
 * binding serves whoever is shown later. The gift list and the history lie over the card and are
 * closed before it. While the card is open the log button is disabled, and `close` enables it
 * again.
 */
#include "screens/info_panel.h"

#include "startup/online/online_services.h"
#include "tables/dns.h"
#include "tables/texts.h"
#include "world/dealings.h"
#include "world/names.h"
#include "world/simulation.h"

namespace annals {
namespace {

using dns::af;
using platform::cat;
using platform::two_decimals;

/// An object of the card and the key of its text.
struct keyed {
  // Looked up from the `content` node, with a slash between a node and its child.
  const char* path;
  const char* key;
};

constexpr keyed fixed_labels[] = {
    {"text6/unit", "dayunit"},
    {"historybt/Text", "infobt0"},
    {"giftbt/Text", "infobt1"},
    {"visitbt/Text", "infobt2"},
    {"attackbt/Text", "infobt3"},
    {"text0/text0", "infot00"},
    {"text0/text0/bt/Text", "infot00bt"},
    {"text0/text1", "infot01"},
    {"text0/text2", "infot02"},
    {"text0/text3", "infot03"},
    {"text0/text2/bt/Text", "infot02bt"},
    {"text0/text4", "infot04"},
    {"text11", "s_expspeed"},
    {"text16", "infot11"},
    {"text17", "infot17"},
    {"text18", "infot18"},
    {"group0", "infog0"},
    {"group0/Text", "pblank1"},
};

// Here the key names the tip to open, not a text to write on the button.
constexpr keyed help_buttons[] = {{"heart/bt", "help_heart"},
                                  {"handcuffs/bt", "help_lust"},
                                  {"yang/bt", "help_yang"},
                                  {"text11/bt", "help_exp1s"}};

constexpr float trait_padding = 10;

/// The one thing that stands under the name.
enum class marker { dead, ascended, years_spent, spouse, away, star };
// In the order of `marker`, because `refresh_values` turns an index into a marker by a cast. A
// name moved here without its enumerator would light the wrong sign.
constexpr table marker_names{"text0", "text1", "text2", "text3", "text4", "starbt"};

// The first test that holds wins, so the order matters. A person aged 80 with an `agemax` of 80
// counts as `years_spent`, even when `fly` is set or `live()` is false.
marker marker_of(const simulation& w, const person& p) {
  if (p.age >= p.agemax()) return marker::years_spent;
  if (p.fly) return marker::ascended;
  if (!p.live()) return marker::dead;
  if (p.leave()) return marker::away;
  return p.id == w.ints[key::par] ? marker::spouse : marker::star;
}

/// The elements of a person's spirit root, and its grade.
std::string relinggen(const person& p) {
  // Joins the names of the elements held from `first` up to, but not including, `end`.
  const auto elements = [&](int first, int end) {
    std::string names;
    for (int n = first; n < end; ++n) names += p.lgs[n] ? af("lg", n) : "";
    return names;
  };
  // The special elements are named only when there is no common one and the grade is special.
  // Otherwise the common names stand before the grade, even if a special element is held too.
  const std::string common = elements(0, roots::elements);
  if (common.empty() && roots::is_special(p.linggen())) {
    return af["linggent"] + elements(roots::elements, p.lgs.size()) + af("linggent", p.linggen());
  }
  return common + af("linggen", p.linggen());
}

// Cuts the fraction off instead of rounding, so 35.8 is shown as 35.
int whole(float value) { return static_cast<int>(value); }

}  // namespace

// Members are initialised in the order of their declaration, and `card_` and `gifts_` are looked
// up through `panel_`, so `panel_` must stay declared before them.
info_panel::info_panel(screen_context& context, online_services& online)
    : c_(context),
      online_(online),
      panel_(context.scene.this1.find("info")),
      card_(panel_.find("content")),
      back_bar_(context.scene.this1.find("infobackbt")),
      gifts_(context, panel_.find("gift"), {"giftbt0", "giftbg0", "giftbt01"}),
      history_(context) {}

// Looked up anew at each call, so it follows `infonum_` as soon as that changes.
const person& info_panel::subject() const { return c_.w.persons.peek(infonum_); }

void info_panel::write(std::string_view path, const std::string& text) const {
  card_.find(path).set_text(text);
}

// ---- Once for each language ----

void info_panel::preinfo() {
  // An open card would keep the name and values of the former language, which only `showinfo`
  // writes, so it is closed first.
  close();
  c_.scene.set_button(back_bar_.find("bt0"), af["backbt"], [this] { go_back(); });
  for (const auto& [path, key] : fixed_labels) write(path, af[key]);
  for (const auto& [path, key] : help_buttons) c_.dialog.bind_tip(card_.find(path), key);
  bind_actions();
  // Drops the entries of the former language before the list is built again, since `preinfo` runs
  // once for each language.
  gifts_.pages().content().destroy_children();
  gifts_.build([this](const node& entry, gift item) {
    c_.scene.on_click(entry, [this, item] { give(item); });
  });
}

void info_panel::bind_actions() {
  const stage& scene = c_.scene;
  const auto is_free = [this] { return c_.w.column.free_to_act(); };
  scene.on_click(card_.find("historybt"), [this] { history_.showinfohistory(infonum_); });
  // A gift is refused only in the `held` phase, while a visit or an attack needs `free_to_act`.
  scene.on_click_if(
      card_.find("giftbt"), [this] { return c_.w.mydo() != phase::held; },
      [this] { showinfogift(); });
  scene.on_click_if(card_.find("visitbt"), is_free,
                    [this] { visit(c_.w, c_.w.persons[infonum_]); });
  // `may_attack` is asked before the question is put, and the attack waits for the answer: the
  // dialog is handed it as the action `attact`.
  scene.on_click_if(card_.find("attackbt"), is_free, [this] {
    if (!may_attack(c_.w, subject())) return;
    c_.dialog.showask(af["askattact0"] + rename(c_.w, infonum_) + af["askattact1"], {"attact"});
  });
  scene.on_click(card_.find("text0/text0/bt"),
                 [this] { online_.medicine.useitemv(infonum_, protocol::return_drug); });
  scene.on_click(card_.find("text0/text2/bt"),
                 [this] { online_.medicine.useitemv(infonum_, protocol::life_drug); });
  scene.on_click(card_.find("text0/starbt"), [this] {
    c_.w.persons[infonum_].set_onstar(!subject().onstar());
    refreshinfostar();
  });
}

// ---- Once for each opening ----

void info_panel::showinfo(int num, opened_from type) {
  // Tested before `infonum_` is stored, so a wrong number leaves the present person in place.
  if (!c_.w.persons.contains(num)) return;
  infonum_ = num;
  const person& p = subject();
  c_.scene.root.find("rrect/logbt").set_interactable(false);
  // Takes the former person's face away before the new one is asked for.
  card_.find("face").set_picture({});
  c_.show_face(num, card_.find("face"));

  card_.find("historybt").show(p.d());
  // The three dealings need `d()`, and are withheld when the name was clicked in a question.
  for (const char* dealing : {"giftbt", "visitbt", "attackbt"}) {
    card_.find(dealing).show(p.d() && type != opened_from::question);
  }
  write("text0", af["name"] + rename(c_.w, num));
  write("text2", dns::rejob(p.fami(), p.job));
  // For beasts the text depends on `type` as well as on the sect.
  write("text3", p.fami() == sect::beasts ? af("type", p.fami(), p.type) : af("type", p.fami()));
  write("text19", cat(af["brith"], " ", p.birthm, af["date2"], p.birthd, af["date3"]));
  write("yang/bt/Text", cat(p.yangmax()));
  refreshinfostar();
  show_relatives();
  show_traits();
  const bool grown_man = c_.w.grown_man(p);
  for (const char* part : {"handcuffs", "text12", "text8", "text11"}) {
    card_.find(part).show(grown_man);
  }
  card_.find("yang").show(grown_man && p.yang);

  // The history and the gift list may still be open from the person before, so the new one starts
  // on the bare card.
  history_.close();
  panel_.find("gift").hide();
  panel_.show();
  back_bar_.show();
  refresh_values();
}

// Parents and `ma` are named only if `known` lets them through, while `par` is passed on
// unfiltered. With an unknown father and a mother of id 7, the first link shows 7 and the second
// is hidden. With neither known, the first shows the blank text.
void info_panel::show_relatives() const {
  const person& p = subject();
  // The player and `nobody` are sorted out before `peek`, so neither is looked up as a person.
  const auto known = [this](int id) {
    return id == the_player || (id != nobody && c_.w.persons.peek(id).d()) ? id : nobody;
  };
  const int father = known(p.fa), mother = known(p.mo);
  show_relative("text16/namebt0", father != nobody ? father : mother, "pblank0");
  show_relative("text16/namebt1", mother, "pblank0");
  card_.find("text16/namebt1").show(father != nobody && mother != nobody);
  show_relative("text17/namebt", known(p.ma), "pblank0");
  show_relative("text18/namebt", p.par, "pblank1");
}

// Only ids from 0 up have a card to open. For the player or a blank the link still gets its text,
// but cannot be clicked.
void info_panel::show_relative(std::string_view path, int id, std::string_view blank_key) const {
  const node link = card_.find(path);
  const bool listed = id >= 0;
  const std::string name = listed             ? rename(c_.w, id)
                           : id == the_player ? c_.w.helps[key::name]
                                              : af[blank_key];
  c_.scene.set_button(link, name, [this, id] { c_.showinfo(id); });
  link.set_interactable(listed);
  // The dead are marked by colour. `checklive` is reached only for a listed id.
  link.find("Text").set_color(listed && !c_.w.checklive(id) ? dns::colorg : dns::colorw);
}

void info_panel::show_traits() const {
  const node list = card_.find("group0/tags/content");
  // The number of traits differs from person to person, so the buttons are made afresh rather than
  // reused.
  list.destroy_children();
  for (int n = 0; n < dns::tagnum; ++n) {
    if (!subject().has(trait{n})) continue;
    const node button = list.add("namebt0", cat("tagbt", n));
    button.find("Text").set_text(af("tag", n));
    // Measured after the text is set, so that each button fits its own trait.
    button.set_width(button.find("Text").preferred_width() + trait_padding);
    c_.dialog.bind_tip(button, cat("tag", n, "c"));
  }
  card_.find("group0/tags").scroll_to(node::top);
  card_.find("group0/Text").show(list.children().empty());
}

void info_panel::refreshinfostar() const {
  const bool starred = subject().onstar();
  write("text0/starbt/Text", af[starred ? "starbt0" : "starbt1"]);
  for (const char* part : {"text0/starbt/Text", "text0/starbt/Image"}) {
    card_.find(part).set_color(starred ? dns::livec : dns::deadc);
  }
}

// ---- Every day ----

void info_panel::showinfo0() {
  // A closed card needs no daily work, because `showinfo` ends by refreshing the values itself.
  if (!panel_.shown()) return;
  if (subject().d()) {
    for (const char* dealing : {"visitbt", "attackbt"}) card_.find(dealing).show();
  }
  refresh_values();
}

// Reads everything from the person and keeps nothing, so it may be called after any change, as
// `give` does.
void info_panel::refresh_values() const {
  const person& p = subject();
  write("text4", af["level"] + dns::relevel(p.standing()));
  write("text5", af["linggen"] + relinggen(p));
  write("text1", cat(af["ages"], " ", p.age, "/", p.agemax()));
  write("text6", cat(af["exp"], " ", whole(p.exp()), "/", dns::exp[p.level_l()], " +",
                     two_decimals(p.exps), "/", af["date3"]));
  write("text9", cat(af["lvups"], two_decimals(p.lvups), "%"));
  write("text10", cat(af["lvupd"], two_decimals(p.lvupd), "%"));
  write("text7", cat(af["atk"], p.atk(), "/", p.atkmax));
  card_.find("heart").set_color(dns::feelcolors[p.ftype()]);
  write("heart/bt/Text", cat(whole(p.love())));
  write("handcuffs/bt/Text", cat(whole(p.lust())));
  write("text12", cat(af["exp1"], " ", whole(p.exp1()), "/", p.exp1max()));
  write("text8", cat(af["s_day"], p.sday));
  write("text11/bt/Text", two_decimals(p.exp1s()));

  const marker state = marker_of(c_.w, p);
  // Shows at most one marker and hides the rest. The star is the fallback state, and appears only
  // if `d()` holds, so some people have no marker at all.
  for (int n = 0; n < marker_names.size(); ++n) {
    const bool offered = marker{n} != marker::star || p.d();
    card_.find("text0").find(marker_names[n]).show(marker{n} == state && offered);
  }
}

void info_panel::refresh_visits() {
  for (const char* dealing : {"visitbt", "attackbt"}) {
    card_.find(dealing).set_interactable(c_.w.column.visitb());
  }
}

void info_panel::stock_changed(gift item) { gifts_.refresh(item); }

// ---- Gifts, and the way back ----

void info_panel::showinfogift() const {
  if (!subject().present()) return c_.dialog.showtip(af["cantgift"]);
  panel_.find("gift").show();
}

void info_panel::give(gift item) const {
  // Indexed by the kind of the gift, so the functions must stand in the order of the kinds.
  static constexpr table send_by_kind{sendg, sendr, senddan};
  send_by_kind[item.kind](c_.w, c_.w.persons[infonum_], item.index);
  refresh_values();
}

// One layer goes at each press, the gift list before the history. With both open, it takes three
// presses to leave the card.
void info_panel::go_back() {
  if (const node gift_list = panel_.find("gift"); gift_list.shown()) return gift_list.hide();
  if (history_.shown()) return history_.close();
  close();
}

// Also runs from `preinfo`, when nothing may be open yet.
void info_panel::close() {
  history_.close();
  panel_.hide();
  back_bar_.hide();
  c_.scene.root.find("rrect/logbt").set_interactable(true);
}

}  // namespace annals
