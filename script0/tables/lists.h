#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json.h"

namespace annals {

/// What stands before and after the elements of every list in a save.
inline constexpr std::string_view list_prefix = R"({"re":[)";
inline constexpr std::string_view list_suffix = "]}";

/// Any range of ints, floats, bools or texts in the form {"re":[...]}.
template <class Range>
std::string list_to_json(const Range& values) {
  std::string text = R"({"re":)";
  platform::json::write_array(text, values);
  return text += '}';
}

/// A list that can be written and read as a JSON object with the one member "re".
template <class T>
struct mylist {
  std::vector<T> re;

  void clear() { re.clear(); }
  std::string to_json() const { return list_to_json(re); }

  /// Throws unless `text` is such an object, with elements of type T.
  static mylist from_json(std::string_view text) {
    return {platform::json::reader().parse(text)["re"].as_list<T>()};
  }
};

/// A list whose length is settled, such as one record or one face. Its JSON form is the same.
template <class T>
using myarray = mylist<T>;

}  // namespace annals
