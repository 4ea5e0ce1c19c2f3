/*
 * Times shell commands and a bare loop of random draws, to give figures against which loading and
 * a simulated day can be compared.
 */
#include "autoplay/measure.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/core/random.h"
#include "startup/saves/generations.h"

namespace annals {

double seconds_of_command(const std::string& command) {
  return seconds_of([&command] {
    if (std::system(command.c_str()) != 0) throw std::runtime_error("this failed: " + command);
  });
}

double seconds_of_md5sum(const std::string& folder) {
  std::string command = "cd '";
  // Within single quotes the shell takes everything literally but the quote itself, so a'b becomes
  // 'a'\''b': close, escaped quote, reopen.
  for (const char c : folder) command += c == '\'' ? std::string(R"('\'')") : std::string(1, c);
  command += "' && md5sum";
  for (const std::string_view stem : save_stems) {
    // A new life has no files of records yet.
    const std::string name = file_name(stem, generation::current);
    if (std::filesystem::exists(std::filesystem::path(folder) / name)) command += " " + name;
  }
  return seconds_of_command(command + " >/dev/null");
}

double bare_person_day() {
  constexpr int draws_a_day = 23, days = 200000, rounds = 7;
  platform::random_source dice(1);
  // Being volatile keeps the compiler from dropping the loop, whose result nobody reads.
  volatile int hits = 0;
  double best = 1e9;
  const auto draw_all = [&] {
    for (int draw = 0; draw < days * draws_a_day; ++draw) {
      if (dice.value() < 3e-5f) hits = hits + 1;
    }
  };
  // The fastest round is the one least disturbed by other work.
  for (int round = 0; round < rounds; ++round) best = std::min(best, seconds_of(draw_all));
  return best / days;
}

}  // namespace annals
