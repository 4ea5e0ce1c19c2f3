// annals-bench: each speed that matters, beside a baseline that is measured in the same run.

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "platform/core/options.h"
#include "sections.h"
#include "tables/texts.h"

namespace {

struct section {
  const char* name;
  void (*run)();
};

constexpr section sections[] = {
    {"saves", annals::bench::saves},
};

}  // namespace

int main(int argc, char** argv) try {
  const platform::command_line options(argc, argv, {{"--only", "NAME", "run this section alone"}});
  if (options.has("--help")) {
    std::printf("Usage: annals-bench [options]\n\n%s\nSections:", options.help().c_str());
    for (const section& known : sections) std::printf(" %s", known.name);
    std::puts("");
    return 0;
  }

  const auto only = options.text("--only");
  const auto is_wanted = [&only](const section& known) { return !only || only == known.name; };
  if (std::ranges::none_of(sections, is_wanted))
    throw std::runtime_error("no section is named " + *only);
  annals::dns::init(annals::dns::english);
  for (const section& known : sections) {
    if (!is_wanted(known)) continue;
    std::printf("%s\n", known.name);
    known.run();
  }
} catch (const std::exception& error) {
  std::fprintf(stderr, "annals-bench: %s\n", error.what());
  return 1;
}
