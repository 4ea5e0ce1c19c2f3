#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct option {
  std::string_view name;      ///< With its dashes: "--seed".
  std::string_view argument;  ///< What the help calls its argument; empty for a switch.
  std::string_view help;
};

/// The options that a program was started with. Anything that it does not know throws, with a
/// message that is fit to be shown.
class command_line {
 public:
  /// "--help" and "--version" are always known.
  command_line(int argc, const char* const* argv, std::vector<option> known);

  bool has(std::string_view name) const { return given_.contains(name); }
  std::optional<std::string> text(std::string_view name) const;
  /// A whole number from 0 to `most`.
  std::optional<std::uint64_t> number(std::string_view name, std::uint64_t most = UINT64_MAX) const;

  /// One aligned line for each known option.
  std::string help() const;

 private:
  std::vector<option> known_;
  std::map<std::string_view, std::string> given_;
};

/// What a program says of itself.
struct program {
  std::string_view name;
  std::string_view operands;  ///< What its usage line shows before the options, if anything.
  std::string_view summary;
  std::vector<option> options;
};

/// The whole of a `main`: answers --help and --version, or else runs `body`. An exception becomes
/// one line on standard error and a failing exit code.
int run_program(const program& self, int argc, const char* const* argv,
                const std::function<int(const command_line&)>& body);

}  // namespace platform
