// annals-sim: the real rules and ticks without screens or waits, for soak runs and benchmarks.

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "autoplay/data_folder.h"
#include "autoplay/measure.h"
#include "autoplay/playthrough.h"
#include "autoplay/tally.h"
#include "platform/core/log.h"
#include "platform/core/options.h"
#include "startup/saves/checksum.h"
#include "tables/texts.h"

namespace annals {
namespace {

using platform::cat;

/// What md5sum takes to read the current saves in `folder`, the middle of three runs.
double middle_seconds_of_md5sum(const std::string& folder) {
  std::vector<double> seconds;
  for (int run = 0; run < 3; ++run) seconds.push_back(seconds_of_md5sum(folder));
  std::ranges::sort(seconds);
  // After sorting, index 1 is the median: 0.9, 0.4 and 0.5 give 0.5, so a single slow run, such as
  // a first one with cold caches, does not sway the figure.
  return seconds[1];
}

/// One run, from its command line to its last line of figures.
class run {
 public:
  // The options are kept by reference, so the command line must outlive this object.
  explicit run(const platform::command_line& options)
      : options_(options), seed_(options.number("--seed").value_or(1)) {}

  void play() {
    const int years = options_.number("--years", 1000000).value_or(100);
    dns::init(dns::english);
    if (const auto path = options_.text("--data")) open_folder(*path);
    // The first test keeps load() from being called on an empty optional. A folder that does not
    // load leads to a new life, just as having no folder does.
    if (!folder_ || !folder_->load()) {
      w_.sf.set(setting::lan, dns::english);
      new_life();
    } else {
      // Timed before this run saves anything, so md5sum reads the same files that load() has just
      // read.
      reading_seconds_ = middle_seconds_of_md5sum(*options_.text("--data"));
      if (years > 0) resume_life(w_);
    }
    fill_world(w_, options_.number("--persons", 1000000).value_or(0));
    for (int year = 1; year <= years; ++year) {
      if (options_.has("--idle")) {
        idle_year();
      } else {
        played_year();
      }
      // Progress goes to stderr, and only to a terminal, so redirected output stays free of it.
      // The \r makes each year overwrite the one before.
      if (isatty(STDERR_FILENO)) {
        std::fprintf(stderr, "year %d of %d, %d persons\r", year, years, w_.persons.size());
      }
    }
    if (isatty(STDERR_FILENO)) std::fputs("\033[K", stderr);
    // Lives that ended were tallied in played_year(); this adds the one still in the world.
    tally_.add(w_);
    if (folder_) folder_->save();
  }

  void report() {
    if (options_.has("--events")) {
      std::string line = "event types written:";
      for (const event type : tally_.written) line += cat(" ", type);
      std::puts(line.c_str());
    }
    // Without person-days the division below would have no meaning. As an example, 2 seconds over
    // 10,000,000 person-days is 200 ns, which is 4.00 times a bare cost of 50 ns.
    if (options_.has("--idle") && w_.person_days > 0) {
      const double cost = seconds_ / static_cast<double>(w_.person_days), bare = bare_person_day();
      std::printf("a person-day takes %.1f ns, %.2f times its bare draws (%.1f ns)\n", cost * 1e9,
                  cost / bare, bare * 1e9);
    }

    // The values are pasted into the JSON as they stand, so text such as the checksum must bring
    // its own quotes.
    std::vector<std::pair<const char*, std::string>> figures = {
        {"days", cat(days_)},
        {"lives", cat(lives_)},
        {"persons", cat(w_.persons.size())},
        {"living", cat(count_living(w_))},
        {"person_days", cat(w_.person_days)},
        {"records", cat(tally_.records)},
        {"unrendered", cat(tally_.unrendered)},
        {"errors", cat(platform::swallowed_errors())},
        {"seconds", std::to_string(seconds_)},
        {"checksum", cat('"', checksum(w_), '"')},
    };
    if (folder_) {
      figures.emplace_back("load_seconds", std::to_string(folder_->load_seconds));
      // Zero means that no save was loaded, and then there is nothing to divide by.
      if (reading_seconds_ > 0) {
        figures.emplace_back("md5sum_seconds", std::to_string(reading_seconds_));
        figures.emplace_back("load_ratio",
                             std::to_string(folder_->load_seconds / reading_seconds_));
      }
      figures.emplace_back("save_seconds", std::to_string(folder_->save_seconds));
    }
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    // Linux gives ru_maxrss in kilobytes, so 204800 is reported as 200.
    figures.emplace_back("peak_mb", cat(used.ru_maxrss / 1024));
    std::string line;
    for (const auto& [name, value] : figures) {
      // The first pair opens the object and the others start with a comma, as in
      // {"days":5,"lives":1; the closing brace is added when the line is printed.
      line += cat(line.empty() ? "{\"" : ",\"", name, "\":", value);
    }
    std::puts((line + "}").c_str());
  }

 private:
  void open_folder(const std::string& path) {
    folder_.emplace(w_, path);
    player_.on_autosave = [this] {
      folder_->save();
      seconds_ -= folder_->save_seconds;  // Those count the days alone.
    };
  }

  void new_life() {
    // The old saves are set aside before the new life writes its first one to the same folder.
    if (folder_) folder_->set_aside();
    begin_life(w_);
    if (folder_) folder_->save();
    w_.days.savetime = dns::usual_savetime;
  }

  void idle_year() {
    seconds_ += seconds_of([this] { w_.days.catch_up(days_in_a_year); });
    days_ += days_in_a_year;
  }

  void played_year() {
    for (int left = days_in_a_year; left > 0;) {
      if (w_.flags[key::ge]) {
        // The tally must be taken before new_life() replaces the world. A life that ends on the
        // last day of the run is not followed by another, so lives_ does not rise for it.
        tally_.add(w_);
        new_life();
        ++lives_;
      }
      // play_days() may return fewer days than asked: with 200 left and 50 played, the next pass
      // asks for 150. The right side of += is evaluated first, so what on_autosave subtracts
      // meanwhile is kept: a stretch of 3.0 seconds with a save of 0.4 adds 2.6.
      seconds_ += seconds_of([&] { left -= play_days(w_, player_, left); });
    }
    days_ += days_in_a_year;
  }

  const platform::command_line& options_;
  double reading_seconds_ = 0;  ///< Of md5sum over the files that were loaded.
  std::uint64_t seed_;
  // Members are built in the order of declaration: the dice need the seed, the world needs the
  // dice, and the player needs the world and the seed. Reordering them would hand over objects not
  // yet built.
  platform::random_source dice_{seed_};
  simulation w_{dice_};
  random_player player_{w_, seed_};
  std::optional<data_folder> folder_;
  tally tally_;
  int days_ = 0, lives_ = 1;
  double seconds_ = 0;
};

}  // namespace
}  // namespace annals

int main(int argc, char** argv) {
  const platform::program self{
      .name = "annals-sim",
      .summary = "Runs the game without screens; the last line holds the figures.",
      .options = {
          {"--seed", "N", "the world's seed (default 1)"},
          {"--years", "Y", "how long to run (default 100)"},
          {"--idle", "", "no player: the days run as in the offline catch-up"},
          {"--persons", "N", "first fill the world up to N living persons"},
          {"--data", "DIR", "go on from the game's saves in DIR, and save there"},
          {"--events", "", "also list the event types that were written"},
      }};
  return platform::run_program(self, argc, argv, [](const platform::command_line& options) {
    annals::run run(options);
    run.play();
    // The figures are what play() leaves behind, so it has to run first. Swallowed errors appear
    // only as a figure and do not change the exit code.
    run.report();
    return 0;
  });
}
