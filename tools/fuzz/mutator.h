#pragma once

#include <cstdint>
#include <iterator>
#include <string>

#include "platform/core/random.h"

namespace annals::fuzz {

/// Makes the choices of a run, and damages texts. Most of its changes keep JSON well formed, since
/// what the parser turns away never reaches the rules.
class mutator {
 public:
  explicit mutator(std::uint64_t seed) : dice_(seed) {}

  int below(int end) { return dice_.integer(0, end); }
  bool one_in(int count) { return below(count) == 0; }
  const auto& one_of(const auto& choices) { return std::data(choices)[below(std::ssize(choices))]; }

  /// A small number, or one at the edge of some range.
  int number();
  /// The text with one change, or now and then with several.
  std::string mutated(std::string text);
  /// The text with one number at an edge of some range of the game, or just beyond it, or with one
  /// truth value turned.
  std::string with_one_at_an_edge(std::string text);

 private:
  void change_a_value(std::string& text);
  void change_bytes(std::string& text);
  std::string edge_like(std::string_view old);

  platform::random_source dice_;
};

}  // namespace annals::fuzz
