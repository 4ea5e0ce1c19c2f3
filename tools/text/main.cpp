// annals-text: shows chronicle records as the game would word them, for proofreading.

#include <filesystem>
#include <iostream>

#include "history/history.h"
#include "history/samples.h"
#include "history/templates.h"
#include "platform/core/json.h"
#include "platform/core/options.h"
#include "startup/identity.h"
#include "startup/saves/save_reader.h"
#include "tables/texts.h"
#include "world/simulation.h"

namespace annals {
namespace {

/// Reads the current save and changes no file, so the game may be running meanwhile.
void read_saved_world(simulation& w, const std::string& path) {
  if (!std::filesystem::is_directory(path)) throw std::runtime_error(path + " is not a folder");
  platform::disk_files folder(path);
  if (!generations(folder).present(generation::current)) {
    throw std::runtime_error(path + " holds no save");
  }
  platform::preferences store(folder);
  save_reader reader(w, folder, identity(store).uuid(), generation::current);
  reader.run_all();
}

/// The pieces of the record that `line` spells as a JSON array of ints. Any other text is a record
/// that gives no line, so that the output always matches the input line for line.
std::string pieces_as_json(const std::string& line, const simulation& w) {
  static platform::json::reader reader;
  std::vector<int> record;
  try {
    record = reader.parse(line).as_list<int>();
  } catch (const platform::json::error&) {
    std::cerr << "annals-text: not an array of ints: " << line << '\n';
  }
  const auto pieces = history::re(record, w);
  if (!pieces) return "null";
  std::string json;
  platform::json::write_array(json, *pieces);
  return json;
}

/// Returns whether every type gave a line.
bool print_every_type(simulation& w) {
  bool complete = true;
  for (const auto& [type, form] : history::templates()) {
    const auto pieces = history::re(history::sample_records(type, w).front(), w);
    std::cout << static_cast<int>(type) << '\t'
              << (pieces ? history::plain_text(*pieces, w) : "null") << '\n';
    complete = complete && pieces;
  }
  return complete;
}

int run(const platform::command_line& options) {
  dns::init(static_cast<int>(options.number("--lan", dns::english).value_or(dns::chinese)));
  platform::random_source dice(1);
  simulation w(dice);
  if (const auto path = options.text("--data")) {
    read_saved_world(w, *path);
  } else {
    history::cast_sample_world(w);
  }

  if (options.has("--all")) return print_every_type(w) ? 0 : 1;
  for (std::string line; std::getline(std::cin, line);) {
    std::cout << pieces_as_json(line, w) << '\n';
  }
  return 0;
}

}  // namespace
}  // namespace annals

int main(int argc, char** argv) {
  const platform::program self{
      .name = "annals-text",
      .summary = "Reads one record a line, such as [0,12,3,5], and prints its pieces or null.",
      .options = {
          {"--lan", "N", "the language: 0 Chinese (the default), 1 English"},
          {"--data", "DIR", "take people and names from the save in DIR, not from a sample world"},
          {"--all", "", "print a sample line of every event type, and read nothing"},
      }};
  return platform::run_program(self, argc, argv, annals::run);
}
