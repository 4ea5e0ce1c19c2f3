#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "autoplay/measure.h"
#include "autoplay/playthrough.h"
#include "figure.h"
#include "platform/core/temp_folder.h"
#include "playtest/offscreen_game.h"
#include "sections.h"
#include "tables/texts.h"

namespace annals::bench {
namespace {

using platform::cat;

constexpr int crowd = 1000;
constexpr int ticks_between_reports = 2000;

double resident_megabytes() {
  long size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

class crowded_game {
 public:
  explicit crowded_game(const std::filesystem::path& saves) : g_(saves) {
    g_.begin_life(dns::english, "Lian");
    g_.live_until(7, crowd / 2);
    while (count_living(g_.w) < crowd) {
      g_.w.creatperson({.fami = g_.w.pick_from(all_sects), .realm = 6});
    }
    g_.w.days.onloop1 = false;
    g_.replay_feed();
    g_.robot.wait(8);
    tick();
    frame();  // The first draws the whole window, which is no tick's doing.
    std::printf("  %d persons, %d of them alive, and %d records\n", g_.w.persons.size(),
                count_living(g_.w), g_.w.chronicle.historylistall.size());
  }

  void time_screens() {
    report(
        "a tick, redrawn", 1, 500, [this] { tick(); }, [this] { g_.robot.step(14); });
    // The feed takes a line every twelfth frame, and then all of it moves.
    g_.replay_feed();
    const auto tick_and_wait = [this] {
      tick();
      g_.robot.step(11);
    };
    const auto refill_feed = [this] {
      g_.replay_feed();
      g_.robot.step(11);
    };
    report("a tick and a line", 1, 100, tick_and_wait, refill_feed);
    report(
        "a page of the log", 6, 20, [this] { g_.click("rrect/logbt"); },
        [this] { g_.click("backbt/bt0"); });
    g_.click("sysbt/bt0");
    const std::string group = cat("people/content/bt", largest_sect());
    const auto toggle = [&] { g_.click(group); };
    const double whole = report("the largest sect", 6, 20, toggle, toggle);
    const double scrolled = time_scrolling("scrolling the sect", toggle);
    // Zoomed by a fraction, each box of each card is painted as a picture of its own.
    g_.robot.resize(1000, 560);
    frame();
    const double zoomed = report("the sect, zoomed", 6, 20, toggle, toggle);
    print_ratio("the sect, zoomed", zoomed, "unzoomed", whole, 1.5);
    const double scrolled_zoomed = time_scrolling("scrolling, zoomed", toggle);
    print_ratio("scrolling, zoomed", scrolled_zoomed, "unzoomed", scrolled, 1.5);
    g_.robot.resize(1280, 720);
    frame();
    g_.click("backbt/bt0");
  }

  /// The world's own records grow with every day, so a little growth is not the screens' doing.
  void watch_memory(int ticks) {
    constexpr const char* openers[] = {"sysbt/bt0", "sysbt/bt1", "sysbt/bt2", "sysbt/bt3",
                                       "rrect/logbt"};
    std::printf("%8s %12s %14s\n", "ticks", "resident MB", "scene objects");
    for (int done = 0; done <= ticks; ++done) {
      tick();
      g_.robot.step(3);
      if (done % 5 == 0) {
        g_.click(openers[done / 5 % std::size(openers)]);
        g_.game.view().showinfo(done % crowd);
        frame();
        g_.click("infobackbt/bt0");
        g_.click("backbt/bt0");
      }
      if (done % ticks_between_reports == 0) {
        std::printf("%8d %12.1f %14d\n", done, resident_megabytes(), g_.robot.objects());
      }
    }
  }

 private:
  /// One day, with whatever it asks refused, and without the autosave.
  void tick() {
    if (!g_.w.days.onloop()) throw std::runtime_error("the days have stopped");
    g_.w.days.savetime = 100;
    g_.w.days.onloop1 = true;
    g_.w.days.mainloop0();
    g_.w.days.onloop1 = false;
    while (g_.at("yesornowithbt").shown()) g_.at("yesornowithbt/Image/nobt").click();
    g_.at("helps").hide();
  }

  void frame() {
    g_.robot.step();
    g_.robot.draw();
  }

  /// Times a frame of scrolling the open sect down and up by a little, with `toggle` opening it
  /// first and closing it after.
  double time_scrolling(const char* what, const node::action& toggle) {
    toggle();
    frame();
    const auto scroll = [this](int notches) { g_.robot.wheel(g_.at("people"), notches); };
    const double taken = report(
        what, 1, 60, [&] { scroll(2); }, [&] { scroll(-2); });
    toggle();
    frame();
    return taken;
  }

  sect largest_sect() const {
    std::map<sect, int> members;
    for (const person& p : g_.w.persons) members[p.fami()] += p.d();
    return std::ranges::max_element(members, {}, [](const auto& one) { return one.second; })->first;
  }

  /// Times `work` with the frame that shows it, and returns the median. `between` is not timed.
  double report(const char* what, int most_frames, int runs, const node::action& work,
                const node::action& between) {
    std::vector<double> taken;
    for (int run = 0; run < runs; ++run) {
      const int repaints = g_.robot.repaints();
      taken.push_back(seconds_of([&] {
        work();
        frame();
      }));
      if (g_.robot.repaints() == repaints) throw std::runtime_error(cat(what, " drew nothing"));
      between();
      frame();
    }
    print_frames(what, taken, most_frames);
    std::ranges::sort(taken);
    return taken[taken.size() / 2];
  }

  offscreen_game g_;
};

}  // namespace

void screens() {
  const platform::temp_folder saves;
  crowded_game game(saves.path);
  game.time_screens();
  game.watch_memory(10000);
}

}  // namespace annals::bench
