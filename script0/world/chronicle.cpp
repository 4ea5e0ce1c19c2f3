/*
 * Writes each happening to the full chronicle and to the unsaved part, then shows it or, during a
 * skip, keeps it for show_temphis. A filtered record is still stored; only the feed misses it.
 */
#include "world/chronicle.h"

#include <utility>

#include "platform/core/log.h"
#include "tables/dns.h"
#include "world/simulation.h"

namespace annals {
namespace {

constexpr int world_owner = 0;
constexpr std::size_t most_kept_back = 30;

}  // namespace

void world_chronicle::addhistory(const entry& what) {
  const historyrecord record = historylistall.push_back(world_owner, w_.ints[key::year], what);
  savehistory.push_back(record);

  if (setting::filters_feed(w_.sf) && dns::npclog(what.type())) return;
  if (!w_.days.onskip) return w_.screen().addhistoryg(record);

  // An index stays good while the list grows; a view would not.
  temphis_.push_back(historylistall.size() - 1);
  if (temphis_.size() > most_kept_back) temphis_.pop_front();
}

void world_chronicle::show_temphis() {
  // The queue is emptied first, so the loop walks its own copy.
  for (const int index : std::exchange(temphis_, {})) {
    platform::swallow("the feed", [&] { w_.screen().addhistoryg(historylistall[index]); });
  }
}

void world_chronicle::clear() {
  historylistall.clear();
  savehistory.clear();
  temphis_.clear();
}

}  // namespace annals
