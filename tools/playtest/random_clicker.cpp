#include "playtest/random_clicker.h"

#include <algorithm>
#include <stdexcept>

#include "world/day.h"

namespace annals {
namespace {

constexpr const char* typed_texts[] = {"",           "Lian", "mei@example.org", "<b>&", "</color>",
                                       "名字太长了", "abc𠮷"};

/// What the days may wait for.
constexpr const char* prompts[] = {"yesorno", "yesornowithbt", "enter",   "helps1", "waiticon",
                                   "shop",    "startgame",     "canvas3", "canvas4"};

}  // namespace

void random_clicker::step() {
  if (one_in(200)) {
    g_.robot.press_back_key();
  } else if (one_in(200)) {
    g_.robot.change_focus(one_in(2));
  } else if (const node control = pick_control()) {
    handle(control);
  }
  g_.robot.step(one_in(100) ? 600 : whim_.integer(0, 20));
  if (one_in(10)) g_.robot.draw();

  if (!stuck()) return;
  g_.robot.step(3);
  if (stuck()) throw std::runtime_error("the world stands still on " + redate(g_.w));
}

node random_clicker::pick_control() {
  std::vector<node> screens = g_.at("Canvas/root").children();
  const std::size_t main_areas = std::ranges::count_if(screens, &node::shown);
  for (const node& screen : g_.at("Canvas/this1").children()) screens.push_back(screen);
  screens.push_back(g_.at("canvas3"));
  std::erase_if(screens, [](const node& screen) { return !screen.shown(); });
  if (screens.empty()) return {};

  // A back bar lies in front of its screen, and would soon close it.
  const bool covered = screens.size() > main_areas;
  const bool barred = screens.back().name().ends_with("backbt") && !one_in(3);
  const node screen = covered && !one_in(6) ? screens.rbegin()[barred] : pick(screens);
  const std::vector<node> controls = g_.robot.controls(screen);
  if (controls.empty()) return screen;

  // Of a few, the kind that was tried least: or else the hundred names of a log would get it all.
  const auto uses = [&](const node& one) -> int& {
    return uses_[platform::cat(screen.name(), "/", one.parent().name(), "/", one.name())];
  };
  const node few[] = {pick(controls), pick(controls), pick(controls)};
  const node chosen = one_in(2) ? few[0] : std::ranges::min(few, {}, uses);
  ++uses(chosen);
  return chosen;
}

void random_clicker::handle(const node& control) {
  platform::robot& robot = g_.robot;
  if (control.name() == "InputField") {
    robot.click(control);
    robot.type(pick(typed_texts));
  } else if (one_in(20)) {
    robot.wheel(control, whim_.integer(-20, 40));
  } else if (one_in(20)) {
    const int right = whim_.integer(-200, 200), down = whim_.integer(-400, 400);
    robot.drag(control, static_cast<float>(right), static_cast<float>(down));
  } else {
    robot.press(control);
    if (one_in(20)) robot.step(40);
    robot.release();
  }
}

// A life that has ended, in ascension or with her years, is meant to stand still.
bool random_clicker::stuck() const {
  const simulation& w = g_.w;
  if (w.days.onloop() && w.days.onloop1) return false;
  if (std::ranges::any_of(prompts, [this](auto name) { return g_.at(name).shown(); })) return false;
  return !w.flags[key::ge] && !w.player.lifespan_spent();
}

}  // namespace annals
