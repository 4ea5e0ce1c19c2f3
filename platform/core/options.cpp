/*
 * Parses a command line against a list of known options and wraps the whole of a program's `main`.
 * The constructor checks every word and throws on the first bad one, so `run_program` reaches the
 * body only with valid option names. Number formats are checked later, when `number` is called.
 */
#include "platform/core/options.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "platform/core/application.h"
#include "platform/core/text.h"

namespace platform {

command_line::command_line(int argc, const char* const* argv, std::vector<option> known)
    : known_(std::move(known)) {
  // Added last, so they end the help; an option of the same name in the caller's list is found
  // first.
  known_.push_back({"--version", "", "show the version"});
  known_.push_back({"--help", "", "show this help"});
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    const auto found = std::ranges::find(known_, word, &option::name);
    if (found == known_.end()) {
      throw std::runtime_error(cat("unknown option ", word, " (see --help)"));
    }
    const bool takes_argument = !found->argument.empty();
    // The next word is taken as the argument whatever it looks like, even if it starts with
    // dashes.
    if (takes_argument && ++i == argc) {
      throw std::runtime_error(cat(word, " needs ", found->argument));
    }
    // The key is a view of the option's name, whose characters must outlive this object. A
    // repeated option keeps its last argument.
    given_[found->name] = takes_argument ? argv[i] : "";
  }
}

std::optional<std::string> command_line::text(std::string_view name) const {
  const auto found = given_.find(name);
  if (found == given_.end()) return std::nullopt;
  return found->second;
}

std::optional<std::uint64_t> command_line::number(std::string_view name, std::uint64_t most) const {
  const std::optional<std::string> digits = text(name);
  if (!digits) return std::nullopt;
  std::uint64_t value = 0;
  const char* last = digits->data() + digits->size();
  const auto [end, error] = std::from_chars(digits->data(), last, value);
  // `end != last` refuses trailing characters as in "12x"; an empty text, a minus sign or an
  // overflow already sets `error`.
  if (error != std::errc() || end != last || value > most) {
    throw std::runtime_error(cat(name, " needs a whole number from 0 to ", std::to_string(most)));
  }
  return value;
}

std::string command_line::help() const {
  constexpr std::size_t column = 26;
  std::string lines;
  for (const option& each : known_) {
    std::string head = cat("  ", each.name, " ", each.argument, " ");
    // The maximum keeps a head longer than the column from being cut off.
    head.resize(std::max(head.size(), column), ' ');
    lines += cat(head, each.help, "\n");
  }
  return lines;
}

int run_program(const program& self, int argc, const char* const* argv,
                const std::function<int(const command_line&)>& body) try {
  // Inside the function's try block, so parse errors are reported like those of the body. An
  // unknown option therefore fails even beside --help.
  const command_line given(argc, argv, self.options);
  if (given.has("--help")) {
    std::cout << "Usage: " << self.name << (self.operands.empty() ? "" : " ") << self.operands
              << " [OPTION]...\n"
              << self.summary << "\n\n"
              << given.help();
  } else if (given.has("--version")) {
    std::cout << self.name << ' ' << version() << '\n';
  } else {
    return body(given);
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << self.name << ": " << error.what() << '\n';
  return EXIT_FAILURE;
}

}  // namespace platform
