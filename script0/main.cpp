/*
 * Declares the command-line options and, through platform::run_program, has play build the disk,
 * clock, window and network objects and hand them to one game. The game is built last, so it is
 * destroyed first, while what it was given still exists. After start, window.run holds control
 * until the program ends.
 */
#include "platform/core/options.h"
#include "platform/network.h"
#include "root.h"

namespace {

constexpr std::string_view program = "jade-annals";

int play(const platform::command_line& options) {
  // The later test asks whether a seed was given, not what it is, so --seed 0 counts as a seed.
  const auto seed = options.number("--seed");
  const std::filesystem::path data =
      options.text("--data").value_or(platform::default_data_folder(program));
  platform::disk_files folder(data);
  // A named local, so the lock lasts until play returns.
  const platform::folder_lock one_game_at_a_time(data);
  const platform::system_wall_clock clock;
  platform::window window("Jade Annals");
  platform::network network(options.text("--ca").value_or(""));
  annals::root game({.window = window,
                     .app = window,
                     .folder = folder,
                     .clock = clock,
                     .network = {network, window.kind(), options.text("--server").value_or(""),
                                 options.text("--fallback").value_or("")},
                     .seed = seed ? *seed : platform::fresh_seed()});
  game.start();
  return window.run();
}

}  // namespace

int main(int argc, char** argv) {
  const platform::program self{
      .name = program,
      .summary = "Guide one woman through a very long life of cultivation.",
      .options = {
          {"--data", "DIR", "keep the saves in DIR instead of the user's data folder"},
          {"--seed", "N", "make chance repeatable"},
          {"--server", "HOST[:PORT]", "the game server; without one the game is offline"},
          {"--fallback", "HOST[:PORT]", "go on there in plain HTTP, login included, if TLS fails"},
          {"--ca", "FILE", "trust the certificates in FILE too"},
      }};
  // The result of play comes back through here as the exit status.
  return platform::run_program(self, argc, argv, play);
}
