/*
 * Tries the gentler ties in order: a gift to a sworn sibling, then peace or a chance acquaintance,
 * then a new love. Small gate functions draw a number and call their cold partners when it is low
 * enough; the same number also helps to choose what happens, so it is not drawn twice. A step that
 * finds nobody suitable returns false, and the next is tried.
 */
#include "person/events/events.h"

namespace annals::events {
namespace {

[[gnu::cold]] bool treats_sibling(person& p, int id, bool fondly, society& s) {
  if (!s.checklive(id)) return false;
  person& sibling = s.persons[id];
  const auto present = p.give(sibling, generosity::modest);
  // Without a present there is no event at all, and p's day goes on.
  if (!present) return false;
  if (fondly && s.sex(id) != s.sex(p.id)) sibling.fallin(p.id);
  s.record({event::sworn_sibling_gift, p.titled(), sibling.titled(), *present},
           {own(p), own(sibling), world});
  return true;
}

bool remembers_sworn_sibling(person& p, society& s) {
  if (p.frs1.empty() || p.has(flag::unfeeling)) return false;
  // Both draws are taken before the test; moving the pick behind it would shift the draws that
  // follow. A third of the gifts are fond ones, 1e-4 out of 3e-4.
  const float mood = s.roll();
  const int which = s.pick(p.frs1.size());
  return mood < 3e-4f && treats_sibling(p, p.frs1[which], mood < 1e-4f, s);
}

[[gnu::cold]] bool reconciles(person& p, society& s) {
  if (p.ens.empty() || p.demonic()) return false;
  const int id = s.pick_from(p.ens);
  if (!s.checklive(id) || s.persons.peek(id).demonic()) return false;
  person& enemy = s.persons[id];
  // The grudge is dropped on both sides, or the other could still pursue p.
  p.ens.erase(id);
  enemy.ens.erase(p.id);
  // The beast clans and the houses are many families, with nobody above them to make peace.
  const bool within_sect =
      enemy.fami() == p.fami() && p.fami() != sect::beasts && p.fami() != sect::houses;
  s.record(
      {within_sect ? event::reconciled_within_sect : event::reconciled, p.titled(), enemy.titled()},
      {own(p), own(enemy), world});
  return true;
}

/// One of the person's admirers, or else anybody who bears no grudge; seldom one of the other path.
int well_wisher(const person& p, society& s) {
  if (!p.refrs.empty()) {
    // A dead admirer is no failure: the search falls through to a random person.
    if (const int admirer = s.pick_from(p.refrs); s.checklive(admirer)) return admirer;
  }
  const int id = s.pick(s.persons.size());
  if (id == p.id || !s.checklive(id)) return nobody;
  if (!s.checkfac(p.id, id) && s.chance(0.9f)) return nobody;
  return s.persons.peek(id).ens.contains(p.id) ? nobody : id;
}

[[gnu::cold]] bool meets_well_wisher(person& p, society& s) {
  const int id = well_wisher(p, s);
  if (id == nobody) return false;
  person& other = s.persons[id];
  if (s.sex(id) != s.sex(p.id)) {
    p.fallin(id);
  } else if (s.chance(0.1f)) {
    p.swear_kinship(other);
  }
  // Here a missing present merely changes the event, unlike in treats_sibling.
  const auto present = p.give(other, generosity::lavish);
  entry news(present ? event::admirer_gift : event::admirer_met, p.titled(), other.titled());
  if (present) news.add(*present);
  s.record(news, {own(p), own(other), world});
  return true;
}

bool keeps_company(person& p, society& s) {
  const float mood = s.roll();
  // The lower half of the range tries peace first, and when that fails a well-wisher may still be
  // met.
  return mood < 6e-5f && ((mood < 3e-5f && reconciles(p, s)) || meets_well_wisher(p, s));
}

[[gnu::cold]] bool looks_for_sweetheart(person& p, float mood, society& s) {
  if (p.job != rank::member || !p.adult() || p.has(flag::unfeeling)) return false;
  if (!p.frs.empty() && !p.has(trait::fickle)) return false;
  // Men need a mood below 3e-6, a tenth of the range that brought them here, and love below 70.
  if (s.ismale(p.id) && (mood >= 3e-6f || p.love() >= 70)) return false;

  const bool at_home = s.chance(0.8f);
  // The draw inside the test thins out the candidates, so the search may find nobody even when
  // some are in reach.
  person* found = s.find_person([&](const person& q) {
    const bool in_reach = at_home ? q.fami() == p.fami() : q.fami() != p.fami() && !q.demonic();
    return in_reach && q.adult() && s.sex(q.id) != s.sex(p.id) && s.checklive(q.id) &&
           s.chance(at_home ? 0.1f : 0.001f) && !s.checkrela(p.id, q.id, society::kinship::blood) &&
           !p.ens.contains(q.id);
  });
  if (!found) return false;
  p.setfriends(found->id);
  s.record(
      {at_home ? event::fell_for_sect_mate : event::fell_for_outsider, p.titled(), found->titled()},
      {own(p), own(*found), world});
  return true;
}

bool falls_in_love(person& p, society& s) {
  const float mood = s.roll();
  return mood < 3e-5f && looks_for_sweetheart(p, mood, s);
}

}  // namespace

/// Bonds that are kept, mended or begun.
bool friends(person& p, society& s) {
  return remembers_sworn_sibling(p, s) || keeps_company(p, s) || falls_in_love(p, s);
}

}  // namespace annals::events
