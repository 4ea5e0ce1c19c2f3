// Measures how many 60 Hz frames the screens take in a crowded world, drawn without a graphics
// card, and whether memory stays flat while they are opened and closed.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

#include "platform/core/log.h"
#include "platform/core/options.h"
#include "playtest/offscreen_game.h"
#include "tables/texts.h"

namespace annals {
namespace {

using platform::cat;

constexpr int crowd = 1000;
constexpr int ticks_between_reports = 2000;

// The second number in statm is the resident size in pages, so it is multiplied by the page size:
// 25600 pages of 4096 bytes give 100.0. When the file cannot be read, both numbers stay zero and
// so does the result.
double resident_megabytes() {
  long size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return static_cast<double>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

class bench {
 public:
  explicit bench(const std::filesystem::path& saves) : g_(saves) {
    g_.begin_life(dns::english, "Lian");
    g_.live_until(7, crowd / 2);
    while (living() < crowd) g_.w.creatperson({.fami = g_.w.pick_from(all_sects), .realm = 6});
    // Kept down between ticks: tick() raises this flag just for its call of mainloop0 and lowers
    // it again, so the days stand still while a screen is timed.
    g_.w.days.onloop1 = false;
    g_.replay_feed();
    g_.robot.wait(8);
    tick();
    std::printf("%d persons, %d of them alive, and %d records\n\n", g_.w.persons.size(), living(),
                g_.w.chronicle.historylistall.size());
    std::printf("%-34s %8s %8s %8s\n", "in frames of 1/60 s", "median", "99 %", "worst");
  }

  void time_screens() {
    report(
        "a tick and its redraw", 500, [this] { tick(); }, [this] { g_.robot.step(14); });
    report(
        "opening a page of the world log", 20, [this] { g_.click("rrect/logbt"); },
        [this] { g_.click("backbt/bt0"); });
    g_.click("sysbt/bt0");
    const std::string group = cat("people/content/bt", largest_sect());
    // One button opens and closes the group, so the same click serves as the timed work and as the
    // way back. The page opened above has to stay open until both are done.
    report(
        "opening the largest sect", 20, [&] { g_.click(group); }, [&] { g_.click(group); });
    g_.click("backbt/bt0");
  }

  /// The world's own records grow with every day, so a little growth is not the screens' doing.
  void watch_memory(int ticks) {
    constexpr const char* openers[] = {"sysbt/bt0", "sysbt/bt1", "sysbt/bt2", "sysbt/bt3",
                                       "rrect/logbt"};
    std::printf("\n%8s %12s %14s\n", "ticks", "resident MB", "scene objects");
    // The end is included: 10000 ticks give rows at 0, 2000 and so on up to 10000, and the row for
    // 0 comes after the first tick.
    for (int done = 0; done <= ticks; ++done) {
      tick();
      g_.robot.step(3);
      if (done % 5 == 0) {
        g_.click(openers[done / 5 % std::size(openers)]);
        // The index stays below the crowd, and there are at least that many persons, since the
        // constructor went on until that many were alive.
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

  int living() const {
    int count = 0;
    for (const person& p : g_.w.persons) count += p.live();
    return count;
  }

  // The constructor has filled the world, so the map is not empty and there is a maximum to point
  // at. Among equals the smallest key wins, because the map is sorted and the first maximum is
  // kept.
  sect largest_sect() const {
    std::map<sect, int> members;
    for (const person& p : g_.w.persons) members[p.fami()] += p.d();
    return std::ranges::max_element(members, {}, [](const auto& one) { return one.second; })->first;
  }

  /// Times `work` with the frame that shows it. `between` is not timed.
  void report(const char* what, int runs, const node::action& work, const node::action& between) {
    using frames = std::chrono::duration<double, std::ratio<1, 60>>;
    std::vector<double> taken;
    for (int run = 0; run < runs; ++run) {
      // A click without effect would pass for a very fast screen, so each run has to raise this
      // count.
      const int repaints = g_.robot.repaints();
      const auto start = std::chrono::steady_clock::now();
      work();
      frame();
      taken.push_back(frames(std::chrono::steady_clock::now() - start).count());
      if (g_.robot.repaints() == repaints) throw std::runtime_error(cat(what, " drew nothing"));
      between();
      frame();
    }
    std::ranges::sort(taken);
    // With 500 runs these are entries 250 and 495 of the sorted times. With 20 they are 10 and 19,
    // so there the 99 % column equals the worst.
    std::printf("%-34s %8.2f %8.2f %8.2f\n", what, taken[runs / 2], taken[runs * 99 / 100],
                taken.back());
  }

  offscreen_game g_;
};

}  // namespace
}  // namespace annals

int main(int argc, char** argv) try {
  const platform::command_line options(
      argc, argv, {{"--ticks", "N", "how long to watch the memory (default: 10000)"}});
  if (options.has("--help")) {
    std::printf("Usage: annals-frames [OPTION]...\nTimes the screens in a crowded world.\n\n%s",
                options.help().c_str());
    return 0;
  }
  const auto ticks = static_cast<int>(options.number("--ticks", 1'000'000).value_or(10'000));
  const auto saves =
      std::filesystem::temp_directory_path() / platform::cat("annals-frames-", getpid());
  annals::bench run(saves);
  run.time_screens();
  run.watch_memory(ticks);
  std::filesystem::remove_all(saves);
  // A swallowed error or a warning about the scene makes the exit status 1, even though the tables
  // have been printed.
  return platform::swallowed_errors() + platform::scene_warnings() > 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "annals-frames: %s\n", error.what());
  return 1;
}
