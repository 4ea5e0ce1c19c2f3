/*
 * Carries the news of a death or a departure to those who are close, and works out what it does to
 * them. Both dead and leavec0 walk the same ordered list and use a grapevine so that each person
 * hears once, in the first role that counts. A death asks in addition that the mourner holds the
 * bond too, and afterwards hands on the office and frees the captives of the dead.
 */
#include <vector>

#include "person/society.h"

namespace annals {
namespace {

struct mourner {
  int id;
  rela role;
};

/// Everyone whom the person counts as close, in the order in which they hear the news. One who is
/// close in two ways stands here twice.
std::vector<mourner> mourners(const person& p, const population& persons) {
  std::vector<mourner> all{{p.par, rela::spouse}};
  for (const int admirer : p.refrs) all.push_back({admirer, rela::sweetheart});
  all.insert(all.end(), {{p.ma, rela::master}, {p.fa, rela::parent}, {p.mo, rela::parent}});
  for (const int apprentice : p.apps) all.push_back({apprentice, rela::apprentice});
  for (const int child : p.cds) {
    all.push_back({child, persons[child].fa == p.id ? rela::fathers_child : rela::mothers_child});
  }
  std::erase_if(all, [](mourner m) { return m.id == nobody; });
  return all;
}

/// Whether the mourner sees the bond the same way.
bool holds_link(const person& mourner, rela role, int id) {
  // The role says what the mourner is to the departed, so the opposite side is looked up: a master
  // is asked for his apprentices, a parent for the children.
  switch (role) {
    case rela::sweetheart: return mourner.frs.contains(id);
    case rela::apprentice: return mourner.ma == id;
    case rela::fathers_child: return mourner.fa == id;
    case rela::mothers_child: return mourner.mo == id;
    case rela::spouse: return mourner.par == id;
    case rela::master: return mourner.apps.contains(id);
    case rela::parent: return mourner.cds.contains(id);
  }
  return false;
}

/// Those who have had the news, or are to be spared it.
class grapevine {
 public:
  // Entering the untold one as already told is what keeps the news from him.
  explicit grapevine(int untold) { told_.insert(untold); }

  /// True only the first time.
  bool reaches(int id) {
    if (told_.contains(id)) return false;
    told_.insert(id);
    return true;
  }

 private:
  id_set told_;
};

event grieve(person& mourner, society& s) {
  if (mourner.has(flag::unfeeling)) return event::unmoved_by_loss;
  const float roll = s.roll();
  const bool steeled = mourner.has(trait::fortunate);
  if (!steeled && roll < 0.4f) {
    mourner.add_feel(-10);
    return event::grief_dulled;
  }
  // At stage 0 there is nothing to lose, so a roll of 0.5 falls through and steels the mourner.
  // The fortunate always end there, whatever the roll.
  if (!steeled && roll < 0.7f && mourner.level_s() >= 1) {
    mourner.set_level_s(mourner.level_s() - 1);
    return event::grief_cost_a_stage;
  }
  mourner.add_feel(30);
  return event::grief_steeled;
}

void free_captives(int captor, population& persons) {
  for (const person& p : persons) {
    if (p.par0 != captor || !p.leave()) continue;
    // Relies on the order of the event codes: whatever stands between these two counts as
    // captivity.
    if (p.evnum < event::escaped_captivity || p.evnum > event::captor_exposed) continue;
    person& captive = persons[p.id];
    // Leaves a single day of the absence, with the new outcome to end it.
    captive.evtime = 1;
    captive.evnum = event::freed_by_captors_death;
  }
}

}  // namespace

void person::dead(int killer) {
  set_live(false);
  grapevine news(killer);
  for (const auto [who, role] : mourners(*this, home_.persons)) {
    if (who == the_player) {
      // The player is dealt with before the lookup below, which is for persons.
      if (news.reaches(who)) home_.reladead(role, id);
    } else if (holds_link(home_.persons.peek(who), role, id) && news.reaches(who)) {
      // The bond is tested before the grapevine, so a one-sided role does not use up the news: an
      // admirer who no longer loves the dead can still mourn as an apprentice later in the list.
      reladead(who, role);
    }
  }
  changejob(nobody);
  free_captives(id, home_.persons);
}

void person::reladead(int mourner, rela role) {
  if (!home_.checklive(mourner)) return;
  person& p = home_.persons[mourner];
  const event grief = grieve(p, home_);
  home_.record({grief, p.titled(), role, id}, {own(p), world});
}

void person::leavec(int untold) {
  set_leave(true);
  leavec0(untold);
}

void person::leavec0(int untold) {
  grapevine news(untold);
  for (const auto [who, role] : mourners(*this, home_.persons)) {
    // Here the first role on the list decides, whether or not the other side shares the bond.
    if (!news.reaches(who)) continue;
    if (who == the_player) {
      home_.relaleave(role, id);
    } else {
      relaleave(who, role);
    }
  }
}

void person::relaleave(int mourner, rela role) {
  if (!home_.checklive(mourner)) return;
  person& p = home_.persons[mourner];
  const bool unmoved = p.has(flag::unfeeling);
  if (!unmoved) p.add_feel(-10);
  home_.record({unmoved ? event::unmoved_by_loss : event::sorrow_at_leaving, p.titled(), role, id},
               {own(p), world});
}

}  // namespace annals
