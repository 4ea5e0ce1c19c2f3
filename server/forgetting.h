#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <map>
#include <vector>

namespace annals::server {

/// The entry of `name` in what the server remembers of strangers, a map whose entries each hold
/// their `until`. The map is kept below `most` entries: before it adds one, it forgets what has run
/// out and, if that is not enough, the half that would run out first.
template <class key, class memory>
memory& remembered_entry(std::map<key, memory>& remembered, const key& name, std::size_t most,
                         std::chrono::steady_clock::time_point now) {
  if (const auto found = remembered.find(name); found != remembered.end()) return found->second;
  if (remembered.size() >= most) {
    std::erase_if(remembered, [now](const auto& each) { return now >= each.second.until; });
  }
  if (remembered.size() >= most) {
    std::vector<std::chrono::steady_clock::time_point> ends;
    for (const auto& [other, each] : remembered) ends.push_back(each.until);
    const auto middle = ends.begin() + static_cast<std::ptrdiff_t>(ends.size() / 2);
    std::nth_element(ends.begin(), middle, ends.end());
    const auto cut = *middle;
    std::erase_if(remembered, [cut](const auto& each) { return each.second.until <= cut; });
  }
  return remembered[name];
}

}  // namespace annals::server
