#include "autoplay/tally.h"

#include <vector>

#include "history/history.h"
#include "platform/core/log.h"
#include "tables/lists.h"
#include "tables/texts.h"

namespace annals {

void tally::add(const simulation& w) {
  std::vector<historyrecord> all(w.chronicle.historylistall.begin(),
                                 w.chronicle.historylistall.end());
  for (const person& p : w.persons) all.insert(all.end(), p.history.begin(), p.history.end());

  records += std::ssize(all);
  // A save may hold a record too short to have a type, which gives no line either.
  for (const historyrecord record : all) {
    if (record.size() >= record_head) written.insert(type_of(record));
  }

  for (const int language : {dns::chinese, dns::english}) {
    dns::init(language);
    unrendered += std::erase_if(all, [&w](historyrecord record) {
      if (history::re(record, w)) return false;
      platform::log("no line for " + list_to_json(record));
      return true;
    });
  }
}

}  // namespace annals
