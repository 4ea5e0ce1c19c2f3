/*
 * Records lie end to end in numbers_, and ends_ marks where each stops, so records of 3 and 5
 * numbers give ends 3 and 8, and index 1 spans 3 to 8.
 */
#include "tables/records.h"

namespace annals {

void record_list::push_back(std::span<const int> record) {
  numbers_.append(record.data(), record.size());
  ends_.push_back(static_cast<std::uint32_t>(numbers_.size()));
}

historyrecord record_list::push_back(int owner, int year, const entry& what) {
  const int head[] = {owner, year};
  numbers_.append(head, std::size(head));
  push_back(what.numbers());
  return back();
}

historyrecord record_list::operator[](int index) const {
  const std::size_t at = checked_index(index, ends_.size());
  return {numbers_.data() + (at == 0 ? 0 : ends_[at - 1]), numbers_.data() + ends_[at]};
}

}  // namespace annals
