/*
 * Plays the game in an offscreen window in two ways. The robot clicks through the first screens as
 * a user would, while live_until drives the simulation itself, month by month, with the game's
 * view detached. Both act on the same world, so the robot can go on from wherever the years have
 * led.
 */
#include "playtest/offscreen_game.h"

#include "tables/dns.h"
#include "world/journey.h"

namespace annals {
namespace {

constexpr int days_in_a_month = 30;

/// Stars the men she can draw from, and keeps the company of the one with the most to give.
void choose_companion(simulation& w) {
  const person* best = nullptr;
  for (const person& p : w.persons) {
    if (!p.d() || !p.present() || !w.column.cans(p)) continue;
    if (!p.onstar() && w.persons.onstarnum < dns::most_stars) w.persons[p.id].set_onstar(true);
    if (p.onstar() && (!best || p.exp1() > best->exp1())) best = &p;
  }
  if (w.column.free_to_act()) w.set_act(best ? best->id : activity::journey);
}

/// She is luckier than a real player: she never runs out of years, and her breakthroughs are sure.
void live_a_month(simulation& w, int realm) {
  player_character& she = w.player;
  if (she.age() + 1 >= she.agemax()) she.set_agedrug(she.agedrug() + 1);
  if (she.level_l() < realm) {
    she.set_lvups(100);
    // Forty months of this alone add up to the whole of dns::exp for her level, whatever else she
    // earns.
    she.set_exp(she.exp() + dns::exp[she.level_l()] / 40.f);
  } else {
    // Once she has the wanted realm, her experience is held to 60% of the level's figure, so that
    // she waits there while the world fills with persons.
    she.set_exp(std::min(she.exp(), dns::exp[she.level_l()] * 0.6f));
  }
  choose_companion(w);
  for (int step = 0; step < 20 * days_in_a_month && may_travel_by_hand(w); ++step) cjourney(w);
  w.days.catch_up(days_in_a_month);
}

}  // namespace

offscreen_game::offscreen_game(const std::filesystem::path& folder, const game_setup& setup)
    : system(window, setup.device),
      folder_(folder),
      game({.window = window,
            .app = system,
            .folder = folder_,
            .clock = clock,
            .network = {setup.server ? *setup.server : no_server_, setup.device,
                        setup.server ? "localhost" : ""},
            .seed = setup.seed}) {
  game.start();
}

node offscreen_game::at(std::string_view path) const {
  for (const char* layer : {"Canvas/root", "Canvas/this1"}) {
    if (const node found = window.scene().find(layer).try_find(path)) return found;
  }
  return window.scene().find(path);
}

void offscreen_game::begin_life(int language, std::string_view name) {
  click(platform::cat("canvas3/lanchoose/bt", language));
  confirm_creation(name);
}

void offscreen_game::confirm_creation(std::string_view name) {
  robot.type(at("startgame/content/input0/InputField"), name);
  click("startgame/content/enterbt");
  robot.step(2);
  click("helps1");
}

void offscreen_game::live_until(int realm, int persons) {
  presenter nobody_watching;
  w.attach(nobody_watching);
  while (w.player.level_l() < realm || w.persons.size() < persons) live_a_month(w, realm);
  // nobody_watching ends with this function, so the game's view must be attached again before the
  // return. It saw nothing of those years, hence the showrect.
  w.attach(game.view());
  game.view().showrect();
}

void offscreen_game::replay_feed() {
  const record_list& chronicle = w.chronicle.historylistall;
  // Of 100 records this hands over 70 to 99, oldest first; with fewer than 30 it starts at 0.
  for (int i = std::max(0, chronicle.size() - 30); i < chronicle.size(); ++i) {
    game.view().addhistoryg(chronicle[i]);
  }
}

}  // namespace annals
