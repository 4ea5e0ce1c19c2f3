// annals-fuzz: feeds one part of the game with damaged input. It finds most in the sanitizer build.

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/core/log.h"
#include "platform/core/options.h"
#include "tables/texts.h"
#include "target.h"

namespace annals::fuzz {
namespace {

struct named_target {
  std::string_view name;
  // Called for the chosen target alone, so the others never build what they need.
  target (*make)();
};
constexpr named_target targets[] = {
    {"saves", saves}, {"records", records}, {"layout", layout}, {"replies", replies}};

/// Returns the number of faults.
int run(const target& next_trial, const platform::command_line& options) {
  using clock = std::chrono::steady_clock;
  const auto end =
      clock::now() + std::chrono::seconds(options.number("--seconds", 1000000).value_or(60));
  mutator chance(options.number("--seed").value_or(1));
  std::string first_logged;
  const auto earlier = platform::redirect_log([&first_logged](std::string_view line) {
    if (first_logged.empty()) first_logged = line;
  });

  int trials = 0, accepted = 0, faults = 0;
  // The clock is read after the trial, so at least one runs even when no time is given.
  do {
    const trial next = next_trial(chance);
    if (options.has("--trace")) std::fprintf(stderr, "%s\n", next.description.c_str());
    // Cleared once the trial is made, so that a line logged while making it is not printed with a
    // fault of the run.
    first_logged.clear();
    ++trials;
    try {
      accepted += next.run();
    } catch (const std::exception& fault) {
      ++faults;
      std::fprintf(stderr, "FAULT in trial %d, %s\n  %s\n  %s\n", trials, next.description.c_str(),
                   fault.what(), first_logged.c_str());
    }
  } while (clock::now() < end);

  // The log has to let go of the lambda above, which refers to a local string that ends with this
  // function.
  platform::redirect_log(earlier);
  std::printf("%d trials, %d accepted, %d faults\n", trials, accepted, faults);
  return faults;
}

}  // namespace
}  // namespace annals::fuzz

int main(int argc, char** argv) {
  using namespace annals::fuzz;
  // Without an argument the empty name is looked up, which no target has, so the search ends past
  // the table.
  const auto* chosen = std::ranges::find(targets, argc > 1 ? argv[1] : "", &named_target::name);
  const int named = chosen != std::end(targets);
  const platform::program self{
      .name = "annals-fuzz",
      .operands = "saves|records|layout|replies",
      .summary = "Feeds one part of the game with damaged input.",
      .options = {
          {"--seconds", "N", "how long to go on (default 60)"},
          {"--seed", "N", "the same seed gives the same trials (default 1)"},
          {"--trace", "", "print each trial first, so that a crash shows its input"},
      }};
  const auto body = [&](const platform::command_line& options) {
    if (!named) throw std::runtime_error("name what to fuzz (see --help)");
    annals::dns::init(annals::dns::english);
    return run(chosen->make(), options) > 0;
  };
  // A known name is stepped over and stands where the program's name would: "annals-fuzz saves
  // --seed 7" goes on as the three arguments "saves", "--seed" and "7". An unknown one is left in
  // place among the arguments.
  return platform::run_program(self, argc - named, argv + named, body);
}
