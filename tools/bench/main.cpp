// annals-bench: each speed that matters, beside a baseline that is measured in the same run.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/options.h"
#include "sections.h"
#include "tables/texts.h"

namespace annals::bench {

long in_own_process(void (*work)()) {
  // Flushed before the fork, or the child would inherit the buffered text and print it a second
  // time.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    // In the child a log line reaches stderr only once an error has been counted; until then it is
    // dropped.
    platform::redirect_log([](std::string_view line) {
      if (platform::swallowed_errors() > 0) std::fprintf(stderr, "%s\n", std::string(line).c_str());
    });
    platform::swallow("a measurement", work);
    std::fflush(stdout);
    // An exception cannot cross to the parent, so the exit code carries the failure: 0 or 1.
    std::exit(platform::swallowed_errors() > 0);
  }
  int status = 0;
  rusage used{};
  // wait4 reports the usage of this one child, so the peak of an earlier section does not mix in.
  if (child < 0 || wait4(child, &status, 0, &used) < 0) {
    throw std::runtime_error("cannot start a process");
  }
  // A child killed by a signal counts as failed too, since it has no exit code to read.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("it failed");
  // Linux gives ru_maxrss in kilobytes: 204800 becomes 200 MB.
  return used.ru_maxrss / 1024;
}

namespace {

struct section {
  const char* name;
  void (*run)();
};

constexpr section sections[] = {
    {"start-up", start_up},   {"days", days},       {"saves", saves},
    {"portraits", portraits}, {"screens", screens},
};

/// Gives a section a process of its own, so that its peak memory is its own.
bool run_apart(const section& chosen) {
  std::puts(chosen.name);
  std::fflush(stdout);
  try {
    std::printf("  peak memory %ld MB\n", in_own_process(chosen.run));
    return true;
  } catch (const std::exception& error) {
    std::printf("  %s\n", error.what());
    return false;
  }
}

int run(const platform::command_line& options) {
  const auto only = options.text("--only");
  const auto is_wanted = [&only](const section& known) { return !only || only == known.name; };
  if (std::ranges::none_of(sections, is_wanted)) {
    // Without --only each section is wanted, so none_of can hold only when there is a name to
    // dereference.
    throw std::runtime_error("no section is named " + *only);
  }
  dns::init(dns::english);
  bool sound = true;
  for (const section& known : sections) {
    // The call is made whatever `sound` holds, so one failed section does not stop the later ones.
    if (is_wanted(known)) sound &= run_apart(known);
  }
  return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace annals::bench

int main(int argc, char** argv) {
  const platform::program self{
      .name = "annals-bench",
      .summary = "Measures each speed that matters, beside its baseline from the same run.",
      .options = {{"--only", "NAME", "just start-up, days, saves, portraits or screens"}}};
  return platform::run_program(self, argc, argv, annals::bench::run);
}
