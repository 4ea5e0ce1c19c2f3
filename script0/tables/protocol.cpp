#include "tables/protocol.h"

#include "platform/core/json.h"

namespace annals::protocol {

numbers::numbers(std::string_view text) {
  platform::json::reader json;
  json.parse(text).each_member([this](std::string_view name, platform::json::value member) {
    values_[std::string(name)] = member.as<int>();
  });
}

int numbers::operator[](const std::string& name) const {
  if (!contains(name)) throw platform::json::error("the member \"" + name + "\" is missing");
  return values_.at(name);
}

}  // namespace annals::protocol
