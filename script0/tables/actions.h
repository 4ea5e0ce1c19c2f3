#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace annals {

/// The answer to a day's question: [outcome code, the question's arguments...].
using eventoutcome = std::vector<int>;

/// Something to be done later, by name: the answer of a dialog, or the handler of a server's reply.
/// An empty name does nothing.
struct action {
  std::string funcname;
  std::variant<std::monostate, eventoutcome, std::string> element;

  bool operator==(const action&) const = default;
};

/// Knows what each name does. The root fills it; whoever holds an action runs it here.
class action_table {
 public:
  /// An action that takes no argument, and ignores one that it is given.
  void bind(std::string funcname, std::function<void()> method);
  void bind_outcome(std::string funcname, std::function<void(const eventoutcome&)> method);
  void bind_reply(std::string funcname, std::function<void(const std::string&)> method);

  /// Throws for a name that was never bound.
  void run(const action& call) const;

 private:
  std::map<std::string, std::function<void(const action&)>> methods_;
};

}  // namespace annals
