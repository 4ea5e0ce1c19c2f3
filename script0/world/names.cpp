#include "world/names.h"

#include "tables/texts.h"
#include "world/simulation.h"

namespace annals {

std::string rename(simulation& w, int id) {
  if (!w.persons.contains(id)) return "";
  const person& p = w.persons.peek(id);
  const name_list& given = dns::given_names(w.sex(id));

  // A save may come from a time when the lists were longer.
  if (p.namel >= dns::namel.size()) w.persons[id].namel = 0;
  if (p.namef >= given.size()) w.persons[id].namef = w.integer(0, given.size());
  return dns::namel[p.namel] + given[p.namef];
}

}  // namespace annals
