/*
 * Maps names to handlers of one common signature: each `bind` wraps its method in a lambda that
 * unpacks the argument, and `run` looks the name up and calls it. Binding a name again replaces
 * its handler.
 */
#include "tables/actions.h"

#include <stdexcept>

namespace annals {

void action_table::bind(std::string funcname, std::function<void()> method) {
  methods_[std::move(funcname)] = [method](const action&) { method(); };
}

void action_table::bind_outcome(std::string funcname,
                                std::function<void(const eventoutcome&)> method) {
  // `std::get` throws `std::bad_variant_access` when the action carries another kind of element,
  // or none.
  methods_[std::move(funcname)] = [method](const action& call) {
    method(std::get<eventoutcome>(call.element));
  };
}

void action_table::bind_reply(std::string funcname,
                              std::function<void(const std::string&)> method) {
  methods_[std::move(funcname)] = [method](const action& call) {
    method(std::get<std::string>(call.element));
  };
}

void action_table::run(const action& call) const {
  if (call.funcname.empty()) return;
  const auto found = methods_.find(call.funcname);
  if (found == methods_.end()) throw std::out_of_range("no action is named " + call.funcname);
  found->second(call);
}

}  // namespace annals
