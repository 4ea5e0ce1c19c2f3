/*
 * Drives an offscreen game into the screens to be pictured, by way of two tables of named steps.
 * The opening entries build on one another, while each later entry sets out from the main screen.
 * An entry clicks along node paths, calls the view directly, or writes values into the world and
 * then has them shown. Several depend on the person found on the cards, so at least one card must
 * show a person.
 */
#include "shots.h"

#include <algorithm>
#include <stdexcept>

#include "tables/dns.h"
#include "tables/texts.h"

namespace annals {
namespace {

using dns::af;

/// The person on the first card that shows one.
const person& companion(offscreen_game& g) {
  // Cards can hold negative numbers, which are no index into persons and are passed over: cards
  // -1, 7, 3 give person 7. The reference points into the world, so later changes to that person
  // show through it.
  for (const int id : g.w.column.cards()) {
    if (id >= 0) return g.w.persons[id];
  }
  throw std::runtime_error("the player has no companion");
}

void ask_to_marry(offscreen_game& g) {
  const person& p = companion(g);
  // The person goes in as a piece made from the id, between two pieces of text, and not as a name
  // already spelled out.
  g.game.view().showaskwhitname({dns::opening(af["eventt320"]) + dns::rejob(p.fami(), p.job),
                                 namepiece(p.id), af["eventt321"]},
                                {}, {});
}

int longest(const name_list& names) {
  // The result is an index into parts, not a length: sizes 2, 5, 5 give 1, since the first of
  // equals wins, and an empty list gives 0. Sizes are counted in bytes, not in drawn width.
  return static_cast<int>(std::ranges::max_element(names.parts, {}, &std::string::size) -
                          names.parts.begin());
}

/// Makes everything on the main screen as wide as it can be. The world stays that way.
void stretch_everything(offscreen_game& g) {
  simulation& w = g.w;
  const level top{last_realm, 1};
  for (const int_key part : {key::swordnamel, key::swordnamef, key::petnamel, key::petnamef}) {
    w.ints.set(part, longest(dns::soulname));
  }
  for (const int_key years : {key::year, key::age, key::swordage, key::petage}) {
    w.ints.set(years, 13888);
  }
  for (const skill n : all_skills) w.ints.set(key::skill[n], highest_skill);
  w.helps.set(key::name, "WWWW");
  w.ints.set(key::pet_type, pet_kind::phoenix);
  w.ints.set(key::level_l, top.realm);
  w.ints.set(key::level_s, top.stage);
  w.ints.set(key::atk, w.player.atkmax());
  w.floats.set(key::exp, dns::exp[top.realm] - 1);

  // companion() gives a const reference, so the person is fetched again by id to get one that can
  // be changed.
  person& p = w.persons[companion(g).id];
  p.namel = longest(dns::namel);
  p.namef = longest(dns::namef3);
  p.set_fami(sect::talismans);
  p.job = rank::leader;
  w.ints.set(key::par, p.id);
  w.set_act(p.id);
  // This comes after all the writes, so that the view is shown a world that already holds the wide
  // values.
  g.game.view().showrect();
  g.replay_feed();
  // The node's name ends in the person's id, so person 7 is hovered at crect/content/p7.
  g.robot.hover(g.at(platform::cat("crect/content/p", p.id)));
}

void open_panel(offscreen_game& g) { g.game.view().showinfo(companion(g).id); }

/// The one of whom most is to be said, among the dead or among the women.
template <bool Dead>
void open_fullest_panel(offscreen_game& g) {
  const auto fullness = [&](const person& p) {
    const bool wanted = p.d() && (Dead ? !p.live() : p.live() && !g.w.ismale(p.id));
    // The bool works as a factor, so an unwanted person scores 0. A wanted one with 3 tags, level
    // 2, a known fa and no par scores 1 + 3 + 2 + 4 + 0 = 10; the leading 1 keeps a wanted person
    // with nothing else to show above the unwanted.
    return wanted * (1 + p.tags.numbers().size() + p.level_l() + 4 * (p.fa >= 0) + (p.par >= 0));
  };
  int fullest = 0;
  for (const person& p : g.w.persons) {
    // Only a higher score replaces the choice, so the first of equals stays. If nobody is wanted,
    // the choice remains person 0.
    if (fullness(p) > fullness(g.w.persons.peek(fullest))) fullest = p.id;
  }
  g.game.view().showinfo(fullest);
}

/// Makes everything on a person panel as wide as it can be.
void stretch_panel(offscreen_game& g) {
  stretch_everything(g);
  person& p = g.w.persons[companion(g).id];
  // This must follow stretch_everything(), which sets another sect and would overwrite this one.
  p.set_fami(sect::healers);
  p.set_level_l(last_realm);
  p.set_level_s(1);
  p.set_linggen(roots::worst_grade);
  p.lgs = {true, true, true, true, true};
  for (int n = 0; n < 12; ++n) p.addtag(trait{n});
  p.set_atk(p.atkmax);
  p.set_exp(p.expmax());
  p.set_exp1(p.exp1max());
  p.set_love(100);
  p.set_lust(100);
  p.yang = true;
  // The person's own id is used for all three because it is sure to belong to someone in the
  // world.
  p.fa = p.mo = p.ma = p.id;
  p.age = p.agemax();
  p.sday = 3650000;
  open_panel(g);
}

void click_through(offscreen_game& g, std::initializer_list<const char*> paths) {
  // Order matters, since a later path may lie on a screen that an earlier click opens.
  for (const char* path : paths) g.click(path);
}

constexpr shot opening[] = {
    {"title", [](offscreen_game&) {}},
    {"creation",
     [](offscreen_game& g) {
       // The button is picked by the language number already set, so a setting of 1 clicks bt1.
       g.click(platform::cat("canvas3/lanchoose/bt", g.w.sf[setting::lan]));
     }},
    {"first-days",
     [](offscreen_game& g) {
       // The text already in the input field is handed back, so the life begins under the name the
       // screen offers.
       g.confirm_creation(g.at("startgame/content/input0/InputField").text());
       g.robot.wait(60);
     }},
};

constexpr shot later[] = {
    {"main", [](offscreen_game&) {}},
    {"main-cards", [](offscreen_game& g) { g.at("crect").scroll_to(node::bottom); }},
    {"main-strip-below",
     [](offscreen_game& g) {
       // Negative cards lose to any person's id, so the largest entry is a person whenever one is
       // shown.
       g.w.set_act(*std::ranges::max_element(g.w.column.cards()));
       g.robot.step(2);
       g.at("crect").scroll_to(node::top);
     }},
    {"person", open_panel},
    {"person-woman", open_fullest_panel<false>},
    {"person-dead", open_fullest_panel<true>},
    {"person-gifts",
     [](offscreen_game& g) {
       open_panel(g);
       // Both paths lie under info, so the panel has to be open before the first click.
       click_through(g, {"info/content/giftbt", "info/gift/content/bt1"});
     }},
    {"person-history",
     [](offscreen_game& g) {
       open_panel(g);
       g.click("info/content/historybt");
     }},
    {"log", [](offscreen_game& g) { g.click("rrect/logbt"); }},
    {"people", [](offscreen_game& g) { g.click("sysbt/bt0"); }},
    {"people-sect",
     [](offscreen_game& g) {
       click_through(g, {"sysbt/bt0", "people/content/bt4"});
     }},
    {"people-person",
     [](offscreen_game& g) {
       click_through(g, {"sysbt/bt0", "people/content/bt0"});
       g.robot.step(2);
       // The list's children are looked up only now, after the clicks and two steps, and the first
       // of them is clicked.
       g.robot.click(g.at("people/content/bg0").children().at(0));
     }},
    {"ranking", [](offscreen_game& g) { g.click("sysbt/bt3"); }},
    {"items",
     [](offscreen_game& g) {
       click_through(g, {"sysbt/bt1", "item/content/bt0"});
     }},
    {"items-shop",
     [](offscreen_game& g) {
       g.click("sysbt/bt1");
       // Its tab would refuse, since there is no server.
       const stage scene(g.window);
       tabs(scene, g.at("item")).open(3);
     }},
    {"shop", [](offscreen_game& g) { g.game.view().open_shop(); }},
    {"settings", [](offscreen_game& g) { g.click("sysbt/bt2"); }},
    {"settings-end",
     [](offscreen_game& g) {
       g.click("sysbt/bt2");
       g.robot.wheel(g.at("config/content/text7"), 20);
     }},
    {"sign-up",
     [](offscreen_game& g) {
       click_through(g, {"sysbt/bt2", "config/content/text10/bt0"});
     }},
    {"sign-in",
     [](offscreen_game& g) {
       click_through(g, {"sysbt/bt2", "config/content/text10/bt1"});
       // Both fields are filled but yesbt is not pressed, so the form stays on screen as typed.
       g.robot.type(g.at("signin/Image/text1/InputField"), "lian@example.org");
       g.robot.type(g.at("signin/Image/text2/InputField"), "plum blossom");
     }},
    {"sign-in-tip",
     [](offscreen_game& g) {
       click_through(g, {"sysbt/bt2", "config/content/text10/bt1"});
       g.robot.type(g.at("signin/Image/text1/InputField"), "");
       g.click("signin/Image/yesbt");
     }},
    {"tip", [](offscreen_game& g) { g.click("crect/content/actbt0/helpbt"); }},
    {"question", [](offscreen_game& g) { g.click("lrect/content/text3/bt"); }},
    {"question-with-names", ask_to_marry},
    {"saved", [](offscreen_game& g) { g.game.view().show_notice(af["saveover"], [] {}); }},
    {"waiting", [](offscreen_game& g) { g.game.view().show_wait_icon(true); }},
    {"language", [](offscreen_game& g) { g.game.life().showsetlan(); }},
    {"ascension", [](offscreen_game& g) { g.game.view().gameend(); }},
    {"loading",
     [](offscreen_game& g) {
       // The shot starts from the main screen, so that is hidden before the progress is shown.
       g.game.view().hide_screens();
       g.game.view().show_progress(0.6f);
     }},
    {"no-save",
     [](offscreen_game& g) {
       g.game.view().hide_screens();
       g.game.view().showenter(af["nosavedate1"], {});
     }},
    // Last, because it changes the world.
    {"main-widest", stretch_everything},
    {"person-widest", stretch_panel},
};

}  // namespace

// The tables have static storage, so the spans remain valid for the whole run of the program.
std::span<const shot> opening_shots() { return opening; }
std::span<const shot> later_shots() { return later; }

}  // namespace annals
