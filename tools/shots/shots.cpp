#include "shots.h"

#include <stdexcept>

#include "tables/texts.h"

namespace annals {
namespace {

using dns::af;

/// The person on the first card that shows one.
const person& companion(offscreen_game& g) {
  for (const int id : g.w.column.cards()) {
    if (id >= 0) return g.w.persons[id];
  }
  throw std::runtime_error("the player has no companion");
}

void ask_to_marry(offscreen_game& g) {
  const person& p = companion(g);
  g.game.view().showaskwhitname(
      {af["eventt320"] + dns::rejob(p.fami(), p.job), namepiece(p.id), af["eventt321"]}, {}, {});
}

constexpr shot opening[] = {
    {"title", [](offscreen_game&) {}},
    {"creation",
     [](offscreen_game& g) {
       g.click(platform::cat("canvas3/lanchoose/bt", g.w.sf[setting::lan]));
     }},
    {"first-days",
     [](offscreen_game& g) {
       g.confirm_creation(g.at("startgame/content/input0/InputField").text());
       g.robot.wait(60);
     }},
};

constexpr shot later[] = {
    {"main", [](offscreen_game&) {}},
    {"main-cards", [](offscreen_game& g) { g.at("crect").scroll_to(node::bottom); }},
    {"tip", [](offscreen_game& g) { g.click("crect/content/actbt0/helpbt"); }},
    {"question", [](offscreen_game& g) { g.click("lrect/content/text3/bt"); }},
    {"question-with-names", ask_to_marry},
    {"saved", [](offscreen_game& g) { g.game.view().show_notice(af["saveover"], [] {}); }},
    {"waiting", [](offscreen_game& g) { g.game.view().show_wait_icon(true); }},
    {"language", [](offscreen_game& g) { g.game.life().showsetlan(); }},
    {"ascension", [](offscreen_game& g) { g.game.view().gameend(); }},
    {"loading",
     [](offscreen_game& g) {
       g.game.view().hide_screens();
       g.game.view().show_progress(0.6f);
     }},
    {"no-save",
     [](offscreen_game& g) {
       g.game.view().hide_screens();
       g.game.view().showenter(af["nosavedate1"], {});
     }},
};

}  // namespace

std::span<const shot> opening_shots() { return opening; }
std::span<const shot> later_shots() { return later; }

}  // namespace annals
