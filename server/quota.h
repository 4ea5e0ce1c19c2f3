#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace annals::server {

/// Counts what each place (an address of the network) makes the server keep in a period, such as
/// new wallets in an hour, so that no place can make it keep more than its share.
class quota {
 public:
  using clock = std::chrono::steady_clock;

  /// At most `most` in each `period`, which starts with the first one; `most_places` are
  /// remembered.
  quota(int most, clock::duration period, std::size_t most_places)
      : most_(most), period_(period), most_places_(most_places) {}

  /// Counts `amount` more for `place`. False, and nothing counted, when that would pass the quota.
  bool take(std::string_view place, int amount);

 private:
  struct tally {
    int taken = 0;
    clock::time_point until;  ///< The end of the period.
  };

  const int most_;
  const clock::duration period_;
  const std::size_t most_places_;
  std::mutex turn_;
  std::map<std::string, tally> tallies_;
};

}  // namespace annals::server
