#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <map>
#include <vector>

namespace annals::server {

/// Keeps what the server remembers of strangers, a map whose entries each hold their `until`, below
/// `most` entries: it forgets what has run out and, if that is not enough, the half that would run
/// out first. Call it before adding an entry.
template <class key, class memory>
void make_room(std::map<key, memory>& remembered, std::size_t most,
               std::chrono::steady_clock::time_point now) {
  if (remembered.size() < most) return;
  std::erase_if(remembered, [now](const auto& each) { return now >= each.second.until; });
  if (remembered.size() < most) return;
  std::vector<std::chrono::steady_clock::time_point> ends;
  for (const auto& [name, each] : remembered) ends.push_back(each.until);
  const auto middle = ends.begin() + static_cast<std::ptrdiff_t>(ends.size() / 2);
  std::nth_element(ends.begin(), middle, ends.end());
  const auto cut = *middle;
  std::erase_if(remembered, [cut](const auto& each) { return each.second.until <= cut; });
}

}  // namespace annals::server
