#include "tables/records.h"

namespace annals {

void record_list::push_back(std::span<const int> record) {
  numbers_.insert(numbers_.end(), record.begin(), record.end());
  ends_.push_back(static_cast<std::uint32_t>(numbers_.size()));
}

historyrecord record_list::push_back(int owner, int year, const entry& what) {
  numbers_.insert(numbers_.end(), {owner, year});
  push_back(what.numbers());
  return back();
}

historyrecord record_list::operator[](int index) const {
  const std::size_t at = checked_index(index, ends_.size());
  return {numbers_.data() + (at == 0 ? 0 : ends_[at - 1]), numbers_.data() + ends_[at]};
}

}  // namespace annals
